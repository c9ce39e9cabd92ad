// Conversion between the system's 8-bit Windows-1252 text and Unicode.
//
// Inside the program all text is Windows-1252, one byte per character, as the
// files store it; these functions are used only at the edges (widgets, file
// names, the clipboard, text export, the session bus). Every one of the 256
// byte values survives a round trip: the five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same
// value. A Unicode character without a Windows-1252 form becomes '?'.
// Malformed UTF-8 or unpaired UTF-16 surrogates count as such characters.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The Unicode code point of one Windows-1252 byte.
char32_t cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when it has none.
int unicodeToCp1252(char32_t codePoint);

std::string cp1252ToUtf8(std::string_view text);
std::string utf8ToCp1252(std::string_view text);

std::u16string cp1252ToUtf16(std::string_view text);
std::string utf16ToCp1252(std::u16string_view text);

} // namespace platform
