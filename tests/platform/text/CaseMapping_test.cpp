// Case mapping of Windows-1252 letters, accented ones and those of the 0x80
// block included, and comparisons that ignore case.
#include "platform/text/CaseMapping.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(CaseMapping, LettersPairWithTheirCapitals)
{
    const std::pair<unsigned char, unsigned char> pairs[] = {
        {'a', 'A'},   {'z', 'Z'},   {0xE0, 0xC0}, {0xE9, 0xC9}, {0xF6, 0xD6}, {0xF8, 0xD8},
        {0xFE, 0xDE}, {0xFF, 0x9F}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E},
    };
    for (auto [small, capital] : pairs) {
        SCOPED_TRACE(static_cast<int>(small));
        EXPECT_EQ(static_cast<unsigned char>(toUpper(static_cast<char>(small))), capital);
        EXPECT_EQ(static_cast<unsigned char>(toLower(static_cast<char>(capital))), small);
        EXPECT_TRUE(isLetter(static_cast<char>(small)));
        EXPECT_TRUE(isLetter(static_cast<char>(capital)));
    }
}

TEST(CaseMapping, NonLettersAndCaselessLettersStayAsTheyAre)
{
    // divide and multiply signs sit among the accented letters; sharp s, micro
    // sign and f hook have no single-byte capital.
    for (int c : {0xF7, 0xD7, 0xDF, 0xB5, 0x83, 0xAA, int('1'), int('@'), int('['), 0x80, 0x00}) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_EQ(static_cast<unsigned char>(toUpper(static_cast<char>(c))), c);
        EXPECT_EQ(static_cast<unsigned char>(toLower(static_cast<char>(c))), c);
    }
    EXPECT_FALSE(isLetter(static_cast<char>(0xF7)));
    EXPECT_FALSE(isLetter('1'));
    EXPECT_TRUE(isLetter(static_cast<char>(0xDF)));
}

TEST(CaseMapping, StringsAndComparisons)
{
    EXPECT_EQ(toUpper("caf\xE9 monthly"), "CAF\xC9 MONTHLY");
    EXPECT_EQ(toLower("\xC9T\xC9 \x8A"), "\xE9t\xE9 \x9A");

    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"Will.CSI", "WILL.csi", 0},
        {"\xE9t\xE9", "\xC9T\xC9", 0},
        {"\xFF", "\x9F", 0},
        {"a", "b", -1},
        {"ab", "a", 1},
        {"", "", 0},
        {"", "a", -1},
        {"Z", "a", 1}, // 'z' after 'a', not 'Z' (0x5A) before 'a' (0x61)
        {"_", "a", -1}, // '_' (0x5F) before 'a': comparison is on lower case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int result = compareNoCase(c.a, c.b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
        EXPECT_EQ(equalsNoCase(c.a, c.b), c.sign == 0);
    }
}
