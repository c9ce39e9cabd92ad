// Currency: rounding into 1/10,000 ties to even, exact text in and out, and
// arithmetic that reports overflow instead of wrapping.
#include "platform/variant/Currency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

// Checks Currency as a 64-bit count of ten-thousandths, so 1.0 is 10000 units. Tables of inputs
// run through fromDouble, fromString and toString, with an empty optional as the expected result
// for input that cannot be represented. The arithmetic test then works at the very ends of the
// range, where one unit more has no value.
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();

TEST(Currency, FromDoubleRoundsTiesToEven)
{
    struct Case {
        double value;
        std::optional<std::int64_t> units;
    };
    // The range ends near 9.22e18 units: 9.0e14 becomes 9.0e18 and fits, while 1.0e15 would need
    // 1.0e19 and gives no value.
    const Case cases[] = {
        {1.0, 10000},
        {0.03125, 312}, // 312.5 units: the even neighbour
        {0.09375, 938}, // 937.5 units
        {-0.03125, -312},
        {-0.09375, -938},
        {888.48788670, 8884879},
        {9.0e14, 9000000000000000000LL},
        {1.0e15, std::nullopt},
        {-1.0e15, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const auto currency = Currency::fromDouble(c.value);
        // Ends the test on a mismatch, so the comparison below never reads an expected value that
        // is not there.
        ASSERT_EQ(currency.has_value(), c.units.has_value());
        if (currency) {
            EXPECT_EQ(currency->units(), *c.units);
        }
    }
}

TEST(Currency, LoanPaymentRoundsToFourDecimals)
{
    const double q = 1.01;
    // The level payment on 10000 over 12 periods at 1% each. It comes to about 8884878.867 units,
    // which rounds up to 8884879.
    const double payment = 10000 * std::pow(q, 12) * (q - 1) / (std::pow(q, 12) - 1);
    const auto currency = Currency::fromDouble(payment);
    ASSERT_TRUE(currency);
    EXPECT_EQ(currency->units(), 8884879);
    EXPECT_EQ(currency->toString(), "888.4879");
}

TEST(Currency, TextInAndOut)
{
    struct Case {
        const char* text;
        std::optional<std::int64_t> units;
    };
    // Covers blanks, a dollar sign, grouping commas, parentheses or a trailing minus for
    // negatives, and exponents. Ties go to the even unit on both sides of zero: "-0.00015" is -1.5
    // units and becomes -2, while "0.000051" is 0.51 units and becomes 1.
    const Case cases[] = {
        {"1234.56", 12345600},
        {"  -7 ", -70000},
        {"$1,234.5", 12345000},
        {"(12.5)", -125000},
        {"12.5-", -125000},
        {"1e3", 10000000},
        {"12.34565", 123456}, // half to even on the decimal value, not a double
        {"12.34575", 123458},
        {"0.00005", 0},
        {"0.000051", 1},
        {"-0.00015", -2},
        {"922337203685477.5807", Max},
        {"-922337203685477.5808", Min},
        {"922337203685477.5808", std::nullopt},
        {"1e20", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1.2.3", std::nullopt},
        {"--1", std::nullopt},
        {",5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto currency = Currency::fromString(c.text);
        ASSERT_EQ(currency.has_value(), c.units.has_value());
        if (currency) {
            EXPECT_EQ(currency->units(), *c.units);
        }
    }

    // Trailing zeros and a bare decimal point are left out of the text, so 10000 units print as
    // "1".
    const std::pair<std::int64_t, const char*> texts[] = {
        {12345000, "1234.5"},
        {-1, "-0.0001"},
        {0, "0"},
        {10000, "1"},
        {-125000, "-12.5"},
        {Max, "922337203685477.5807"},
        {Min, "-922337203685477.5808"},
    };
    for (auto [units, text] : texts) {
        EXPECT_EQ(Currency::fromUnits(units).toString(), text);
        // Reading the text back must give the same units, including at both ends of the range.
        EXPECT_EQ(Currency::fromString(text)->units(), units) << text;
    }
}

TEST(Currency, ArithmeticReportsOverflow)
{
    const Currency max = Currency::fromUnits(Max);
    const Currency min = Currency::fromUnits(Min);
    const Currency one = Currency::fromUnits(1);
    EXPECT_FALSE(max.plus(one));
    EXPECT_FALSE(min.minus(one));
    EXPECT_FALSE(max.times(std::int64_t{2}));
    // The negative range reaches one unit further than the positive one, so the smallest value has
    // no positive counterpart.
    EXPECT_FALSE(min.negated());
    EXPECT_FALSE(max.times(2.0));
    // The largest whole part that fits is Max / 10000; one more overflows even with a fraction of
    // 0.
    EXPECT_FALSE(Currency::fromParts(Max / 10000 + 1, 0));

    const Currency price = *Currency::fromParts(10000, 0);
    // The second part counts ten-thousandths, so this is 1500.25.
    const Currency down = *Currency::fromParts(1500, 2500);
    EXPECT_EQ(price.minus(down)->toString(), "8499.75");
    // 10000 plus 1500.25 is 11500.25, or 115002500 units.
    EXPECT_EQ(price.plus(down)->units(), 115002500);
    EXPECT_EQ(down.times(std::int64_t{3})->toString(), "4500.75");
    EXPECT_EQ(Currency::fromUnits(3).times(0.5)->units(), 2); // 1.5 units: ties to even
    EXPECT_EQ(Currency::fromUnits(5).times(0.5)->units(), 2); // 2.5 units
    EXPECT_LT(down, price);
}
