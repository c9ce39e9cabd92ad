// The Online menu: each command opens one web page of the maker through the
// desktop's web helper (xdg-open on PATH), given its https address from the
// program's own table; nothing a document holds ever becomes an address.
// Where no helper is found, where it cannot be started or where it ends
// with a failure, the command's information dialog explains the page and
// shows its address for the user's own browser.
#pragma once

#include <filesystem>
#include <string>

namespace platform {
class Window;
}

namespace shell {

struct OnlinePage {
    int command; // the menu command
    const char* address; // https only
    int dialogId; // the information dialog
};

// The page of a menu command; null for other commands.
const OnlinePage* FindOnlinePage(int command);

// The web helper: "xdg-open" in a folder of PATH; empty when there is none.
std::filesystem::path GetWebHelper();
bool IsWebAccessAvailable();

// Opens the page, or shows its information dialog.
void OpenOnlinePage(const OnlinePage& page);
void OnlineShowHomePage();
void OnlineShowLegalPage();
void OnlineShowLegislativeUpdates();
void OnlineShowSupport();
void OnlineShowUpgrade();
void OnlineShowLegalHandbook();

// Runs the information dialog of the page modally.
void ShowOnlineInformation(const OnlinePage& page);

} // namespace shell
