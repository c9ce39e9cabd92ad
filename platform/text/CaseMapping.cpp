// Case tables of Windows-1252 and the comparisons built on them.
#include "platform/text/CaseMapping.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

// Builds three 256-entry tables at compile time, indexed by byte value, and answers all case
// questions by looking them up. The string versions of toUpper and toLower apply the
// single-character ones to a copy, byte by byte, so the length never changes. The comparisons fold
// through the `lower` table alone.
struct CaseTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
    std::array<bool, 256> letter{};

    constexpr CaseTables()
    {
        // Each byte first maps to itself, so one without a pair passes through unchanged.
        for (int i = 0; i < 256; ++i)
            upper[i] = lower[i] = static_cast<unsigned char>(i);
        auto pair = [this](int small, int capital) {
            upper[small] = static_cast<unsigned char>(capital);
            lower[capital] = static_cast<unsigned char>(small);
            letter[small] = letter[capital] = true;
        };
        for (int c = 'a'; c <= 'z'; ++c)
            pair(c, c - 0x20);
        for (int c = 0xE0; c <= 0xFE; ++c) {
            // 0xF7 and 0xD7 lie 0x20 apart like the letters around them but are the division and
            // multiplication signs.
            if (c != 0xF7)
                pair(c, c - 0x20);
        }
        pair(0x9A, 0x8A); // s caron
        pair(0x9C, 0x8C); // oe
        pair(0x9E, 0x8E); // z caron
        pair(0xFF, 0x9F); // y diaeresis
        for (int c : {0x83, 0xAA, 0xB5, 0xBA, 0xDF})
            letter[c] = true;
    }
};

constexpr CaseTables Tables;

unsigned char lowerByte(char c)
{
    // A plain char may be signed; without the cast, 0xE9 could become a negative index.
    return Tables.lower[static_cast<unsigned char>(c)];
}

} // namespace

char toUpper(char c)
{
    return static_cast<char>(Tables.upper[static_cast<unsigned char>(c)]);
}
char toLower(char c)
{
    return static_cast<char>(lowerByte(c));
}

std::string toUpper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = toUpper(c);
    return out;
}

std::string toLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = toLower(c);
    return out;
}

int compareNoCase(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Folding to lower case decides where the signs between 'Z' and 'a' go: '_' (0x5F) sorts
        // before "B", which folds to 0x62.
        const int difference = lowerByte(a[i]) - lowerByte(b[i]);
        if (difference != 0)
            return difference;
    }
    if (a.size() == b.size())
        return 0;
    // When one text is the start of the other, the shorter sorts first.
    return a.size() < b.size() ? -1 : 1;
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && compareNoCase(a, b) == 0;
}

bool isLetter(char c)
{
    return Tables.letter[static_cast<unsigned char>(c)];
}

} // namespace platform
