// The Tools menu (see ToolsMenu.h).

#include "shell/tools/ToolsMenu.h"

#include "platform/files/PathLookup.h"
#include "platform/message/MessageBox.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MenuTemplate.h"
#include "shell/tools/CArgumentsDlg.h"
#include "shell/tools/CToolMenuSetupDlg.h"
#include "shell/tools/OutsideProgram.h"
#include "shell/tools/ToolTable.h"

#include <optional>
#include <vector>

namespace shell {

namespace {

// Writes a first set of tools from programs found on PATH, rebuilds the Tools menu, runs a chosen
// tool and opens the setup dialog. The INI section connects these steps: each reads it afresh, and
// no table outlives a call. A tool's command id is FirstToolCommand plus its slot, assigned in
// UpdateToolsMenu and undone in RunTool, so both must keep the same rule. RunToolsMenuSetup saves
// the table but leaves the menu as it is; UpdateToolsMenu has to run for changes to appear.
struct DefaultTool {
    const char* name;
    const char* program;
};

// Per kind, the programs a Debian desktop brings (GNOME's first, then
// KDE's, Xfce's, MATE's, Cinnamon's and the plain X ones); the first found
// is the default.
const std::vector<std::vector<DefaultTool>>& defaultToolKinds()
{
    // Built at the first call and kept, so the returned reference stays valid.
    static const std::vector<std::vector<DefaultTool>> kinds = {
        {{"&Calculator", "gnome-calculator"},
         {"&Calculator", "kcalc"},
         {"&Calculator", "galculator"},
         {"&Calculator", "mate-calc"},
         {"&Calculator", "qalculate-gtk"},
         {"&Calculator", "xcalc"}},
        {{"&Text Editor", "gnome-text-editor"},
         {"&Text Editor", "gedit"},
         {"&Text Editor", "kate"},
         {"&Text Editor", "kwrite"},
         {"&Text Editor", "mousepad"},
         {"&Text Editor", "pluma"},
         {"&Text Editor", "xed"},
         {"&Text Editor", "featherpad"}},
        {{"&GnuCash", "gnucash"}, {"&KMyMoney", "kmymoney"}},
    };
    return kinds;
}

} // namespace

void WriteDefaultTools()
{
    WriteDefaultTools(platform::Profile::programProfilePath());
}

void WriteDefaultTools(const std::filesystem::path& iniFile)
{
    // An existing section is left alone, so defaults never replace tools that are already
    // configured.
    if (platform::Profile::hasSection(iniFile, ToolsSection))
        return;
    int slot = 0;
    for (const std::vector<DefaultTool>& kind : defaultToolKinds()) {
        for (const DefaultTool& tool : kind) {
            const std::filesystem::path found = platform::findOnPath(tool.program);
            if (found.empty())
                continue;
            // The record holds Windows-1252 text, which ResolveProgram turns back into a native
            // path when the tool is run.
            const std::string command = platform::windowsText(found);
            std::string folder;
            std::string fileName;
            SplitToolPath(command, folder, fileName);
            std::string value;
            BuildToolRecordText(tool.name, command, folder, {}, 0, value);
            // The slot advances only when a program was found, so the keys have no gaps: without a
            // calculator, the text editor becomes TOOL0.
            platform::Profile::writeString(iniFile, ToolsSection, ToolTable::keyOf(slot++), value);
            // Leaves only the inner loop: one tool per kind, then on to the next kind.
            break;
        }
    }
}

void SplitToolPath(const std::string& path, std::string& folder, std::string& fileName)
{
    const std::size_t last = path.find_last_of("/\\");
    if (last == std::string::npos) {
        folder.clear();
        fileName = path;
        return;
    }
    // A separator in first place is kept, since an empty folder would mean that none is set:
    // "/kate" gives "/" and "kate", "/usr/bin/kate" gives "/usr/bin" and "kate".
    folder = last == 0 ? path.substr(0, 1) : path.substr(0, last);
    fileName = path.substr(last + 1);
}

void UpdateToolsMenu(platform::Menu& menu)
{
    platform::MenuItem* tools = nullptr;
    for (platform::MenuItem& popup : menu.items()) {
        if (!popup.isPopup())
            continue;
        // The popup is recognised by the setup command among its direct children, so its caption
        // and position may change freely.
        for (const platform::MenuItem& child : popup.children)
            if (!child.separator && !child.isPopup() && child.id == ToolsMenuSetupCommand)
                tools = &popup;
        if (tools)
            break;
    }
    // Without that command no menu is touched.
    if (!tools)
        return;
    tools->children.clear();
    ToolTable table;
    table.LoadTools();
    int items = 0;
    for (int slot = 0; slot < ToolSlotCount; ++slot)
        if (const ToolEntry* tool = table.at(slot)) {
            // The id comes from the slot and not from the position in the menu: tools in slots 0
            // and 3 get FirstToolCommand and FirstToolCommand + 3, so RunTool finds the right key
            // despite the gap.
            tools->children.push_back(platform::MenuItem::command(FirstToolCommand + slot, tool->name));
            ++items;
        }
    if (items > 0)
        tools->children.push_back(platform::MenuItem::separatorItem());
    // The setup command must be put back each time, because the next call finds this popup only by
    // it.
    tools->children.push_back(platform::MenuItem::command(ToolsMenuSetupCommand, "Tools &Menu Setup..."));
    table.FreeTools();
    menu.touch();
}

void RunTool(int commandId, platform::Window* owner)
{
    const int slot = commandId - FirstToolCommand;
    if (slot < 0 || slot >= ToolSlotCount)
        return;
    // Only this slot's key is read, at the moment of the run, so a tool changed since the menu was
    // built runs with its new values, and one removed since then does nothing.
    const std::optional<std::string> value =
        platform::Profile::value(platform::Profile::programProfilePath(), ToolsSection, ToolTable::keyOf(slot));
    if (!value)
        return;
    ToolEntry tool;
    tool.Parse(*value);
    std::string arguments = tool.parameters;
    if (tool.prompt) {
        CArgumentsDlg dialog(owner);
        if (dialog.doModal() != platform::DialogResult::OK)
            return;
        // The text from the dialog takes the place of the stored parameters and is not added to
        // them; leaving the dialog without OK starts nothing.
        arguments = dialog.GetArguments();
    }
    // Only the parameters are split into words. The command goes over whole, so a path with blanks
    // needs no quotes in the record.
    StartOutsideProgram(tool.command, SplitArguments(arguments), tool.folder, "Unable to run tool.",
                        platform::MB_ICONEXCLAMATION | platform::MB_TASKMODAL);
}

int RunToolsMenuSetup(platform::Window* owner)
{
    ToolTable table;
    table.LoadTools();
    // Closes gaps in memory only. After OK, tools from slots 0 and 4 are saved as TOOL0 and TOOL1
    // and the key TOOL4 is removed; after Cancel the file keeps its gaps.
    table.Compact();
    CToolMenuSetupDlg dialog(table, owner);
    const int result = dialog.doModal();
    // The table is saved only after OK, as && skips SaveTools otherwise. A failed save shows a
    // message, but the caller still receives OK.
    if (result == platform::DialogResult::OK && !table.SaveTools())
        platform::showMessageBox("The Tools menu could not be saved in "
                                     + platform::windowsText(platform::Profile::programProfilePath()) + ".",
                                 {}, platform::MB_ICONEXCLAMATION);
    table.FreeTools();
    return result;
}

} // namespace shell
