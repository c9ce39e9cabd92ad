// Windows-1252 <-> UTF-8 / UTF-16 conversion tables and codecs.
#include "platform/text/Cp1252.h"

#include <array>

namespace platform {

namespace {

// Code points of the bytes 0x80-0x9F; the undefined five keep their value.
constexpr std::array<char16_t, 32> HighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char Replacement = '?';
// Lies beyond 0x10FFFF, so it cannot be mistaken for a decoded character.
constexpr char32_t Invalid = 0xFFFFFFFF;

// The lead byte tells the length and takes the top bits; each following byte carries six more.
// 0x20AC takes the three-byte form and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at text[i] and advances i; Invalid for a
// malformed sequence (then i has moved past its first byte only, so one bad
// byte costs one replacement character and resynchronises at the next).
char32_t decodeUtf8(std::string_view text, std::size_t& i)
{
    // Advances at once, so every return below has consumed at least one byte and the caller's loop
    // must end.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int count = 0;
    char32_t c = 0;
    // The smallest value that needs this length; anything below it is an overlong form, such as C0
    // 80 for 0.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        count = 1, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 2, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 3, c = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte with no lead before it, or a lead of 0xF8 and above.
        return Invalid;
    }
    // A sequence cut off by the end of the text. The bytes left over are then decoded singly, so
    // E2 82 at the end gives two replacement characters.
    if (text.size() - i < static_cast<std::size_t>(count))
        return Invalid;
    for (int k = 0; k < count; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return Invalid;
        // C3 A9 starts with c = 3 and gives (3 << 6) | 0x29 = 0xE9.
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return Invalid;
    // The following bytes are skipped only now that the whole sequence has proved valid.
    i += count;
    return c;
}

char encode(char32_t c)
{
    const int byte = unicodeToCp1252(c);
    return byte < 0 ? Replacement : static_cast<char>(byte);
}

} // namespace

char32_t cp1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return HighControlBlock[byte - 0x80];
    return byte;
}

int unicodeToCp1252(char32_t codePoint)
{
    // Outside 0x80-0x9F the byte and the code point are the same number.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    // Searches the table backwards, from value to index: 0x20AC is entry 0 and gives 0x80. Code
    // point 0x80 itself is not in the table and gives -1.
    for (std::size_t i = 0; i < HighControlBlock.size(); ++i) {
        if (HighControlBlock[i] == codePoint)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

std::string cp1252ToUtf8(std::string_view text)
{
    std::string out;
    // Only a guess at the size: ASCII stays one byte, while other characters take two or three,
    // and the string grows if needed.
    out.reserve(text.size() + text.size() / 4);
    for (char c : text)
        appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char32_t c = decodeUtf8(text, i);
        out += c == Invalid ? Replacement : encode(c);
    }
    return out;
}

std::u16string cp1252ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    // No table entry exceeds 0xFFFF, so each byte becomes exactly one UTF-16 unit.
    for (char c : text)
        out += static_cast<char16_t>(cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string utf16ToCp1252(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // The bound on i + 1 comes before the look at the next unit, so a high surrogate at the
        // very end falls through to the unpaired case.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            ++i; // a pair: a character outside the basic plane, which 1252 lacks
            // One replacement for the two units, since together they are a single character.
            out += Replacement;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            out += Replacement;
        } else {
            out += encode(unit);
        }
    }
    return out;
}

} // namespace platform
