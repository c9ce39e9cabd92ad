// A date typed without its year falls in the current year, read from the
// clock each time: a program left running over New Year takes the new one.
#include "interview/DateLibrary.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

std::time_t g_now = 0;
std::time_t testClock()
{
    return g_now;
}

std::time_t localTime(int year, int month, int day, int hour, int minute)
{
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

TEST(CurrentYear, ADateWithoutItsYearTakesTheYearOfTheClockNow)
{
    SetDateClock(testClock);
    CPackedDate date;
    g_now = localTime(2026, 12, 31, 23, 59);
    ASSERT_TRUE(ParseDate("1/2", &date));
    EXPECT_EQ(date.year, 2026);
    g_now = localTime(2027, 1, 1, 0, 1);
    ASSERT_TRUE(ParseDate("1/2", &date));
    EXPECT_EQ(date.year, 2027);
    CPackedDate today;
    GetToday(&today);
    EXPECT_EQ(today, CPackedDate(1, 1, 2027));
    SetDateClock(nullptr);
}

} // namespace
