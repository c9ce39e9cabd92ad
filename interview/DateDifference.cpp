// TimeBetweenDates: the count and unit are worked out from the calendar parts
// of the two dates; a month is whole once the as-of day of the month reaches
// the start's day of the month, a year once the month and day do.
#include "interview/DateDifference.h"

#include "platform/text/TextFormat.h"
#include "platform/variant/Date.h"

#include <cmath>

std::string TimeBetweenDates(double startDays, double asOfDays)
{
    const std::string unusable = " ";
    if (!(startDays > 0.0) || !(asOfDays > 0.0))
        return unusable;
    auto start = platform::Date::fromDays(std::floor(startDays)).parts();
    auto asOf = platform::Date::fromDays(std::floor(asOfDays)).parts();
    if (!start || !asOf)
        return unusable;
    const int sy = start->year, sm = start->month, sd = start->day;
    const int ty = asOf->year, tm = asOf->month, td = asOf->day;

    long long count = ty - sy;
    const char* unit = " year";
    if ((count == 0 && sm >= tm && sd > td) || startDays > asOfDays)
        count = -1;
    if (count >= 1 && (tm < sm || (tm == sm && td < sd)))
        count -= 1;
    if (count == 0) {
        unit = " month";
        int months = sm >= tm ? 12 - sm + tm : tm - sm;
        if (months == 12 && sd <= td)
            months = 0;
        bool lowered = false;
        if (months > 1 && td < sd) {
            months -= 1;
            lowered = true;
        }
        count = months;
        if ((months == 1 && td < sd && !lowered) || months == 0) {
            count = static_cast<long long>(std::trunc(asOfDays - startDays));
            unit = " day";
        }
    }
    if (count < 0)
        return unusable;
    std::string text = platform::formatString("%d", count) + unit;
    if (count != 1)
        text += 's';
    return text;
}
