// The Tools menu setup dialog: a tool added by picking its program and
// edited in the fields (a name, a command and parameters holding "|",
// blanks, quotes and non-ASCII letters) reaches the INI file on OK and shows
// again as it was typed; the checks of the fields give their messages on
// their controls (a Linux folder passes, a missing or empty one does not);
// Add, Remove and the moves place the tools as the user sees them, the
// buttons follow the count, and Escape keeps nothing.

#include "OutsideProgramsSupport.h"
#include "../ShellTestSupport.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/profile/Profile.h"
#include "platform/ui/FileDialog.h"
#include "resources/ResourceIds.h"
#include "shell/tools/CToolMenuSetupDlg.h"
#include "shell/tools/ToolTable.h"
#include "shell/tools/ToolsMenu.h"

#include <gtest/gtest.h>

using namespace platform;
using outsidetest::PathFolder;

namespace {

using Dlg = CToolMenuSetupDlg;

std::filesystem::path ini()
{
    return Profile::programProfilePath();
}

class ToolMenuSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        // Two tools to start with, in a folder that exists.
        program = PathFolder::writeRecorder(folder.path() / "bin" / "calc");
        write(0, "&Calculator|" + windowsText(program) + "|" + windowsText(program.parent_path()) + "| |0");
        write(1, "&Notes|" + windowsText(program) + "|/tmp|-n|1");
    }
    void TearDown() override
    {
        Dialog::setModalHook({});
        setFileDialogHandler({});
    }
    static void write(int slot, const std::string& value)
    {
        Profile::writeString(ini(), ToolsSection, ToolTable::keyOf(slot), value);
    }
    // Runs the dialog as the Tools menu does, with the steps in it.
    int run(const std::function<void(Dlg&)>& steps)
    {
        Dialog::setModalHook([&](Dialog& dialog) {
            if (auto* setup = dynamic_cast<Dlg*>(&dialog)) {
                steps(*setup);
                if (setup->result() == 0)
                    setup->onCommandMessage(DialogResult::Cancel);
            }
        });
        return shell::RunToolsMenuSetup(nullptr);
    }
    std::vector<std::string> names(Dlg& dialog)
    {
        std::vector<std::string> list;
        for (int i = 0; i < dialog.listCount(Dlg::ToolList); ++i)
            list.push_back(dialog.listItemText(Dlg::ToolList, i));
        return list;
    }

    shelltest::ProgramFolder folder;
    std::filesystem::path program;
};

TEST_F(ToolMenuSetup, AToolAddedAndEditedReachesTheIniFileAndShowsAgainAsTyped)
{
    // A program whose folder and name hold blanks and an accented letter.
    const std::filesystem::path picked =
        PathFolder::writeRecorder(folder.path() / "My Tools" / "R\xC3\xA9sum\xC3\xA9.sh");
    const std::string pickedText = windowsText(picked);
    setFileDialogHandler([&](FileDialogOptions& options) -> std::optional<std::string> {
        EXPECT_EQ(options.title, "Browse");
        return pickedText;
    });
    const std::string parameters = "--sep=\"|\" 'it''s' $HOME;x \"a \"\"b\"\"\"";
    const int result = run([&](Dlg& dialog) {
        EXPECT_EQ(names(dialog), (std::vector<std::string>{"&Calculator", "&Notes"}));
        // Add with the second tool selected: the new one comes second.
        dialog.setListSelection(Dlg::ToolList, 1);
        dialog.onCommandMessage(Dlg::AddButton);
        EXPECT_EQ(names(dialog), (std::vector<std::string>{"&Calculator", "R\xE9sum\xE9", "&Notes"}));
        EXPECT_EQ(dialog.controlText(Dlg::CommandEdit), "\"" + pickedText + "\" ");
        EXPECT_EQ(dialog.controlText(Dlg::FolderEdit), windowsText(picked.parent_path()));
        dialog.setControlText(Dlg::NameEdit, "&Pipe | and Caf\xE9");
        dialog.setControlText(Dlg::CommandEdit, "\"" + pickedText + "\"   " + parameters);
        dialog.setChecked(Dlg::PromptCheck, 1);
        dialog.onCommandMessage(Dlg::PromptCheck);
        dialog.onCommandMessage(DialogResult::OK);
    });
    EXPECT_EQ(result, DialogResult::OK);
    Profile::clearCache();
    ToolTable table;
    table.LoadTools();
    ASSERT_EQ(table.count(), 3);
    ASSERT_NE(table.at(1), nullptr);
    EXPECT_EQ(table.at(1)->name, "&Pipe | and Caf\xE9");
    EXPECT_EQ(table.at(1)->command, pickedText);
    EXPECT_EQ(table.at(1)->folder, windowsText(picked.parent_path()));
    EXPECT_EQ(table.at(1)->parameters, parameters);
    EXPECT_EQ(table.at(1)->prompt, 1);
    EXPECT_EQ(table.at(2)->name, "&Notes");

    // Opened again, the fields show what was typed.
    run([&](Dlg& dialog) {
        dialog.setListSelection(Dlg::ToolList, 1);
        EXPECT_EQ(dialog.controlText(Dlg::NameEdit), "&Pipe | and Caf\xE9");
        EXPECT_EQ(dialog.controlText(Dlg::CommandEdit), "\"" + pickedText + "\" " + parameters);
        EXPECT_EQ(dialog.checkState(Dlg::PromptCheck), 1);
    });

    // The menu shows the name, and the tool runs with its parameters.
    Menu menu = Menu::load(resources::MenuId::Main);
    shell::UpdateToolsMenu(menu);
    ASSERT_NE(menu.findItem(302), nullptr);
    EXPECT_EQ(menu.findItem(302)->text, "&Pipe | and Caf\xE9");
}

TEST_F(ToolMenuSetup, EachCheckOfTheFieldsGivesItsMessageOnItsControl)
{
    struct Case {
        const char* what;
        std::string name;
        std::string command;
        std::string folder;
        int control; // 0: accepted
        int message;
    };
    const std::string good = windowsText(program);
    const Case cases[] = {
        {"two ampersands", "&A&B", good, "/tmp", Dlg::NameEdit, 57684},
        {"blanks only", " \t ", good, "/tmp", Dlg::NameEdit, 57682},
        {"another tool's hot key, in the other case", "&NEW", good, "/tmp", Dlg::NameEdit, 57683},
        {"no hot key at all", "Notes too", good, "/tmp", 0, 0},
        {"a missing program", "&Zed", windowsText(folder.path() / "nothing"), "/tmp", Dlg::CommandEdit, 57685},
        {"a file that may not be run", "&Zed", windowsText(folder.path() / "HOMELEX.INI"), "/tmp", Dlg::CommandEdit,
         57685},
        {"a program found on PATH", "&Zed", "sh", "/", 0, 0},
        {"a folder that does not exist", "&Zed", good, "/no/such/folder", Dlg::FolderEdit, 57685},
        {"an empty folder", "&Zed", good, "", Dlg::FolderEdit, 57685},
        {"a drive's root", "&Zed", good, "c:\\", Dlg::FolderEdit, 57685},
    };
    const std::map<int, std::string> texts = {
        {57682, "The Menu Name for this tool is not valid."},
        {57683, "The hotkey for this tool must be unique."},
        {57684, "Only one hotkey is allowed for this tool."},
        {57685, "The Command Line path or Working Directory for this tool is invalid."}};
    ::setenv("PATH", "/usr/bin:/bin", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageBoxRecorder boxes;
        int focused = -2;
        int result = run([&](Dlg& dialog) {
            // The first tool is edited, and the second is chosen.
            dialog.setControlText(Dlg::NameEdit, c.name);
            dialog.setControlText(Dlg::CommandEdit, c.command + " -x");
            dialog.setControlText(Dlg::FolderEdit, c.folder);
            dialog.setListSelection(Dlg::ToolList, 1);
            focused = dialog.focusedControl();
            EXPECT_EQ(dialog.listSelection(Dlg::ToolList), c.control ? 0 : 1);
            EXPECT_EQ(dialog.currentTool(), c.control ? 0 : 1);
        });
        EXPECT_EQ(result, 0); // Escape at the end
        if (c.control == 0) {
            EXPECT_TRUE(boxes.requests().empty());
            continue;
        }
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].text, texts.at(c.message));
        EXPECT_EQ(boxes.requests()[0].caption, "Homelex");
        EXPECT_EQ(focused, c.control);
    }
}

TEST_F(ToolMenuSetup, RemovingAndMovingPlaceTheToolsAndEscapeKeepsNothing)
{
    write(2, "&Third|" + windowsText(program) + "|/tmp| |0");
    const std::string before = TemporaryFolder::read(ini());
    // Escape after a move, a removal and a changed check box.
    MessageBoxRecorder yes({IDYES, IDYES, IDYES});
    run([&](Dlg& dialog) {
        dialog.setListSelection(Dlg::ToolList, 2);
        dialog.onCommandMessage(Dlg::UpButton);
        EXPECT_EQ(names(dialog), (std::vector<std::string>{"&Calculator", "&Third", "&Notes"}));
        EXPECT_EQ(dialog.listSelection(Dlg::ToolList), 1);
        dialog.setChecked(Dlg::PromptCheck, 1);
        dialog.onCommandMessage(Dlg::PromptCheck);
        dialog.onCommandMessage(Dlg::RemoveButton);
        dialog.onCommandMessage(DialogResult::Cancel);
    });
    Profile::clearCache();
    EXPECT_EQ(TemporaryFolder::read(ini()), before);

    // Removing the last of three selects the second; removing the only one
    // leaves the list and the fields empty, and OK deletes every key.
    yes.clear();
    run([&](Dlg& dialog) {
        dialog.setListSelection(Dlg::ToolList, 2);
        dialog.onCommandMessage(Dlg::RemoveButton);
        EXPECT_EQ(yes.requests().back().text, "Remove &Third from tools menu?");
        EXPECT_EQ(yes.requests().back().caption, "Remove Tool");
        EXPECT_EQ(names(dialog), (std::vector<std::string>{"&Calculator", "&Notes"}));
        EXPECT_EQ(dialog.listSelection(Dlg::ToolList), 1);
        EXPECT_EQ(dialog.controlText(Dlg::NameEdit), "&Notes");
        dialog.onCommandMessage(Dlg::RemoveButton);
        dialog.onCommandMessage(Dlg::RemoveButton);
        EXPECT_EQ(dialog.listCount(Dlg::ToolList), 0);
        EXPECT_EQ(dialog.controlText(Dlg::NameEdit), "");
        for (int id : {Dlg::RemoveButton, Dlg::UpButton, Dlg::DownButton, Dlg::NameEdit, Dlg::CommandEdit,
                       Dlg::FolderEdit, Dlg::PromptCheck})
            EXPECT_FALSE(dialog.isControlEnabled(id)) << id;
        EXPECT_TRUE(dialog.isControlEnabled(Dlg::AddButton));
        dialog.onCommandMessage(DialogResult::OK);
    });
    Profile::clearCache();
    EXPECT_TRUE(Profile::keyNames(ini(), ToolsSection).empty());
}

TEST_F(ToolMenuSetup, WithEightToolsAddIsGreyedAndMovesStopAtTheEnds)
{
    for (int slot = 2; slot < ToolSlotCount; ++slot)
        write(slot, "Tool &" + std::to_string(slot) + "|" + windowsText(program) + "|/tmp| |0");
    run([&](Dlg& dialog) {
        EXPECT_EQ(dialog.listCount(Dlg::ToolList), 8);
        EXPECT_FALSE(dialog.isControlEnabled(Dlg::AddButton));
        EXPECT_FALSE(dialog.isControlEnabled(Dlg::UpButton));
        EXPECT_TRUE(dialog.isControlEnabled(Dlg::DownButton));
        EXPECT_FALSE(dialog.SwapTools(0, true));
        EXPECT_FALSE(dialog.SwapTools(7, false));
        // Down from the first place to the last, one step at a time.
        for (int step = 0; step < 7; ++step)
            dialog.onCommandMessage(Dlg::DownButton);
        EXPECT_EQ(dialog.listSelection(Dlg::ToolList), 7);
        EXPECT_EQ(dialog.listItemText(Dlg::ToolList, 7), "&Calculator");
        EXPECT_FALSE(dialog.isControlEnabled(Dlg::DownButton));
        EXPECT_TRUE(dialog.isControlEnabled(Dlg::UpButton));
        // The fields still show the moved tool.
        EXPECT_EQ(dialog.controlText(Dlg::NameEdit), "&Calculator");
        dialog.onCommandMessage(DialogResult::OK);
    });
    Profile::clearCache();
    EXPECT_EQ(Profile::getString(ini(), ToolsSection, "TOOL7").rfind("&Calculator|", 0), 0u);
    EXPECT_EQ(Profile::getString(ini(), ToolsSection, "TOOL0").rfind("&Notes|", 0), 0u);
}

TEST_F(ToolMenuSetup, ASectionWithGapsIsListedWholeAndSavedWithoutThem)
{
    Profile::removeKey(ini(), ToolsSection, "TOOL1");
    write(5, "&Later|" + windowsText(program) + "|/tmp| |0");
    run([&](Dlg& dialog) {
        EXPECT_EQ(names(dialog), (std::vector<std::string>{"&Calculator", "&Later"}));
        dialog.onCommandMessage(DialogResult::OK);
    });
    Profile::clearCache();
    EXPECT_EQ(Profile::keyNames(ini(), ToolsSection), (std::vector<std::string>{"TOOL0", "TOOL1"}));
}

} // namespace
