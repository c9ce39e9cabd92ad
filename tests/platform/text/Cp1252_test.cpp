// Windows-1252 <-> Unicode: every byte survives both round trips, the
// 0x80 block maps to its proper characters, and text that has no 1252 form
// or is malformed becomes '?' without losing its neighbours.
#include "platform/text/Cp1252.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Cp1252, EveryByteSurvivesTheUtf8AndUtf16RoundTrips)
{
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // Bytes that Windows-1252 leaves undefined have to survive too: 0x81 goes out as U+0081 and
    // must come back as 0x81, not as '?'.
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
    EXPECT_EQ(utf16ToCp1252(cp1252ToUtf16(all)), all);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(unicodeToCp1252(cp1252ToUnicode(static_cast<unsigned char>(b))), b) << "byte " << b;
}

TEST(Cp1252, BytesMapToTheirCharacters)
{
    struct Case {
        unsigned char byte;
        char32_t codePoint;
        const char* utf8;
    };
    const Case cases[] = {
        {0x41, U'A', "A"},          {0x80, 0x20AC, "\xE2\x82\xAC"}, // euro sign
        {0x81, 0x0081, "\xC2\x81"}, // undefined: kept as the C1 control
        {0x8A, 0x0160, "\xC5\xA0"}, {0x8D, 0x008D, "\xC2\x8D"},     {0x8F, 0x008F, "\xC2\x8F"},
        {0x90, 0x0090, "\xC2\x90"}, {0x92, 0x2019, "\xE2\x80\x99"}, {0x9D, 0x009D, "\xC2\x9D"},
        {0x9F, 0x0178, "\xC5\xB8"}, {0xA0, 0x00A0, "\xC2\xA0"},     {0xE9, 0x00E9, "\xC3\xA9"},
        {0xFF, 0x00FF, "\xC3\xBF"},
    };
    // Each row goes through the single-character function and both string functions, so the three
    // cannot drift apart in their treatment of one byte.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(cp1252ToUnicode(c.byte), c.codePoint);
        EXPECT_EQ(cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8);
        // The cast to char16_t loses nothing, because each code point in the table lies below
        // 0x10000 and fits one UTF-16 unit.
        EXPECT_EQ(cp1252ToUtf16(std::string(1, static_cast<char>(c.byte))),
                  std::u16string(1, static_cast<char16_t>(c.codePoint)));
    }
}

TEST(Cp1252, CharactersWithoutAFormBecomeQuestionMarks)
{
    struct Case {
        const char* name;
        std::string utf8;
        std::string expected;
    };
    // A well-formed character costs one '?' however long its encoding is: the three bytes E6 97 A5
    // give one. Malformed input costs one '?' per rejected byte, so C0 AF gives two and ED A0 80
    // gives three.
    const Case cases[] = {
        {"CJK character", "a\xE6\x97\xA5z", "a?z"},
        {"U+0080 (0x80 is the euro sign)", "\xC2\x80", "?"},
        {"emoji outside the basic plane", "\xF0\x9F\x98\x80!", "?!"},
        {"truncated sequence at the end", "ab\xC3", "ab?"},
        {"lone continuation byte", "\x80x", "?x"},
        {"overlong slash", "\xC0\xAF", "??"},
        {"encoded surrogate", "\xED\xA0\x80", "???"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.expected) << c.name;

    EXPECT_EQ(utf16ToCp1252(u"x\xD800y"), "x?y"); // lone high surrogate
    EXPECT_EQ(utf16ToCp1252(u"x\xDC00"), "x?"); // lone low surrogate
    EXPECT_EQ(utf16ToCp1252(u"\xD83D\xDE00!"), "?!"); // a pair is one character
    EXPECT_EQ(utf16ToCp1252(u"\x20AC\x0160\x00E9"), "\x80\x8A\xE9");
    // The single-character function reports a missing form as -1, outside the byte range 0 to 255,
    // so a caller can tell it from a real '?' (0x3F).
    EXPECT_EQ(unicodeToCp1252(0x3042), -1);
}

TEST(Cp1252, EmbeddedZeroBytesAreText)
{
    // The explicit length is needed: built from the literal alone, the string would stop at the
    // zero byte and hold just "a".
    const std::string text("a\0b", 3);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(text)), text);
    EXPECT_EQ(cp1252ToUtf16(text).size(), 3u);
}
