// The Amorta automation server: loan payments, payment dates and printed
// amortization schedules for other programs, over the session bus.
//
// A calculation server must answer where no display can be reached (the bus
// may start it from a headless session): it then runs without windows, its
// notice and its messages going to standard error; printing to a named
// printer or to a PDF file works as before.
#include "amorta/CAmortaApp.h"
#include "platform/ui/DisplayPlatform.h"
#include "platform/ui/WindowMessageBox.h"

#include <QApplication>

#include <clocale>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    platform::allowStartWithoutDisplay();
    QApplication application(argc, argv);
    // Numbers in the report and on the wire never follow the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    application.setQuitOnLastWindowClosed(false);
    // Failures to print or to register are shown to the user in a box, where
    // a user can see one; otherwise they are written to standard error.
    const bool windowsVisible = platform::hasVisibleDisplay();
    if (windowsVisible)
        platform::installWindowMessageBoxes();

    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    CAmortaApp app(std::move(arguments));
    app.setWindowsVisible(windowsVisible);
    if (!app.InitInstance())
        return app.exitCode();
    return app.Run();
}
