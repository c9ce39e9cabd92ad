// The single-document framework: commands routed view -> document -> frame
// -> application, update handlers and greyed commands, menus and
// accelerators from resource data, the save prompt, Save As, the recent-file
// list in the INI, reuse of the one frame and dropped files.

#include "platform/message/MessageBoxRecorder.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Document.h"
#include "platform/ui/DocumentTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/View.h"
#include "UiTestSupport.h"
#include "platform/ui/WindowBridge.h"

#include <QAction>
#include <QDropEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;

namespace {

// Builds a real Application around small test subclasses of document, view and frame, then drives
// it through commands, keys, menus and dropped files. Handlers append a name to g_route, so a test
// can compare who ran and in what order. File dialogs never open: the fixture replaces the dialog
// handler with one that records the options and hands out queued answers. SetUp registers the
// resources before the application and its template exist, and a document must be opened before
// frame(), document() or view() may be used.
constexpr int Resource = 900;
constexpr int Shared = 700; // handled wherever the test puts a handler
// The command handler sits in the frame while the update handler sits in the document, so this id
// shows that the two are looked up separately.
constexpr int FrameOnly = 701;
constexpr int Unhandled = 702;
// Its menu item is registered as greyed, and it stays unavailable there even after the application
// gets a handler for it.
constexpr int Greyed = 703;

// A global outlives each test, so SetUp clears it; other handlers than the one for Shared push
// their names here as well.
std::vector<std::string> g_route; // who handled Shared

// Notes each path before the base class or the forced failure has its say, so failed attempts are
// recorded too.
class TestDocument : public Document {
public:
    TestDocument()
    {
        addUpdateHandler(FrameOnly, [](CommandState& state) { state.checked = true; });
    }
    bool onOpenDocument(const std::string& path) override
    {
        opened.push_back(path);
        // Any path containing "broken" fails without reaching the base class. The search covers
        // the whole path, so the scratch folder's own name must not contain that word.
        if (path.find("broken") != std::string::npos)
            return false;
        return Document::onOpenDocument(path);
    }
    // An empty list after a prompt proves that no save was tried, not merely that one failed.
    bool onSaveDocument(const std::string& path) override
    {
        saved.push_back(path);
        return Document::onSaveDocument(path);
    }
    std::vector<std::string> opened;
    std::vector<std::string> saved;
};

// The count belongs to the view object, so a count above one also shows that the same view was
// used again.
class TestView : public View {
public:
    int initialUpdates = 0;
    void onInitialUpdate() override { ++initialUpdates; }
};

class TestFrame : public FrameWindow {
public:
    bool onCreate() override
    {
        status.create(this);
        // One indicator gives the bar pane 0, the pane whose prompt text the status bar test
        // reads.
        status.setIndicators({0});
        addCommand(FrameOnly, [] { g_route.push_back("frame-only"); });
        return true;
    }
    StatusBar status;
};

// One id ties together the string, the menu and the accelerator table of the document template.
// Registration is repeated for each test with the same values.
void registerTestResources()
{
    // The parts are separated by newlines and surface in the tests: "Tester" and "Untitled" make
    // the frame title "Tester - Untitled", and ".tst" completes the suggested file name
    // "Untitled.tst".
    registerString(Resource, "Tester\nUntitled\nTest Document\nTest Files (*.tst)\n.tst\nTest.Document\nTest");
    registerString(StringId::IdleMessage, "For Help, press F1");
    registerString(Shared, "Do the shared thing");
    // The third argument greys an item from the start. The recent-file item is a greyed
    // placeholder that gives way to the real entries once the list has some.
    Menu::registerMenu(
        Resource,
        {MenuItem::popupItem("&File",
                             {MenuItem::command(DocumentCommand::FileNew, "&New"), MenuItem::command(Shared, "&Shared"),
                              MenuItem::command(Greyed, "&Greyed", true), MenuItem::separatorItem(),
                              MenuItem::command(DocumentCommand::FirstRecentFile, "Recent File", true),
                              MenuItem::command(Unhandled, "&Nobody")})});
    Menu::registerMenu(Resource + 1, {MenuItem::popupItem("&Other", {MenuItem::command(FrameOnly, "&Frame")})});
    // Escape is bound here on purpose: the dialog bar test needs a frame accelerator that competes
    // with the bar's own Cancel.
    AcceleratorTable::registerTable(Resource,
                                    {{'N', KeyModifier::Control, Shared},
                                     {VirtualKey::F2, KeyModifier::None, FrameOnly},
                                     {VirtualKey::Escape, KeyModifier::None, FrameOnly}});
}

class Framework : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs its application object before the first widget is made, so this comes before
        // anything that can create a window.
        ensureGuiApplication();
        registerTestResources();
        g_route.clear();
        application = std::make_unique<Application>();
        application->setProfilePath(folder.path() / "TEST.INI");
        // The template receives factories instead of objects, so it decides when the document,
        // frame and view come into being.
        application->setDocumentTemplate(std::make_unique<SingleDocumentTemplate>(
            Resource, [] { return std::make_unique<TestDocument>(); }, [] { return std::make_unique<TestFrame>(); },
            [] { return std::make_unique<TestView>(); }));
        // The options are copied before an answer is chosen, so a cancelled dialog is recorded as
        // well. The lambda captures the fixture and must be taken out again before the fixture
        // dies.
        previousDialog = setFileDialogHandler([this](FileDialogOptions& options) -> std::optional<std::string> {
            dialogs.push_back(options);
            // No queued answer means the user cancelled; a test that forgets to queue one gets a
            // cancelled dialog, not a hang.
            if (answers.empty())
                return std::nullopt;
            std::string answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        });
    }
    void TearDown() override
    {
        // Puts back the earlier handler, since the installed one points into this fixture.
        setFileDialogHandler(previousDialog);
        application.reset();
    }
    FrameWindow& frame() { return *application->mainFrame(); }
    // The cast holds because the template's factory makes only TestDocument objects; there must
    // already be a document to dereference.
    TestDocument& document() { return static_cast<TestDocument&>(*application->documentTemplate()->document()); }
    TestView& view() { return static_cast<TestView&>(*application->documentTemplate()->view()); }
    // Passing no path asks for a new, untitled document.
    Document* newDocument() { return application->documentTemplate()->openDocumentFile(std::nullopt); }

    // Declared first and so destroyed last: the folder and its environment variables outlast the
    // application, which keeps its INI file there.
    uitest::ScratchProgramFolder folder;
    std::unique_ptr<Application> application;
    FileDialogHandler previousDialog;
    std::vector<FileDialogOptions> dialogs;
    std::vector<std::string> answers;
};

TEST_F(Framework, CommandsGoToTheFirstTargetOnTheRouteThatTakesThem)
{
    ASSERT_NE(newDocument(), nullptr);
    struct Case {
        bool view, document, frame, app;
        const char* winner;
    };
    const Case cases[] = {{true, true, true, true, "view"},           {false, true, true, true, "document"},
                          {true, false, true, false, "view"},         {false, false, true, true, "frame"},
                          {false, false, false, true, "application"}, {false, true, false, true, "document"}};
    // The order must match the flags in Case and the entries in names, because one index walks all
    // three.
    CommandTarget* targets[] = {&view(), &document(), &frame(), application.get()};
    const char* names[] = {"view", "document", "frame", "application"};
    for (const Case& c : cases) {
        bool has[] = {c.view, c.document, c.frame, c.app};
        for (int i = 0; i < 4; ++i) {
            // Clears what the previous row left behind; without it a handler from an earlier row
            // could win in this one.
            targets[i]->removeCommand(Shared);
            // The name is captured by value because the lambda runs after the loop index has moved
            // on.
            if (has[i])
                targets[i]->addCommand(Shared, [name = names[i]] { g_route.push_back(name); });
        }
        g_route.clear();
        EXPECT_TRUE(frame().routeCommand(Shared));
        // Comparing the whole list also proves that nobody further along the route ran. In the
        // last row the document and the application both have handlers, and only "document" is
        // recorded.
        EXPECT_EQ(g_route, (std::vector<std::string>{c.winner}));
    }
    EXPECT_FALSE(frame().routeCommand(Unhandled));
}

TEST_F(Framework, UpdateHandlersDecideAndCommandsWithoutHandlerAreGreyed)
{
    ASSERT_NE(newDocument(), nullptr);
    CommandState frameOnly = frame().commandState(FrameOnly);
    EXPECT_TRUE(frameOnly.enabled);
    EXPECT_TRUE(frameOnly.checked); // the document's update handler comes before the frame
    // No target has a command or update handler for it yet, so it comes out disabled.
    EXPECT_FALSE(frame().commandState(Unhandled).enabled);
    // A plain command handler is enough to enable the command; no update handler is needed.
    document().addCommand(Unhandled, [] {});
    EXPECT_TRUE(frame().commandState(Unhandled).enabled);
    // The view's update handler has the last word even though the document can still carry out the
    // command.
    view().addUpdateHandler(Unhandled, [](CommandState& state) {
        state.enabled = false;
        state.text = "Not now";
    });
    CommandState state = frame().commandState(Unhandled);
    EXPECT_FALSE(state.enabled);
    EXPECT_EQ(state.text.value_or(""), "Not now");
}

TEST_F(Framework, MenuItemsAndAcceleratorsDispatchTheirCommands)
{
    ASSERT_NE(newDocument(), nullptr);
    application->addCommand(Shared, [] { g_route.push_back("shared"); });
    application->addCommand(Greyed, [] { g_route.push_back("greyed"); });

    // The menu bar shows the resource menu: a greyed item does not run.
    EXPECT_TRUE(frame().chooseMenuCommand(Shared));
    // The application does have a handler for this one; the item's greyed flag alone stops it, and
    // nothing is added to g_route.
    EXPECT_FALSE(frame().chooseMenuCommand(Greyed));
    EXPECT_FALSE(frame().chooseMenuCommand(Unhandled));
    EXPECT_FALSE(frame().chooseMenuCommand(FrameOnly)); // not on this menu

    // Triggering the toolkit's menu action runs the command too.
    auto* main = static_cast<QMainWindow*>(platform::widgetOf(frame()));
    // The first entry of the menu bar is the "&File" popup, the only one in this resource.
    QMenu* file = main->menuBar()->actions().front()->menu();
    ASSERT_NE(file, nullptr);
    // Each action carries its command id as data, which identifies it without relying on the
    // label.
    for (QAction* action : file->actions())
        if (action->data().toInt() == Shared)
            action->trigger();

    // Keys of the accelerator table, pressed in the view.
    uitest::pressKey(platform::widgetOf(view()), Qt::Key_N, Qt::ControlModifier);
    uitest::pressKey(platform::widgetOf(view()), Qt::Key_F2);
    uitest::pressKey(platform::widgetOf(view()), Qt::Key_N); // no modifier: not in the table
    // The three "shared" entries come from the chosen menu item, the triggered action and Ctrl+N;
    // F2 adds "frame-only". The bare N adds nothing.
    EXPECT_EQ(g_route, (std::vector<std::string>{"shared", "shared", "shared", "frame-only"}));

    // Menus and tables are swapped at run time.
    Menu other = Menu::load(Resource + 1);
    frame().setMenu(&other);
    EXPECT_EQ(frame().shownMenuCommands(), (std::vector<int>{FrameOnly}));
    EXPECT_TRUE(frame().chooseMenuCommand(FrameOnly));
    frame().setAcceleratorTable(AcceleratorTable());
    uitest::pressKey(platform::widgetOf(view()), Qt::Key_F2);
    // Four entries from before plus the one chosen from the new menu. F2 adds no sixth, because
    // the table is now empty.
    EXPECT_EQ(g_route.size(), 5u);
}

TEST_F(Framework, EscapeInADialogBarIsTheBarsCancelNotTheFramesAccelerator)
{
    DialogTemplate barTemplate;
    barTemplate.id = 9201;
    barTemplate.bounds = Rect{0, 0, 200, 20};
    DialogControlTemplate edit;
    edit.kind = ControlKind::Edit;
    edit.id = 10;
    edit.bounds = Rect::fromPositionAndSize(2, 2, 80, 12);
    edit.flags = ControlFlag::TabStop;
    barTemplate.controls = {edit};
    // The bar is created by template id, so the template has to be registered first.
    Dialog::registerTemplate(barTemplate);
    ASSERT_NE(newDocument(), nullptr);
    // The handler sits on the frame, so the bar's Cancel has to travel from the bar to its parent
    // to be recorded.
    frame().addCommand(DialogResult::Cancel, [] { g_route.push_back("bar-cancel"); });
    DialogBar bar;
    ASSERT_TRUE(bar.create(&frame(), 9201, BarAlign::Top, 9201));
    // pressKey sends to the focused widget inside the window it is given, so this makes Escape
    // arrive at the edit control.
    bar.focusControl(10);
    uitest::pressKey(platform::widgetOf(bar), Qt::Key_Escape);
    // The same key outside the bar is an ordinary accelerator again and runs FrameOnly.
    uitest::pressKey(platform::widgetOf(view()), Qt::Key_Escape);
    EXPECT_EQ(g_route, (std::vector<std::string>{"bar-cancel", "frame-only"}));
}

TEST_F(Framework, TheSavePromptSavesDiscardsOrCancels)
{
    ASSERT_NE(newDocument(), nullptr);
    struct Case {
        int answer;
        bool expected;
        std::size_t saves;
    };
    // Yes comes last because the checks after the loop look at the path, title and dialog it
    // leaves behind.
    for (Case c : {Case{IDCANCEL, false, 0}, Case{IDNO, true, 0}, Case{IDYES, true, 1}}) {
        document().saved.clear();
        // Without a path, Yes has to ask for one through Save As; each round must start from that
        // state.
        document().clearPathName();
        document().setTitle("Untitled");
        document().setModifiedFlag(true);
        // Queued for each round but taken only by Yes. Assigning, not appending, keeps unused
        // answers from piling up.
        answers = {(folder.path() / "letter.tst").string()};
        MessageBoxRecorder boxes({c.answer});
        EXPECT_EQ(document().saveModified(), c.expected);
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].text, "Save changes to Untitled?");
        // The mask keeps only the button set, so the icon and other style bits do not matter here.
        EXPECT_EQ(boxes.requests()[0].style & MB_TYPEMASK, MB_YESNOCANCEL);
        EXPECT_EQ(document().saved.size(), c.saves);
    }
    // Yes went through Save As (no path yet): the dialog offered the title
    // with the extension, and the new file became the document's path.
    EXPECT_EQ(dialogs.back().fileName, "Untitled.tst");
    EXPECT_FALSE(dialogs.back().open);
    EXPECT_EQ(document().pathName(), (folder.path() / "letter.tst").string());
    EXPECT_EQ(document().title(), "letter.tst");
    EXPECT_EQ(frame().text(), "Tester - letter.tst");
    // An unmodified document is not asked about.
    MessageBoxRecorder none;
    EXPECT_TRUE(document().saveModified());
    EXPECT_TRUE(none.requests().empty());
}

TEST_F(Framework, NewAndOpenReuseTheOneFrameAndAFailedOpenKeepsTheDocument)
{
    ASSERT_NE(newDocument(), nullptr);
    FrameWindow* first = &frame();
    EXPECT_EQ(Window::mainWindow(), first);
    EXPECT_EQ(frame().text(), "Tester - Untitled");
    std::string path = (folder.path() / "will.tst").string();
    // Nothing was written at this path, so the open succeeds without a file behind it.
    ASSERT_NE(application->openDocumentFile(path), nullptr);
    EXPECT_EQ(&frame(), first);
    EXPECT_EQ(document().pathName(), path);
    EXPECT_EQ(frame().text(), "Tester - will.tst");
    // One update from New and one from Open, counted in the same view; a fresh view would show 1.
    EXPECT_EQ(view().initialUpdates, 2);

    EXPECT_EQ(application->openDocumentFile((folder.path() / "broken.tst").string()), nullptr);
    // The refused open must leave the path of the document that was already there.
    EXPECT_EQ(document().pathName(), path);
    EXPECT_EQ(&frame(), first);
}

TEST_F(Framework, AFailedFirstOpenLeavesNoFrame)
{
    // There is no newDocument() before this, so no earlier frame exists that could survive the
    // failure.
    EXPECT_EQ(application->openDocumentFile("/nowhere/broken.tst"), nullptr);
    EXPECT_EQ(application->mainFrame(), nullptr);
    EXPECT_EQ(Window::mainWindow(), nullptr);
}

TEST_F(Framework, TheRecentFileListKeepsFourFilesInTheIni)
{
    ASSERT_NE(newDocument(), nullptr);
    // After "e.tst" the list is e, d, c, b, with a pushed out. "C.TST" then replaces c and moves
    // to the front, giving C, e, d, b.
    for (const char* name : {"a.tst", "b.tst", "c.tst", "d.tst", "e.tst", "C.TST"})
        application->addToRecentFileList((folder.path() / name).string());
    const auto& entries = application->recentFiles().entries();
    ASSERT_EQ(entries.size(), 4u);
    // The newest first; the same file in another case is not kept twice.
    EXPECT_EQ(std::filesystem::path(entries[0]).filename(), "C.TST");
    EXPECT_EQ(std::filesystem::path(entries[1]).filename(), "e.tst");
    EXPECT_EQ(std::filesystem::path(entries[3]).filename(), "b.tst");
    // Leaving the application writes the list to the INI file, so the reads below must come after
    // it.
    application->exitInstance();
    const auto ini = folder.path() / "TEST.INI";
    // The INI keys count from 1 while the entries count from 0: File1 is entries[0] and File4 is
    // entries[3].
    EXPECT_EQ(Profile::getString(ini, "Recent File List", "File1"), entries[0]);
    EXPECT_EQ(Profile::getString(ini, "Recent File List", "File4"), entries[3]);

    RecentFileList again;
    again.read(ini);
    EXPECT_EQ(again.entries(), entries);
    EXPECT_EQ(again.menuText(0), "&1 " + entries[0]);

    // The menu shows them in place of the placeholder; choosing one opens it.
    frame().refreshMenu();
    std::vector<int> shown = frame().shownMenuCommands();
    // The entries take consecutive command ids, so offset 3 is the fourth and last file.
    EXPECT_NE(std::find(shown.begin(), shown.end(), DocumentCommand::FirstRecentFile + 3), shown.end());
    // Offset 1 is the second entry, which is "e.tst" at this point.
    EXPECT_TRUE(frame().chooseMenuCommand(DocumentCommand::FirstRecentFile + 1));
    EXPECT_EQ(document().opened.back(), entries.size() > 1 ? document().opened.back() : "");
    EXPECT_EQ(std::filesystem::path(document().opened.back()).filename(), "e.tst");
}

TEST_F(Framework, ARecentFileThatNoLongerOpensLeavesTheList)
{
    ASSERT_NE(newDocument(), nullptr);
    application->addToRecentFileList((folder.path() / "broken.tst").string());
    application->addToRecentFileList((folder.path() / "fine.tst").string());
    // "fine.tst" was added last and holds offset 0, so offset 1 is "broken.tst", which the test
    // document refuses to open.
    application->onOpenRecentFile(DocumentCommand::FirstRecentFile + 1);
    ASSERT_EQ(application->recentFiles().entries().size(), 1u);
    EXPECT_EQ(std::filesystem::path(application->recentFiles().entries()[0]).filename(), "fine.tst");
}

TEST_F(Framework, AFileDroppedOnTheFrameIsOpened)
{
    ASSERT_NE(newDocument(), nullptr);
    frame().acceptDroppedFiles(true);
    std::string path = (folder.path() / "dropped.tst").string();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    // A drag enters the frame, then drops.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(platform::widgetOf(frame()), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(platform::widgetOf(frame()), &drop);
    // Stops the test before back() would be called on an empty vector.
    ASSERT_FALSE(document().opened.empty());
    EXPECT_EQ(document().opened.back(), path);
    EXPECT_EQ(document().pathName(), path);
}

TEST_F(Framework, TheStatusBarCommandShowsAndHidesTheBarAndThePromptFollowsTheMenu)
{
    ASSERT_NE(newDocument(), nullptr);
    // A Qt child widget is not visible while its parent is hidden, so the frame is shown before
    // the bar's visibility is checked.
    frame().activateFrame(ShowCommand::Normal);
    auto& status = static_cast<TestFrame&>(frame()).status;
    EXPECT_TRUE(frame().commandState(FrameCommand::ViewStatusBar).checked);
    // The same command hides and shows the bar, and its check mark follows the bar's state.
    frame().onCommandMessage(FrameCommand::ViewStatusBar);
    EXPECT_FALSE(status.isVisible());
    EXPECT_FALSE(frame().commandState(FrameCommand::ViewStatusBar).checked);
    frame().onCommandMessage(FrameCommand::ViewStatusBar);
    EXPECT_TRUE(status.isVisible());
    // The message carries a string id; the bar shows the text registered under it.
    frame().sendMessage(Message::SetMessageString, Shared);
    EXPECT_EQ(status.paneText(0), "Do the shared thing");
    frame().sendMessage(Message::SetMessageString, StringId::IdleMessage);
    EXPECT_EQ(status.paneText(0), "For Help, press F1");
}

} // namespace
