// The small rule functions: numbering in letters, Roman numerals and
// figures (Roman numerals against Debian's roman module), and the rounding
// of amounts and rates.
#include "interview/Numerals.h"
#include "interview/Rounding.h"

#include "tests/interview/library/PythonOracle.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

namespace {

TEST(Numerals, RomanNumeralsMatchRomanModuleFrom1To3999)
{
    auto rows = runPythonOracle("number_words_oracle.py", "roman");
    ASSERT_EQ(rows.size(), 3999u) << "the roman reference did not run";
    for (const auto& row : rows) {
        int n = std::stoi(row[0]);
        std::string upper, lower, expectedLower;
        AppendRoman(upper, n, true);
        AppendRoman(lower, n, false);
        for (char c : row[1])
            expectedLower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        ASSERT_EQ(upper, row[1]) << n;
        ASSERT_EQ(lower, expectedLower) << n;
    }
}

struct NumberingCase {
    int n;
    int style;
    const char* text;
};

TEST(Numerals, NumberingStylesWriteLettersNumeralsOrFigures)
{
    const NumberingCase cases[] = {
        {1, NumberingSmallLetter, "a"},
        {1, NumberingCapitalLetter, "A"},
        {26, NumberingSmallLetter, "z"},
        {27, NumberingSmallLetter, ""},
        {0, NumberingCapitalLetter, ""},
        {9, NumberingCapitalRoman, "IX"},
        {40, NumberingCapitalRoman, "XL"},
        {90, NumberingCapitalRoman, "XC"},
        {400, NumberingCapitalRoman, "CD"},
        {900, NumberingCapitalRoman, "CM"},
        {1998, NumberingCapitalRoman, "MCMXCVIII"},
        {3999, NumberingCapitalRoman, "MMMCMXCIX"},
        {4000, NumberingCapitalRoman, ""},
        {0, NumberingCapitalRoman, ""},
        {-3, NumberingSmallRoman, ""},
        {14, NumberingSmallRoman, "xiv"},
        {12, 0, "12"},
        {7, 205, "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberingText(c.n, c.style), c.text) << c.n << " in style " << c.style;
}

TEST(Numerals, AppendKeepsExistingText)
{
    std::string text = "Article ";
    AppendRoman(text, 4, true);
    AppendLetter(text, 2, false);
    EXPECT_EQ(text, "Article IVb");
}

struct RoundCase {
    double value;
    double amount;
    double rate;
};

TEST(Rounding, AddsHalfAndCutsTowardZero)
{
    const RoundCase cases[] = {
        {2.345, 2.35, 2.345},          {2.344, 2.34, 2.344},      {0.0, 0.0, 0.0},        {0.123456, 0.12, 0.12346},
        {0.0083333333, 0.01, 0.00833}, {-2.346, -2.34, -2.34599}, // a negative figure moves toward zero
        {-0.0268, -0.02, -0.02679}, // the balloon of a slightly overpaid loan
        {-0.006, 0.0, -0.00599},       {-0.004, 0.0, -0.00399},   {-0.0000149, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(RoundAmount(c.value), c.amount) << c.value;
        EXPECT_DOUBLE_EQ(RoundRate(c.value), c.rate) << c.value;
    }
}

TEST(Rounding, LargeValuesRoundToTwoDecimalsThroughTheirText)
{
    // 30,000,000.125 * 100 + 0.5 is beyond the 32-bit range, and so is a
    // rate of 30,000 at five decimals: both come back with two decimals.
    EXPECT_DOUBLE_EQ(RoundAmount(30000000.126), 30000000.13);
    EXPECT_DOUBLE_EQ(RoundAmount(-30000000.126), -30000000.13);
    EXPECT_DOUBLE_EQ(RoundAmount(1e20), 1e20);
    EXPECT_DOUBLE_EQ(RoundRate(30000.123456), 30000.12);
    EXPECT_DOUBLE_EQ(RoundRate(21474.836), 21474.836); // just within the range: five decimals
    EXPECT_DOUBLE_EQ(RoundRate(21474.8365), 21474.84); // just beyond it: two
    // Values that are no number come back as 0 rather than as garbage.
    EXPECT_EQ(RoundAmount(NAN), 0.0);
    EXPECT_EQ(RoundAmount(-INFINITY), 0.0);
}

} // namespace
