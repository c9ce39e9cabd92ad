// Text fields of the catalogue's records.
#include "document/CatalogText.h"

#include <algorithm>
#include <cstring>

// Fills, stores, loads and compares the records' fixed-size texts. SetCatalogText and ReadZString
// both cut to the room less one and zero the remainder, so a field with any room ends in a zero,
// which WriteZString relies on to find the length.
void SetCatalogText(char* field, std::size_t room, std::string_view text)
{
    if (room == 0)
        return;
    const std::size_t length = std::min(text.size(), room - 1);
    std::memcpy(field, text.data(), length);
    std::memset(field + length, 0, room - length);
}

void WriteZString(platform::Archive& archive, const char* text)
{
    archive.writeBytes(text, std::strlen(text));
    archive.writeByte(0);
}

void ReadZString(platform::Archive& archive, char* field, std::size_t room)
{
    std::size_t length = 0;
    for (;;) {
        const std::uint8_t byte = archive.readByte();
        if (byte == 0)
            break;
        // With a room of 5, "Letters" is kept as "Lett"; the loop still consumes "ers" and the
        // zero.
        if (length + 1 < room)
            field[length++] = static_cast<char>(byte);
    }
    if (room != 0)
        std::memset(field + length, 0, room - length);
}

std::string TrimBlanks(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    // Stopping at first makes a text of blanks alone come out empty.
    while (last > first && blank(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // Done by hand to stay independent of the locale; accented letters must match byte for byte.
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i]))
            return false;
    }
    return true;
}
