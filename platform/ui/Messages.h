// Window messages: the numbers and argument types that windows post and send
// one another. Private messages of the program keep their numbers; the layer
// adds the few standard ones that the program's code names.
//
// wParam and lParam are plain numbers. A message never carries a pointer:
// where an object must travel with it, the sender passes an id that the
// receiver looks up and checks.
#pragma once

#include <cstdint>

namespace platform {

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

namespace Message {
inline constexpr unsigned Close = 0x0010;
inline constexpr unsigned Paint = 0x000F;
inline constexpr unsigned Command = 0x0111;
inline constexpr unsigned Timer = 0x0113;
inline constexpr unsigned SetMessageString = 0x0362; // wParam: string id of the status prompt
inline constexpr unsigned HelpRequest = 0x0365; // lParam: help context (0 = the window's own)
inline constexpr unsigned HelpHitTest = 0x0366;
inline constexpr unsigned User = 0x0400;
inline constexpr unsigned PrivateFirst = 0x0700;
} // namespace Message

// Result numbers of dialogs and message boxes.
namespace DialogResult {
inline constexpr int OK = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace DialogResult

// Show commands of frames.
namespace ShowCommand {
inline constexpr int Hide = 0;
inline constexpr int Normal = 1;
inline constexpr int Minimized = 2;
inline constexpr int Maximized = 3;
} // namespace ShowCommand

} // namespace platform
