// Payment amounts and payment dates as the automation methods answer them.

#include "amorta/LoanArithmetic.h"

#include <gtest/gtest.h>

namespace {

using platform::Currency;
using platform::Date;

// Checks the payment amount and payment date functions against tables of known answers. Amounts go
// in and come out as Currency, which counts ten-thousandths, so this helper scales whole units by
// 10000 and the expected figures are in the same small units: 8884879 is 888.4879. A payment
// amount comes with an outcome that separates success, a failed conversion and an unknown
// frequency word, while a payment date is an optional value.
Currency whole(long long units)
{
    return Currency::fromUnits(units * 10000);
}

TEST(PaymentAmount, KnownAmounts)
{
    // With a zero rate the price less down payment and balloon is split evenly: (6000 - 1000 -
    // 1000) / 4 = 1000, or 10000000 units. For one period the answer is the price plus its
    // interest: 10000 x 1.01 = 10100 monthly, 10000 x 1.12 = 11200 annually.
    const struct {
        const char* what;
        long long price, down, finalAmount;
        int count;
        float rate;
        const char* word;
        bool onePeriod;
        long long units;
    } cases[] = {
        {"worked example, lower case word", 10000, 0, 0, 12, 12.0f, "monthly", false, 8884879},
        {"zero rate divides evenly", 6000, 0, 0, 12, 0.0f, "MONTHLY", false, 5000000},
        {"zero rate with a balloon", 6000, 1000, 1000, 4, 0.0f, "annual", false, 10000000},
        {"one period adds one period's interest", 10000, 0, 0, 12, 12.0f, "Monthly", true, 101000000},
        {"one period ignores count and balloon", 10000, 0, 5000, 0, 12.0f, "annually", true, 112000000},
    };
    for (const auto& c : cases) {
        const auto result =
            LoanArithmetic::paymentAmount(whole(c.price), whole(c.down), whole(c.finalAmount),
                                          static_cast<std::int16_t>(c.count), c.rate, c.word, c.onePeriod);
        EXPECT_EQ(result.outcome, LoanArithmetic::PaymentOutcome::Ok) << c.what;
        EXPECT_EQ(result.amount.units(), c.units) << c.what;
    }
}

TEST(PaymentAmount, FailuresAnswerMinusOne)
{
    // No payments at a rate: q^0 - 1 is 0 and the quotient has no currency form.
    auto none = LoanArithmetic::paymentAmount(whole(10000), whole(0), whole(0), 0, 12.0f, "MONTHLY", false);
    EXPECT_EQ(none.outcome, LoanArithmetic::PaymentOutcome::ConversionFailed);
    // -10000 units is the amount -1.0000.
    EXPECT_EQ(none.amount.units(), -10000);
    // A difference beyond the currency range.
    auto wide = LoanArithmetic::paymentAmount(Currency::fromUnits(INT64_MAX), Currency::fromUnits(-10), whole(0), 12,
                                              12.0f, "MONTHLY", false);
    EXPECT_EQ(wide.outcome, LoanArithmetic::PaymentOutcome::ConversionFailed);
    EXPECT_EQ(wide.amount.units(), -10000);
}

TEST(PaymentAmount, WordsWithoutAPaymentPeriodGiveNoFigure)
{
    // Case does not matter to the lookup, but the word must match whole: "MONTHLY " with a
    // trailing blank is unknown.
    for (const char* word : {"DAILY", "daily", "fortnightly", "", "MONTHLY "}) {
        auto result = LoanArithmetic::paymentAmount(whole(10000), whole(0), whole(0), 12, 8.5f, word, false);
        EXPECT_EQ(result.outcome, LoanArithmetic::PaymentOutcome::UnknownFrequency) << '"' << word << '"';
    }
}

TEST(PaymentDate, StepsFromTheStartDay)
{
    // A negative count steps back. The 1965 rows expect the year to be raised to 1970 first: one
    // annual step then gives 1971, and "none", which names no period, stays at 1970.
    const struct {
        int year, month, day;
        const char* word;
        int count;
        int toYear, toMonth, toDay;
    } cases[] = {
        {2001, 1, 31, "MONTHLY", 1, 2001, 3, 3}, {2004, 1, 31, "monthly", 1, 2004, 3, 2},
        {2001, 5, 2, "MONTHLY", 0, 2001, 5, 2},  {2001, 5, 2, "MONTHLY", -2, 2001, 3, 2},
        {1965, 7, 4, "ANNUALLY", 1, 1971, 7, 4}, {1965, 7, 4, "none", 1, 1970, 7, 4},
        {2010, 12, 31, "weekly", 1, 2011, 1, 7},
    };
    for (const auto& c : cases) {
        // The start carries a time of 15:30, yet the answer must equal a date built without one,
        // so the time of day is dropped.
        const auto start = Date::fromParts(c.year, c.month, c.day, 15, 30);
        ASSERT_TRUE(start);
        const auto date = LoanArithmetic::paymentDate(*start, c.word, static_cast<std::int16_t>(c.count));
        ASSERT_TRUE(date) << c.word;
        EXPECT_EQ(*date, *Date::fromParts(c.toYear, c.toMonth, c.toDay)) << c.word << " " << c.count;
    }
}

} // namespace
