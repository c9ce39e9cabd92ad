// The time between two dates in words on the spans that ages and terms of
// service meet, and on dates that cannot be used.
#include "interview/DateDifference.h"

#include "platform/variant/Date.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double day(int year, int month, int dayOfMonth)
{
    return platform::Date::fromParts(year, month, dayOfMonth)->days();
}

struct SpanCase {
    double start;
    double asOf;
    const char* words;
};

TEST(DateDifference, WholeYearsThenWholeMonthsThenDays)
{
    const SpanCase cases[] = {
        {day(1990, 3, 15), day(1991, 3, 14), "11 months"},
        {day(1990, 3, 15), day(1991, 3, 15), "1 year"},
        {day(1990, 3, 15), day(2000, 3, 14), "9 years"},
        {day(1996, 5, 10), day(1996, 5, 25), "15 days"},
        {day(1996, 4, 20), day(1996, 5, 10), "20 days"},
        {day(1996, 1, 10), day(1996, 3, 10), "2 months"},
        {day(1996, 1, 10), day(1996, 2, 10), "1 month"},
        {day(1990, 11, 10), day(1991, 1, 5), "1 month"},
        {day(1990, 12, 10), day(1991, 1, 5), "26 days"},
        {day(1996, 1, 31), day(1996, 2, 29), "29 days"},
        {day(1996, 2, 29), day(1997, 2, 28), "11 months"},
        {day(1996, 5, 10), day(1996, 5, 10), "0 days"},
        {day(1996, 5, 10), day(1996, 5, 11), "1 day"},
        {day(1996, 5, 10) + 0.75, day(1996, 5, 12) + 0.25, "1 day"}, // whole days, cut
        {day(1996, 5, 11), day(1996, 5, 10), " "}, // start after the as-of date
        {day(1997, 1, 1), day(1996, 12, 31), " "},
        {0.0, day(1996, 5, 10), " "},
        {day(1996, 5, 10), -3.0, " "},
        {day(1996, 5, 10), 1e300, " "}, // beyond the calendar
        {NAN, day(1996, 5, 10), " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeBetweenDates(c.start, c.asOf), c.words) << c.start << " to " << c.asOf;
}

} // namespace
