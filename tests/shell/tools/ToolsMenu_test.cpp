// The Tools menu: the stored form of a tool reads back what was written,
// "|", "^", blanks and quotes included, while values written before read as
// they always did; the first start writes the defaults found on PATH, once;
// the menu's items carry their tool's slot, so a gap in the section runs
// the tool whose name the item shows; a tool runs with its folder and its
// parameters as an argument list (asked for in the arguments dialog when it
// says so), and a program that is missing or may not be run is named in
// the message.

#include "OutsideProgramsSupport.h"
#include "../ShellTestSupport.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/profile/Profile.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/MenuTemplate.h"
#include "resources/ResourceIds.h"
#include "shell/tools/CArgumentsDlg.h"
#include "shell/tools/OutsideProgram.h"
#include "shell/tools/ToolEntry.h"
#include "shell/tools/ToolTable.h"
#include "shell/tools/ToolsMenu.h"

#include <gtest/gtest.h>

using namespace platform;
using outsidetest::PathFolder;
using outsidetest::waitForRecord;

namespace {

std::filesystem::path ini()
{
    return Profile::programProfilePath();
}

void writeTool(int slot, const std::string& value)
{
    Profile::writeString(ini(), ToolsSection, ToolTable::keyOf(slot), value);
}

std::string toolValue(const ToolEntry& tool)
{
    std::string value;
    tool.Format(value);
    return value;
}

class ToolsMenu : public ::testing::Test {
protected:
    void SetUp() override { shelltest::prepare(); }
    void TearDown() override { Dialog::setModalHook({}); }
    shelltest::ProgramFolder folder;
};

TEST(ToolEntry, EveryFieldReadsBackAsItWasWrittenThroughTheIniFile)
{
    shelltest::ProgramFolder folder;
    const ToolEntry cases[] = {
        {"&Calculator", "/usr/bin/gnome-calculator", "/usr/bin", "", 0},
        {"A|B", "/opt/my tools/run|it", "/srv/a|b", "--sep=| -x", 1},
        {" lead", "cmd", "/tmp/trail ", "  two  blanks  ", 1},
        {"^caret^^", "^|", "^", "^ ^", 0},
        {"Caf\xE9 \x80", "/home/j\xFCrgen/\"quoted\" name", "/home/j\xFCrgen", "\"a b\" 'c' $HOME; ls", 1},
        // Empty fields keep their places. (A name is never empty: the setup
        // dialog refuses one.)
        {"Only a name", "", "", "", 1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        writeTool(3, toolValue(cases[i]));
        Profile::clearCache();
        ToolTable table;
        table.LoadTools();
        ASSERT_NE(table.at(3), nullptr);
        EXPECT_EQ(table.at(3)->name, cases[i].name);
        EXPECT_EQ(table.at(3)->command, cases[i].command);
        EXPECT_EQ(table.at(3)->folder, cases[i].folder);
        EXPECT_EQ(table.at(3)->parameters, cases[i].parameters);
        EXPECT_EQ(table.at(3)->prompt, cases[i].prompt);
    }
}

TEST(ToolEntry, ValuesWrittenWithoutEscapesReadAsBefore)
{
    struct Case {
        const char* value;
        ToolEntry expected;
    };
    const Case cases[] = {
        // Name and command only: no folder, no parameters, no prompt.
        {"Name|cmd", {"Name", "cmd", "", "", 0}},
        // An empty command written without its blank shifts the fields.
        {"Name||folder|params|1", {"Name", "folder", "params", "1", 0}},
        {"&Calculator|C:\\WINDOWS\\CALC.EXE|C:\\WINDOWS| |0",
         {"&Calculator", "C:\\WINDOWS\\CALC.EXE", "C:\\WINDOWS", "", 0}},
        // A "^" before anything but "^", "|" or a blank is a character.
        {"Grep|/bin/grep|/tmp|^foo$ -e ^b|0", {"Grep", "/bin/grep", "/tmp", "^foo$ -e ^b", 0}},
        {"  Spaced  |  cmd  | /x |  -i  |  1 ", {"Spaced", "cmd", "/x", "-i", 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ToolEntry tool;
        tool.Parse(c.value);
        EXPECT_EQ(tool.name, c.expected.name);
        EXPECT_EQ(tool.command, c.expected.command);
        EXPECT_EQ(tool.folder, c.expected.folder);
        EXPECT_EQ(tool.parameters, c.expected.parameters);
        EXPECT_EQ(tool.prompt, c.expected.prompt);
    }
    // An empty field is written as one blank; the prompt as its digit.
    std::string value;
    BuildToolRecordText("&Notes", "/usr/bin/gedit", "/usr/bin", "", 0, value);
    EXPECT_EQ(value, "&Notes|/usr/bin/gedit|/usr/bin| |0");
}

TEST_F(ToolsMenu, TheFirstStartWritesTheDefaultsFoundOnPathAndOnlyOnce)
{
    PathFolder path;
    const auto calculator = path.addRecorder("kcalc");
    path.addRecorder("galculator"); // later in the order: not taken
    const auto editor = path.addRecorder("mousepad");
    path.addPlainFile("gedit"); // not a program: passed over
    shell::WriteDefaultTools();
    const std::string folderText = windowsText(path.path());
    EXPECT_EQ(Profile::keyNames(ini(), ToolsSection), (std::vector<std::string>{"TOOL0", "TOOL1"}));
    EXPECT_EQ(Profile::getString(ini(), ToolsSection, "TOOL0"),
              "&Calculator|" + windowsText(calculator) + "|" + folderText + "| |0");
    EXPECT_EQ(Profile::getString(ini(), ToolsSection, "TOOL1"),
              "&Text Editor|" + windowsText(editor) + "|" + folderText + "| |0");

    // The section exists now: a later start writes nothing, even when the
    // user removed a tool or installed another program.
    Profile::removeKey(ini(), ToolsSection, "TOOL1");
    path.addRecorder("gnucash");
    shell::WriteDefaultTools();
    EXPECT_EQ(Profile::keyNames(ini(), ToolsSection), (std::vector<std::string>{"TOOL0"}));
}

TEST_F(ToolsMenu, WithNoProgramOnPathNoSectionIsWrittenAndTheMenuHoldsOnlyTheSetup)
{
    PathFolder path;
    shell::WriteDefaultTools();
    EXPECT_FALSE(Profile::hasSection(ini(), ToolsSection));
    Menu menu = Menu::load(resources::MenuId::Editor);
    shell::UpdateToolsMenu(menu);
    std::vector<MenuItem>* tools = menu.findContainer(resources::Command::ToolsMenuSetup, nullptr);
    ASSERT_NE(tools, nullptr);
    ASSERT_EQ(tools->size(), 1u);
    EXPECT_EQ(tools->front().text, "Tools &Menu Setup...");
}

TEST_F(ToolsMenu, ItemsCarryTheirSlotSoAGapRunsTheToolItShows)
{
    PathFolder path;
    const auto first = path.addRecorder("first");
    const auto third = path.addRecorder("third");
    writeTool(0, "&First|" + windowsText(first) + "|/| |0");
    writeTool(2, "T&hird|" + windowsText(third) + "|/| |0");
    for (int menuId : {resources::MenuId::Editor, resources::MenuId::Main}) {
        Menu menu = Menu::load(menuId);
        shell::UpdateToolsMenu(menu);
        std::vector<MenuItem>* tools = menu.findContainer(resources::Command::ToolsMenuSetup, nullptr);
        ASSERT_NE(tools, nullptr);
        ASSERT_EQ(tools->size(), 4u);
        EXPECT_EQ((*tools)[0].id, 301);
        EXPECT_EQ((*tools)[0].text, "&First");
        EXPECT_EQ((*tools)[1].id, 303);
        EXPECT_EQ((*tools)[1].text, "T&hird");
        EXPECT_TRUE((*tools)[2].separator);
        EXPECT_EQ((*tools)[3].id, resources::Command::ToolsMenuSetup);
    }
    // The item of slot 2 runs slot 2's program; the missing slot 1 runs
    // nothing.
    MessageBoxRecorder boxes;
    shell::RunTool(302, nullptr);
    shell::RunTool(303, nullptr);
    EXPECT_NE(waitForRecord(third), "");
    EXPECT_FALSE(std::filesystem::exists(PathFolder::recordOf(first)));
    EXPECT_TRUE(boxes.requests().empty());
}

TEST_F(ToolsMenu, AToolRunsInItsFolderWithItsParametersAsAnArgumentList)
{
    PathFolder path;
    // A program and a folder whose names hold blanks and a non-ASCII letter.
    const auto program = PathFolder::writeRecorder(folder.path() / "my tools"
                                                   / "r\xC3\xA9"
                                                     "corder");
    const auto workFolder = folder.path() / "work place";
    std::filesystem::create_directories(workFolder);
    const std::string injected = (folder.path() / "injected").string();
    ToolEntry tool{"&Run", windowsText(program), windowsText(workFolder),
                   "-x \"two words\" it's $HOME; touch " + injected + " \"say \"\"hi\"\"\"", 0};
    writeTool(0, toolValue(tool));
    shell::RunTool(301, nullptr);
    EXPECT_EQ(waitForRecord(program),
              "folder=" + workFolder.string() + "\n[-x]\n[two words]\n[it's]\n[$HOME;]\n[touch]\n[" + injected
                  + "]\n[say \"hi\"]\n");
    EXPECT_FALSE(std::filesystem::exists(injected));
}

TEST_F(ToolsMenu, AToolThatAsksRunsWithWhatTheArgumentsDialogGetsAndCancelRunsNothing)
{
    PathFolder path;
    const auto program = path.addRecorder("asker");
    writeTool(4, "&Ask|asker|" + windowsText(path.path()) + "|-fixed|1");
    struct Case {
        const char* typed; // nullptr: Cancel
        const char* record;
    };
    const Case cases[] = {{"one \"two three\"", "[one]\n[two three]\n"}, {"", ""}, {nullptr, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "Cancel");
        std::filesystem::remove(PathFolder::recordOf(program));
        bool asked = false;
        Dialog::setModalHook([&](Dialog& dialog) {
            auto* arguments = dynamic_cast<CArgumentsDlg*>(&dialog);
            ASSERT_NE(arguments, nullptr);
            asked = true;
            EXPECT_EQ(dialog.controlText(1084), ""); // the fixed parameters are not offered
            if (!c.typed) {
                dialog.onCommandMessage(DialogResult::Cancel);
                return;
            }
            dialog.setControlText(1084, c.typed);
            dialog.onCommandMessage(DialogResult::OK);
        });
        shell::RunTool(305, nullptr);
        EXPECT_TRUE(asked);
        if (c.record)
            EXPECT_EQ(waitForRecord(program), "folder=" + path.path().string() + "\n" + c.record);
        else
            EXPECT_EQ(waitForRecord(program, 500), "");
    }
}

TEST_F(ToolsMenu, AProgramThatIsMissingOrMayNotBeRunIsNamedInTheMessage)
{
    PathFolder path;
    const auto plain = path.addPlainFile("plain");
    struct Case {
        std::string command;
        const char* reason;
    };
    const Case cases[] = {{"no-such-tool", "cannot be found"},
                          {windowsText(folder.path() / "missing" / "tool"), "is in a folder that cannot be found"},
                          {windowsText(plain), "is not a program that can be run"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        writeTool(0, "&Broken|" + c.command + "|/| |0");
        MessageBoxRecorder boxes;
        shell::RunTool(301, nullptr);
        ASSERT_EQ(boxes.requests().size(), 1u);
        const std::string& text = boxes.requests()[0].text;
        EXPECT_EQ(text.rfind("Unable to run tool.\n\nThe program \"" + c.command + "\" " + c.reason, 0), 0u) << text;
        EXPECT_EQ(boxes.requests()[0].style, MB_ICONEXCLAMATION | MB_TASKMODAL);
    }
}

} // namespace
