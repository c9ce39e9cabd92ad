// Start-up: the document type is registered with a quoted open command, a
// command line naming a file that does not open ends with the empty
// document and the main screen, a start for OLE ends at once, and the
// mode goes to the view as WM_EDITMODECHANGED.

#include "document/CPIStore.h"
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
#include "shell/ShellMessages.h"
#include "shell/screens/MediaLocator.h"
#include "platform/media/MediaDevice.h"
#include "ShellTestSupport.h"

#include <QCoreApplication>

#include <fstream>

#include <gtest/gtest.h>

using namespace platform;

namespace {

class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        CMainFrame::ResetMainScreenDismissed();
        CMainFrame::SetMainScreenRunner([this](CMainFrame&) {
            ++mainScreens;
            return DialogResult::Cancel;
        });
    }
    void TearDown() override { CMainFrame::SetMainScreenRunner({}); }
    shelltest::ProgramFolder folder;
    int mainScreens = 0;
};

TEST_F(StartUp, TheDocumentTypeIsRegisteredWithAQuotedOpenCommand)
{
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    Registry& registry = Registry::user();
    EXPECT_EQ(registry.value(".hlx").value_or(""), "Hlx.Document");
    std::string program = QCoreApplication::applicationFilePath().toStdString();
    EXPECT_EQ(registry.value("Hlx.Document\\shell\\open\\command").value_or(""), "\"" + program + "\" %1");
}

TEST_F(StartUp, ProtectedDocumentsGetThePasswordDialogAndNewDocumentsTheInterviewEngine)
{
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
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    EXPECT_EQ(shell::GetVideoDeviceId(), 0);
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
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "personal.dat"));
}

TEST_F(StartUp, TheStartBuildsTheCatalogueOnceAndADamagedCacheDoesNotStopIt)
{
    // The shipped samples beside the program, and a cache that is no
    // compound file at all.
    std::filesystem::create_directories(folder.path() / "CSI");
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(HOMELEX_TEST_PROGRAM_DIR) / "CSI"))
        std::filesystem::copy_file(entry.path(), folder.path() / "CSI" / entry.path().filename());
    std::ofstream(folder.path() / "filenew.cfg", std::ios::binary) << "damaged";
    MessageBoxRecorder boxes;
    CHomelexApp app;
    EXPECT_EQ(app.GetCatalog(), nullptr);
    ASSERT_TRUE(app.initInstance());
    CCatalogBuildDlg* catalog = app.GetCatalog();
    ASSERT_NE(catalog, nullptr);
    std::vector<std::string> codes;
    for (int i = 0; i < catalog->GetCategories()->GetCount(); ++i)
        codes.push_back(catalog->GetCategories()->ElementPtr(i)->GetCode());
    EXPECT_EQ(codes, (std::vector<std::string>{"LOANS", "ESTATE", "SUGGEST"}));
    // Each category's four pictures, as the screens' picture loader takes them.
    for (int i = 0; i < catalog->GetCategories()->GetCount(); ++i) {
        const CCatalogCategory& category = *catalog->GetCategories()->ElementPtr(i);
        for (int p = 0; p < CCatalogCategory::PictureCount; ++p) {
            const CatalogPicture& picture = category.GetPicture(CCatalogCategory::Picture(p));
            shell::DibInfo info;
            ASSERT_TRUE(shell::ReadDib(picture.GetFileImage(), picture.GetFileImageSize(), info)) << i << " " << p;
            EXPECT_EQ(info.width, picture.width);
            EXPECT_EQ(info.height, picture.height);
            EXPECT_EQ(picture.GetBitmap()->width(), picture.width);
            shell::FreeDib(info);
        }
    }
    EXPECT_TRUE(boxes.requests().empty());
    // Built once per run: asking again keeps the same catalogue.
    EXPECT_TRUE(app.BuildCatalog());
    EXPECT_EQ(app.GetCatalog(), catalog);
}

TEST_F(StartUp, ACommandLineFileThatDoesNotOpenEndsWithTheEmptyDocumentAndTheMainScreen)
{
    MessageBoxRecorder boxes;
    CHomelexApp app({(folder.path() / "missing.hlx").string()});
    ASSERT_TRUE(app.initInstance());
    ASSERT_NE(app.mainFrame(), nullptr);
    EXPECT_TRUE(app.mainFrame()->activeDocument()->pathName().empty());
    EXPECT_EQ(app.mainFrame()->text(), "Homelex - Untitled");
    uitest::processEvents(30);
    EXPECT_EQ(mainScreens, 1);
}

TEST_F(StartUp, AStartForOleEndsAtOnce)
{
    for (const char* switchText : {"/Embedding", "-automation"}) {
        CHomelexApp app({switchText});
        EXPECT_TRUE(CHomelexApp::HasOleSwitch({switchText}));
        EXPECT_FALSE(app.initInstance());
        EXPECT_EQ(app.mainFrame(), nullptr);
    }
    EXPECT_FALSE(CHomelexApp::HasOleSwitch({"Embedding", "/Embed"}));
}

TEST_F(StartUp, TheModeReachesTheViewAndTheColourDepthFollowsTheDisplay)
{
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    View* view = app.documentTemplate()->view();
    ASSERT_NE(view, nullptr);
    int told = 0;
    view->setMessageHandler(shell::WM_EDITMODECHANGED, [&](WParam, LParam) -> LResult {
        ++told;
        return 0;
    });
    // The document has no view of its own kind yet, so the frame's view is
    // told through the framework's first view.
    app.SetEditMode(2);
    EXPECT_EQ(app.GetEditMode(), 2);
    EXPECT_EQ(told, 1);
    struct Case {
        bool made;
        int planes, bits, depth;
    };
    for (Case c : {Case{true, 4, 1, 16}, Case{true, 1, 4, 16}, Case{true, 1, 8, 256}, Case{false, 1, 32, 16}})
        EXPECT_EQ(CHomelexApp::ColorDepthFor(c.made, c.planes, c.bits), c.depth);
}

} // namespace
