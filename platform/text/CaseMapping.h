// Upper- and lower-casing and case-insensitive comparison of Windows-1252
// text, as the Windows string functions do them for the Western European
// code page: ASCII letters, the accented Latin-1 letters (0xE0-0xFE except
// 0xF7 <-> 0xC0-0xDE except 0xD7) and the three letters of the 0x80 block
// (0x9A <-> 0x8A, 0x9C <-> 0x8C, 0x9E <-> 0x8E, 0xFF <-> 0x9F). 0xDF and 0xB5
// have no single-byte capital and stay as they are.
//
// Comparison folds both sides to lower case and compares byte values, so the
// order is stable and independent of the user's locale.
#pragma once

#include <string>
#include <string_view>

namespace platform {

char toUpper(char c);
char toLower(char c);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

// Negative, 0 or positive as a sorts before, equal to or after b ignoring case.
int compareNoCase(std::string_view a, std::string_view b);
bool equalsNoCase(std::string_view a, std::string_view b);

// A letter of Windows-1252 (one that has a case or is 0xDF, 0xAA, 0xBA, 0xB5).
bool isLetter(char c);

} // namespace platform
