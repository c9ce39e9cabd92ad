// Calendar periods: weeks from Sunday to Saturday, half-months, months,
// calendar and fiscal quarters and years, the period before a period and
// the named report periods around one day.
#include "interview/DateLibrary.h"
#include "interview/DatePeriods.h"
#include "interview/DateRanges.h"

#include <gtest/gtest.h>

namespace {

// Checks the period functions against fixed dates, most of them in the leap year 1996, so no clock
// is read. Numbered periods are tested in both directions: a date gives the number of its week,
// half-month or month, and that number must give back the bounds around the date. Fiscal cases
// pass 7, a year that begins in July. For named periods, FillDatePeriod takes the kind and
// calendar flag set in a DatePeriod and fills in its first and last day, both of which belong to
// the period.
CPackedDate d(int day, int month, int year)
{
    return CPackedDate(static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month),
                       static_cast<std::uint16_t>(year));
}

TEST(DateRanges, WeeksRunFromSundayToSaturday)
{
    // Ends when AddDays carries into 1997, so all 366 days are tried.
    for (CPackedDate day = d(1, 1, 1996); day.year == 1996; day = AddDays(day, 1)) {
        std::int32_t week = WeekNumber(day);
        CPackedDate start = WeekStart(week), end = WeekEnd(week);
        ASSERT_EQ(DayOfWeek(start), 0) << FormatDate(day);
        ASSERT_EQ(DayOfWeek(end), 6) << FormatDate(day);
        // DayDifference subtracts its second date from its first, so a start on or before the day
        // gives zero or less.
        ASSERT_LE(DayDifference(start, day), 0);
        ASSERT_GE(DayDifference(end, day), 0);
        // Both ends count as part of the week, so seven days differ by 6.
        ASSERT_EQ(DayDifference(end, start), 6);
    }
    // 15 May 1996 is a Wednesday. The next boundary is a Saturday and the previous one a Sunday,
    // and the result is never the day passed in, so repeated calls keep moving by a week.
    EXPECT_EQ(NextWeekBoundary(d(15, 5, 1996)), d(18, 5, 1996));
    EXPECT_EQ(NextWeekBoundary(d(18, 5, 1996)), d(25, 5, 1996)) << "on the Saturday: the next one";
    EXPECT_EQ(PreviousWeekBoundary(d(15, 5, 1996)), d(12, 5, 1996));
    EXPECT_EQ(PreviousWeekBoundary(d(12, 5, 1996)), d(5, 5, 1996)) << "on the Sunday: the one before";
}

TEST(DateRanges, NumberedPeriodsAndTheirBounds)
{
    struct Case {
        CPackedDate date;
        CPackedDate halfFirst, halfLast, quarterFirst, quarterLast, fiscalFirst, fiscalLast;
    };
    // With a July start the fiscal quarters cover the same months as the calendar ones, so their
    // bounds are equal in each row; the two differ in their numbers, tested below. The second half
    // of a month begins on the 16th and takes whatever is left, here up to 29 February.
    const Case cases[] = {
        {d(15, 5, 1996), d(1, 5, 1996), d(15, 5, 1996), d(1, 4, 1996), d(30, 6, 1996), d(1, 4, 1996), d(30, 6, 1996)},
        {d(16, 2, 1996), d(16, 2, 1996), d(29, 2, 1996), d(1, 1, 1996), d(31, 3, 1996), d(1, 1, 1996), d(31, 3, 1996)},
        {d(15, 8, 1996), d(1, 8, 1996), d(15, 8, 1996), d(1, 7, 1996), d(30, 9, 1996), d(1, 7, 1996), d(30, 9, 1996)},
        {d(31, 12, 1999), d(16, 12, 1999), d(31, 12, 1999), d(1, 10, 1999), d(31, 12, 1999), d(1, 10, 1999),
         d(31, 12, 1999)},
    };
    for (const auto& c : cases) {
        std::int32_t half = HalfMonthNumber(c.date);
        // The flag picks the end: false gives the first day of the half-month, true the last.
        EXPECT_EQ(HalfMonthBounds(half, false), c.halfFirst) << FormatDate(c.date);
        EXPECT_EQ(HalfMonthBounds(half, true), c.halfLast) << FormatDate(c.date);
        EXPECT_EQ(QuarterBounds(c.date), std::make_pair(c.quarterFirst, c.quarterLast)) << FormatDate(c.date);
        EXPECT_EQ(FiscalQuarterBounds(c.date, 7), std::make_pair(c.fiscalFirst, c.fiscalLast)) << FormatDate(c.date);
        EXPECT_EQ(MonthNumberStart(MonthNumber(c.date)), d(1, c.date.month, c.date.year));
    }
    // Months and half-months count from 0 in January of year 1, but quarters count from year times
    // 4, so April 1996 is 7985. Numbers of different kinds must not be mixed.
    EXPECT_EQ(MonthNumber(d(1, 1, 1)), 0);
    EXPECT_EQ(HalfMonthNumber(d(16, 1, 1)), 1);
    EXPECT_EQ(QuarterNumber(d(1, 4, 1996)), 1996 * 4 + 1);
    // A fiscal year from July: quarters count on from the year they begin in.
    EXPECT_EQ(FiscalQuarterNumber(d(15, 5, 1996), 7), 1995 * 4 + 3);
    // May 1996 is in the fourth quarter of the year begun in July 1995, number 7983, and 1 July
    // gets 7984. The numbers run on without a gap, so a neighbouring quarter is one away.
    EXPECT_EQ(FiscalQuarterNumber(d(1, 7, 1996), 7), 1996 * 4);
    EXPECT_EQ(FiscalYearStartOf(d(15, 5, 1996), 7), d(1, 7, 1995));
    EXPECT_EQ(ThisFiscalYearRange(d(15, 5, 1996), 7), std::make_pair(d(1, 7, 1995), d(30, 6, 1996)));
    EXPECT_EQ(NextMonthStart(d(15, 12, 1996)), d(1, 1, 1997));
    EXPECT_EQ(PreviousMonthStart(d(5, 1, 0)), d(1, 12, 65535)) << "year 0 wraps";
}

TEST(DateRanges, YearBeforeAndMonthSteps)
{
    EXPECT_EQ(SameDateYearBefore(d(29, 2, 1996)), d(28, 2, 1995));
    // The last day of February stays the last day, so the 28th becomes the 29th in a leap year. 28
    // February 1996 is not the last day of its month and keeps its number.
    EXPECT_EQ(SameDateYearBefore(d(28, 2, 1997)), d(29, 2, 1996));
    EXPECT_EQ(SameDateYearBefore(d(28, 2, 1996)), d(28, 2, 1995));
    EXPECT_EQ(SameDateYearBefore(d(15, 5, 1996)), d(15, 5, 1995));
    // A day that the target month lacks is cut to that month's last day: 31 January gives 29
    // February.
    EXPECT_EQ(AddMonth(d(31, 1, 1996)), d(29, 2, 1996));
    EXPECT_EQ(SubtractMonth(d(31, 3, 1997)), d(28, 2, 1997));
    EXPECT_EQ(AddQuarter(d(30, 11, 1996)), d(28, 2, 1997));
    EXPECT_EQ(AddHalfYear(d(31, 8, 1996)), d(28, 2, 1997));
    EXPECT_EQ(AddYear(d(29, 2, 1996)), d(28, 2, 1997));
}

TEST(DateRanges, RangeTest)
{
    EXPECT_TRUE(IsDateInRange(d(15, 5, 1996), d(1, 5, 1996), d(31, 5, 1996)));
    // The last day belongs to the range.
    EXPECT_TRUE(IsDateInRange(d(31, 5, 1996), d(1, 5, 1996), d(31, 5, 1996)));
    EXPECT_FALSE(IsDateInRange(d(1, 6, 1996), d(1, 5, 1996), d(31, 5, 1996)));
    // An empty bound lifts the limit on its own side only; the start still applies.
    EXPECT_FALSE(IsDateInRange(d(30, 4, 1996), d(1, 5, 1996), CPackedDate()));
    EXPECT_TRUE(IsDateInRange(d(1, 1, 3000), d(1, 5, 1996), CPackedDate())) << "open end";
    EXPECT_TRUE(IsDateInRange(d(1, 1, 1), CPackedDate(), d(1, 5, 1996))) << "open start";
}

TEST(DateRanges, PeriodBeforeAPeriod)
{
    struct Case {
        CPackedDate first, last, previousFirst, previousLast;
    };
    // A range that is a whole calendar period gives the whole period before it, whatever the
    // lengths: the 31 days of March give the 29 of February. A range of no such shape moves back
    // by its own length, so 11 to 20 May gives 1 to 10 May.
    const Case cases[] = {
        {d(1, 1, 1996), d(31, 12, 1996), d(1, 1, 1995), d(31, 12, 1995)}, // year
        {d(1, 7, 1995), d(30, 6, 1996), d(1, 7, 1994), d(30, 6, 1995)}, // fiscal year from July
        {d(1, 4, 1996), d(30, 6, 1996), d(1, 1, 1996), d(31, 3, 1996)}, // quarter
        {d(1, 3, 1996), d(31, 3, 1996), d(1, 2, 1996), d(29, 2, 1996)}, // month
        {d(16, 5, 1996), d(31, 5, 1996), d(1, 5, 1996), d(15, 5, 1996)}, // half-month
        {d(1, 5, 1996), d(15, 5, 1996), d(16, 4, 1996), d(30, 4, 1996)},
        {d(11, 5, 1996), d(20, 5, 1996), d(1, 5, 1996), d(10, 5, 1996)}, // ten days
    };
    for (const auto& c : cases)
        EXPECT_EQ(PreviousPeriod(c.first, c.last, 7), std::make_pair(c.previousFirst, c.previousLast))
            << FormatDate(c.first);
}

TEST(DateRanges, NamedPeriodsAroundADay)
{
    // A fixed day keeps the expected dates below independent of the clock.
    const CPackedDate today = d(15, 5, 1996); // a Wednesday
    const struct {
        std::uint8_t kind;
        CPackedDate first, last;
    } cases[] = {
        {PeriodNone, CPackedDate(), CPackedDate()},
        {PeriodToday, today, today},
        {PeriodThisWeek, d(12, 5, 1996), d(18, 5, 1996)},
        {PeriodThisMonth, d(1, 5, 1996), d(31, 5, 1996)},
        {PeriodThisQuarter, d(1, 4, 1996), d(30, 6, 1996)},
        {PeriodThisYear, d(1, 1, 1996), d(31, 12, 1996)},
        {PeriodYearToDate, d(1, 1, 1996), today},
        {PeriodYesterday, d(14, 5, 1996), d(14, 5, 1996)},
        {PeriodLastWeek, d(5, 5, 1996), d(11, 5, 1996)},
        {PeriodLastMonth, d(1, 4, 1996), d(30, 4, 1996)},
        {PeriodLastQuarter, d(1, 1, 1996), d(31, 3, 1996)},
        {PeriodLastYear, d(1, 1, 1995), d(31, 12, 1995)},
        {PeriodLastYearToDate, d(1, 1, 1995), d(15, 5, 1995)},
    };
    for (const auto& c : cases) {
        DatePeriod period;
        period.kind = c.kind;
        FillDatePeriod(period, today);
        // The cast prints the kind as a number; a std::uint8_t would be printed as a character.
        EXPECT_EQ(period.first, c.first) << int(c.kind);
        EXPECT_EQ(period.last, c.last) << int(c.kind);
    }
    DatePeriod fiscal;
    fiscal.kind = PeriodThisYear;
    // 0 selects the fiscal year, so the 7 passed below takes effect and the year runs from July
    // 1995 to June 1996, not from January.
    fiscal.calendar = 0;
    FillDatePeriod(fiscal, today, 7);
    EXPECT_EQ(fiscal.first, d(1, 7, 1995));
    EXPECT_EQ(fiscal.last, d(30, 6, 1996));

    DatePeriod a, b;
    a.kind = PeriodThisMonth;
    b.kind = PeriodLastMonth;
    FillDatePeriod(a, today);
    // Last month seen from 15 June and this month seen from 15 May are both 1 to 31 May. The
    // periods are equal although their kinds differ, because the kind is not compared.
    FillDatePeriod(b, d(15, 6, 1996));
    EXPECT_TRUE(EqualPeriods(a, b)) << "same dates";
    b.calendar = 0;
    EXPECT_FALSE(EqualPeriods(a, b)) << "calendar flags differ";
}

} // namespace
