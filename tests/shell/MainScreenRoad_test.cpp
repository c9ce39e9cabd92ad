// The main screen and the New Document dialog inside the program's own
// frame, on the shipped templates: the start shows the main screen, New
// runs the category browser while the main screen's loop is still on, and
// the chosen template becomes the new document whose interview starts;
// closing the browser brings the main screen back; Ask the Expert opens it
// on the expert screen; a dismissed main screen stays away until it is
// asked for in any case.

#include "document/CHomelexDoc.h"
#include "document/CCatalogBuildDlg.h"
#include "document/CCategoryArray.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FrameWindow.h"
#include "resources/ResourceIds.h"
#include "shell/CHomelexApp.h"
#include "shell/CMainFrame.h"
#include "shell/ShellMessages.h"
#include "shell/screens/CCategoryDlg.h"
#include "shell/screens/CMainScreenDlg.h"
#include "shell/screens/CMMTextBtn.h"
#include "shell/screens/ScreenMessages.h"
#include "ShellTestSupport.h"
#include "platform/ui/WindowBridge.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace platform;

namespace {

void clickObject(shell::CMMWnd& window, int index)
{
    const Rect& r = window.GetScreen()->GetAt(index)->GetRect();
    const QPointF at(r.left + 4, r.top + 4);
    QWidget* widget = platform::widgetOf(window);
    for (auto [type, button, held] :
         {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons(Qt::NoButton)},
          std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
    uitest::processEvents(30);
}

class MainScreenRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        const std::filesystem::path built(HOMELEX_TEST_PROGRAM_DIR);
        std::filesystem::create_directory_symlink(built / "BMP", folder.path() / "BMP");
        std::filesystem::create_directories(folder.path() / "CSI");
        for (const auto& entry : std::filesystem::directory_iterator(built / "CSI"))
            std::filesystem::copy_file(entry.path(), folder.path() / "CSI" / entry.path().filename());
        CMainFrame::ResetMainScreenDismissed();
        CMainFrame::SetMainScreenRunner([this](CMainFrame& frame) {
            ++mainScreens;
            return CMainFrame::RunMainScreenDialog(frame);
        });
    }
    void TearDown() override
    {
        Dialog::setModalHook({});
        CMainFrame::SetMainScreenRunner({});
    }

    // The hook of every modal dialog: the main screen's steps, then the
    // browser's.
    void drive(std::function<void(shell::CMainScreenDlg&)> onMainScreen,
               std::function<void(shell::CCategoryDlg&)> onBrowser)
    {
        Dialog::setModalHook([=](Dialog& dialog) {
            uitest::processEvents(20);
            if (auto* screen = dynamic_cast<shell::CMainScreenDlg*>(&dialog))
                onMainScreen(*screen);
            else if (auto* browser = dynamic_cast<shell::CCategoryDlg*>(&dialog))
                onBrowser(*browser);
            if (dialog.result() == 0)
                dialog.endDialog(DialogResult::Cancel);
        });
    }

    shelltest::ProgramFolder folder;
    // The clips are nowhere: the disc prompt is cancelled.
    MessageBoxRecorder boxes{std::vector<int>(10, IDCANCEL)};
    int mainScreens = 0;
};

TEST_F(MainScreenRoad, NewFromTheMainScreenRunsTheBrowserAndMakesTheChosenDocument)
{
    std::vector<std::string> seen;
    drive(
        [&](shell::CMainScreenDlg& screen) {
            seen.push_back("main screen: " + screen.text());
            // The create button, then its new-document button.
            clickObject(*screen.GetScreenWindow(), 7);
            clickObject(*screen.GetScreenWindow(), 9);
        },
        [&](shell::CCategoryDlg& browser) {
            seen.push_back("browser: " + browser.text());
            shell::CCategoryWnd& window = *browser.GetBrowser();
            auto* app = dynamic_cast<CHomelexApp*>(Application::instance());
            ASSERT_TRUE(app && app->GetCatalog());
            const CCategoryArray& categories = *app->GetCatalog()->GetCategories();
            int loans = -1;
            for (int i = 0; i < categories.GetCount(); ++i)
                if (std::string(categories.ElementPtr(i)->GetCode()) == "LOANS")
                    loans = i;
            ASSERT_NE(loans, -1);
            clickObject(window, window.GetFirstItem() + loans);
            ASSERT_TRUE(window.IsDocumentMode());
            auto& first = dynamic_cast<shell::CMMTextBtn&>(*window.GetScreen()->GetAt(window.GetFirstItem()));
            seen.push_back("document: " + first.GetText());
            clickObject(window, window.GetFirstItem());
        });
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    // Slow under the sanitizer: the outcome is waited for, not a time.
    EXPECT_TRUE(uitest::waitFor([&] { return app.GetEditMode() == 1; }, 120000)) << "no interview started";
    EXPECT_EQ(mainScreens, 1);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"main screen: Homelex", "browser: File New", "document: Promissory Note"}));
    auto* document = dynamic_cast<CHomelexDoc*>(app.mainFrame()->activeDocument());
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->IsLoaded());
    EXPECT_EQ(document->GetTemplateName(), "PROMNOTE");
    EXPECT_EQ(app.GetEditMode(), 1) << "the interview started";
    EXPECT_FALSE(CMainFrame::IsMainScreenDismissed());
    app.exitInstance();
}

TEST_F(MainScreenRoad, ClosingTheBrowserBringsTheMainScreenBackAndAskTheExpertOpensItsScreen)
{
    int browsers = 0;
    std::vector<int> screens;
    drive(
        [&](shell::CMainScreenDlg& screen) {
            screens.push_back(screen.GetScreenWindow()->GetScreenNumber());
            if (mainScreens == 1) {
                clickObject(*screen.GetScreenWindow(), 7);
                clickObject(*screen.GetScreenWindow(), 9);
            }
        },
        [&](shell::CCategoryDlg& browser) {
            ++browsers;
            platform::widgetOf(browser)->close();
        });
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    EXPECT_TRUE(uitest::waitFor([&] { return mainScreens == 2 && CMainFrame::IsMainScreenDismissed(); }, 120000));
    EXPECT_EQ(browsers, 1);
    EXPECT_EQ(mainScreens, 2) << "the browser's close box asked for the main screen again";
    EXPECT_TRUE(CMainFrame::IsMainScreenDismissed()) << "the second one was left without a choice";
    // Dismissed: a request with wParam 1 shows nothing; Ask the Expert
    // asks in any case and opens on the expert screen.
    app.ShowMainScreenAgain();
    uitest::processEvents(50);
    EXPECT_EQ(mainScreens, 2);
    ASSERT_TRUE(app.mainFrame()->chooseMenuCommand(resources::Command::AskTheExpert));
    EXPECT_TRUE(uitest::waitFor([&] { return mainScreens == 3; }, 120000));
    EXPECT_EQ(mainScreens, 3);
    EXPECT_EQ(screens, (std::vector<int>{0, 0, 2}));
    app.exitInstance();
}

} // namespace
