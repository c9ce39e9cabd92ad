// Amounts in words: the wording rules on the cases legal templates depend
// on, and every whole number of a large sample against num2words.
#include "interview/NumberWords.h"

#include "tests/interview/library/PythonOracle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The words are compared exactly, so the blanks at the end and before the cents are part of the
// expected result.
struct SpellCase {
    double value;
    bool withCents;
    const char* words;
};

TEST(NumberWords, SpellsAmountsWithTrailingBlankAndCents)
{
    // Whole amounts end in one blank, and the cents follow it as "AND", two blanks and two digits.
    // An amount whose whole part is 0 gives no text at all, even when cents are asked for: 0.5
    // does not become 50/100. Negative amounts, NaN and infinity give empty text as well.
    const SpellCase cases[] = {
        {1234.56, false, "ONE THOUSAND TWO HUNDRED THIRTY-FOUR "},
        {1234.56, true, "ONE THOUSAND TWO HUNDRED THIRTY-FOUR AND  56/100"},
        {1.005, true, "ONE AND  00/100"}, // cents are cut, not rounded
        {1234.569, true, "ONE THOUSAND TWO HUNDRED THIRTY-FOUR AND  56/100"},
        {0.5, false, ""},
        {0.5, true, ""},
        {0.9999, false, ""},
        {-5.0, false, ""},
        {-5.0, true, ""},
        {100000, false, "ONE HUNDRED THOUSAND "},
        {1005, false, "ONE THOUSAND FIVE "},
        {40, false, "FORTY "},
        {25, false, "TWENTY-FIVE "},
        {1, false, "ONE "},
        {1, true, "ONE AND  00/100"},
        {1000000, false, "ONE MILLION "},
        {100500000, false, "ONE HUNDRED MILLION FIVE HUNDRED THOUSAND "},
        {1000000000, false, "ONE BILLION "},
        {2100000000.25, true, "TWO BILLION ONE HUNDRED MILLION AND  25/100"},
        {NAN, false, ""},
        {INFINITY, true, ""},
        {1e40, false, ""}, // beyond the named scales
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpellAmount(c.value, c.withCents), c.words) << c.value << (c.withCents ? " with cents" : "");
}

TEST(NumberWords, WordsUnder100JoinTensAndUnits)
{
    // Zero has no word here, so "0", "00" and an empty text all give nothing, and a leading zero
    // is passed over: "07" reads like "7".
    const std::pair<const char*, const char*> cases[] = {
        {"0", ""},          {"00", ""},       {"7", "SEVEN"},  {"07", "SEVEN"},       {"10", "TEN"}, {"11", "ELEVEN"},
        {"19", "NINETEEN"}, {"20", "TWENTY"}, {"40", "FORTY"}, {"99", "NINETY-NINE"}, {"", ""},
    };
    for (const auto& [digits, words] : cases)
        EXPECT_EQ(WordsUnder100(digits), words) << digits;
}

TEST(NumberWords, DollarsFlagAndShortCentsText)
{
    // The two blanks are the one that ends the number words and the one that precedes DOLLARS.
    EXPECT_EQ(NumberToWords("12", true, false), "TWELVE  DOLLARS");
    // Cents taken from a text of fewer than two characters take what is there.
    EXPECT_EQ(NumberToWords("5", false, true), "5/100");
    EXPECT_EQ(NumberToWords("", false, true), "/100");
    // Grouping commas are skipped, and a point with nothing after it just ends the whole part.
    EXPECT_EQ(NumberToWords("1,234.", false, false), "ONE THOUSAND TWO HUNDRED THIRTY-FOUR ");
}

std::string withoutTrailingBlank(std::string words)
{
    // The emptiness test must come first, because back() on an empty string is undefined. Only one
    // blank is removed, so a doubled blank at the end still counts as a mismatch.
    if (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

TEST(NumberWords, AgreesWithNum2wordsOverLargeSample)
{
    auto rows = runPythonOracle("number_words_oracle.py", "words 1998");
    ASSERT_GE(rows.size(), 40000u) << "the num2words reference did not run";
    int failures = 0;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 2u);
        const std::string& digits = row[0];
        std::string words = NumberToWords(digits, false, false);
        EXPECT_EQ(words.back(), ' ') << digits;
        // The counter rises only on a mismatch, and only the first ten are printed. With 25
        // mismatches the log stays short, while the final check still sees all 25.
        if (withoutTrailingBlank(words) != row[1] && ++failures <= 10)
            ADD_FAILURE() << digits << ": " << words << " instead of " << row[1];
        // The same whole part with cents keeps its words and adds the cents.
        std::string withCents = NumberToWords(digits + ".07", false, true);
        // The reference words carry no trailing blank, so the single blank before AND stands for
        // the one that NumberToWords leaves. Both checks share the counter and its limit of ten
        // messages.
        if (withCents != row[1] + " AND  07/100" && ++failures <= 10)
            ADD_FAILURE() << digits << ".07: " << withCents;
    }
    EXPECT_EQ(failures, 0);
}

} // namespace
