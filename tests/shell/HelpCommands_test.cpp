// The frame's help commands reach the help viewer with the application's
// help file and the context 0x10000 + command id; the Help menu's further
// files are found in "HLP" beside the program; a dialog's Help button asks
// for 0x20000 + its dialog number.

#include "document/CDocOpenDialog.h"
#include "platform/help/HelpViewer.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FrameWindow.h"
#include "resources/ResourceIds.h"
#include "shell/CHomelexApp.h"
#include "shell/CPrfSheet.h"
#include "shell/CToolbarPrefsDlg.h"
#include "ShellTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;
namespace Command = resources::Command;

namespace {

class HelpCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        setHelpHandler([this](const HelpRequest& request) {
            requests.push_back(request);
            return true;
        });
        std::filesystem::create_directories(folder.path() / "HLP");
        std::ofstream(folder.path() / "HLP" / "SHOWCASE.HLP") << "<p>showcase</p>";
        app = std::make_unique<CHomelexApp>();
        ASSERT_TRUE(app->initInstance());
    }
    void TearDown() override
    {
        Dialog::setModalHook({});
        app.reset();
        setHelpHandler({});
    }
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
    const Case cases[] = {{Command::TechnicalSupport, helpFile, HelpCommand::Context, 0x10000 + 32785},
                          {Command::OfficeCompatible, helpFile, HelpCommand::Context, 0x10000 + 32783},
                          {Command::HelpIndex, helpFile, HelpCommand::Index, 0},
                          {Command::Help, helpFile, HelpCommand::Index, 0},
                          {Command::Showcase, folder.path() / "HLP" / "SHOWCASE.HLP", HelpCommand::Index, 0}};
    for (const Case& c : cases) {
        requests.clear();
        frame.onCommandMessage(c.command);
        ASSERT_EQ(requests.size(), 1u) << c.command;
        EXPECT_EQ(std::filesystem::path(requests[0].helpFile), c.file) << c.command;
        EXPECT_EQ(requests[0].command, c.helpCommand);
        EXPECT_EQ(requests[0].context, c.context);
    }
    // A help file that is not beside the program is asked for on the
    // program disc; when the user cancels that, nothing opens.
    const std::filesystem::path noDisc = folder.path() / "nodisc";
    std::filesystem::create_directories(noDisc);
    ::setenv("HOMELEX_PROGRAM_DISC", noDisc.c_str(), 1);
    platform::MessageBoxRecorder boxes({platform::IDCANCEL});
    requests.clear();
    frame.onCommandMessage(Command::OnRamp);
    EXPECT_TRUE(requests.empty());
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_NE(boxes.requests()[0].text.find("ONRAMP.HLP"), std::string::npos);
    ::unsetenv("HOMELEX_PROGRAM_DISC");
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
    EXPECT_EQ(requests[0].context, 0x20000u + 113);
}

TEST_F(HelpCommands, TheOpenDialogsHelpOpensItsTopicOrTheContextAsked)
{
    FileDialogOptions options;
    options.filter = "All Files|*.*||";
    options.initialFolder = folder.path().string();
    CDocOpenDialog dialog(options);
    Dialog::setModalHook([](Dialog& d) {
        d.onCommandMessage(CDocOpenDialog::HelpButton);
        EXPECT_EQ(d.sendMessage(Message::HelpRequest, 0, 0), 1);
        d.sendMessage(Message::HelpRequest, 0, 0x20000 + 147);
        d.endDialog(DialogResult::Cancel);
    });
    dialog.run();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].context, 0x20600u);
    EXPECT_EQ(requests[1].context, 0x20600u);
    EXPECT_EQ(requests[2].context, 0x20000u + 147);
}

TEST_F(HelpCommands, ThePreferencesHelpOpensThePrintPagesTopicOrTheContextAsked)
{
    CPrfSheet sheet("Preferences", nullptr, 0);
    Dialog::setModalHook([&](Dialog&) {
        sheet.onCommandMessage(SheetCommand::Help);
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

} // namespace
