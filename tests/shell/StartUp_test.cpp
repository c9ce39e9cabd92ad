// Start-up: the document type is registered with a quoted open command,
// the command line opens its document (and then no main screen comes), a
// command line naming a file that does not open ends with the empty
// document and the main screen, a start for OLE ends at once, dropped files
// open the first of them, the mode goes to the document's view as
// WM_EDITMODECHANGED, and the Address Manager tells the main window that
// the person lists changed.

#include "document/CHomelexDoc.h"
#include "document/CPIStore.h"
#include "document/DocumentView.h"
#include "document/DocumentInterview.h"
#include "document/PasswordPrompt.h"
#include "platform/registry/Registry.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/ui/Document.h"
#include "platform/ui/DocumentTemplate.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/View.h"
#include "shell/CHomelexApp.h"
#include "shell/screens/BitmapLoading.h"
#include "shell/CMainFrame.h"
#include "resources/ResourceIds.h"
#include "shell/ShellMessages.h"
#include "shell/screens/MediaLocator.h"
#include "platform/media/MediaDevice.h"
#include "ShellTestSupport.h"
#include "platform/ui/WindowBridge.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <fstream>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;

namespace {

// Runs CHomelexApp objects inside the test process over a scratch program folder and checks what
// initInstance leaves behind: registry values, message boxes, the catalogue, the active document.
// SetUp puts a runner in place of the main screen that counts the call and answers Cancel. That
// runner, the password prompt factory and the Address Manager's runner are shared by the whole
// process and outlive an application, so they are reset around or within the tests that use them.
// Where the main screen matters, the event loop is run before the counter is read.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        // Static state as well: without the reset, what an earlier test left behind could decide
        // whether this one gets a main screen.
        CMainFrame::ResetMainScreenDismissed();
        CMainFrame::SetMainScreenRunner([this](CMainFrame&) {
            ++mainScreens;
            return DialogResult::Cancel;
        });
    }
    // The runner captures the fixture, so it has to go before the fixture is destroyed.
    void TearDown() override { CMainFrame::SetMainScreenRunner({}); }
    shelltest::ProgramFolder folder;
    int mainScreens = 0;
};

TEST_F(StartUp, TheDocumentTypeIsRegisteredWithAQuotedOpenCommand)
{
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    Registry& registry = Registry::user();
    // A missing key reads as an empty string and shows up as an ordinary mismatch.
    EXPECT_EQ(registry.value(".hlx").value_or(""), "Hlx.Document");
    std::string program = QCoreApplication::applicationFilePath().toStdString();
    // Only the program's path is in quotes. The bare %1 means that a document path with a blank
    // can arrive as several arguments, the case "split at the blank" further down.
    EXPECT_EQ(registry.value("Hlx.Document\\shell\\open\\command").value_or(""), "\"" + program + "\" %1");
}

// A registration database that cannot be used (a FIFO in its place) is
// told at the start, with what it is; the program starts all the same.
TEST_F(StartUp, ARegistrationDatabaseThatIsNoFileIsToldAtTheStart)
{
    const std::filesystem::path database = Registry::defaultPath();
    // mkfifo does not create missing folders, so the parent has to be there first.
    std::filesystem::create_directories(database.parent_path());
    // Opening a FIFO for reading normally blocks until somebody writes to it. A start-up that
    // opened the database without looking at its type first would hang here instead of failing.
    ASSERT_EQ(::mkfifo(database.c_str(), 0644), 0);
    MessageBoxRecorder boxes;
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text,
              std::string(CHomelexApp::RegistrationFailedText) + "\nCannot read " + database.string()
                  + ": it is a FIFO (a named pipe), not a file.");
    EXPECT_NE(app.mainFrame(), nullptr);
}

TEST_F(StartUp, ProtectedDocumentsGetThePasswordDialogAndNewDocumentsTheInterviewEngine)
{
    // The factory is emptied first, so that one left by an earlier application cannot satisfy the
    // check; initInstance itself has to install it. The old one is put back at the end.
    const PasswordPromptFactory before = setPasswordPromptFactory({});
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    EXPECT_NE(createPasswordPrompt(), nullptr);
    EXPECT_EQ(documentInterview(), &app.GetInterviewEngine());
    setPasswordPromptFactory(before);
}

TEST_F(StartUp, TheMediaDevicesAreOpenForTheRunAndClosedAtExit)
{
    {
        CHomelexApp app;
        ASSERT_TRUE(app.initInstance());
        // On a machine without a usable device the id stays 0 and there is nothing to check while
        // running. After exitInstance both ids must be 0 in either case.
        if (shell::GetVideoDeviceId() != 0) {
            EXPECT_TRUE(platform::MediaDevice::isOpen(shell::GetVideoDeviceId()));
            EXPECT_TRUE(platform::MediaDevice::isOpen(shell::GetWaveAudioDeviceId()));
        }
        app.exitInstance();
        EXPECT_EQ(shell::GetVideoDeviceId(), 0);
        EXPECT_EQ(shell::GetWaveAudioDeviceId(), 0);
    }
    // Without media support neither opens, and the start-up says so once.
    ::setenv("HOMELEX_NO_MEDIA", "1", 1);
    MessageBoxRecorder boxes;
    // The variable is set before this application starts, because the devices are opened during
    // initInstance.
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    EXPECT_EQ(shell::GetVideoDeviceId(), 0);
    // Only this one text is counted, so other messages of the same start-up do not disturb the
    // result.
    int audioMessages = 0;
    for (const MessageBoxRequest& request : boxes.requests())
        audioMessages += request.text == "Unable to open audio device." ? 1 : 0;
    EXPECT_EQ(audioMessages, 1);
    ::unsetenv("HOMELEX_NO_MEDIA");
}

TEST_F(StartUp, TheAddressStoreLivesInTheProgramFolderAndNoOldBookMeansNoChange)
{
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    EXPECT_EQ(CPIStore::GetPath(), folder.path() / "personal.dat");
    // Start-up settles the path but must not create the file when there is nothing to take over.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "personal.dat"));
}

TEST_F(StartUp, TheStartBuildsTheCatalogueOnceAndADamagedCacheDoesNotStopIt)
{
    // The shipped samples beside the program, and a cache that is no
    // compound file at all.
    std::filesystem::create_directories(folder.path() / "CSI");
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(HOMELEX_TEST_PROGRAM_DIR) / "CSI"))
        std::filesystem::copy_file(entry.path(), folder.path() / "CSI" / entry.path().filename());
    // The temporary stream is closed at the end of the statement, so the bytes are on the disk
    // before the application looks for its cache.
    std::ofstream(folder.path() / "filenew.cfg", std::ios::binary) << "damaged";
    MessageBoxRecorder boxes;
    CHomelexApp app;
    // The constructor builds nothing; the catalogue appears with initInstance.
    EXPECT_EQ(app.GetCatalog(), nullptr);
    ASSERT_TRUE(app.initInstance());
    CCatalogBuildDlg* catalog = app.GetCatalog();
    ASSERT_NE(catalog, nullptr);
    std::vector<std::string> codes;
    for (int i = 0; i < catalog->GetCategories()->GetCount(); ++i)
        codes.push_back(catalog->GetCategories()->ElementPtr(i)->GetCode());
    // Comparing vectors checks the order too: LOANS comes first although ESTATE sorts before it.
    EXPECT_EQ(codes, (std::vector<std::string>{"LOANS", "ESTATE", "SUGGEST", "SALES"}));
    // Each category's four pictures, as the screens' picture loader takes them.
    for (int i = 0; i < catalog->GetCategories()->GetCount(); ++i) {
        const CCatalogCategory& category = *catalog->GetCategories()->ElementPtr(i);
        for (int p = 0; p < CCatalogCategory::PictureCount; ++p) {
            const CatalogPicture& picture = category.GetPicture(CCatalogCategory::Picture(p));
            shell::DibInfo info;
            // The picture is decoded again from its file image, and the size found there must
            // agree with the recorded size and with the bitmap's width. ReadDib fills a fresh info
            // each round, which FreeDib gives back.
            ASSERT_TRUE(shell::ReadDib(picture.GetFileImage(), picture.GetFileImageSize(), info)) << i << " " << p;
            EXPECT_EQ(info.width, picture.width);
            EXPECT_EQ(info.height, picture.height);
            EXPECT_EQ(picture.GetBitmap()->width(), picture.width);
            shell::FreeDib(info);
        }
    }
    // The damaged cache is passed over silently; the user is not asked or told anything.
    EXPECT_TRUE(boxes.requests().empty());
    // Built once per run: asking again keeps the same catalogue.
    EXPECT_TRUE(app.BuildCatalog());
    // Comparing the pointers shows that the second call kept the object, so a pointer obtained
    // earlier stays good.
    EXPECT_EQ(app.GetCatalog(), catalog);
}

TEST_F(StartUp, ACommandLineFileThatDoesNotOpenEndsWithTheEmptyDocumentAndTheMainScreen)
{
    std::ofstream(folder.path() / "notes.hlx") << "plain text, not a document";
    std::filesystem::create_directories(folder.path() / "folder.hlx");
    // Three ways to fail: no such file, the right extension with the wrong content, and a folder
    // that bears a document's name.
    for (const char* name : {"missing.hlx", "notes.hlx", "folder.hlx"}) {
        SCOPED_TRACE(name);
        // The counter belongs to the fixture and runs on across the loop, so each case starts it
        // again at 0.
        mainScreens = 0;
        // Declared before the application and so destroyed after it: it is there for whatever the
        // failed opening reports. How many messages come is not checked.
        MessageBoxRecorder boxes;
        CHomelexApp app({(folder.path() / name).string()});
        ASSERT_TRUE(app.initInstance());
        ASSERT_NE(app.mainFrame(), nullptr);
        EXPECT_TRUE(app.mainFrame()->activeDocument()->pathName().empty());
        EXPECT_FALSE(app.IsActiveDocumentLoaded());
        EXPECT_EQ(app.mainFrame()->text(), "Homelex - Untitled");
        uitest::processEvents(30);
        EXPECT_EQ(mainScreens, 1);
    }
}

TEST_F(StartUp, TheCommandLineOpensItsDocumentAndNoMainScreenComes)
{
    const std::filesystem::path document = shelltest::saveSampleDocument(folder, "My Will.hlx");
    struct Case {
        const char* how;
        std::vector<std::string> arguments;
    };
    // The whole command line is the path: a name with a blank that the
    // caller did not quote arrives as two arguments.
    const Case cases[] = {{"one argument", {document.string()}},
                          {"split at the blank", {(folder.path() / "My").string(), "Will.hlx"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        mainScreens = 0;
        CHomelexApp app(c.arguments);
        ASSERT_TRUE(app.initInstance());
        ASSERT_NE(app.mainFrame(), nullptr);
        // Both cases must arrive at the same path: ".../My" and "Will.hlx" joined with one blank
        // give ".../My Will.hlx".
        EXPECT_EQ(app.mainFrame()->activeDocument()->pathName(), document.string());
        EXPECT_TRUE(app.IsActiveDocumentLoaded());
        // The title is that of the template the document was made from, not the file's name "My
        // Will".
        EXPECT_EQ(app.ActiveTemplateTitle(), "Simple Will");
        uitest::processEvents(30);
        EXPECT_EQ(mainScreens, 0);
    }
}

TEST_F(StartUp, ADroppedFileOpensAsADocumentAndOnlyTheFirstOfSeveral)
{
    const std::filesystem::path first = shelltest::saveSampleDocument(folder, "first.hlx");
    const std::filesystem::path second = shelltest::saveSampleDocument(folder, "second.hlx");
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    QWidget* window = platform::widgetOf(*app.mainFrame());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->acceptDrops());
    // The events hold only a pointer to the MIME data, so it lives in this function until both
    // have been delivered.
    auto drop = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        // As a drag arrives: it enters the window, then it is dropped.
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Qt hands a drop to the widget that accepted the drag enter before it. Without this event
        // the drop would reach nobody.
        QCoreApplication::sendEvent(window, &enter);
        QDropEvent event(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    };
    // Something that is no local file opens nothing.
    drop({QUrl(QStringLiteral("https://example.org/will.hlx"))});
    EXPECT_TRUE(app.mainFrame()->activeDocument()->pathName().empty());
    drop({QUrl::fromLocalFile(QString::fromStdString(first.string())),
          QUrl::fromLocalFile(QString::fromStdString(second.string()))});
    EXPECT_EQ(app.mainFrame()->activeDocument()->pathName(), first.string());
    EXPECT_TRUE(app.IsActiveDocumentLoaded());
    drop({QUrl::fromLocalFile(QString::fromStdString(second.string()))});
    // A later drop replaces the open document: taking only the first file is a rule for one drop,
    // not for the whole run.
    EXPECT_EQ(app.mainFrame()->activeDocument()->pathName(), second.string());
}

TEST_F(StartUp, AStartForOleEndsAtOnce)
{
    for (const char* switchText : {"/Embedding", "-automation"}) {
        CHomelexApp app({switchText});
        // Static, so the question can be answered from the arguments alone, without a started
        // application.
        EXPECT_TRUE(CHomelexApp::HasOleSwitch({switchText}));
        EXPECT_FALSE(app.initInstance());
        EXPECT_EQ(app.mainFrame(), nullptr);
    }
    // Both halves of the rule: the word without its leading sign does not count, and neither does
    // a shortened word with it.
    EXPECT_FALSE(CHomelexApp::HasOleSwitch({"Embedding", "/Embed"}));
    // Nothing was registered with the desktop on the way.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "share" / "applications"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "share" / "mime"));
}

// The document's view as far as the application reaches it: it hears of
// every mode change, and reads the mode it was told of.
class ModeListeningView : public DocumentView {
public:
    // The empty bodies and the zero or false answers only make the class concrete; EditModeChanged
    // is the one member that records anything.
    void ResetDocumentState() override {}
    void SetLayoutBuilt(bool) override {}
    std::uint16_t GetLayoutState() const override { return 0; }
    bool HasLayout() const override { return false; }
    void AppendChangedField(const CcsiField*, std::uint16_t) override {}
    void AnswerUpdated(std::uint16_t, const CcsiField*) override {}
    void RemoveRepeat(std::uint32_t, std::uint16_t) override {}
    void SerializeCyclicEditorStream(platform::Storage&, bool) override {}
    void ClearRepeatTables() override {}
    void SetRepeatIndex(const CcsiSection*, std::uint16_t) override {}
    void AppendRepeatCount(std::uint16_t) override {}
    void Invalidate() override {}
    void CheckSpelling() override {}
    void RunFindDialog() override {}
    void SearchAgain() override {}
    bool HasLastSearch() const override { return false; }
    int ClientWidth() const override { return 0; }
    // The call carries no mode, so the view asks the application for it. This works only if the
    // application stores the new mode before it tells the view. 0xFFFF marks a call made while no
    // application was set.
    void EditModeChanged() override { modesTold.push_back(app ? app->GetEditMode() : 0xFFFF); }

    CHomelexApp* app = nullptr;
    std::vector<std::uint16_t> modesTold;
};

TEST_F(StartUp, TheModeReachesTheDocumentsViewAndTheColourDepthFollowsTheDisplay)
{
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    auto* document = dynamic_cast<CHomelexDoc*>(app.mainFrame()->activeDocument());
    ASSERT_NE(document, nullptr);
    // Kept so that it can be put back: the listening view below is a local that is destroyed
    // before the application, and the document must not be left pointing at it.
    DocumentView* own = document->GetFirstView();
    // A document without a view: the mode is kept, nobody told.
    document->SetDocumentView(nullptr);
    app.SetEditMode(1);
    EXPECT_EQ(app.GetEditMode(), 1);
    ModeListeningView view;
    view.app = &app;
    document->SetDocumentView(&view);
    app.SetEditMode(2);
    app.SetEditMode(0);
    // Mode 1 is missing because it was set while the document had no view. Attaching a view does
    // not repeat the current mode to it.
    EXPECT_EQ(view.modesTold, (std::vector<std::uint16_t>{2, 0}));
    document->SetDocumentView(own);
    struct Case {
        bool made;
        int planes, bits, depth;
    };
    // Planes times bits give the bits per pixel: 4 * 1 and 1 * 4 both make 4 bits, 16 colours, and
    // 1 * 8 makes 256. When "made" is false the numbers are ignored and 16 is the answer, even
    // with 32 bits.
    for (Case c : {Case{true, 4, 1, 16}, Case{true, 1, 4, 16}, Case{true, 1, 8, 256}, Case{false, 1, 32, 16}})
        EXPECT_EQ(CHomelexApp::ColorDepthFor(c.made, c.planes, c.bits), c.depth);
}

TEST_F(StartUp, TheAddressManagerTellsTheMainWindowThatThePersonListsChangedWhateverItsResult)
{
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    FrameWindow& frame = *app.mainFrame();
    int listChanges = 0;
    frame.setMessageHandler(shell::WM_PERSONLISTCHANGED, [&](WParam w, LParam l) -> LResult {
        EXPECT_EQ(w, 0u);
        EXPECT_EQ(l, 0);
        ++listChanges;
        return 0;
    });
    CommandState state;
    state.id = resources::Command::AddressManager;
    frame.routeUpdate(state);
    EXPECT_TRUE(state.enabled) << "the program's sheet is there from the start";
    CHomelexApp::SetAddressManagerRunner({});
    // Set to the opposite of what is expected, so the check passes only if the update really
    // writes the flag. The same is done with false further down.
    state.enabled = true;
    frame.routeUpdate(state);
    EXPECT_FALSE(state.enabled) << "offered only with a sheet to run";

    int sheets = 0;
    // The runner returns nothing, so the application has no result to go by and sends the notice
    // after every run of the sheet.
    CHomelexApp::SetAddressManagerRunner([&] { ++sheets; });
    state.enabled = false;
    frame.routeUpdate(state);
    EXPECT_TRUE(state.enabled);
    frame.onCommandMessage(resources::Command::AddressManager);
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(listChanges, 1); // sent, not posted: already there
    // The runner refers to a local counter and is static, so it must not outlive the test.
    CHomelexApp::SetAddressManagerRunner({});
}

} // namespace
