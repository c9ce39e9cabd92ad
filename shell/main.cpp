// The main program: the widget application, the program's resources, real
// message boxes, and the application object's run.

#include "platform/ui/WindowMessageBox.h"
#include "resources/HomelexResources.h"
#include "shell/CHomelexApp.h"

#include <QApplication>

#include <clocale>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Numbers in files and formats never follow the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    resources::registerHomelexResources();
    platform::installWindowMessageBoxes();
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    CHomelexApp app(std::move(arguments));
    return app.run();
}
