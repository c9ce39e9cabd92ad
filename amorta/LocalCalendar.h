// Calendar days on the local clock, as the loan arithmetic counts them:
// a day is broken into day, month and year in local time, composed again
// at 01:00 with the C library's normalisation (a day past the end of its
// month carries into the next month, months past December into the next
// year). Calendar time is 64-bit, so dates before 1970 and after 2038 work.
#pragma once

#include <cstdint>
#include <optional>

struct LocalDay {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1; // 1..31
};

namespace LocalCalendar {

// The local day of a calendar time; nullopt when it cannot be broken down.
std::optional<LocalDay> dayOf(std::int64_t calendarTime);
// The calendar time of 01:00 local time on the day, after adding the given
// years, months and days to the fields and normalising; nullopt when the
// result cannot be represented.
std::optional<std::int64_t> compose(LocalDay day, int addYears = 0, int addMonths = 0, long long addDays = 0);

} // namespace LocalCalendar
