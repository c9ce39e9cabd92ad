// The widget application for code that has no main of its own.

#include "platform/ui/GuiApplication.h"

#include <QApplication>

#include <clocale>

namespace platform {

void ensureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "homelex";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace platform
