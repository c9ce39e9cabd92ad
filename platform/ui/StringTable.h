// The program's string table: texts by resource number, registered once by
// the resources at start-up and loaded by number wherever a window needs
// one (captions, tips, prompts, the document string).
#pragma once

#include <optional>
#include <string>

namespace platform {

void registerString(int id, const std::string& text);
// nullopt when the program has no string of that number.
std::optional<std::string> findString(int id);
// The string, or the empty string when there is none.
std::string loadString(int id);

// Numbers of the strings the layer itself shows.
namespace StringId {
inline constexpr int ApplicationTitle = 0xE000; // 57344
inline constexpr int IdleMessage = 0xE001; // 57345, the status bar's idle prompt
inline constexpr int Untitled = 0xF003;
inline constexpr int IndicatorCaps = 0xE701; // 59137
inline constexpr int IndicatorNum = 0xE702; // 59138
inline constexpr int IndicatorScroll = 0xE703; // 59139
} // namespace StringId

} // namespace platform
