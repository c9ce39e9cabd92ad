// File Open of the application and the main-screen requests of the frame:
// a document of the other edition is refused before it is opened, a
// cancelled open with no document asks for the main screen again, and the
// main screen once dismissed stays away for requests with wParam 1. Where
// the open and save dialogs start and what Save As offers, the names that
// keep their case, and the settings that are the user's.

#include "document/CHeaderInfo.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Document.h"
#include "platform/ui/DocumentTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWindow.h"
#include "shell/CHomelexApp.h"
#include "shell/CMainFrame.h"
#include "shell/ShellMessages.h"
#include "ShellTestSupport.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;

namespace {

class FileOpenAndMainScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The dismissal belongs to the class and not to a frame, so one left by an earlier test is
        // cleared first. The runner has to be in place before initInstance, because the start
        // itself asks for the main screen.
        shelltest::prepare();
        CMainFrame::ResetMainScreenDismissed();
        CMainFrame::SetMainScreenRunner([this](CMainFrame&) {
            ++mainScreens;
            return mainScreenResult;
        });
        app = std::make_unique<CHomelexApp>();
        ASSERT_TRUE(app->initInstance());
        uitest::processEvents(30); // the start-up request for the main screen
    }
    void TearDown() override
    {
        // The file dialog handler and the runner are set outside the fixture and hold references
        // to the test's locals or to the fixture, so they are taken back before those go away.
        setFileDialogHandler({});
        CMainFrame::SetMainScreenRunner({});
        app.reset();
    }
    // Writes a compound file that holds a header stream and no document content. That is enough
    // for a test of what File Open decides from the header; formatWord2 is the value that decides
    // it, 2 standing for the other edition.
    std::string makeDocument(const char* name, std::uint16_t formatWord2)
    {
        std::filesystem::path path = folder.path() / name;
        std::shared_ptr<Storage> root;
        EXPECT_EQ(CompoundFile::create(path, StorageMode::ReadWrite | StorageMode::ShareExclusive, root),
                  StorageStatus::Ok);
        CHeaderInfo header;
        header.SetFormatWord2(formatWord2);
        EXPECT_TRUE(header.WriteStream(*root));
        root->commit();
        return path.string();
    }

    shelltest::ProgramFolder folder;
    std::unique_ptr<CHomelexApp> app;
    int mainScreens = 0;
    // Cancel dismisses the main screen, and OK clears the dismissal again.
    int mainScreenResult = DialogResult::Cancel;
};

TEST_F(FileOpenAndMainScreen, TheStartShowsTheMainScreenAndADismissedOneStaysAway)
{
    EXPECT_EQ(mainScreens, 1);
    EXPECT_TRUE(CMainFrame::IsMainScreenDismissed());
    // The request is handled when events are processed, so the count is only meaningful after
    // processEvents. sendMessage below runs the screen before it returns and needs no such wait.
    app->ShowMainScreenAgain(); // wParam 1: not after a dismissal
    uitest::processEvents(30);
    EXPECT_EQ(mainScreens, 1);
    mainScreenResult = DialogResult::OK;
    app->mainFrame()->sendMessage(shell::WM_SHOWMAINSCREEN, 0, 0); // wParam 0: in any case
    EXPECT_EQ(mainScreens, 2);
    EXPECT_FALSE(CMainFrame::IsMainScreenDismissed());
    // The same request that was ignored above now counts, from 2 to 3, because the OK in between
    // cleared the dismissal.
    app->ShowMainScreenAgain();
    uitest::processEvents(30);
    EXPECT_EQ(mainScreens, 3);
}

TEST_F(FileOpenAndMainScreen, ADocumentOfTheOtherEditionIsRefusedBeforeItOpens)
{
    std::string other = makeDocument("other.hlx", 2);
    // The other edition's file still passes as a document file, so the refusal below comes from
    // File Open's own check and not from this test of the file; a missing file does not pass.
    EXPECT_TRUE(CHomelexApp::IsDocumentFile(other));
    EXPECT_FALSE(CHomelexApp::IsDocumentFile((folder.path() / "missing.hlx").string()));
    FileDialogOptions seen;
    setFileDialogHandler([&](FileDialogOptions& options) -> std::optional<std::string> {
        seen = options;
        return other;
    });
    MessageBoxRecorder boxes;
    int before = mainScreens;
    app->onFileOpen();
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, "Data file must be opened with 32-Bit version.");
    EXPECT_EQ(seen.filter, "Homelex Files|*.hlx;*.vrd|All Files|*.*||");
    EXPECT_TRUE(seen.fileMustExist);
    // The active document has not taken the refused file's path, which shows that the refusal came
    // before the opening.
    EXPECT_NE(app->mainFrame()->activeDocument()->pathName(), other);
    // Nothing else happens: no main screen either.
    uitest::processEvents(30);
    EXPECT_EQ(mainScreens, before);
}

// Files of the program's own kinds, chosen by mistake, must each end in exactly one message with
// the full path in it. The recorder is made anew in each pass, so the count of 1 holds for the
// second file too.
TEST_F(FileOpenAndMainScreen, ATemplateOrACategoryFileChosenToOpenIsNamedInItsMessage)
{
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    ASSERT_NE(binary, nullptr);
    for (const char* name : {"WILL.CSI", "ESTATE.CAT"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path chosen = folder.path() / name;
        std::filesystem::copy_file(std::filesystem::path(binary) / "bin" / "CSI" / name, chosen,
                                   std::filesystem::copy_options::overwrite_existing);
        setFileDialogHandler([&](FileDialogOptions&) -> std::optional<std::string> { return chosen.string(); });
        MessageBoxRecorder boxes;
        app->onFileOpen();
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].text, "Corrupted file encountered\n * " + chosen.string() + " *");
    }
}

TEST_F(FileOpenAndMainScreen, AnFwpFileThatIsNoOlderDataFileGetsTheConvertNotice)
{
    std::filesystem::path fwp = folder.path() / "letter.fwp";
    // Plain text under the .fwp extension: the name leads into the conversion branch, and the
    // content then fails to be an older data file.
    std::ofstream(fwp) << "not a data file of the earlier version";
    setFileDialogHandler([&](FileDialogOptions&) -> std::optional<std::string> { return fwp.string(); });
    std::vector<int> dialogs;
    Dialog::setModalHook([&](Dialog& d) {
        dialogs.push_back(d.dialogTemplate().id);
        EXPECT_EQ(d.dialogTemplate().caption, "Open/Convert .FWP Document");
        d.endDialog(DialogResult::OK);
    });
    MessageBoxRecorder boxes;
    app->onFileOpen();
    // The hook writes into the local list of dialogs, so it is removed before the test ends.
    Dialog::setModalHook({});
    EXPECT_EQ(dialogs, (std::vector<int>{1542}));
    EXPECT_TRUE(boxes.requests().empty()); // the document was never asked to open it
    EXPECT_TRUE(app->mainFrame()->activeDocument()->pathName().empty());
}

TEST_F(FileOpenAndMainScreen, ACancelledOpenWithoutADocumentAsksForTheMainScreenAgain)
{
    // SetUp leaves the main screen dismissed, and a request after a cancelled open would then be
    // ignored. This forced showing, answered with OK, clears the dismissal and raises the count to
    // 2, so the cancelled open must bring it to 3.
    mainScreenResult = DialogResult::OK;
    app->mainFrame()->sendMessage(shell::WM_SHOWMAINSCREEN, 0, 0);
    int before = mainScreens;
    setFileDialogHandler([](FileDialogOptions&) -> std::optional<std::string> { return std::nullopt; });
    app->onFileOpen();
    uitest::processEvents(30);
    EXPECT_EQ(mainScreens, before + 1);
}

TEST_F(FileOpenAndMainScreen, AnOpenedDocumentKeepsItsPathWithTheHomelexExtension)
{
    struct Case {
        const char* chosen;
        const char* kept;
    };
    // The extension is compared without regard to case and a matching one is left as typed. The
    // dot in "docs.old" belongs to a folder, so that name counts as having no extension and gets
    // ".hlx" added, while ".VRD" is replaced and the rest of the path keeps its capitals.
    const Case cases[] = {{"/home/ann/docs/will.hlx", "/home/ann/docs/will.hlx"},
                          {"/home/ann/Docs/Note.HLX", "/home/ann/Docs/Note.HLX"},
                          {"/home/ann/docs.old/will", "/home/ann/docs.old/will.hlx"},
                          {"C:\\DOCS\\WILL.VRD", "C:\\DOCS\\WILL.hlx"}};
    for (const Case& c : cases)
        EXPECT_EQ(CHomelexApp::DocumentPathFor(c.chosen), c.kept);
}

// A program of its own with the user's folders apart from the program's:
// settings in the configuration folder, a documents folder in the home.
class SaveAndOpenFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        std::filesystem::create_directories(documents);
        CMainFrame::SetMainScreenRunner([](CMainFrame&) { return DialogResult::Cancel; });
        // Settings remembered from an earlier test's folders must not answer for the folders set
        // up here.
        platform::Profile::clearCache();
    }
    void TearDown() override
    {
        setFileDialogHandler({});
        CMainFrame::SetMainScreenRunner({});
        app.reset();
        // The pending name is kept by the class and outlives the application, so it would
        // otherwise reach the next test.
        CHomelexDoc::SetPendingFileName("");
    }
    void start()
    {
        app = std::make_unique<CHomelexApp>();
        ASSERT_TRUE(app->initInstance());
        uitest::processEvents(30);
    }
    CHomelexDoc& document() { return *dynamic_cast<CHomelexDoc*>(app->mainFrame()->activeDocument()); }

    // Declared first because the environment values and the documents path below are built from
    // its path; members are destroyed in reverse order, so the folder also goes last.
    shelltest::ProgramFolder folder; // HOMELEX.INI with INSTALL=Custom beside the program
    ScopedEnvironment userSettings{"HOMELEX_WINDOWS_DIR", (folder.path() / "user").string()};
    ScopedEnvironment home{"HOME", (folder.path() / "home").string()};
    ScopedEnvironment xdgConfig{"XDG_CONFIG_HOME", (folder.path() / "home" / ".config").string()};
    std::filesystem::path documents = folder.path() / "home" / "Documents";
    std::unique_ptr<CHomelexApp> app;
};

TEST_F(SaveAndOpenFolders, TheSettingsAreTheUsersAndTheInstallationsIniIsStillRead)
{
    const std::filesystem::path installed = folder.path() / "HOMELEX.INI";
    // Read before the start, to be compared byte for byte with the file after the program has
    // ended.
    const std::string installation = TemporaryFolder::read(installed);
    MessageBoxRecorder boxes;
    start();
    EXPECT_TRUE(boxes.requests().empty())
        << "INSTALL=Custom beside the program was not read: " << boxes.requests().front().text;
    app->onAppExit();
    uitest::processEvents(20);
    app->documentTemplate()->closeAllDocuments();
    app->exitInstance();
    const std::filesystem::path user = folder.path() / "user" / "HOMELEX.INI";
    // The default of -1 tells a missing entry from a stored one: the exit must have written 1 into
    // the user's file.
    EXPECT_EQ(Profile::getInt(user, "Persist Desktop", "Status", -1), 1);
    EXPECT_EQ(TemporaryFolder::read(installed), installation) << "the program wrote into its own folder";
}

TEST_F(SaveAndOpenFolders, SaveAsOffersTheTitleInTheDocumentsFolderAndTheNextDialogStartsWhereTheUserSaved)
{
    start();
    CHomelexDoc::SetPendingFileName(platform::windowsText(shelltest::installSample(folder, "WILL.CSI")));
    ASSERT_TRUE(document().OnNewDocument());
    const std::filesystem::path elsewhere = folder.path() / "Letters to Keep";
    std::filesystem::create_directories(elsewhere);
    const std::filesystem::path saved = elsewhere / "my will.hlx";
    FileDialogOptions seen;
    // One handler serves the save and the open dialogs and always picks the same path, so the
    // later File Open opens the file this test has saved. The options are copied so that what each
    // dialog was offered can be checked afterwards.
    setFileDialogHandler([&](FileDialogOptions& options) -> std::optional<std::string> {
        seen = options;
        return platform::windowsText(saved);
    });
    // Without a path, doSave asks for one through the dialog. No folder has been used yet, so the
    // dialog starts in the documents folder and offers the document's title with ".hlx".
    ASSERT_TRUE(document().doSave(std::string()));
    EXPECT_EQ(seen.fileName, "Simple Will.hlx");
    EXPECT_EQ(seen.initialFolder, platform::windowsText(documents));
    EXPECT_EQ(seen.filter, "Homelex Files (*.hlx)|*.hlx||");

    // Open starts where the user saved, also after a restart, and the file
    // opened keeps its name as it is.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "same run" : "after a restart");
        if (run == 1) {
            // The old application is destroyed before the new one is made, so the folder expected
            // in the second pass can only come from the stored settings.
            app.reset();
            start();
        }
        // Emptied before each dialog, so that values left by the previous one cannot satisfy the
        // checks.
        seen = FileDialogOptions();
        app->onFileOpen();
        EXPECT_EQ(seen.initialFolder, platform::windowsText(elsewhere));
        EXPECT_EQ(document().pathName(), platform::windowsText(saved));
        // The title joins the file name, in the case the user gave it, and the template's title in
        // brackets.
        EXPECT_EQ(document().title(), "my will.hlx [Simple Will]");
    }
    // Save As of the opened document offers its own file.
    seen = FileDialogOptions();
    ASSERT_TRUE(document().doSave(std::string()));
    // A document that already has a file is offered under its full path and no longer under its
    // title.
    EXPECT_EQ(seen.fileName, platform::windowsText(saved));
}

} // namespace
