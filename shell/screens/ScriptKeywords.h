// The words of the screen-script language, in their fixed order, and the
// comment character. Statement keywords are compared without regard to
// case, action words and the picture placeholder "*" exactly.
#pragma once

#include <string_view>

namespace shell::ScriptKeyword {

inline constexpr std::string_view Screen = "SCREEN";
inline constexpr std::string_view Button = "BUTTON";
inline constexpr std::string_view Menu = "MENU";
inline constexpr std::string_view Vert = "VERT"; // reserved, no meaning
inline constexpr std::string_view LeftClick = "LBTNCLK";
inline constexpr std::string_view LeftDoubleClick = "LBTNDBLCLK";
inline constexpr std::string_view RightClick = "RBTNCLK";
inline constexpr std::string_view FlyOver = "FLYOVER";
inline constexpr std::string_view Wave = "WAVE";
inline constexpr std::string_view Avi = "AVI";
inline constexpr std::string_view PreviousScreen = "PREVSCR";
inline constexpr std::string_view PostMessage = "POSTMSG";
inline constexpr std::string_view NoTabStop = "NOTABSTOP";
inline constexpr std::string_view KeyboardAccelerator = "KBACCEL";
inline constexpr std::string_view End = "END";
inline constexpr std::string_view EndOfResource = "@END";
inline constexpr std::string_view NoPicture = "*";

inline constexpr char Comment = ';';
// The characters that separate the words of a line.
inline constexpr std::string_view Separators = " \n\r\t";

} // namespace shell::ScriptKeyword
