// The Tools menu: the defaults written on the first start, the menu's items
// rebuilt from the configuration, a chosen tool run with its folder and
// parameters (asked for when the tool says so), and the setup dialog run
// over a loaded copy of the configuration.
//
// Each item's command is 301 plus its tool's slot, so that a section with
// gaps (edited by hand) still runs the tool whose name the item shows.
#pragma once

#include <filesystem>
#include <string>

namespace platform {
class Menu;
class Window;
} // namespace platform

namespace shell {

inline constexpr int FirstToolCommand = 301;
inline constexpr int ToolsMenuSetupCommand = 32788;

// On the first start (no "TOOLS" section yet): a calculator, a text editor
// and a finance program with a loan calculator, each the first of the usual Linux programs of its
// kind found on PATH, from slot 0 on. Nothing when none is found.
void WriteDefaultTools();
void WriteDefaultTools(const std::filesystem::path& iniFile);

// The folder and the file name of a program's path: the text before and
// after its last "/" (or "\"). A program in the root folder has the folder
// "/"; a bare name an empty one.
void SplitToolPath(const std::string& path, std::string& folder, std::string& fileName);

// Rebuilds the first pop-up of the menu that holds "Tools Menu Setup...":
// one item per configured tool, in slot order, then a separator (when there
// is a tool) and "Tools &Menu Setup...".
void UpdateToolsMenu(platform::Menu& menu);

// Runs the tool of the command (301-308). A command whose key is gone does
// nothing. A tool that asks for its parameters runs only after OK in the
// arguments dialog.
void RunTool(int commandId, platform::Window* owner);

// The setup dialog over the configuration; saved when it ends with OK (1).
// Returns the dialog's result.
int RunToolsMenuSetup(platform::Window* owner);

} // namespace shell
