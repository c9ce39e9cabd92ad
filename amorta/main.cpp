// The Amorta automation server: loan payments, payment dates and printed
// amortization schedules for other programs, over the session bus.
#include "amorta/CAmortaApp.h"
#include "platform/ui/WindowMessageBox.h"

#include <QApplication>

#include <clocale>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Numbers in the report and on the wire never follow the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    application.setQuitOnLastWindowClosed(false);
    // Failures to print or to register are shown to the user in a box.
    platform::installWindowMessageBoxes();

    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    CAmortaApp app(std::move(arguments));
    if (!app.InitInstance())
        return app.exitCode();
    return app.Run();
}
