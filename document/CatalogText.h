// The fixed-room text fields of the catalogue's records and their cache
// form. A field holds at most its room less one bytes and a terminating
// zero; in the cache a text is its bytes followed by one zero byte, with no
// length before it ("zstring"). Not the archive's own length-prefixed
// strings: those are read by the archive itself.
#pragma once

#include "platform/archive/Archive.h"

#include <cstddef>
#include <string>
#include <string_view>

// Copies the text into the field, cut to the field's room less one.
void SetCatalogText(char* field, std::size_t room, std::string_view text);

// Writes the field's text and one zero byte.
void WriteZString(platform::Archive& archive, const char* text);
// Reads a zstring into the field: bytes past the field's room less one are
// skipped up to the zero byte, so the next value is read from its start.
void ReadZString(platform::Archive& archive, char* field, std::size_t room);

// Blanks and tabs removed from both ends.
std::string TrimBlanks(std::string_view text);
// Equal when they differ at most in the case of the letters A to Z.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
