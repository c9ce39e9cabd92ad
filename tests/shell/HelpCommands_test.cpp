// The frame's help commands reach the help viewer with the application's
// help file and the context 0x10000 + command id; the Help menu's further
// files are found in "HLP" beside the program; a dialog's Help button asks
// for 0x20000 + its dialog number. Every help file and topic that the menus
// and dialogs ask for ships with the program, a missing one is reported,
// and the help of a modal dialog is not blocked by it. The launcher hands
// the viewer the caller's command and data as they came, and the signing
// help after printing follows the preference and the template's help file.
// Context help (Shift+F1) opens the topic of what is clicked or chosen
// next.

#include "document/CChangePasswordDlg.h"
#include "document/CDocOpenDialog.h"
#include "document/CPasswordDlg.h"
#include "model/CcsiDocInfo.h"
#include "model/ShellServices.h"
#include "platform/help/HelpViewer.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/profile/Profile.h"
#include "platform/ui/ContextHelpMode.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/View.h"
#include "resources/ResourceIds.h"
#include "shell/CHomelexApp.h"
#include "shell/CMainFrame.h"
#include "shell/CPrfSheet.h"
#include "shell/CToolbarPrefsDlg.h"
#include "shell/HelpLauncher.h"
#include "ShellTestSupport.h"
#include "platform/ui/ToolBarBridge.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTextBrowser>
#include <QWindow>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

using namespace platform;
namespace Command = resources::Command;

namespace {

// The fixture runs the real application in a scratch program folder with a recording handler where
// the help viewer would be, so a test sends a command and then reads from requests what was asked
// for. Tests that need the viewer itself, or its messages, first take the handler out by setting
// an empty one.
class HelpCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        // The handler captures this, so it must not outlive the fixture; TearDown removes it. Its
        // true marks the request as dealt with, and no viewer window comes up.
        setHelpHandler([this](const HelpRequest& request) {
            requests.push_back(request);
            return true;
        });
        std::filesystem::create_directories(folder.path() / "HLP");
        // SHOWCASE.HLP is a plain file here. HLX.HLP is not written, so a test that needs it on
        // disk has to create it or copy it in.
        std::ofstream(folder.path() / "HLP" / "SHOWCASE.HLP") << "<p>showcase</p>";
        app = std::make_unique<CHomelexApp>();
        // A failure here is fatal to SetUp: googletest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(app->initInstance());
    }
    void TearDown() override
    {
        // The modal hook goes first because a test that stopped early at an ASSERT can leave one
        // that refers to its own dead locals. The application goes next, while the help handler
        // still stands, so a request made during shutdown is recorded too.
        Dialog::setModalHook({});
        app.reset();
        setHelpHandler({});
    }
    // Declared before app and therefore destroyed after it, so the folder is still there for as
    // long as the application is.
    shelltest::ProgramFolder folder;
    std::unique_ptr<CHomelexApp> app;
    std::vector<HelpRequest> requests;
};

TEST_F(HelpCommands, CommandsOpenTheirTopics)
{
    FrameWindow& frame = *app->mainFrame();
    std::filesystem::path helpFile = folder.path() / "HLP" / "HLX.HLP";
    struct Case {
        int command;
        std::filesystem::path file;
        unsigned helpCommand;
        unsigned long context;
    };
    // A command with a topic of its own adds its id to 0x10000: 32785 gives 65536 + 32785 = 98321.
    // The index commands carry the context 0 instead. The HLX.HLP path is expected although the
    // file is not on disk, because the recording handler gets the request before anything looks
    // for a page.
    const Case cases[] = {{Command::TechnicalSupport, helpFile, HelpCommand::Context, 0x10000 + 32785},
                          {Command::OfficeCompatible, helpFile, HelpCommand::Context, 0x10000 + 32783},
                          {Command::HelpIndex, helpFile, HelpCommand::Index, 0},
                          {Command::Help, helpFile, HelpCommand::Index, 0},
                          {Command::Showcase, folder.path() / "HLP" / "SHOWCASE.HLP", HelpCommand::Index, 0}};
    for (const Case& c : cases) {
        // Cleared for each command, so that the size check below counts this command's requests
        // alone.
        requests.clear();
        frame.onCommandMessage(c.command);
        // Fatal on purpose: requests[0] must not be read when nothing was recorded.
        ASSERT_EQ(requests.size(), 1u) << c.command;
        EXPECT_EQ(std::filesystem::path(requests[0].helpFile), c.file) << c.command;
        EXPECT_EQ(requests[0].command, c.helpCommand);
        EXPECT_EQ(requests[0].context, c.context);
    }
    // A help file that is not beside the program is asked for on the
    // program disc; when the user cancels that, nothing opens.
    const std::filesystem::path noDisc = folder.path() / "nodisc";
    // The folder exists but is empty, so the search on the program disc finds nothing there either
    // and the user has to be asked.
    std::filesystem::create_directories(noDisc);
    ::setenv("HOMELEX_PROGRAM_DISC", noDisc.c_str(), 1);
    // The recorder answers the prompt with Cancel. Without it a real message box would wait for a
    // user.
    platform::MessageBoxRecorder boxes({platform::IDCANCEL});
    requests.clear();
    frame.onCommandMessage(Command::OnRamp);
    EXPECT_TRUE(requests.empty());
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_NE(boxes.requests()[0].text.find("ONRAMP.HLP"), std::string::npos);
    ::unsetenv("HOMELEX_PROGRAM_DISC");
}

TEST_F(HelpCommands, AMissingHelpFileIsReportedByName)
{
    // The application's own help and the tour open their files directly:
    // a file that is not there is named in a message.
    setHelpHandler({});
    MessageBoxRecorder boxes;
    app->mainFrame()->onCommandMessage(Command::HelpIndex);
    app->mainFrame()->onCommandMessage(Command::TourIndex);
    // Two commands give two messages, in the order they were sent, so index 0 belongs to the
    // contents and index 1 to the tour.
    ASSERT_EQ(boxes.requests().size(), 2u);
    EXPECT_EQ(boxes.requests()[0].text,
              "Cannot find the help file " + (folder.path() / "HLP" / "HLX.HLP").string() + ".");
    EXPECT_EQ(boxes.requests()[1].text,
              "Cannot find the help file " + (folder.path() / "HLP" / "TOUR.HLP").string() + ".");
}

// Presses a dialog's Help button (or the sheet's) inside its modal loop.
void pressHelp(Dialog& dialog, int helpButton)
{
    // The hook runs inside doModal, when the dialog is up and can take commands. It has to end the
    // dialog itself, or doModal would not return.
    Dialog::setModalHook([helpButton](Dialog& d) {
        d.onCommandMessage(helpButton);
        d.endDialog(DialogResult::Cancel);
    });
    dialog.doModal();
    // Removed again so that the next dialog of the same test is not sent this dialog's button id.
    Dialog::setModalHook({});
}

TEST_F(HelpCommands, EveryHelpFileTheMenusAndDialogsOpenShipsWithItsTopic)
{
    // The help files as the build ships them beside the program.
    std::filesystem::remove_all(folder.path() / "HLP");
    // The folder was emptied first because this copy has no overwrite option: a SHOWCASE.HLP left
    // from SetUp would make it fail, and the test is about the files of the build.
    std::filesystem::copy(std::filesystem::path(HOMELEX_TEST_PROGRAM_DIR) / "HLP", folder.path() / "HLP",
                          std::filesystem::copy_options::recursive);
    auto& frame = static_cast<CMainFrame&>(*app->mainFrame());
    for (int command :
         {Command::HelpIndex, Command::Help, Command::DefaultHelp, Command::HelpUsing, Command::TechnicalSupport,
          Command::OfficeCompatible, Command::Showcase, Command::OnRamp, Command::TourIndex})
        frame.onCommandMessage(command);
    CToolbarPrefsDlg toolbar;
    pressHelp(toolbar, 101);
    CPasswordDlg password;
    pressHelp(password, CPasswordDlg::HelpButton);
    CChangePasswordDlg change;
    pressHelp(change, CChangePasswordDlg::HelpButton);
    CPrfSheet sheet("Preferences", nullptr, 0);
    // The sheet is addressed through the captured variable, not the hook's parameter. It asks for
    // help twice here, once by its button and once with the explicit context 0x20000 + 147, and
    // Cancel then ends its modal loop.
    Dialog::setModalHook([&](Dialog&) {
        sheet.onCommandMessage(SheetCommand::Help);
        sheet.sendMessage(Message::HelpRequest, 0, 0x20000 + 147);
        sheet.onCommandMessage(DialogResult::Cancel);
    });
    sheet.doModal();
    Dialog::setModalHook({});
    // Sent straight to the bar with no context, as one more request towards the total below.
    frame.GetPreviewTitleBar().sendMessage(Message::HelpRequest, 0, 0);
    FileDialogOptions options;
    options.filter = "All Files|*.*||";
    options.initialFolder = folder.path().string();
    CDocOpenDialog open(options);
    Dialog::setModalHook([](Dialog& d) {
        d.onCommandMessage(CDocOpenDialog::HelpButton);
        d.endDialog(DialogResult::Cancel);
    });
    open.run();
    Dialog::setModalHook({});

    // Nine menu commands, one request each from the tool bar, password and change password
    // dialogs, two from the sheet, one from the preview title and one from the open dialog: 9 + 3
    // + 2 + 1 + 1 = 16. Adding a command or dialog above means changing this number.
    ASSERT_EQ(requests.size(), 16u) << "a command or a Help button asked for no help";
    for (const HelpRequest& request : requests) {
        SCOPED_TRACE(request.helpFile.string() + " at " + std::to_string(request.context));
        EXPECT_EQ(request.helpFile.parent_path(), folder.path() / "HLP");
        // The handler swallowed the requests, so no page was looked up when they were made. Each
        // is resolved now against the copied files, and an empty result means that the help file
        // was not found.
        std::optional<HelpPage> page = resolveHelpPage(request);
        ASSERT_TRUE(page.has_value()) << "the help file is not shipped";
        // A topic asked for by number or keyword has a page of its own.
        if (request.command != HelpCommand::Index && std::filesystem::is_directory(request.helpFile)) {
            // In a help file that is a folder of pages, landing on index.html for a numbered topic
            // means that the topic has no page. Index requests may land there, and a help file
            // that is a single file has no other page to offer, so both are left out.
            EXPECT_NE(page->file.filename(), "index.html") << "the help file has no page for the topic";
        }
        std::ifstream in(page->file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("<h1>"), std::string::npos) << "the page has no heading";
    }
}

TEST_F(HelpCommands, TheProgramsHelpNamesTheToolbarCommandAsTheMenuDoes)
{
    const Menu editorMenu = Menu::load(resources::MenuId::Editor);
    // The menu text is read from the menu resource and not written out here, so renaming the item
    // without changing the help page fails this test.
    const MenuItem* item = editorMenu.findItem(Command::ToolbarPreferences);
    ASSERT_NE(item, nullptr);
    std::string menuText = item->text;
    // The ampersand marks the access key in a menu text and does not appear in the page: "&View"
    // is compared as "View".
    std::erase(menuText, '&');
    // Pages are named after their context in decimal. This is the tool bar preferences dialog's:
    // 0x20000 + 113 = 131072 + 113 = 131185.
    std::ifstream in(std::filesystem::path(HOMELEX_TEST_PROGRAM_DIR) / "HLP" / "HLX.HLP" / "131185.html");
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(page.find("<b>" + menuText + "</b> from the View menu"), std::string::npos) << menuText;
}

TEST_F(HelpCommands, HelpFromAModalDialogIsNotBlockedByIt)
{
    // The viewer that a dialog's Help opens takes input while the dialog is
    // up, as the help program beside a dialog does: the dialog is modal to
    // its owner, the main window, only.
    setHelpHandler({});
    // Here HLX.HLP is a folder holding nothing but a contents page. That is enough for a viewer to
    // open, whichever topic the dialog asks for.
    std::filesystem::create_directories(folder.path() / "HLP" / "HLX.HLP");
    std::ofstream(folder.path() / "HLP" / "HLX.HLP" / "index.html") << "<h1>Contents</h1>";
    // Qt sends WindowBlocked to a window when a modal one shuts it off. The events are collected
    // as they arrive, because the block is gone again once the dialog has closed.
    struct BlockedWatch : QObject {
        std::vector<QObject*> blocked;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::WindowBlocked)
                blocked.push_back(watched);
            // False lets the event go on to its receiver, so watching does not change how the
            // windows behave.
            return false;
        }
        bool wasBlocked(QWidget* widget) const
        {
            // The event can reach the widget or its native window, so both are looked up. A widget
            // without a native window has a null handle, which counts as not blocked.
            auto seen = [&](QObject* o) { return o && std::find(blocked.begin(), blocked.end(), o) != blocked.end(); };
            return seen(widget) || seen(static_cast<QObject*>(widget->windowHandle()));
        }
    } watch;
    // Installed on the application object, the filter sees the events of windows that do not exist
    // yet, such as the viewer.
    qApp->installEventFilter(&watch);
    QTextBrowser* viewer = nullptr;
    bool mainBlocked = false;
    CToolbarPrefsDlg dialog;
    Dialog::setModalHook([&](Dialog& d) {
        d.onCommandMessage(101);
        // Gives the viewer time to come up while the dialog is still modal; a window opened after
        // the dialog would prove nothing.
        uitest::processEvents(50);
        // The viewer is found by its type among the visible top-level windows, since the test gets
        // no pointer to it from the dialog.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->isVisible())
                viewer = b;
        mainBlocked = watch.wasBlocked(platform::widgetOf(*app->mainFrame()));
        d.endDialog(DialogResult::Cancel);
    });
    dialog.doModal();
    Dialog::setModalHook({});
    qApp->removeEventFilter(&watch);
    ASSERT_NE(viewer, nullptr);
    // This is the counter-check: if the watch missed events altogether, the next expectation would
    // pass without meaning anything.
    EXPECT_TRUE(mainBlocked) << "the dialog holds its owner";
    EXPECT_FALSE(watch.wasBlocked(viewer));
    // The viewer is a window of its own and stays open after the dialog, so it is closed here and
    // not left for the following tests.
    viewer->close();
}

TEST_F(HelpCommands, TheToolbarPreferencesHelpButtonOpensTheDialogsTopic)
{
    CToolbarPrefsDlg dialog;
    Dialog::setModalHook([](Dialog& d) {
        d.onCommandMessage(101);
        d.endDialog(DialogResult::Cancel);
    });
    dialog.doModal();
    ASSERT_EQ(requests.size(), 1u);
    // 0x20000 + 113 is 131185, the page that the menu text test above reads.
    EXPECT_EQ(requests[0].context, 0x20000u + 113);
}

TEST_F(HelpCommands, TheOpenDialogsHelpOpensItsTopicOrTheContextAsked)
{
    FileDialogOptions options;
    options.filter = "All Files|*.*||";
    options.initialFolder = folder.path().string();
    CDocOpenDialog dialog(options);
    Dialog::setModalHook([](Dialog& d) {
        // The first request comes from the button, the second from a message with context 0, the
        // third from a message with a context. The order matters for the indexes checked after
        // run.
        d.onCommandMessage(CDocOpenDialog::HelpButton);
        EXPECT_EQ(d.sendMessage(Message::HelpRequest, 0, 0), 1);
        d.sendMessage(Message::HelpRequest, 0, 0x20000 + 147);
        d.endDialog(DialogResult::Cancel);
    });
    dialog.run();
    ASSERT_EQ(requests.size(), 3u);
    // With no context given, the dialog falls back to its own topic, 0x20600; a context other than
    // 0, as in the third request, is passed on unchanged.
    EXPECT_EQ(requests[0].context, 0x20600u);
    EXPECT_EQ(requests[1].context, 0x20600u);
    EXPECT_EQ(requests[2].context, 0x20000u + 147);
}

TEST_F(HelpCommands, ThePreferencesHelpOpensThePrintPagesTopicOrTheContextAsked)
{
    CPrfSheet sheet("Preferences", nullptr, 0);
    Dialog::setModalHook([&](Dialog&) {
        sheet.onCommandMessage(SheetCommand::Help);
        // The result 1 tells the sender that the sheet took the request. A context of 0 gives the
        // same topic as the button, 0x20000 + 159.
        EXPECT_EQ(sheet.sendMessage(Message::HelpRequest, 0, 0), 1);
        sheet.sendMessage(Message::HelpRequest, 0, 0x20000 + 147);
        sheet.onCommandMessage(DialogResult::Cancel);
    });
    sheet.doModal();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].context, 0x20000u + 159);
    EXPECT_EQ(requests[1].context, 0x20000u + 159);
    EXPECT_EQ(requests[2].context, 0x20000u + 147);
}

TEST_F(HelpCommands, TheLauncherHandsTheViewerTheFoundFileWithTheCallersCommandAndData)
{
    FrameWindow* owner = app->mainFrame();
    struct Case {
        unsigned command;
        unsigned long data;
        const char* keyword;
    };
    // One row for each kind of request: no data, a number, and a keyword. The values differ so
    // that a mix-up of data and keyword would show.
    const Case cases[] = {{HelpCommand::Index, 0, ""},
                          {HelpCommand::Context, 0x20000 + 146, ""},
                          {HelpCommand::PartialKey, 0, "Estate Planning"}};
    for (const Case& c : cases) {
        requests.clear();
        // The name is in lower case while the file on disk is not, so the request must carry the
        // path as found and not the name as given.
        ShowHelpPath(owner, "showcase.hlp", c.command, c.data, c.keyword);
        // The same file by way of the string table: string 30027 has to lead to SHOWCASE.HLP as
        // well, which is why both requests are held to the same expectations.
        ShowHelpById(owner, 30027, c.command, c.data, c.keyword);
        ASSERT_EQ(requests.size(), 2u) << c.command;
        for (const HelpRequest& request : requests) {
            // Found as the locator finds files, ignoring case.
            EXPECT_EQ(std::filesystem::path(request.helpFile), folder.path() / "HLP" / "SHOWCASE.HLP");
            EXPECT_EQ(request.command, c.command);
            EXPECT_EQ(request.context, c.data);
            EXPECT_EQ(request.keyword, c.keyword);
        }
    }
    // A file found nowhere opens nothing (the locator's own prompt for the
    // program disc, answered Cancel, is all the user sees); a string that
    // is not in the table brings up the out-of-memory report.
    const std::filesystem::path noDisc = folder.path() / "nodisc";
    std::filesystem::create_directories(noDisc);
    ::setenv("HOMELEX_PROGRAM_DISC", noDisc.c_str(), 1);
    // The last round of the loop left two requests behind, which would spoil the check for none
    // below.
    requests.clear();
    MessageBoxRecorder boxes({IDCANCEL});
    ShowHelpPath(owner, "NOWHERE.HLP", HelpCommand::Index, 0);
    ::unsetenv("HOMELEX_PROGRAM_DISC");
    EXPECT_TRUE(requests.empty());
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_NE(boxes.requests()[0].text.find("NOWHERE.HLP"), std::string::npos);
    // Forgets the disc prompt, so that the next count covers the report for the unknown string
    // alone.
    boxes.clear();
    ShowHelpById(owner, 29999, HelpCommand::Index, 0);
    EXPECT_TRUE(requests.empty());
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, "Available memory is insufficient.\nClose unrelated open windows and retry.");
    // The style also holds the button bits, so the icon is masked out before it is compared.
    EXPECT_EQ(boxes.requests()[0].style & MB_ICONMASK, MB_ICONSTOP);
}

TEST_F(HelpCommands, TheSigningHelpFollowsThePreferenceAndTheTemplatesHelpFile)
{
    std::ofstream(folder.path() / "HLP" / "WILL.HLP") << "<a name=\"900\">Signing</a>";
    const std::filesystem::path ini = Profile::programProfilePath();
    struct Case {
        const char* why;
        std::optional<int> preference; // unset: the default, on
        const char* helpFile;
        bool shown;
    };
    // The order matters: the first row writes nothing and needs an ini without the key, while
    // later rows leave their value behind. The value 2 shows that the setting is compared with 1
    // and not merely tested for being nonzero.
    const Case cases[] = {{"the default", std::nullopt, "WILL.HLP", true},
                          {"on", 1, "WILL.HLP", true},
                          {"off", 0, "WILL.HLP", false},
                          {"not exactly 1", 2, "WILL.HLP", false},
                          {"no help file named", 1, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.preference)
            Profile::writeInt(ini, "Application Preferences", "PrintSigning", *c.preference);
        CcsiDocInfo docInfo;
        docInfo.SetHelpFile(c.helpFile);
        // Set in the last row too, so there it is the empty file name alone that keeps the help
        // away.
        docInfo.SetHelpContext(900);
        requests.clear();
        // As the view's File Print reaches it.
        shellServices().ShowSigningHelp(app->mainFrame(), docInfo);
        ASSERT_EQ(requests.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(std::filesystem::path(requests[0].helpFile), folder.path() / "HLP" / "WILL.HLP");
            EXPECT_EQ(requests[0].command, HelpCommand::Context);
            EXPECT_EQ(requests[0].context, 900u);
        }
    }
}

TEST_F(HelpCommands, ContextHelpOpensTheTopicOfWhatIsClickedOrChosenNext)
{
    // The cast to a reference throws if the frame is of another type, which ends the test at once.
    CMainFrame& frame = dynamic_cast<CMainFrame&>(*app->mainFrame());
    // The widgets must be shown and laid out before the clicks, which aim at the middle of a
    // widget and need its real size.
    frame.showWindow(ShowCommand::Normal);
    frame.GetPreviewTitleBar().show();
    frame.recalcLayout();
    ASSERT_TRUE(uitest::waitFor([&] { return platform::widgetOf(frame)->isVisible(); }));
    uitest::processEvents(50);
    // Sends a press and a release straight to the target. sendEvent returns after the event was
    // handled, so the result can be checked right after the click. On release the list of held
    // buttons is already empty.
    auto click = [&](QWidget* target, Qt::MouseButton button = Qt::LeftButton) {
        const QPointF local(target->width() / 2.0, target->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), button, button, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, target->mapToGlobal(local), button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    };
    CTipToolBar& bar = frame.GetToolBar();
    // The button is looked up by its command, so the test does not depend on its place in the bar.
    int printButton = -1;
    for (int i = 0; i < bar.buttonCount(); ++i)
        if (bar.commandId(i) == Command::Print)
            printButton = i;
    ASSERT_GE(printButton, 0);
    int dialogs = 0;
    // Counts dialogs, to show that a command picked in help mode is explained and not run.
    Dialog::setModalHook([&](Dialog& d) {
        ++dialogs;
        d.endDialog(DialogResult::Cancel);
    });
    struct Case {
        const char* what;
        std::function<void()> act;
        std::optional<unsigned long> context; // none: no help
    };
    // The numbers are sums of a base and an id: Print is 0x10000 + 57607 = 123143, the tool bar
    // preferences command 0x10000 + 112 = 65648, the preview title 0x20000 + 137 = 131209. Rows
    // without a context must end the mode and ask for nothing.
    const Case cases[] = {
        {"a tool bar button: its command's help", [&] { click(platform::buttonWidgetOf(bar, printButton)); },
         0x10000 + 57607},
        {"a bar that answers the hit test", [&] { click(platform::widgetOf(frame.GetPreviewTitleBar())); },
         0x20000 + 137},
        {"the document view: its own help", [&] { click(platform::widgetOf(*frame.activeView())); }, 0x1801A},
        {"the status bar, which does not answer: the frame's own help",
         [&] { click(platform::widgetOf(frame.GetStatusBar())); }, 0x20000 + 175},
        {"a menu item: its command's help, and the command does not run",
         [&] { EXPECT_TRUE(frame.chooseMenuCommand(Command::ToolbarPreferences)); }, 0x10000 + 112},
        {"Escape: no help", [&] { uitest::pressKey(platform::widgetOf(frame), Qt::Key_Escape); }, std::nullopt},
        {"a right click: no help", [&] { click(platform::widgetOf(*frame.activeView()), Qt::RightButton); },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        requests.clear();
        frame.onCommandMessage(Command::ContextHelp);
        // Checked before the action, because the check after it would also pass if the mode had
        // never begun.
        ASSERT_TRUE(isInContextHelpMode());
        c.act();
        EXPECT_FALSE(isInContextHelpMode());
        ASSERT_EQ(requests.size(), c.context ? 1u : 0u);
        if (c.context) {
            EXPECT_EQ(std::filesystem::path(requests[0].helpFile), folder.path() / "HLP" / "HLX.HLP");
            EXPECT_EQ(requests[0].command, HelpCommand::Context);
            EXPECT_EQ(requests[0].context, *c.context);
        }
        uitest::processEvents(10);
    }
    EXPECT_EQ(dialogs, 0);
    // Out of the mode, the same choice runs the command again.
    frame.chooseMenuCommand(Command::ToolbarPreferences);
    // This proves that the zero above was due to the mode: the same call does open the dialog
    // otherwise.
    EXPECT_EQ(dialogs, 1);
}

} // namespace
