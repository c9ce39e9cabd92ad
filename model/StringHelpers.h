// Small in-place edits of text shared by the rest of the program: trimming,
// stripping and removing characters, removing every occurrence of a part,
// padding and replacing, and a few tests. "Blank" means the space
// character. Text is Windows-1252, one byte per character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Removes the leading blanks; returns how many there were.
int TrimLeft(std::string& text);
// Removes the leading, then the trailing blanks.
void TrimBoth(std::string& text);
// Removes the trailing copies of the character.
void StripTrailing(std::string& text, char character);
// Removes the leading copies of the character.
void StripLeading(std::string& text, char character);
// Removes leading blanks, tabs, carriage returns and line feeds.
void StripLeadingWhite(std::string& text);
// Removes every copy of the character.
void RemoveChar(std::string& text, char character);
// The text with every occurrence of the part removed, including one that a
// removal joins together ("bbcc" without "bc" is empty). An empty part
// leaves the text as it is.
std::string RemoveSubstring(std::string_view text, std::string_view part);
// TRUE when the value lies from the range's low word up to its high word,
// both included, unsigned.
bool IsInRange(std::uint16_t value, std::uint32_t range);

// Appends copies of the character until the text has the given length.
void PadRight(std::string& text, std::size_t length, char character);
// Pads to the position with the pad character, then inserts the character
// there.
void InsertCharAt(std::string& text, char character, std::size_t position, char pad);
// Right-aligns a shorter text to the width, filling the front with the pad.
void PadLeft(std::string& text, std::size_t width, char pad);
// TRUE for a non-empty text of ASCII digits only.
bool IsAllDigits(std::string_view text);
// Replaces every occurrence of the search text, going on behind each
// replacement; TRUE when anything was replaced.
bool ReplaceAll(std::string& text, std::string_view search, std::string_view replacement);
// "$" and the value's decimal text with a comma between groups of three
// digits ("$-1,234,567").
std::string FormatDollars(std::int32_t value);
