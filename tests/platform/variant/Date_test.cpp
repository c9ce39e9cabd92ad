// Dates as day counts from 30 December 1899: calendar parts both ways, the
// rule for times before that day, the valid range, text in and out, and
// local calendar time.
#include "platform/variant/Date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

using namespace platform;

namespace {

// The fields stand in the order of Date::fromParts' arguments, and the tables below fill them by
// position, so reordering them would silently swap parts.
struct Moment {
    int year, month, day, hour, minute, second;
};

} // namespace

// Each row is checked both ways, so a mistake in one direction cannot hide behind the same mistake
// in the other.
TEST(Date, PartsAndDayCountsAgree)
{
    struct Case {
        Moment moment;
        double days;
    };
    // The whole part is the day and the size of the fraction is the time, whatever the sign: 18:00
    // on 31 December is 1 + 18/24 = 1.75, and 06:00 on 29 December is day -1 with 6/24, written
    // -1.25.
    const Case cases[] = {
        {{1899, 12, 30, 0, 0, 0}, 0.0},
        {{1899, 12, 31, 18, 0, 0}, 1.75},
        {{1900, 1, 1, 0, 0, 0}, 2.0},
        {{1900, 3, 1, 0, 0, 0}, 61.0}, // 1900 is no leap year
        {{1970, 1, 1, 0, 0, 0}, 25569.0},
        {{2024, 2, 29, 12, 0, 0}, 45351.5},
        // Before the epoch the day counts back, the time still counts forward.
        {{1899, 12, 29, 6, 0, 0}, -1.25},
        {{1899, 12, 29, 18, 0, 0}, -1.75},
        {{1899, 12, 28, 0, 0, 0}, -2.0},
        {{1800, 1, 1, 0, 0, 0}, -36522.0},
        {{100, 1, 1, 0, 0, 0}, -657434.0},
        {{9999, 12, 31, 0, 0, 0}, 2958465.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        const Moment& m = c.moment;
        const auto date = Date::fromParts(m.year, m.month, m.day, m.hour, m.minute, m.second);
        ASSERT_TRUE(date);
        EXPECT_DOUBLE_EQ(date->days(), c.days);
        const auto parts = Date::fromDays(c.days).parts();
        ASSERT_TRUE(parts);
        EXPECT_EQ(parts->year, m.year);
        EXPECT_EQ(parts->month, m.month);
        EXPECT_EQ(parts->day, m.day);
        EXPECT_EQ(parts->hour, m.hour);
        EXPECT_EQ(parts->minute, m.minute);
        EXPECT_EQ(parts->second, m.second);
    }
}

TEST(Date, WeekdayAndDayOfYear)
{
    const auto epoch = Date::fromDays(0).parts();
    // The days checked here, 5 for Thursday, 6 for Friday and 7 for Saturday, fit a week counted
    // from Sunday as 1.
    EXPECT_EQ(epoch->dayOfWeek, 7); // a Saturday
    const auto leapDay = Date::fromParts(2024, 2, 29)->parts();
    EXPECT_EQ(leapDay->dayOfWeek, 5); // a Thursday
    // 31 days of January plus 29 of February.
    EXPECT_EQ(leapDay->dayOfYear, 60);
    EXPECT_EQ(Date::fromParts(2024, 12, 31)->parts()->dayOfYear, 366);
    // The day is -1.25 cut toward zero, -1. Taking the floor would give -2, a Thursday.
    EXPECT_EQ(Date::fromDays(-1.25).parts()->dayOfWeek, 6); // Friday 29 December 1899
}

TEST(Date, InvalidPartsAndRange)
{
    // Year 99 is refused here, not read as 1999; only text input widens two-digit years. Second 60
    // is refused too, so there are no leap seconds.
    const Moment invalid[] = {
        {2023, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0}, {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0},
        {2024, 1, 0, 0, 0, 0},  {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60},
        {99, 12, 31, 0, 0, 0},  {10000, 1, 1, 0, 0, 0}, {1900, 2, 29, 0, 0, 0},
    };
    for (const Moment& m : invalid)
        EXPECT_FALSE(Date::fromParts(m.year, m.month, m.day, m.hour, m.minute, m.second))
            << m.year << "-" << m.month << "-" << m.day << " " << m.hour << ":" << m.minute << ":" << m.second;

    // fromDays takes any double and hands back a Date, so a bad count shows only in isValid, parts
    // and toString. The two finite values lie one whole day beyond each end.
    for (double days : {-657435.0, 2958466.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_FALSE(Date::fromDays(days).isValid()) << days;
        EXPECT_FALSE(Date::fromDays(days).parts()) << days;
        EXPECT_EQ(Date::fromDays(days).toString(), "") << days;
    }
    // The fraction is the time of day -657434, 0.99 * 24 h or about 23:45, so a plain test for
    // days >= -657434 would wrongly refuse it.
    EXPECT_TRUE(Date::fromDays(-657434.99).isValid()); // late on 1 January 100
    EXPECT_TRUE(Date::fromDays(2958465.99).isValid());
}

TEST(Date, TimesRoundToTheNearestSecondAcrossMidnight)
{
    // This is 86.4 microseconds short of midnight, so the time rounds to 86400 seconds and must
    // carry into the next day.
    const auto late = Date::fromDays(0.999999999).parts();
    EXPECT_EQ(late->day, 31);
    EXPECT_EQ(late->hour, 0);
    // Just before midnight of 29 December 1899 the next second is 30 December.
    const auto lateBefore = Date::fromDays(-1.999999999).parts();
    EXPECT_EQ(lateBefore->day, 30);
    EXPECT_EQ(lateBefore->hour, 0);
    // The last second of 9999 does not round into year 10000.
    EXPECT_FALSE(Date::fromDays(2958465.9999999).parts());
}

TEST(Date, OrderIsChronologicalBeforeTheEpochToo)
{
    const Date morning = Date::fromDays(-1.25); // 29 Dec 06:00
    const Date evening = Date::fromDays(-1.75); // 29 Dec 18:00
    // As plain numbers -1.25 is greater than -1.75, so comparing the raw day counts would put the
    // evening first.
    EXPECT_LT(morning, evening);
    EXPECT_LT(Date::fromDays(-2.0), morning);
    EXPECT_LT(evening, Date::fromDays(0.0));
    EXPECT_LT(Date::fromDays(0.5), Date::fromDays(1.0));
    // The time is dropped by cutting toward zero; the floor, -2.0, would be the day before.
    EXPECT_EQ(morning.dateOnly().days(), -1.0);
    EXPECT_EQ(Date::fromDays(45351.75).dateOnly().days(), 45351.0);
}

TEST(Date, ToText)
{
    // A zero time is left out, and so is day 0 when there is a time: 0.25 prints only the time.
    // With both zero the date is printed, so the text is never empty for a valid value.
    const std::pair<double, const char*> cases[] = {
        {45351.0, "2/29/2024"},
        {45351.5, "2/29/2024 12:00:00 PM"},
        {45351.0 + 13.5 / 24, "2/29/2024 1:30:00 PM"},
        {0.25, "6:00:00 AM"},
        {0.0, "12/30/1899"},
        {-1.25, "12/29/1899 6:00:00 AM"},
        {-657434.0, "1/1/100"},
    };
    for (auto [days, text] : cases)
        EXPECT_EQ(Date::fromDays(days).toString(), text) << days;
}

TEST(Date, FromText)
{
    // Text without a year, such as "3/7" below, takes the current one, so its expected value has
    // to be worked out at run time.
    const int thisYear = Date::now().parts()->year;
    struct Case {
        const char* text;
        std::optional<double> days;
    };
    // A time alone falls on day 0, so "6:00 AM" is 0.25. Two-digit years split between 29, read as
    // 2029, and 30, read as 1930. A bare "12" is refused, but "12 PM" is an hour. Leftover text
    // after a good date refuses the whole input.
    const Case cases[] = {
        {"2/29/2024", 45351.0},
        {"02/29/24", 45351.0},
        {"2-29-2024", 45351.0},
        {"2024-02-29", 45351.0},
        {" February 29, 2024 ", 45351.0},
        {"feb 29 2024", 45351.0},
        {"29 February 2024", 45351.0},
        {"2/29/2024 1:30 PM", 45351.0 + 13.5 / 24},
        {"2/29/2024 13:30:15", 45351.0 + (13 * 3600 + 30 * 60 + 15) / 86400.0},
        {"13:30", 13.5 / 24},
        {"6:00 AM", 0.25},
        {"12:00 AM", 0.0},
        {"12 PM", 0.5},
        {"1/1/29", Date::fromParts(2029, 1, 1)->days()},
        {"1/1/30", Date::fromParts(1930, 1, 1)->days()},
        {"12/29/1899 6:00 AM", -1.25},
        {"3/7", Date::fromParts(thisYear, 3, 7)->days()},
        {"2/30/2024", std::nullopt},
        {"13/1/2024", std::nullopt},
        {"25:00", std::nullopt},
        {"13 PM", std::nullopt},
        {"12", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1/2/3/4", std::nullopt},
        {"2/29/2024 xyz", std::nullopt},
        {"2/29/2024 1:30 PM 5", std::nullopt},
        {"99999999999/1/1", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto date = Date::fromString(c.text);
        // Once this holds, c.days has a value whenever date does, which the dereference below
        // relies on.
        ASSERT_EQ(date.has_value(), c.days.has_value());
        if (date) {
            EXPECT_NEAR(date->days(), *c.days, 1e-9);
        }
    }
}

TEST(Date, LocalCalendarTime)
{
    const char* saved = std::getenv("TZ");
    // Copied because setenv may invalidate the text that getenv returned.
    const std::string previous = saved ? saved : "";
    // A POSIX rule spelled out in full, five hours behind UTC with daylight time from March to
    // November, needs no time zone database on the machine.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    const auto newYear = Date::fromTimeT(0);
    ASSERT_TRUE(newYear);
    // Time 0 is midnight UTC on 1 January 1970; five hours earlier is the evening before.
    EXPECT_EQ(newYear->toString(), "12/31/1969 7:00:00 PM");
    const auto summer = Date::fromParts(2024, 7, 1, 1, 0, 0);
    ASSERT_TRUE(summer->toTimeT());
    // Daylight time is four hours behind UTC; applying the winter offset would give 06:00 UTC,
    // 3600 more.
    EXPECT_EQ(*summer->toTimeT(), 1719810000LL); // 05:00 UTC, daylight time
    EXPECT_EQ(Date::fromTimeT(*summer->toTimeT())->days(), summer->days());
    if (saved)
        setenv("TZ", previous.c_str(), 1);
    else
        unsetenv("TZ");
    // The C library keeps the zone it last read, so it must be told to read TZ again.
    tzset();
    EXPECT_EQ(Date::today().days(), std::trunc(Date::now().days()));
}
