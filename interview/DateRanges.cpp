// Calendar periods around packed dates (see DateRanges.h). Everything goes
// through day numbers, month counts and DayNumberToDate, so every result
// is a valid date within years 0-65535.
#include "interview/DateRanges.h"

#include "interview/DateLibrary.h"
#include "interview/DatePeriods.h"

#include <algorithm>

namespace {

std::int64_t dayOf(CPackedDate date)
{
    return DateToDayNumber(date);
}
CPackedDate fromDay(std::int64_t day)
{
    return DayNumberToDate(day);
}

// The 1st of the month with this count of months since January of year 0,
// kept within the calendar.
CPackedDate monthStartOfCount(std::int64_t count)
{
    count = std::clamp<std::int64_t>(count, 0, 65535LL * 12 + 11);
    return CPackedDate(1, static_cast<std::uint8_t>(count % 12 + 1), static_cast<std::uint16_t>(count / 12));
}

CPackedDate monthEndOfCount(std::int64_t count)
{
    CPackedDate start = monthStartOfCount(count);
    return CPackedDate(static_cast<std::uint8_t>(DaysInMonth(start.month, start.year)), start.month, start.year);
}

std::int64_t monthCount(CPackedDate date)
{
    return std::int64_t(date.year) * 12 + (date.month - 1);
}

int fiscalMonth(int firstMonth)
{
    return firstMonth >= 1 && firstMonth <= 12 ? firstMonth : 1;
}

// Month count of the first month of a fiscal quarter number.
std::int64_t fiscalQuarterFirstMonth(std::int32_t quarter, int firstMonth)
{
    std::int64_t year = quarter >= 0 ? quarter / 4 : (quarter - 3) / 4;
    std::int64_t inYear = quarter - year * 4;
    return year * 12 + (fiscalMonth(firstMonth) - 1) + inYear * 3;
}

bool isMonthStart(CPackedDate d)
{
    return d.day == 1;
}
bool isMonthEnd(CPackedDate d)
{
    return d.day == DaysInMonth(d.month, d.year);
}

} // namespace

void ClearDate(CPackedDate* date)
{
    *date = CPackedDate();
}
void SetEarliestDate(CPackedDate* date)
{
    *date = CPackedDate(1, 1, 0);
}
void SetLatestDate(CPackedDate* date)
{
    *date = CPackedDate(31, 12, 65535);
}
void SetAllOnesDate(CPackedDate* date)
{
    *date = CPackedDate(255, 255, 65535);
}

CPackedDate NextMonthStart(CPackedDate date)
{
    if (date.month >= 12)
        return CPackedDate(1, 1, static_cast<std::uint16_t>(date.year + 1));
    return CPackedDate(1, static_cast<std::uint8_t>(date.month + 1), date.year);
}

CPackedDate PreviousMonthStart(CPackedDate date)
{
    if (date.month <= 1)
        return CPackedDate(1, 12, static_cast<std::uint16_t>(date.year - 1));
    return CPackedDate(1, static_cast<std::uint8_t>(date.month - 1), date.year);
}

// Day numbers of Sundays leave 2 when divided by 7 (DayOfWeek is the day
// number plus 5, modulo 7): week w begins on day 7w - 5.
std::int32_t WeekNumber(CPackedDate date)
{
    return static_cast<std::int32_t>((dayOf(date) + 5) / 7);
}
CPackedDate WeekStart(std::int32_t week)
{
    return fromDay(std::int64_t(week) * 7 - 5);
}
CPackedDate WeekEnd(std::int32_t week)
{
    return fromDay(std::int64_t(week) * 7 + 1);
}

CPackedDate NextWeekBoundary(CPackedDate date)
{
    std::int32_t week = WeekNumber(date);
    return WeekEnd(date == WeekEnd(week) ? week + 1 : week);
}

CPackedDate PreviousWeekBoundary(CPackedDate date)
{
    std::int32_t week = WeekNumber(date);
    return WeekStart(date == WeekStart(week) ? week - 1 : week);
}

std::int32_t HalfMonthNumber(CPackedDate date)
{
    return (std::int32_t(date.year) - 1) * 24 + (date.month - 1) * 2 + (date.day >= 16 ? 1 : 0);
}

CPackedDate HalfMonthBounds(std::int32_t halfMonth, bool last)
{
    std::int64_t half = halfMonth >= 0 ? halfMonth % 2 : ((halfMonth % 2) + 2) % 2;
    std::int64_t months = (halfMonth - half) / 2 + 12; // from January of year 0
    CPackedDate month = monthStartOfCount(months);
    if (!last)
        return CPackedDate(half ? 16 : 1, month.month, month.year);
    return half ? monthEndOfCount(months) : CPackedDate(15, month.month, month.year);
}

std::int32_t MonthNumber(CPackedDate date)
{
    return (std::int32_t(date.year) - 1) * 12 + date.month - 1;
}
CPackedDate MonthNumberStart(std::int32_t month)
{
    return monthStartOfCount(std::int64_t(month) + 12);
}
CPackedDate MonthNumberEnd(std::int32_t month)
{
    return monthEndOfCount(std::int64_t(month) + 12);
}

std::pair<CPackedDate, CPackedDate> MonthBounds(CPackedDate date)
{
    return {MonthNumberStart(MonthNumber(date)), MonthNumberEnd(MonthNumber(date))};
}

std::int32_t QuarterNumber(CPackedDate date)
{
    return std::int32_t(date.year) * 4 + (date.month - 1) / 3;
}
CPackedDate QuarterNumberStart(std::int32_t quarter)
{
    return monthStartOfCount(std::int64_t(quarter) * 3);
}
CPackedDate QuarterNumberEnd(std::int32_t quarter)
{
    return monthEndOfCount(std::int64_t(quarter) * 3 + 2);
}

std::pair<CPackedDate, CPackedDate> QuarterBounds(CPackedDate date)
{
    return {QuarterNumberStart(QuarterNumber(date)), QuarterNumberEnd(QuarterNumber(date))};
}

std::int32_t FiscalQuarterNumber(CPackedDate date, int firstMonth)
{
    std::int64_t sinceStart = monthCount(date) - (fiscalMonth(firstMonth) - 1);
    std::int64_t year = sinceStart >= 0 ? sinceStart / 12 : (sinceStart - 11) / 12;
    std::int64_t inYear = sinceStart - year * 12;
    return static_cast<std::int32_t>(year * 4 + inYear / 3);
}

CPackedDate FiscalQuarterStart(std::int32_t quarter, int firstMonth)
{
    return monthStartOfCount(fiscalQuarterFirstMonth(quarter, firstMonth));
}

CPackedDate FiscalQuarterEnd(std::int32_t quarter, int firstMonth)
{
    return monthEndOfCount(fiscalQuarterFirstMonth(quarter, firstMonth) + 2);
}

std::pair<CPackedDate, CPackedDate> FiscalQuarterBounds(CPackedDate date, int firstMonth)
{
    std::int32_t quarter = FiscalQuarterNumber(date, firstMonth);
    return {FiscalQuarterStart(quarter, firstMonth), FiscalQuarterEnd(quarter, firstMonth)};
}

CPackedDate YearStartOf(CPackedDate date)
{
    return CPackedDate(1, 1, date.year);
}

CPackedDate FiscalYearStartOf(CPackedDate date, int firstMonth)
{
    int first = fiscalMonth(firstMonth);
    std::uint16_t year = date.month >= first ? date.year : static_cast<std::uint16_t>(date.year ? date.year - 1 : 0);
    return CPackedDate(1, static_cast<std::uint8_t>(first), year);
}

std::pair<CPackedDate, CPackedDate> ThisYearRange(CPackedDate today)
{
    return {CPackedDate(1, 1, today.year), CPackedDate(31, 12, today.year)};
}

std::pair<CPackedDate, CPackedDate> ThisFiscalYearRange(CPackedDate today, int firstMonth)
{
    CPackedDate start = FiscalYearStartOf(today, firstMonth);
    return {start, monthEndOfCount(monthCount(start) + 11)};
}

CPackedDate SameDateYearBefore(CPackedDate date)
{
    std::uint16_t year = date.year ? static_cast<std::uint16_t>(date.year - 1) : 0;
    std::uint8_t day = date.day;
    if (date.month == 2 && date.day == 29)
        day = 28;
    else if (date.month == 2 && date.day == 28 && IsLeapYear(year) && !IsLeapYear(date.year))
        day = 29;
    return CPackedDate(day, date.month, year);
}

CPackedDate AddMonth(CPackedDate date)
{
    return AddMonths(date, 1);
}
CPackedDate SubtractMonth(CPackedDate date)
{
    return AddMonths(date, -1);
}
CPackedDate AddQuarter(CPackedDate date)
{
    return AddMonths(date, 3);
}
CPackedDate AddHalfYear(CPackedDate date)
{
    return AddMonths(date, 6);
}
CPackedDate AddYear(CPackedDate date)
{
    return AddMonths(date, 12);
}

std::pair<CPackedDate, CPackedDate> PreviousPeriod(CPackedDate first, CPackedDate last, int firstMonth)
{
    const int fiscal = fiscalMonth(firstMonth);
    const std::int64_t months = monthCount(last) - monthCount(first) + 1;
    if (isMonthStart(first) && isMonthEnd(last)) {
        if (first.month == 1 && months == 12)
            return {CPackedDate(1, 1, static_cast<std::uint16_t>(first.year - 1)),
                    CPackedDate(31, 12, static_cast<std::uint16_t>(first.year - 1))};
        if (first.month == fiscal && months == 12)
            return {monthStartOfCount(monthCount(first) - 12), monthEndOfCount(monthCount(first) - 1)};
        if ((first.month - 1) % 3 == 0 && months == 3)
            return {monthStartOfCount(monthCount(first) - 3), monthEndOfCount(monthCount(first) - 1)};
        if ((first.month - fiscal + 12) % 3 == 0 && months == 3)
            return {monthStartOfCount(monthCount(first) - 3), monthEndOfCount(monthCount(first) - 1)};
        if (months == 1)
            return MonthBounds(PreviousMonthStart(first));
    }
    if (first.month == last.month && first.year == last.year) {
        if (first.day == 1 && last.day == 15)
            return {HalfMonthBounds(HalfMonthNumber(first) - 1, false),
                    HalfMonthBounds(HalfMonthNumber(first) - 1, true)};
        if (first.day == 16 && isMonthEnd(last))
            return {CPackedDate(1, first.month, first.year), CPackedDate(15, first.month, first.year)};
    }
    const std::int64_t days = dayOf(last) - dayOf(first) + 1;
    return {fromDay(dayOf(first) - days), fromDay(dayOf(first) - 1)};
}

void FillDatePeriod(DatePeriod& period, CPackedDate today, int fiscalFirstMonth)
{
    const bool calendar = period.calendar != 0;
    auto quarterOf = [&](CPackedDate date) {
        return calendar ? QuarterBounds(date) : FiscalQuarterBounds(date, fiscalFirstMonth);
    };
    auto yearOf = [&](CPackedDate date) {
        return calendar ? ThisYearRange(date) : ThisFiscalYearRange(date, fiscalFirstMonth);
    };
    std::pair<CPackedDate, CPackedDate> range;
    switch (period.kind) {
    case PeriodToday:
        range = {today, today};
        break;
    case PeriodThisWeek:
        range = {WeekStart(WeekNumber(today)), WeekEnd(WeekNumber(today))};
        break;
    case PeriodThisMonth:
        range = MonthBounds(today);
        break;
    case PeriodThisQuarter:
        range = quarterOf(today);
        break;
    case PeriodThisYear:
        range = yearOf(today);
        break;
    case PeriodYearToDate:
        range = {yearOf(today).first, today};
        break;
    case PeriodYesterday:
        range = {SubtractDays(today, 1), SubtractDays(today, 1)};
        break;
    case PeriodLastWeek:
        range = {WeekStart(WeekNumber(today) - 1), WeekEnd(WeekNumber(today) - 1)};
        break;
    case PeriodLastMonth:
        range = MonthBounds(PreviousMonthStart(today));
        break;
    case PeriodLastQuarter:
        range = quarterOf(SubtractDays(quarterOf(today).first, 1));
        break;
    case PeriodLastYear:
        range = yearOf(SubtractDays(yearOf(today).first, 1));
        break;
    case PeriodLastYearToDate:
        range = {SameDateYearBefore(yearOf(today).first), SameDateYearBefore(today)};
        break;
    default:
        range = {CPackedDate(), CPackedDate()};
        break;
    }
    period.first = range.first;
    period.last = range.second;
}

bool EqualPeriods(const DatePeriod& a, const DatePeriod& b)
{
    return a.calendar == b.calendar && (a.kind == b.kind || (a.first == b.first && a.last == b.last));
}

bool IsDateInRange(CPackedDate date, CPackedDate first, CPackedDate last)
{
    if (!first.isEmpty() && dayOf(date) < dayOf(first))
        return false;
    return last.isEmpty() || dayOf(date) <= dayOf(last);
}
