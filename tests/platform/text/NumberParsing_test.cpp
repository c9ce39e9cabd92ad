// strtod/strtol-like parsing: how much of the text is read, the value, and
// overflow, identical in a decimal-comma locale.
#include "platform/text/NumberParsing.h"

#include "GermanLocale.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace platform;

namespace {

struct DoubleCase {
    const char* text;
    double value;
    // Counts all characters read, leading white space included: "  12.5xyz" gives 2 + 4 = 6. It is
    // 0 when no number was found, which tells "abc" apart from a real zero.
    std::size_t length;
    bool overflow;
};

const DoubleCase DoubleCases[] = {
    {"  12.5xyz", 12.5, 6, false},  {"-1e3", -1000.0, 4, false}, {"+3", 3.0, 2, false},
    {"1e", 1.0, 1, false}, // an exponent needs digits
    {"1e+", 1.0, 1, false},         {"2.E2", 200.0, 4, false},   {".5", 0.5, 2, false},
    {"5.", 5.0, 2, false},          {"3,5", 3.0, 1, false}, // the comma is never a decimal point
    {".", 0.0, 0, false},           {"-", 0.0, 0, false},        {"", 0.0, 0, false},
    {"abc", 0.0, 0, false},         {"0x1A", 0.0, 1, false}, // no hexadecimal floats: "0" is read
    {"inf", 0.0, 0, false},         {"nan", 0.0, 0, false},      {"1e999", HUGE_VAL, 5, true},
    {"-1e999", -HUGE_VAL, 6, true}, {"\t\n 7", 7.0, 4, false},
};

// Both double tests run this one table, so the expected results in the German locale are by
// construction those of the default one.
void checkDoubleCases()
{
    for (const DoubleCase& c : DoubleCases) {
        SCOPED_TRACE(c.text);
        const ParsedDouble parsed = parseDouble(c.text);
        // An exact comparison works here because the finite values are all exactly representable,
        // and HUGE_VAL equals itself.
        EXPECT_EQ(parsed.value, c.value);
        EXPECT_EQ(parsed.length, c.length);
        EXPECT_EQ(parsed.overflow, c.overflow);
    }
}

} // namespace

TEST(NumberParsing, DoublesAsStrtodInTheCLocale)
{
    checkDoubleCases();
}

TEST(NumberParsing, DoublesIgnoreADecimalCommaLocale)
{
    // The locale stays current until this object is destroyed at the end of the test, so it must
    // be a named local that outlives the checks. The skip below returns through the same
    // destructor.
    GermanLocale german;
    if (!german.available())
        GTEST_SKIP() << "no German locale can be made here";
    checkDoubleCases();
    // A parser that followed the locale would stop at the '.' and return 0.
    EXPECT_EQ(toDouble("0.25"), 0.25);
}

TEST(NumberParsing, LongsAsStrtol)
{
    struct Case {
        const char* text;
        int base;
        long value;
        std::size_t length;
        bool overflow;
    };
    // Base 0 takes the base from the prefix: "0x1F" is 1 * 16 + 15 = 31 and "017" is 1 * 8 + 7 =
    // 15, while base 10 reads "017" as 17. After an overflow the remaining digits are still
    // consumed, so the last row's length is the sign plus 20 digits, 21. The LONG_MAX and LONG_MIN
    // rows expect a 64-bit long.
    const Case cases[] = {
        {"  -42abc", 10, -42, 5, false},
        {"+7", 10, 7, 2, false},
        {"0x1F", 0, 31, 4, false},
        {"0x1F", 16, 31, 4, false},
        {"1F", 16, 31, 2, false},
        {"0x", 0, 0, 1, false}, // the "0" alone is the number
        {"0xg", 16, 0, 1, false},
        {"017", 0, 15, 3, false},
        {"017", 10, 17, 3, false},
        {"z", 36, 35, 1, false},
        {"", 10, 0, 0, false},
        {"-", 10, 0, 0, false},
        {"x", 10, 0, 0, false},
        {"12", 1, 0, 0, false}, // no such base
        {"9223372036854775807", 10, LONG_MAX, 19, false},
        {"-9223372036854775808", 10, LONG_MIN, 20, false},
        {"99999999999999999999x", 10, LONG_MAX, 20, true},
        {"-99999999999999999999", 10, LONG_MIN, 21, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedLong parsed = parseLong(c.text, c.base);
        EXPECT_EQ(parsed.value, c.value);
        EXPECT_EQ(parsed.length, c.length);
        EXPECT_EQ(parsed.overflow, c.overflow);
    }
}

TEST(NumberParsing, AtoiAndAtof)
{
    EXPECT_EQ(toInt("12abc"), 12);
    EXPECT_EQ(toInt("abc"), 0);
    // 99999999999 fits a 64-bit long, so parsing it as a long reports no overflow; the result has
    // to be limited to the int range as well, not cut to its low 32 bits.
    EXPECT_EQ(toInt("99999999999"), INT_MAX);
    EXPECT_EQ(toInt("-99999999999"), INT_MIN);
    EXPECT_EQ(toDouble(" 1.5e1 "), 15.0);
    EXPECT_EQ(toDouble("x"), 0.0);
}
