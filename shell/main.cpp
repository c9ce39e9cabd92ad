// The main program: the widget application, the program's resources, real
// message boxes, and the application object's run.
//
// The command line is one of the edges where names enter the program: its
// arguments arrive as the system's bytes (UTF-8) and are turned into the
// program's Windows-1252 text here, once, as the file dialogs' names are.

#include "platform/text/Cp1252.h"
#include "platform/ui/WindowMessageBox.h"
#include "resources/HomelexResources.h"
#include "shell/CHomelexApp.h"
#include "shell/CMainFrame.h"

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
        arguments.push_back(platform::utf8ToCp1252(argv[i]));
    CMainFrame::SetMainScreenRunner(&CMainFrame::RunMainScreenDialog);
    CHomelexApp::SetSplashRunner(&CHomelexApp::RunSplashScreen);
    CHomelexApp app(std::move(arguments));
    return app.run();
}
