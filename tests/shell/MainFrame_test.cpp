// The main frame, started as the program starts it: placement restored
// from "Persist Desktop" (maximised for out-of-range values), the status
// bar's setting, the tool bar following "Toolbars", the menus switched by
// the private messages, accelerator table 175, the 640 x 480 minimum, the
// preview title and the tool bar's tips; a restored frame with its title bar
// where the placement put it, and the idle prompt after a menu closes.

#include "platform/message/MessageBoxRecorder.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DocumentTemplate.h"
#include "platform/ui/View.h"
#include "resources/ResourceIds.h"
#include "shell/CHomelexApp.h"
#include "shell/CMainFrame.h"
#include "shell/CToolbarPrefsDlg.h"
#include "shell/ShellMessages.h"
#include "shell/ToolbarSettings.h"
#include "ShellTestSupport.h"
#include "platform/ui/ToolBarBridge.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;
namespace Command = resources::Command;

namespace {

// The fixture leaves starting the application to the tests: a test writes the ini first, then
// calls start, and the frame comes up from those settings. Some tests start the program several
// times, each time destroying the old application and clearing the profile's cache in between.
class MainFrame : public ::testing::Test {
protected:
    void SetUp() override { shelltest::prepare(); }
    void TearDown() override
    {
        // Hooks in these tests capture locals by reference, so the hook must be gone before the
        // application closes and could bring up another dialog.
        Dialog::setModalHook({});
        app.reset();
    }
    std::filesystem::path ini() const { return Profile::programProfilePath(); }
    void writeDesktop(const char* key, int value) { Profile::writeInt(ini(), "Persist Desktop", key, value); }
    void writeToolbars(const char* key, int value) { Profile::writeInt(ini(), "Toolbars", key, value); }
    // The ASSERT here leaves start and not the calling test, which goes on after a failed start.
    // The events processed at the end let messages posted during the start take effect.
    void start()
    {
        app = std::make_unique<CHomelexApp>();
        ASSERT_TRUE(app->initInstance());
        uitest::processEvents(20);
    }
    // Valid after start and until app is reset; there is no check for a missing application.
    CMainFrame& frame() { return static_cast<CMainFrame&>(*app->mainFrame()); }
    WindowPlacement placement()
    {
        WindowPlacement p;
        frame().getWindowPlacement(p);
        return p;
    }
    // A move over a button reaches the button; while the bar holds the
    // mouse every move reaches the bar itself.
    static void moveOverButton(CTipToolBar& bar, int index)
    {
        QWidget* item = platform::buttonWidgetOf(bar, index);
        // The event goes where Qt would deliver it: to the bar while it has the mouse, otherwise
        // to the button. The position has to be in the receiver's own coordinates, so the middle
        // of the button is mapped to the bar first and replaced by the plain middle when the
        // button itself is the target.
        QWidget* target = bar.hasMouseCapture() ? platform::widgetOf(bar) : item;
        QPointF local = QPointF(item->mapTo(platform::widgetOf(bar), QPoint(item->width() / 2, item->height() / 2)));
        if (target == item)
            local = QPointF(item->width() / 2.0, item->height() / 2.0);
        QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // Sent directly, so the bar has handled the move when this returns, and the real pointer
        // plays no part.
        QApplication::sendEvent(target, &move);
    }
    bool shows(int command)
    {
        // Asks the frame for the commands in its current menus, so the answer changes when the
        // menu is switched.
        std::vector<int> ids = frame().shownMenuCommands();
        return std::find(ids.begin(), ids.end(), command) != ids.end();
    }

    // Comes before app so that it is destroyed after it; the application can still write its
    // settings into the folder while it closes.
    shelltest::ProgramFolder folder;
    std::unique_ptr<CHomelexApp> app;
};

TEST_F(MainFrame, TheFirstRunOpensMaximisedOverTheScreenLessEightPixels)
{
    start();
    Size screen = Window::screenSize();
    EXPECT_TRUE(frame().isMaximized());
    // On a screen of 1024 x 768 this is {0, 0, 1016, 760}. The normal rectangle is checked
    // although the frame is maximised, since it is what the frame goes back to.
    EXPECT_EQ(placement().normalRect, (Rect{0, 0, screen.width - 8, screen.height - 8}));
    EXPECT_EQ(frame().text(), "Homelex - Untitled");
    app->documentTemplate()->closeAllDocuments();
    // The settings are read after the documents were closed. The fallback -1 is none of the
    // expected values, so a key that was not written fails the check. FirstPass is now 0, and the
    // next start will use the stored placement.
    EXPECT_EQ(Profile::getInt(ini(), "Persist Desktop", "FirstPass", -1), 0);
    EXPECT_EQ(Profile::getInt(ini(), "Persist Desktop", "Maximized", -1), 1);
    EXPECT_EQ(Profile::getInt(ini(), "Persist Desktop", "Iconic", -1), 0);
    EXPECT_EQ(Profile::getInt(ini(), "Persist Desktop", "Status", -1), 1);
}

// File Exit closes the frame before it is destroyed: the status bar's
// setting is the bar's own, shown or hidden by the user, never the closed
// frame's.
TEST_F(MainFrame, FileExitKeepsTheStatusBarSettingTheUserLeft)
{
    // The ini is kept between the rounds. The first leaves Status at 1, so in the second the bar
    // is shown at the start and the command hides it.
    for (bool hiddenByUser : {false, true}) {
        SCOPED_TRACE(hiddenByUser ? "hidden by the user" : "left shown");
        start();
        if (hiddenByUser)
            frame().onCommandMessage(platform::FrameCommand::ViewStatusBar);
        app->onAppExit();
        uitest::processEvents(20);
        // Runs after the exit has been processed, when the frame is already closed, which is when
        // a wrong reading of the bar's state would be stored as 0.
        app->documentTemplate()->closeAllDocuments();
        EXPECT_EQ(Profile::getInt(ini(), "Persist Desktop", "Status", -1), hiddenByUser ? 0 : 1);
        app.reset();
        Profile::clearCache();
    }
}

TEST_F(MainFrame, PlacementComesBackFromTheIniOrMaximisedWhenOutOfRange)
{
    Size screen = Window::screenSize();
    // 700 wide and 550 high, above the frame's minimum of 640 x 480, so the minimum does not alter
    // it.
    const Rect stored{10, 20, 710, 570};
    const Rect full{0, 0, screen.width - 8, screen.height - 8};
    struct Case {
        const char* name;
        int firstPass, iconic, maximized, left, top, right, bottom;
        bool expectMaximized;
        Rect expectRect;
    };
    // Iconic alone opens maximised, but both flags together open normal. The right edge must lie
    // below the screen width: on a screen 1024 wide, 1024 itself is refused. A refused placement
    // is dropped as a whole, so one bad edge also loses the three good ones.
    const Case cases[] = {
        {"normal", 0, 0, 0, 10, 20, 710, 570, false, stored},
        {"maximised", 0, 0, 1, 10, 20, 710, 570, true, stored},
        {"minimised comes back maximised", 0, 1, 0, 10, 20, 710, 570, true, stored},
        {"both flags open normal", 0, 1, 1, 10, 20, 710, 570, false, stored},
        {"right at the screen width", 0, 0, 0, 10, 20, screen.width, 570, true, full},
        {"negative left", 0, 0, 0, -1, 20, 710, 570, true, full},
        {"first pass", 1, 0, 0, 10, 20, 710, 570, true, full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round sets all seven values, so no row depends on what an earlier one wrote.
        writeDesktop("FirstPass", c.firstPass);
        writeDesktop("Iconic", c.iconic);
        writeDesktop("Maximized", c.maximized);
        writeDesktop("Left", c.left);
        writeDesktop("Top", c.top);
        writeDesktop("Right", c.right);
        writeDesktop("Bottom", c.bottom);
        start();
        EXPECT_EQ(frame().isMaximized(), c.expectMaximized);
        // For the maximised rows with a valid placement, this shows that the stored rectangle
        // survives as the one to restore to.
        EXPECT_EQ(placement().normalRect, c.expectRect);
        app.reset();
        // The file and the cached copy both have to go: either one could carry this row's values,
        // or those written at closing, into the next.
        std::filesystem::remove(ini());
        Profile::clearCache();
        shelltest::ProgramFolder::installedOnDisk();
    }
}

TEST_F(MainFrame, ARestoredFrameHasItsTitleBarWhereThePlacementPutIt)
{
    // The placement's normal rectangle is the whole window's, frame and title
    // bar included: a frame restored from maximised, or opened normal, lies
    // inside it and not above the screen.
    const Rect stored{10, 20, 710, 570};
    // Two ways to the same normal window: restored from maximised by the window system, or opened
    // normal by the program.
    for (int maximized : {1, 0}) {
        SCOPED_TRACE(maximized ? "restored from maximised" : "opened normal");
        writeDesktop("FirstPass", 0);
        writeDesktop("Maximized", maximized);
        writeDesktop("Left", stored.left);
        writeDesktop("Top", stored.top);
        writeDesktop("Right", stored.right);
        writeDesktop("Bottom", stored.bottom);
        start();
        QWidget* widget = platform::widgetOf(frame());
        if (maximized) {
            ASSERT_TRUE(frame().isMaximized());
            // Goes through Qt and not the frame's own call, as a click on the restore button
            // would.
            widget->showNormal();
        }
        // The change of state may arrive later than the call, so the geometry is not read until
        // the window has left the maximised state.
        ASSERT_TRUE(uitest::waitFor([&] { return !widget->isMaximized() && widget->isVisible(); }));
        uitest::processEvents(50);
        // The outer rectangle must equal the stored one exactly. If the placement were applied to
        // the inside of the window, the title bar would come on top and the outer top would lie
        // above 20.
        EXPECT_EQ(frame().windowRect(), stored);
        EXPECT_EQ(placement().normalRect, stored);
        app.reset();
        std::filesystem::remove(ini());
        Profile::clearCache();
        shelltest::ProgramFolder::installedOnDisk();
    }
}

TEST_F(MainFrame, TheStatusBarGoesBackToItsIdleTextWhenAMenuCloses)
{
    start();
    // The real Qt menus are used here, because the prompt depends on an item being highlighted and
    // on the menu closing.
    QMenuBar* bar = static_cast<QMainWindow*>(platform::widgetOf(frame()))->menuBar();
    QMenu* view = nullptr;
    for (QAction* action : bar->actions())
        if (action->menu() && action->text() == QStringLiteral("&View"))
            view = action->menu();
    ASSERT_NE(view, nullptr);
    QAction* preferences = nullptr;
    // The item is found by the command id kept in the action's data, so its wording does not
    // matter.
    for (QAction* action : view->actions())
        if (action->data().toInt() == Command::Preferences)
            preferences = action;
    ASSERT_NE(preferences, nullptr);
    // popup returns at once, unlike exec, so the test can go on while the menu is open.
    view->popup(QPoint(10, 10));
    ASSERT_TRUE(uitest::waitFor([&] { return view->isVisible(); }));
    view->setActiveAction(preferences);
    EXPECT_EQ(frame().GetStatusBar().paneText(0), "Change the program's preferences");
    view->hide();
    // The idle text is waited for, since it need not be back by the time hide returns.
    EXPECT_TRUE(uitest::waitFor([&] { return frame().GetStatusBar().paneText(0) == "For Help, press F1"; }))
        << frame().GetStatusBar().paneText(0);
}

TEST_F(MainFrame, StatusZeroOpensWithTheStatusBarHiddenAndUnchecked)
{
    writeDesktop("Status", 0);
    start();
    EXPECT_FALSE(frame().GetStatusBar().isVisible());
    EXPECT_FALSE(frame().commandState(Command::ViewStatusBar).checked);
    // Filled with ones first, so that the zeros show that the call did write the rectangle of a
    // hidden bar.
    Rect rectangle{1, 1, 1, 1};
    frame().GetStatusBarRect(rectangle);
    EXPECT_EQ(rectangle, (Rect{0, 0, 0, 0}));
    EXPECT_TRUE(frame().chooseMenuCommand(Command::ViewStatusBar));
    EXPECT_TRUE(frame().GetStatusBar().isVisible());
}

TEST_F(MainFrame, TheToolBarFollowsItsSettings)
{
    // Written before start, so the bar is hidden from the beginning and its buttons have not been
    // loaded.
    writeToolbars("Standard", 0);
    start();
    CTipToolBar& bar = frame().GetToolBar();
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(bar.buttonCount(), 0); // made but never set up
    Rect rectangle{1, 1, 1, 1};
    frame().GetToolBarRect(rectangle);
    EXPECT_TRUE(rectangle.isEmpty());

    struct Case {
        int large, color, tips;
        Size button, image;
    };
    // A button is 7 wider and 6 higher than its picture: 16 x 16 gives 23 x 22 and 24 x 24 gives
    // 31 x 30. The rounds also differ in colour and tips.
    for (Case c : {Case{0, 1, 1, {23, 22}, {16, 16}}, Case{1, 0, 0, {31, 30}, {24, 24}}}) {
        writeToolbars("Standard", 1);
        writeToolbars("Large", c.large);
        writeToolbars("Color", c.color);
        writeToolbars("ToolTips", c.tips);
        frame().postMessage(shell::WM_TOOLBARSETTINGS);
        // Visibility alone would not do in the second round, where the bar is already showing with
        // the small buttons; the new size tells that the posted message has been handled.
        ASSERT_TRUE(uitest::waitFor([&] { return bar.isVisible() && bar.buttonSize() == c.button; }));
        EXPECT_EQ(bar.imageSize(), c.image);
        // Separators count as buttons and have the command 0, as at index 3, so the indexes are
        // places in the bar and not numbers of commands.
        EXPECT_EQ(bar.buttonCount(), 20);
        EXPECT_EQ(bar.commandId(0), Command::FileNew);
        EXPECT_EQ(bar.commandId(3), 0);
        EXPECT_EQ(bar.commandId(19), Command::ContextHelp);
        EXPECT_EQ(bar.TipsEnabled(), c.tips == 1);
        EXPECT_EQ(platform::buttonWidgetOf(bar, 0)->size(), QSize(c.button.width, c.button.height));
    }
}

TEST_F(MainFrame, TheToolbarPreferencesWriteOnOkAndNothingOnCancel)
{
    start();
    // Cancel has to come first: OK writes the settings, and the same starting marks would not be
    // found after it. That they are found in the second round shows that Cancel kept nothing.
    for (int answer : {DialogResult::Cancel, DialogResult::OK}) {
        CToolbarPrefsDlg dialog;
        Dialog::setModalHook([&](Dialog& d) {
            EXPECT_EQ(d.checkState(1018), 1);
            EXPECT_EQ(d.checkState(1019), 0);
            d.setChecked(1018, 0);
            d.setChecked(1019, 1);
            d.onCommandMessage(answer);
        });
        EXPECT_EQ(dialog.doModal(), answer);
        if (answer == DialogResult::Cancel) {
            // Asks whether the key exists, not for its value, since reading with a default would
            // hide the difference between unwritten and 1.
            EXPECT_FALSE(Profile::value(ini(), "Toolbars", "Standard").has_value());
            EXPECT_TRUE(frame().GetToolBar().isVisible());
        }
    }
    // Control 1018 ends up as the Standard setting and 1019 as Large; the other two were not
    // touched and remain 1.
    EXPECT_EQ(shell::GetStandardBarSetting(), 0);
    EXPECT_EQ(shell::GetLargeButtonsSetting(), 1);
    EXPECT_EQ(shell::GetColorButtonsSetting(), 1);
    EXPECT_EQ(shell::GetToolTipsSetting(), 1);
    // The posted settings message hides the bar.
    EXPECT_TRUE(uitest::waitFor([&] { return !frame().GetToolBar().isVisible(); }));
}

TEST_F(MainFrame, TheModeMessagesSwitchTheMenus)
{
    start();
    // The main menu (2) at first: Editor in View, no Format menu.
    EXPECT_TRUE(shows(Command::Editor));
    EXPECT_FALSE(shows(Command::Interview));
    EXPECT_FALSE(shows(Command::Bold));

    int notices = 0;
    Dialog::setModalHook([&](Dialog& d) {
        // Counts the editor warning by its id, so other dialogs closed by this hook do not affect
        // the number.
        if (d.dialogTemplate().id == resources::DialogId::EditorWarning)
            ++notices;
        d.endDialog(DialogResult::OK);
    });
    // With 1 as the first parameter the editor opens without the notice; the same message with 0,
    // further down, brings it up once.
    frame().sendMessage(shell::WM_SHOWEDITOR, 1, 0);
    EXPECT_EQ(app->GetEditMode(), 2);
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(shows(Command::Interview));
    EXPECT_TRUE(shows(Command::Bold));
    // Changes the menus alone. The editor message that follows brings the editor's menu back, as
    // the check after the cancelled command confirms.
    frame().sendMessage(shell::WM_SHOWINTERVIEWMENU, 0, 0);
    EXPECT_TRUE(shows(Command::Editor));
    frame().sendMessage(shell::WM_SHOWEDITOR, 0, 0);
    EXPECT_EQ(notices, 1);

    // Without a template document the document greys the Interview item;
    // the command itself is the frame's.
    EXPECT_FALSE(frame().commandState(Command::Interview).enabled);
    // The Interview command in the editor, answered with Cancel, changes nothing.
    Dialog::setModalHook([&](Dialog& d) { d.endDialog(DialogResult::Cancel); });
    // Sent directly, so the command runs even though its menu item is greyed.
    frame().onCommandMessage(Command::Interview);
    uitest::processEvents(30);
    EXPECT_EQ(app->GetEditMode(), 2);
    EXPECT_TRUE(shows(Command::Interview));
    EXPECT_FALSE(frame().GetPreviewTitleBar().isVisible());

    // With OK it goes back to the interview: menu 2, mode 1, preview bar shown.
    Dialog::setModalHook([&](Dialog& d) { d.endDialog(DialogResult::OK); });
    frame().onCommandMessage(Command::Interview);
    // The command has returned before the switch is complete, so the mode and the menu are waited
    // for.
    ASSERT_TRUE(uitest::waitFor([&] { return app->GetEditMode() == 1; }));
    EXPECT_TRUE(uitest::waitFor([&] { return shows(Command::Editor); }));
    EXPECT_TRUE(frame().GetPreviewTitleBar().isVisible());

    // The Editor command ends the interview: panels hidden, mode 2, notice.
    notices = 0;
    // Unlike the earlier hook this one counts whatever dialog comes up, so the 1 below also means
    // that there was no other.
    Dialog::setModalHook([&](Dialog& d) {
        ++notices;
        d.endDialog(DialogResult::OK);
    });
    frame().onCommandMessage(Command::Editor); // greyed by the document without a template
    ASSERT_TRUE(uitest::waitFor([&] { return app->GetEditMode() == 2; }));
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(frame().GetPreviewTitleBar().isVisible());
}

TEST_F(MainFrame, AcceleratorTable175DispatchesItsCommands)
{
    start();
    frame().sendMessage(shell::WM_SHOWEDITOR, 1, 0);
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int command;
    };
    const Case cases[] = {{Qt::Key_A, Qt::ControlModifier, Command::SelectAll},
                          {Qt::Key_B, Qt::ControlModifier, Command::Bold},
                          {Qt::Key_C, Qt::AltModifier, Command::SpellCheck},
                          {Qt::Key_M, Qt::ControlModifier, Command::SummaryInfo},
                          {Qt::Key_F1, Qt::ControlModifier, Command::DocumentInformation},
                          {Qt::Key_F2, Qt::NoModifier, Command::AddressManager},
                          {Qt::Key_F3, Qt::NoModifier, Command::FindNext},
                          {Qt::Key_F4, Qt::ControlModifier, Command::Close},
                          {Qt::Key_Delete, Qt::ShiftModifier, Command::Cut},
                          {Qt::Key_Insert, Qt::ShiftModifier, Command::Paste},
                          {Qt::Key_Escape, Qt::NoModifier, Command::ViewEscape}};
    // The view is first on the route, so its handlers take the keys'
    // commands before the document's update rules are asked.
    std::vector<int> ran;
    platform::View* view = app->documentTemplate()->view();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
        // The id is copied into the handler, which runs later, while ran is held by reference and
        // must outlive the key presses.
        view->addCommand(c.command, [&ran, id = c.command] { ran.push_back(id); });
        // Forces the command to be enabled, so a key is not refused because there is no document
        // to work on.
        view->addUpdateHandler(c.command, [](CommandState& state) { state.enabled = true; });
    }
    std::vector<int> expected;
    for (const Case& c : cases) {
        uitest::pressKey(platform::widgetOf(frame()), c.key, c.modifiers);
        expected.push_back(c.command);
    }
    // Comparing the whole lists finds a key that did nothing, one that ran twice and one that led
    // to the wrong command.
    EXPECT_EQ(ran, expected);
}

TEST_F(MainFrame, TheFrameStopsAt640By480)
{
    start();
    // The first run opens maximised, where a resize would say nothing about the minimum, so the
    // frame is made normal first.
    frame().showWindow(ShowCommand::Normal);
    platform::widgetOf(frame())->resize(300, 200);
    EXPECT_GE(platform::widgetOf(frame())->width(), 640);
    EXPECT_GE(platform::widgetOf(frame())->height(), 480);
}

TEST_F(MainFrame, ThePreviewTitleDropsATrailingStandard)
{
    start();
    struct Case {
        const char* title;
        const char* shown;
    };
    // The cut takes "- Standard" off the end and leaves the blank before it, hence the blank at
    // the end of "Simple Will ". In the second title the same words stand at the beginning, and
    // nothing is removed.
    const Case cases[] = {{"Simple Will - Standard", "A preview of your Simple Will "},
                          {"- Standard Will", "A preview of your - Standard Will"},
                          {"Promissory Note", "A preview of your Promissory Note"}};
    for (const Case& c : cases) {
        frame().GetPreviewTitleBar().UpdateTitle(c.title);
        EXPECT_EQ(frame().GetPreviewTitleBar().controlText(1027), c.shown);
    }
    // 0x20089 is 0x20000 + 137, the context that context help opens for a click on this bar.
    EXPECT_EQ(frame().GetPreviewTitleBar().sendMessage(Message::HelpHitTest), 0x20089);
}

TEST_F(MainFrame, TipsFollowTheMouseAfterTheDelays)
{
    start();
    platform::widgetOf(frame())->activateWindow();
    // Tips need an active window. Where the platform will not activate one, the test is skipped
    // and not failed.
    if (!uitest::waitFor([&] { return frame().isActiveWindow(); }, 5000))
        GTEST_SKIP() << "the platform does not activate windows";
    CTipToolBar& bar = frame().GetToolBar();
    auto moveTo = [&](int index) { moveOverButton(bar, index); };
    moveTo(0);
    // Right after the move the delay is still running: a timer but no tip yet.
    EXPECT_TRUE(bar.TimerRunning());
    EXPECT_EQ(bar.TipWindow(), nullptr);
    ASSERT_TRUE(uitest::waitFor([&] { return bar.TipWindow() != nullptr; }, 10000));
    EXPECT_EQ(bar.TipWindow()->tipText(), "New");
    // Once a tip has been shown, the delay falls from 800 to 150, so the next buttons answer
    // faster.
    EXPECT_EQ(bar.CurrentDelay(), 150);
    // Onto the next button: its tip after the short delay, with its prompt.
    moveTo(1);
    ASSERT_TRUE(uitest::waitFor([&] { return bar.TipWindow() && bar.TipWindow()->tipText() == "Open"; }, 10000));
    // A further move over the same button, after which the status bar must show that button's
    // prompt.
    moveTo(1);
    EXPECT_EQ(frame().GetStatusBar().paneText(0), "Open an existing document");
    // Onto a separator: the tip goes and the idle prompt comes back.
    moveTo(3);
    EXPECT_EQ(bar.TipWindow(), nullptr);
    EXPECT_EQ(frame().GetStatusBar().paneText(0), "For Help, press F1");
    // A press ends the tips; the next one waits the initial delay again.
    moveTo(4);
    ASSERT_TRUE(uitest::waitFor([&] { return bar.TipWindow() != nullptr; }, 10000));
    // Calls the bar's handler directly. The press takes the tip down and puts the delay back to
    // 800.
    bar.onLeftButtonDown(MouseFlag::LeftButton, Point{1, 1});
    EXPECT_EQ(bar.TipWindow(), nullptr);
    EXPECT_EQ(bar.CurrentDelay(), 800);
    // The bar may still hold the mouse at this point; letting go here keeps it from affecting what
    // follows.
    bar.releaseMouse();
}

// File New by its key while a tip is up: the New Document dialog that
// comes up over the frame gets the mouse (the bar's hold on it would keep
// every click from the dialog, and the tip would stay), and the tips start
// again from the initial delay afterwards.
TEST_F(MainFrame, FileNewByItsKeyWhileATipIsUpLeavesTheNewDocumentDialogTheMouse)
{
    // The New Document dialog draws the build's pictures.
    std::filesystem::create_directory_symlink(shelltest::builtProgramFolder() / "BMP", folder.path() / "BMP");
    start();
    platform::widgetOf(frame())->activateWindow();
    if (!uitest::waitFor([&] { return frame().isActiveWindow(); }, 5000))
        GTEST_SKIP() << "the platform does not activate windows";
    CTipToolBar& bar = frame().GetToolBar();
    moveOverButton(bar, 2);
    ASSERT_TRUE(uitest::waitFor([&] { return bar.TipWindow() != nullptr; }, 10000));
    // The test rests on this: if the bar did not hold the mouse now, finding it free in the dialog
    // would prove nothing.
    ASSERT_EQ(QWidget::mouseGrabber(), platform::widgetOf(bar));

    std::vector<int> dialogs;
    // Both start with the failing answer, so if the dialog never comes up the checks below fail
    // too.
    QWidget* grabberInDialog = platform::widgetOf(bar);
    bool tipInDialog = true;
    Dialog::setModalHook([&](Dialog& d) {
        dialogs.push_back(d.dialogTemplate().id);
        // Read inside the dialog's modal loop; afterwards it would be too late to tell whether the
        // dialog had the mouse.
        grabberInDialog = QWidget::mouseGrabber();
        tipInDialog = bar.TipWindow() != nullptr;
        d.endDialog(DialogResult::Cancel);
    });
    MessageBoxRecorder boxes; // the scratch folder has no categories
    uitest::pressKey(platform::widgetOf(frame()), Qt::Key_N, Qt::ControlModifier);
    Dialog::setModalHook({});
    EXPECT_EQ(dialogs, (std::vector<int>{146})) << "File New showed the New Document dialog";
    EXPECT_EQ(grabberInDialog, nullptr) << "the bar still held the mouse";
    EXPECT_FALSE(tipInDialog) << "the tip stayed over the dialog";
    // After the dialog the bar is back to rest: no hold on the mouse, no timer and the long delay,
    // so the next tip waits 800 again.
    EXPECT_FALSE(bar.hasMouseCapture());
    EXPECT_FALSE(bar.TimerRunning());
    EXPECT_EQ(bar.CurrentDelay(), 800);
    EXPECT_EQ(frame().GetStatusBar().paneText(0), "For Help, press F1");
}

TEST_F(MainFrame, WithTipsOffTheBarNeitherCapturesNorPrompts)
{
    writeToolbars("ToolTips", 0);
    start();
    CTipToolBar& bar = frame().GetToolBar();
    ASSERT_FALSE(bar.TipsEnabled());
    // A text the program would not set by itself, so any prompt or idle text written by the bar
    // would show.
    frame().GetStatusBar().setPaneText(0, "unchanged");
    QWidget* button = platform::buttonWidgetOf(bar, 0);
    QPointF local(button->width() / 2.0, button->height() / 2.0);
    QMouseEvent move(QEvent::MouseMove, local, button->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // Goes to the button itself and not through moveOverButton, as the bar is expected not to take
    // the mouse.
    QApplication::sendEvent(button, &move);
    // Longer than the initial delay of 800, so a tip timer started by mistake would have run out
    // and shown its tip.
    uitest::processEvents(900);
    EXPECT_FALSE(bar.hasMouseCapture());
    EXPECT_FALSE(bar.TimerRunning());
    EXPECT_EQ(bar.TipWindow(), nullptr);
    EXPECT_EQ(frame().GetStatusBar().paneText(0), "unchanged");
}

} // namespace
