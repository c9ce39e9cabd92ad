// The program as the start-up benchmark starts it in a fresh process: what
// homelex's own main does (the widget application, the resources, the
// main screen's runner), with message boxes answered with Cancel. Once the
// main screen has been painted it writes "painted" on its standard output,
// leaves the main screen and ends. The benchmark times the process from its
// spawn to that line.

#include "platform/message/MessageBox.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialog.h"
#include "resources/HomelexResources.h"
#include "shell/CHomelexApp.h"
#include "shell/CMainFrame.h"
#include "shell/screens/CMainScreenDlg.h"

#include <QApplication>

#include <clocale>
#include <cstdio>

namespace {

class ReportingApplication : public CHomelexApp {
public:
    void AfterMainScreenPainted() override
    {
        CHomelexApp::AfterMainScreenPainted();
        if (painted)
            return;
        painted = true;
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
    }
    bool painted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    resources::registerHomelexResources();
    platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDCANCEL; });
    CMainFrame::SetMainScreenRunner(&CMainFrame::RunMainScreenDialog);
    ReportingApplication app;
    platform::Dialog::setModalHook([&](platform::Dialog& dialog) {
        if (!dynamic_cast<shell::CMainScreenDlg*>(&dialog))
            return;
        while (!app.painted)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        dialog.endDialog(platform::DialogResult::Cancel);
        platform::Application::postQuit(0);
    });
    return app.run();
}
