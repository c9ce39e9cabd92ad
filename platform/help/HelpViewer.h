// The help viewer: shows the program's own HTML help pages at a topic (a
// context number or a keyword) or at the index, in one window of its own.
//
// A help file "NAME.HLP" is either a folder of that name holding
// "index.html" (the index and contents) and one page per topic, named by
// the context number in decimal ("65557.html") or by the keyword
// ("signing.html", found ignoring case); or a single HTML file of that name
// whose topics are anchors ("#65557", "#signing"). A topic without a page
// shows the index. Tests install a handler that records the requests.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

class Window;

namespace HelpCommand {
inline constexpr unsigned Context = 0x0001;
inline constexpr unsigned Quit = 0x0002;
inline constexpr unsigned Index = 0x0003; // also the contents
inline constexpr unsigned HelpOnHelp = 0x0004;
inline constexpr unsigned Key = 0x0101;
inline constexpr unsigned PartialKey = 0x0105;
} // namespace HelpCommand

struct HelpRequest {
    std::filesystem::path helpFile;
    unsigned command = HelpCommand::Index;
    unsigned long context = 0; // HelpCommand::Context
    std::string keyword; // Key and PartialKey, Windows-1252
};

// The page (and anchor) a request shows; nullopt when the help file does
// not exist.
struct HelpPage {
    std::filesystem::path file;
    std::string anchor;
};
std::optional<HelpPage> resolveHelpPage(const HelpRequest& request);

// Shows the page, in front of every window of the program; Quit closes the
// viewer. False when the help file does not exist: the user is told so, with
// its path.
bool showHelp(Window* owner, const HelpRequest& request);

using HelpHandler = std::function<bool(const HelpRequest&)>;
HelpHandler setHelpHandler(HelpHandler handler);

} // namespace platform
