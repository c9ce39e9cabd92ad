// The Online menu and its neighbours, through the main frame's commands:
// each page goes to the desktop's web helper (a recorder standing as
// xdg-open on PATH) as its exact https address; without a helper, or when
// the helper fails, the page's dialog shows that address. The upgrade
// notice comes once, and Escape in it closes it without opening a page. The
// law dictionary starts from its known path, opens a help file in the help
// viewer, is found where its installation registered it, or is advertised
// with Browse to locate it.

#include "OutsideProgramsSupport.h"
#include "../ShellTestSupport.h"

#include "platform/help/HelpViewer.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/profile/Profile.h"
#include "platform/registry/Registry.h"
#include "platform/ui/FileDialog.h"
#include "resources/ResourceIds.h"
#include "shell/tools/CAlsoAvailableDlg.h"
#include "shell/tools/CAlsoAvailableNoWebDlg.h"
#include "shell/tools/CDictionaryInfoDlg.h"
#include "shell/tools/CDictionaryOrderDlg.h"
#include "shell/tools/LawDictionary.h"
#include "shell/tools/UpgradeNotice.h"
#include "platform/ui/WindowBridge.h"

#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;
using outsidetest::PathFolder;
using outsidetest::waitForRecord;
namespace Command = resources::Command;

namespace {

struct Page {
    int command;
    const char* address;
    int dialog;
    const char* caption;
};

const Page Pages[] = {
    {Command::HomePage, "https://www.corvale.example/homelex/", 194, "Corvale Home Page"},
    {Command::LegalPage, "https://www.corvale.example/legal/", 1543, "Corvale Legal Page"},
    {Command::LegislativeUpdates, "https://www.corvale.example/homelex/updates/", 1547, "Legislative Updates"},
    {Command::CustomerSupport, "https://support.corvale.example/homelex/", 1545, "Online Support"},
    {Command::Upgrade, "https://www.corvale.example/juristack/upgrade/", 1544, "Tallyon Juristack"},
    {Command::LegalHandbook, "https://handbook.citizenslaw.example/", 1546, "The Citizens' Law Handbook Online"},
};

// What a modal dialog showed: its template, caption and the address field.
struct Shown {
    int id = 0;
    std::string caption;
    std::string address;
};

class OnlineMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        // The notice has been seen: it does not come up in these runs.
        Profile::writeString(Profile::programProfilePath(), "Upgrade", "Display", "DONE!");
    }
    void TearDown() override
    {
        Dialog::setModalHook({});
        setHelpHandler({});
        setFileDialogHandler({});
    }
    // The program, started; from then on every dialog is recorded and
    // closed.
    CMainFrame& start(CHomelexApp& app)
    {
        EXPECT_TRUE(app.initInstance());
        Dialog::setModalHook([this](Dialog& dialog) {
            shown.push_back({dialog.dialogTemplate().id, dialog.text(),
                             dialog.hasControl(1001) ? dialog.controlText(1001) : std::string()});
            dialog.endDialog(DialogResult::Cancel);
        });
        return static_cast<CMainFrame&>(*app.mainFrame());
    }

    shelltest::ProgramFolder folder;
    std::vector<Shown> shown;
};

TEST_F(OnlineMenu, EachPageGoesToTheWebHelperAsItsAddress)
{
    PathFolder path;
    const auto helper = path.addRecorder("xdg-open");
    CHomelexApp app;
    CMainFrame& frame = start(app);
    for (const Page& page : Pages) {
        SCOPED_TRACE(page.caption);
        std::filesystem::remove(PathFolder::recordOf(helper));
        EXPECT_TRUE(frame.commandState(page.command).enabled);
        ASSERT_TRUE(frame.routeCommand(page.command));
        EXPECT_EQ(waitForRecord(helper),
                  "folder=" + std::filesystem::current_path().string() + "\n[" + std::string(page.address) + "]\n");
    }
    // The helper's success ends it: no dialog came.
    uitest::processEvents(100);
    EXPECT_TRUE(shown.empty());
}

TEST_F(OnlineMenu, WithoutAHelperOrWithAFailingOneThePageDialogShowsTheAddress)
{
    CHomelexApp app;
    CMainFrame& frame = start(app);
    {
        PathFolder none;
        for (const Page& page : Pages) {
            SCOPED_TRACE(page.caption);
            shown.clear();
            frame.routeCommand(page.command);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].id, page.dialog);
            EXPECT_EQ(shown[0].caption, page.caption);
            EXPECT_EQ(shown[0].address, page.address);
        }
    }
    // A helper that finds no browser ends with status 3: the dialog comes
    // once it has ended.
    PathFolder path;
    const auto failing = path.addRecorder("xdg-open", 3);
    shown.clear();
    frame.routeCommand(Command::LegalHandbook);
    EXPECT_EQ(waitForRecord(failing),
              "folder=" + std::filesystem::current_path().string() + "\n[https://handbook.citizenslaw.example/]\n");
    ASSERT_TRUE(uitest::waitFor([&] { return !shown.empty(); }, 10000));
    EXPECT_EQ(shown[0].id, 1546);
    EXPECT_EQ(shown[0].address, "https://handbook.citizenslaw.example/");
}

TEST_F(OnlineMenu, TheUpgradeNoticeComesOnceAndEscapeNeverOpensThePage)
{
    const auto ini = Profile::programProfilePath();
    PathFolder path;
    const auto helper = path.addRecorder("xdg-open");
    CHomelexApp app;
    start(app);
    struct Case {
        const char* how;
        std::function<void(Dialog&)> answer;
        bool opensPage;
    };
    const Case cases[] = {
        {"Escape", [](Dialog& d) { uitest::pressKey(widgetOf(d), Qt::Key_Escape); }, false},
        {"Close", [](Dialog& d) { d.onCommandMessage(DialogResult::OK); }, false},
        {"Netscape", [](Dialog& d) { d.onCommandMessage(CAlsoAvailableDlg::UpgradeOnlineButton); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Profile::removeKey(ini, "Upgrade", "Display");
        std::filesystem::remove(PathFolder::recordOf(helper));
        int notices = 0;
        Dialog::setModalHook([&](Dialog& dialog) {
            ++notices;
            EXPECT_NE(dynamic_cast<CAlsoAvailableDlg*>(&dialog), nullptr);
            c.answer(dialog);
        });
        // It comes once the main screen's paint is over.
        app.AfterMainScreenPainted();
        EXPECT_EQ(notices, 0);
        ASSERT_TRUE(uitest::waitFor([&] { return notices == 1; }));
        EXPECT_EQ(Profile::getString(ini, "Upgrade", "Display"), "DONE!");
        // Shown once: the next main screen brings no notice.
        app.AfterMainScreenPainted();
        uitest::processEvents(50);
        EXPECT_EQ(notices, 1);
        uitest::processEvents(50);
        EXPECT_EQ(waitForRecord(helper, c.opensPage ? 60000 : 300),
                  c.opensPage ? "folder=" + std::filesystem::current_path().string()
                          + "\n[https://www.corvale.example/juristack/upgrade/]\n"
                              : "");
    }
    // Without a helper the notice is the one that offers no page.
    PathFolder none;
    Profile::removeKey(ini, "Upgrade", "Display");
    shown.clear();
    Dialog::setModalHook([&](Dialog& dialog) {
        shown.push_back({dialog.dialogTemplate().id, dialog.text(), {}});
        dialog.endDialog(DialogResult::Cancel);
    });
    app.AfterMainScreenPainted();
    ASSERT_TRUE(uitest::waitFor([&] { return !shown.empty(); }));
    EXPECT_EQ(shown[0].id, 1541);
    EXPECT_EQ(shown[0].caption, "Also available...");
}

TEST_F(OnlineMenu, TheLawDictionaryStartsFromItsPathOrOpensItsHelpFile)
{
    const auto ini = Profile::programProfilePath();
    PathFolder path;
    const auto dictionary = PathFolder::writeRecorder(folder.path() / "Clear Term" / "termbook");
    std::vector<HelpRequest> helps;
    setHelpHandler([&](const HelpRequest& request) {
        helps.push_back(request);
        return true;
    });
    CHomelexApp app;
    CMainFrame& frame = start(app);

    Profile::writeString(ini, shell::LawDictionarySection, "Path", windowsText(dictionary));
    frame.routeCommand(Command::LegalDictionary);
    EXPECT_EQ(waitForRecord(dictionary), "folder=" + std::filesystem::current_path().string() + "\n");

    // A help file (any case of ".HLP") opens at its index.
    Profile::writeString(ini, shell::LawDictionarySection, "Path", windowsText(folder.path() / "TERMS.hlp"));
    frame.routeCommand(Command::LegalDictionary);
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].helpFile, folder.path() / "TERMS.hlp");
    EXPECT_EQ(helps[0].command, HelpCommand::Index);

    // A path that names nothing is named in the message.
    MessageBoxRecorder boxes;
    const std::string gone = windowsText(folder.path() / "gone" / "termbook");
    Profile::writeString(ini, shell::LawDictionarySection, "Path", gone);
    frame.routeCommand(Command::LegalDictionary);
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_NE(boxes.requests()[0].text.find("\"" + gone + "\""), std::string::npos) << boxes.requests()[0].text;
    EXPECT_TRUE(shown.empty());

    // Unknown to the settings: where the installation registered it, found
    // without asking and without writing the path.
    Profile::removeKey(ini, shell::LawDictionarySection, "Path");
    Registry::user().setDefaultValue("vrdDoc.Document\\shell\\open\\command",
                                     "\"" + windowsText(dictionary.parent_path()) + "/termbook\" %1");
    EXPECT_EQ(shell::GetOldDocumentOpenCommand(), windowsText(dictionary.parent_path()) + "/");
    std::filesystem::remove(PathFolder::recordOf(dictionary));
    frame.routeCommand(Command::LegalDictionary);
    EXPECT_NE(waitForRecord(dictionary), "");
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(Profile::value(ini, shell::LawDictionarySection, "Path"));
}

TEST_F(OnlineMenu, AnUnknownLawDictionaryIsAdvertisedAndBrowseRemembersWhatIsPicked)
{
    const auto ini = Profile::programProfilePath();
    CHomelexApp app;
    CMainFrame& frame = start(app);
    const auto dictionary = PathFolder::writeRecorder(folder.path() / "dict" / "termbook");
    struct Case {
        const char* how;
        bool webAccess;
        std::optional<std::string> picked; // nullopt: Browse cancelled
        int dialog;
    };
    const Case cases[] = {{"no helper, Browse cancelled", false, std::nullopt, 107},
                          {"no helper, a program picked", false, windowsText(dictionary), 107},
                          {"a helper, Browse cancelled", true, std::nullopt, 108}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        PathFolder path;
        if (c.webAccess)
            path.addRecorder("xdg-open");
        Profile::removeKey(ini, shell::LawDictionarySection, "Path");
        std::filesystem::remove(PathFolder::recordOf(dictionary));
        shown.clear();
        setFileDialogHandler([&](FileDialogOptions& options) {
            EXPECT_EQ(options.title, "Browse");
            EXPECT_EQ(options.filter, "Legal Dictionary|termbook||");
            return c.picked;
        });
        Dialog::setModalHook([&](Dialog& dialog) {
            shown.push_back({dialog.dialogTemplate().id, dialog.text(), {}});
            dialog.onCommandMessage(CDictionaryInfoDlg::BrowseButton);
        });
        frame.routeCommand(Command::LegalDictionary);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].id, c.dialog);
        EXPECT_EQ(shown[0].caption, "The Clearterm Law Dictionary");
        EXPECT_EQ(Profile::value(ini, shell::LawDictionarySection, "Path"), c.picked.value_or(""));
        // A picked program starts at once; after Cancel the next use asks again.
        if (c.picked) {
            EXPECT_NE(waitForRecord(dictionary), "");
        }
    }
}

} // namespace
