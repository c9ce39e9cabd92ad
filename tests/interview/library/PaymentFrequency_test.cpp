// The payment-frequency words, their steps, and the frequency-step built-in
// that moves a date on by payment periods.
#include "interview/PaymentFrequency.h"

#include <gtest/gtest.h>

namespace {

// periods is the function's return value, the number of payments in a year; the other numbers are
// what it writes through its pointers.
struct FrequencyCase {
    const char* word;
    int code, days, months, years, periods;
};

TEST(PaymentFrequency, WordsGiveCodeStepsAndPeriods)
{
    // A known word sets exactly one of days, months and years. The match is exact, so other letter
    // case or a trailing blank gives code 99, no steps and 0 periods.
    const FrequencyCase cases[] = {
        {"WEEKLY", 1, 7, 0, 0, 52},   {"BIWEEKLY", 2, 14, 0, 0, 26}, {"MONTHLY", 3, 0, 1, 0, 12},
        {"BIMONTHLY", 4, 0, 2, 0, 6}, {"QUARTERLY", 5, 0, 3, 0, 4},  {"SEMI-ANNUALLY", 6, 0, 6, 0, 2},
        {"ANNUALLY", 7, 0, 0, 1, 1},  {"Monthly", 99, 0, 0, 0, 0},   {"MONTHLY ", 99, 0, 0, 0, 0},
        {"", 99, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // The steps start at -1, so an expected 0 proves that the function wrote it. The code
        // starts at 99, the value expected for unknown words.
        int code = 99, days = -1, months = -1, years = -1;
        EXPECT_EQ(ParsePaymentFrequency(c.word, &code, &days, &months, &years), c.periods) << c.word;
        EXPECT_EQ(code, c.code) << c.word;
        EXPECT_EQ(days, c.days) << c.word;
        EXPECT_EQ(months, c.months) << c.word;
        EXPECT_EQ(years, c.years) << c.word;
    }
    // Null is accepted for all four outputs, for callers that need only the periods per year.
    EXPECT_EQ(ParsePaymentFrequency("WEEKLY", nullptr, nullptr, nullptr, nullptr), 52);
}

TEST(PaymentFrequency, StepsMultiplyInModeTwoWhileTheyFit)
{
    // The multiplier is cut to a whole number: 3.9 counts as 3, and 3 * 14 = 42 days.
    auto steps = FrequencyStepsFor(2, "BIWEEKLY", 3.9);
    EXPECT_EQ(steps.days, 42);
    // A product that does not fit leaves the single step of 14 days, whereas a multiplier that is
    // itself too large, as below, gives 0.
    steps = FrequencyStepsFor(2, "BIWEEKLY", 3000); // 42,000 days would not fit
    EXPECT_EQ(steps.days, 14);
    steps = FrequencyStepsFor(2, "QUARTERLY", 40000);
    EXPECT_EQ(steps.months, 0) << "a multiplier of 32768 or more counts as 0";
    steps = FrequencyStepsFor(1, "QUARTERLY", 5);
    EXPECT_EQ(steps.months, 3) << "mode 1 does not multiply";
    steps = FrequencyStepsFor(2, "ANNUALLY", 1e300);
    EXPECT_EQ(steps.years, 0);
}

RuleOperand textOperand(const char* text)
{
    RuleOperand operand;
    operand.text = text;
    return operand;
}

TEST(PaymentFrequency, StepTextMovesADateByPaymentPeriods)
{
    // The three months are added in one move and the day is then cut to the end of April. Going
    // month by month through February 29 would end on 04/29.
    EXPECT_EQ(FrequencyStepText(1, 3, "MONTHLY", textOperand("1/31/1996")), "04/30/1996");
    EXPECT_EQ(FrequencyStepText(1, 1, "MONTHLY", textOperand("1/31/1996")), "02/29/1996");
    EXPECT_EQ(FrequencyStepText(1, 2, "BIWEEKLY", textOperand("12/20/1999")), "01/17/2000");
    EXPECT_EQ(FrequencyStepText(1, 4, "ANNUALLY", textOperand("2/29/1996")), "02/29/2000");
    // 2.9 periods count as 2, so the date moves 12 months.
    EXPECT_EQ(FrequencyStepText(1, 2.9, "SEMI-ANNUALLY", textOperand("3/15/1996")), "03/15/1997");
    EXPECT_EQ(FrequencyStepText(1, 3, "Monthly", textOperand("1/31/1996")), "01/31/1996") << "no frequency, no step";
    // Text that is no date comes back unchanged, but a count of zero or less gives empty text even
    // for a valid date.
    EXPECT_EQ(FrequencyStepText(1, 3, "MONTHLY", textOperand("next spring")), "next spring");
    EXPECT_EQ(FrequencyStepText(1, 0, "MONTHLY", textOperand("1/31/1996")), "");
    EXPECT_EQ(FrequencyStepText(1, -5, "MONTHLY", textOperand("1/31/1996")), "");
    RuleOperand number;
    number.isNumber = true;
    number.number = 4;
    EXPECT_EQ(FrequencyStepText(2, 3, "MONTHLY", number), "");
    // Counts far beyond the calendar stop at its last date.
    EXPECT_EQ(FrequencyStepText(1, 1e12, "WEEKLY", textOperand("1/1/2000")), "12/31/65535");
}

} // namespace
