// The schedule engine: payment rows, year subtotals and the totals row of
// small loans whose figures are worked out by hand.

#include "amorta/CAmortSchedule.h"
#include "amorta/LocalCalendar.h"
#include "interview/Rounding.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs the schedule engine on loans whose figures are known in advance and checks the rows it
// returns. The build helper turns a plain date into the engine's date number, calls Build, copies
// the linked list into a vector and frees the list, so a test works on its own copies. Tests then
// read the rows by position, or through paymentRows when year subtotals and the totals row would
// get in the way. In a payment row value1 is principal, value2 interest, value3 the balance left
// and value4 what is still to be paid in all.
struct Built {
    bool ok = false;
    int error = -1;
    std::vector<ScheduleRow> rows;
};

Built build(double principal, double payment, double annualRate, int count, double finalAmount, LocalDay first,
            int periodsPerYear)
{
    Built result;
    CAmortSchedule engine;
    // Starts as a bad non-null pointer on purpose: Build has to overwrite it even when it refuses
    // the request, or the loop below would follow address 1. A failed build must therefore leave
    // null here, which gives an empty vector.
    ScheduleRow* rows = reinterpret_cast<ScheduleRow*>(1);
    const auto date = LocalCalendar::compose(first);
    result.ok = engine.Build(rows, principal, payment, annualRate, static_cast<std::int16_t>(count), finalAmount,
                             date.value_or(0), static_cast<std::int16_t>(periodsPerYear), result.error);
    // The copies keep their next pointers, which dangle once the list is freed; tests go by vector
    // index and must not follow them.
    for (ScheduleRow* row = rows; row; row = row->next)
        result.rows.push_back(*row);
    FreeScheduleRows(rows);
    return result;
}

LocalDay dayOf(const ScheduleRow& row)
{
    // A date number that does not convert becomes year 0, month 0, day 0, which matches no date
    // expected here, so the comparison fails instead of reading an empty optional.
    return LocalCalendar::dayOf(row.date).value_or(LocalDay{0, 0, 0});
}

std::vector<ScheduleRow> paymentRows(const Built& built)
{
    std::vector<ScheduleRow> rows;
    for (const auto& row : built.rows) {
        if (row.kind == ScheduleRowKind::Payment)
            rows.push_back(row);
    }
    return rows;
}

TEST(RoundToCents, AddsHalfACentAndTruncatesTowardZeroAsTheInterviewDoes)
{
    // The server's cents and the interview's RoundAmount make the same
    // figure of the same number, to the last bit: a negative figure moves
    // toward zero in both, and an exact half (1.125) or a figure near a
    // half cent comes out the same in both.
    const struct {
        // Half a cent is added before the cut, so -1.234 becomes -1.229 and then -1.22, and -0.004
        // becomes 0.001 and then 0.
        double in, out;
    } cases[] = {{1.234, 1.23},         {-1.234, -1.22},
                 {1.235, 1.24},         {0.0, 0.0},
                 {12345.678, 12345.68}, {-0.004, 0.0},
                 {-0.0268, -0.02},      {-2.346, -2.34},
                 {1.125, 1.13},         {1.065, 1.07},
                 {-1999.965, -1999.96}, {-9999.72, -9999.71},
                 {888.49, 888.49},      {-30000000.126, -30000000.13}};
    for (const auto& c : cases) {
        // Compared exactly, without a tolerance: a result one bit away from the literal counts as
        // a failure.
        EXPECT_EQ(RoundToCents(c.in), c.out) << c.in;
        EXPECT_EQ(RoundAmount(c.in), RoundToCents(c.in)) << c.in;
    }
}

TEST(CAmortSchedule, OnePaymentPaysEverythingThenSubtotalAndTotals)
{
    const Built b = build(1000.0, 1010.0, 0.12, 1, 0.0, {2001, 5, 2}, 12);
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(b.error, 0);
    ASSERT_EQ(b.rows.size(), 3u);
    const ScheduleRow& payment = b.rows[0];
    EXPECT_EQ(payment.kind, ScheduleRowKind::Payment);
    EXPECT_EQ(payment.number, 1);
    // One month at 12% a year is 1%, so the interest is 1000 x 0.01 = 10.00; the remaining 1000.00
    // of the 1010.00 payment clears the principal, and both balances end at 0.
    EXPECT_DOUBLE_EQ(payment.value1, 1000.0);
    EXPECT_DOUBLE_EQ(payment.value2, 10.0);
    EXPECT_DOUBLE_EQ(payment.value3, 0.0);
    EXPECT_DOUBLE_EQ(payment.value4, 0.0);
    EXPECT_EQ(dayOf(payment).year, 2001);
    EXPECT_EQ(b.rows[1].kind, ScheduleRowKind::Subtotal);
    EXPECT_EQ(b.rows[1].number, 0);
    // A subtotal carries its year in the date field, counted from 1900: 2001 gives 101. It is not
    // a day number, so dayOf does not apply to it.
    EXPECT_EQ(b.rows[1].date, 101);
    EXPECT_DOUBLE_EQ(b.rows[1].value3, 1010.0);
    EXPECT_EQ(b.rows[2].kind, ScheduleRowKind::Totals);
    EXPECT_EQ(b.rows[2].date, 0);
    EXPECT_DOUBLE_EQ(b.rows[2].value1, 1000.0);
    EXPECT_DOUBLE_EQ(b.rows[2].value2, 10.0);
    EXPECT_DOUBLE_EQ(b.rows[2].value3, 0.0);
    // The sum of principal and interest sits in value4 here, but in value3 on a subtotal row.
    EXPECT_DOUBLE_EQ(b.rows[2].value4, 1010.0);
}

TEST(CAmortSchedule, ZeroRateLetsTheLastRowTakeTheRest)
{
    const Built b = build(1000.0, 300.0, 0.0, 5, 0.0, {2001, 1, 15}, 12);
    ASSERT_TRUE(b.ok);
    const auto rows = paymentRows(b);
    ASSERT_EQ(rows.size(), 5u);
    // 1000 less 300 four times is 700, 400, 100, -200. The fifth row does not take another 300:
    // its principal part is whatever balance is left, -200, which brings the balance to 0.
    const double balances[] = {700, 400, 100, -200, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(rows[i].value1, 300.0) << i;
        EXPECT_DOUBLE_EQ(rows[i].value2, 0.0) << i;
        EXPECT_DOUBLE_EQ(rows[i].value3, balances[i]) << i;
    }
    // Payments beyond the principal drive the balance negative; the last
    // row's principal part is then negative.
    EXPECT_DOUBLE_EQ(rows[4].value1, -200.0);
    EXPECT_DOUBLE_EQ(rows[4].value3, 0.0);
    // Total loan balance: 5 x 300 at the start, less each payment.
    EXPECT_DOUBLE_EQ(rows[0].value4, 1200.0);
    EXPECT_DOUBLE_EQ(rows[3].value4, 300.0);
    EXPECT_DOUBLE_EQ(rows[4].value4, 0.0);
}

TEST(CAmortSchedule, PaymentBelowTheInterestLeavesTheBalance)
{
    const Built b = build(10000.0, 50.0, 0.12, 4, 0.0, {2001, 1, 15}, 12);
    ASSERT_TRUE(b.ok);
    const auto rows = paymentRows(b);
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Interest is 10000 x 0.01 = 100, more than the payment of 50. The principal part stops at
        // 0 instead of going to -50, and the unpaid 50 is not added to the balance.
        EXPECT_DOUBLE_EQ(rows[i].value1, 0.0) << i;
        EXPECT_DOUBLE_EQ(rows[i].value2, 100.0) << i;
        EXPECT_DOUBLE_EQ(rows[i].value3, 10000.0) << i;
    }
    EXPECT_DOUBLE_EQ(rows[3].value1, 10000.0);
    EXPECT_DOUBLE_EQ(rows[3].value2, 100.0);
}

TEST(CAmortSchedule, BalloonIsPaidByTheLastRow)
{
    const Built b = build(1000.0, 100.0, 0.0, 3, 500.0, {2001, 1, 15}, 12);
    ASSERT_TRUE(b.ok);
    const auto rows = paymentRows(b);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows[0].value4, 700.0); // 3 x 100 + 500 - 100
    // Two payments of 100 leave 1000 - 200 = 800, and the last row pays that balance, not the 100
    // + 500 that the payment and the balloon would make.
    EXPECT_DOUBLE_EQ(rows[2].value1, 800.0);
}

TEST(CAmortSchedule, YearSubtotalsFollowDecemberAndSumTheirYear)
{
    const Built b = build(12000.0, 1054.99, 0.09, 12, 0.0, {2001, 11, 1}, 12);
    ASSERT_TRUE(b.ok);
    // Nov, Dec, subtotal 2001, Jan..Oct, subtotal 2002, totals.
    ASSERT_EQ(b.rows.size(), 15u);
    EXPECT_EQ(b.rows[1].kind, ScheduleRowKind::Payment);
    EXPECT_EQ(dayOf(b.rows[1]).month, 12);
    EXPECT_EQ(b.rows[2].kind, ScheduleRowKind::Subtotal);
    EXPECT_EQ(b.rows[2].date, 101);
    EXPECT_EQ(dayOf(b.rows[3]).month, 1);
    EXPECT_EQ(dayOf(b.rows[3]).year, 2002);
    EXPECT_EQ(b.rows[13].kind, ScheduleRowKind::Subtotal);
    EXPECT_EQ(b.rows[13].date, 102);

    double principal = 0, interest = 0, yearPrincipal = 0, yearInterest = 0;
    for (const auto& row : b.rows) {
        if (row.kind == ScheduleRowKind::Payment) {
            principal += row.value1;
            interest += row.value2;
            yearPrincipal += row.value1;
            yearInterest += row.value2;
        } else if (row.kind == ScheduleRowKind::Subtotal) {
            EXPECT_NEAR(row.value1, yearPrincipal, 1e-6);
            EXPECT_NEAR(row.value2, yearInterest, 1e-6);
            EXPECT_NEAR(row.value3, yearPrincipal + yearInterest, 1e-6);
            EXPECT_EQ(row.value4, 0.0);
            // Cleared only after the checks, so the next subtotal is compared with the rows since
            // this one.
            yearPrincipal = yearInterest = 0;
        } else {
            EXPECT_NEAR(row.value1, principal, 1e-6);
            EXPECT_NEAR(row.value2, interest, 1e-6);
            EXPECT_NEAR(row.value4, principal + interest, 1e-6);
        }
    }
    EXPECT_NEAR(principal, 12000.0, 1e-6);
}

TEST(CAmortSchedule, DatesStepByPeriodAndKeepADayThatCarriedOver)
{
    // Month steps keep the day number and let it run over: January 31 plus a month is "February
    // 31", which is March 3 in 2001 and March 2 in 2004. The next step starts from that date,
    // hence April 3 and not April 30. With 26 and 52 periods the step is 14 and 7 days; 5 periods
    // builds a schedule whose date never moves.
    const struct {
        LocalDay first;
        int periods;
        LocalDay second, third;
    } cases[] = {
        {{2001, 1, 31}, 12, {2001, 3, 3}, {2001, 4, 3}},     {{2004, 1, 31}, 12, {2004, 3, 2}, {2004, 4, 2}},
        {{2001, 8, 31}, 6, {2001, 10, 31}, {2001, 12, 31}},  {{2001, 11, 30}, 4, {2002, 3, 2}, {2002, 6, 2}},
        {{2001, 8, 31}, 2, {2002, 3, 3}, {2002, 9, 3}},      {{2004, 2, 29}, 1, {2005, 3, 1}, {2006, 3, 1}},
        {{2001, 12, 25}, 26, {2002, 1, 8}, {2002, 1, 22}},   {{2001, 12, 25}, 52, {2002, 1, 1}, {2002, 1, 8}},
        {{2001, 12, 25}, 5, {2001, 12, 25}, {2001, 12, 25}}, {{2001, 12, 25}, 0, {2001, 12, 25}, {2001, 12, 25}},
    };
    for (const auto& c : cases) {
        const Built b = build(3000.0, 1000.0, 0.0, 3, 0.0, c.first, c.periods);
        if (c.periods == 0) {
            EXPECT_FALSE(b.ok) << "no periods: no rate per period";
            continue;
        }
        ASSERT_TRUE(b.ok) << c.periods;
        const auto rows = paymentRows(b);
        ASSERT_EQ(rows.size(), 3u);
        const LocalDay second = dayOf(rows[1]);
        const LocalDay third = dayOf(rows[2]);
        // Folding the date into one number, such as 20010303, lets a single check cover year,
        // month and day and shows the whole date on failure.
        EXPECT_EQ(second.year * 10000 + second.month * 100 + second.day,
                  c.second.year * 10000 + c.second.month * 100 + c.second.day)
            << c.periods;
        EXPECT_EQ(third.year * 10000 + third.month * 100 + third.day,
                  c.third.year * 10000 + c.third.month * 100 + c.third.day)
            << c.periods;
    }
}

TEST(CAmortSchedule, InvalidRequestsGiveErrorOneAndNoRows)
{
    const struct {
        const char* what;
        double principal, rate, finalAmount;
        int count;
    } cases[] = {
        {"no principal", 0.0, 0.1, 0.0, 12},
        {"principal rounding to nothing", 0.004, 0.1, 0.0, 12},
        {"negative principal", -100.0, 0.1, 0.0, 12},
        {"negative rate", 1000.0, -0.01, 0.0, 12},
        {"negative final amount", 1000.0, 0.1, -1.0, 12},
        {"no payments", 1000.0, 0.1, 0.0, 0},
        {"negative count", 1000.0, 0.1, 0.0, -3},
    };
    for (const auto& c : cases) {
        // Payment, start date and periods are valid throughout, so a refusal comes from the field
        // that the case names.
        const Built b = build(c.principal, 100.0, c.rate, c.count, c.finalAmount, {2001, 1, 1}, 12);
        EXPECT_FALSE(b.ok) << c.what;
        EXPECT_EQ(b.error, 1) << c.what;
        EXPECT_TRUE(b.rows.empty()) << c.what;
    }
}

TEST(CAmortSchedule, LongestScheduleBuildsEveryRow)
{
    // 32767 is the largest count a 16-bit integer holds, so a counter of that width could not step
    // past the last payment.
    const Built b = build(200000.0, 1500.0, 0.08, 32767, 0.0, {2001, 1, 1}, 52);
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(paymentRows(b).size(), 32767u);
    EXPECT_EQ(b.rows.back().kind, ScheduleRowKind::Totals);
}

} // namespace
