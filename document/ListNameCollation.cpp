// The fixed collation of the address store's list names.
#include "document/ListNameCollation.h"

#include "platform/text/CaseMapping.h"

#include <array>
#include <cstdint>

namespace {

// The base letter of a Windows-1252 letter, in lower case; 0 for a byte
// that is no letter.
constexpr std::array<char, 256> baseLetters()
{
    std::array<char, 256> table{};
    for (int c = 'a'; c <= 'z'; ++c) {
        table[c] = static_cast<char>(c);
        table[c - 'a' + 'A'] = static_cast<char>(c);
    }
    const char* const upper = "AAAAAAACEEEEIIIIDNOOOOO\0OUUUUYTS"; // 0xC0-0xDF
    const char* const lower = "aaaaaaaceeeeiiiidnooooo\0ouuuuyty"; // 0xE0-0xFF
    for (int i = 0; i < 32; ++i) {
        if (upper[i])
            table[0xC0 + i] = static_cast<char>(upper[i] | 0x20);
        if (lower[i])
            table[0xE0 + i] = lower[i];
    }
    table[0x8A] = 's'; // Š
    table[0x9A] = 's'; // š
    table[0x8C] = 'o'; // Œ
    table[0x9C] = 'o'; // œ
    table[0x8E] = 'z'; // Ž
    table[0x9E] = 'z'; // ž
    table[0x9F] = 'y'; // Ÿ
    table[0xAA] = 'a'; // ª
    table[0xBA] = 'o'; // º
    return table;
}

constexpr std::array<char, 256> kBaseLetters = baseLetters();

// First level: class (0 other, 1 digit, 2 letter) and value within it.
int primaryWeight(unsigned char c)
{
    if (kBaseLetters[c])
        return 0x200 + static_cast<unsigned char>(kBaseLetters[c]);
    if (c >= '0' && c <= '9')
        return 0x100 + c;
    return c;
}

bool isAccented(unsigned char c)
{
    return kBaseLetters[c] && !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
}

bool isUpper(unsigned char c)
{
    return platform::toLower(static_cast<char>(c)) != static_cast<char>(c);
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

int compareListNames(std::string_view a, std::string_view b)
{
    const size_t common = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < common; ++i) {
        const int difference =
            primaryWeight(static_cast<unsigned char>(a[i])) - primaryWeight(static_cast<unsigned char>(b[i]));
        if (difference != 0)
            return sign(difference);
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        const char lowerX = platform::toLower(static_cast<char>(x));
        const char lowerY = platform::toLower(static_cast<char>(y));
        if (lowerX != lowerY) {
            if (isAccented(x) != isAccented(y))
                return isAccented(x) ? 1 : -1;
            return sign(int(static_cast<unsigned char>(lowerX)) - int(static_cast<unsigned char>(lowerY)));
        }
    }
    for (size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (isUpper(x) != isUpper(y))
            return isUpper(x) ? 1 : -1;
    }
    for (size_t i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
    }
    return 0;
}
