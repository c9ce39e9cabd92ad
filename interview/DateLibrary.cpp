// The core of the date library: validation, text in and out, today, the
// shortcut steps and day numbers. The period calculations built on the day
// numbers are in DatePeriods.cpp.
#include "interview/DateLibrary.h"

#include "interview/DateSettings.h"

#include <ctime>

namespace {

constexpr int MonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

DateClock g_clock = nullptr;

std::tm localNow()
{
    std::time_t now = g_clock ? g_clock() : std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

// The year that a date typed without one falls in: read from the clock on
// every call, so that a program left running over New Year takes the new one.
std::uint16_t currentYear()
{
    return static_cast<std::uint16_t>(localNow().tm_year + 1900);
}

// A token's leading decimal digits as a number; more digits than any date
// part can have saturate, so a long run of digits can never overflow.
int leadingNumber(std::string_view token)
{
    int value = 0;
    for (char c : token) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > 1000000)
            return 1000000;
    }
    return value;
}

bool isDateSeparator(char c)
{
    return c == '.' || c == ' ' || c == ',' || c == '/' || c == '-' || c == '\\';
}

// Characters that a U.S. keyboard types with Shift held; a date field refuses
// them even when they are the separator.
bool needsShiftAlone(int c)
{
    if (c >= 'A' && c <= 'Z')
        return true;
    switch (c) {
    case '~':
    case '!':
    case '@':
    case '#':
    case '$':
    case '%':
    case '^':
    case '&':
    case '*':
    case '(':
    case ')':
    case '_':
    case '+':
    case '{':
    case '}':
    case '|':
    case ':':
    case '"':
    case '<':
    case '>':
    case '?':
        return true;
    default:
        return false;
    }
}

void stepNextDay(CPackedDate* date)
{
    CPackedDate next = *date;
    next.day = static_cast<std::uint8_t>(date->day + 1);
    if (IsValidDate(next, false)) {
        *date = next;
        return;
    }
    next = CPackedDate(1, static_cast<std::uint8_t>(date->month + 1), date->year);
    if (IsValidDate(next, false)) {
        *date = next;
        return;
    }
    if (date->year == 65535)
        *date = CPackedDate(31, 12, 65535);
    else
        *date = CPackedDate(1, 1, static_cast<std::uint16_t>(date->year + 1));
}

void stepPreviousDay(CPackedDate* date)
{
    if (date->month == 0 || (date->day == 1 && date->month == 1 && date->year == 0))
        return;
    if (date->day > 1) {
        date->day = static_cast<std::uint8_t>(date->day - 1);
        return;
    }
    // The day runs out (a day of 0 in a damaged date counts as running out too,
    // rather than wrapping to 255).
    if (date->month <= 1) {
        date->month = 12;
        date->year = static_cast<std::uint16_t>(date->year - 1);
    } else {
        date->month = static_cast<std::uint8_t>(date->month - 1);
    }
    date->day = static_cast<std::uint8_t>(DaysInMonth(date->month, date->year));
}

void stepMonthStart(CPackedDate* date)
{
    if (date->day > 1) {
        date->day = 1;
        return;
    }
    if (date->day != 1)
        return;
    if (date->month <= 1) {
        if (date->year != 0)
            *date = CPackedDate(1, 12, static_cast<std::uint16_t>(date->year - 1));
        else
            date->month = 1;
        return;
    }
    date->month = static_cast<std::uint8_t>(date->month - 1);
}

void stepMonthEnd(CPackedDate* date)
{
    stepNextDay(date);
    if (date->month >= 12) {
        if (date->year == 65535)
            *date = CPackedDate(32, 12, 65535); // the day before it is 31 December
        else
            *date = CPackedDate(1, 1, static_cast<std::uint16_t>(date->year + 1));
    } else {
        *date = CPackedDate(1, static_cast<std::uint8_t>(date->month + 1), date->year);
    }
    stepPreviousDay(date);
}

} // namespace

void SetDateClock(DateClock clock)
{
    g_clock = clock;
}

CPackedDate MakePackedDate(std::uint16_t day, std::uint16_t month, std::uint16_t year)
{
    return CPackedDate(static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month), year);
}

bool IsLeapYear(std::uint16_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int month, std::uint16_t year)
{
    if (month < 1 || month > 12)
        return 0;
    if (month == 2)
        return IsLeapYear(year) ? 29 : 28;
    return MonthLengths[month - 1];
}

bool IsValidDate(CPackedDate date, bool allowEmpty)
{
    if (date.isEmpty())
        return allowEmpty;
    if (date.month < 1 || date.month > 12)
        return false;
    return date.day >= 1 && date.day <= DaysInMonth(date.month, date.year);
}

char* FormatDateTo(char* buffer, CPackedDate date)
{
    buffer[0] = '\0';
    if (!IsValidDate(date, true))
        return nullptr;
    if (date.day == 0 || date.month == 0)
        return buffer;
    int first = DateMonthFirst() ? date.month : date.day;
    int second = DateMonthFirst() ? date.day : date.month;
    int year = date.year;
    if (year < 100)
        year += (localNow().tm_year / 100) * 100 + 1900;
    // "%02d%c%02d%c%04d": two-digit parts and a year of four or five digits.
    char separator = DateSeparator();
    char* out = buffer;
    *out++ = static_cast<char>('0' + first / 10);
    *out++ = static_cast<char>('0' + first % 10);
    *out++ = separator;
    *out++ = static_cast<char>('0' + second / 10);
    *out++ = static_cast<char>('0' + second % 10);
    *out++ = separator;
    if (year >= 10000)
        *out++ = static_cast<char>('0' + year / 10000);
    *out++ = static_cast<char>('0' + year / 1000 % 10);
    *out++ = static_cast<char>('0' + year / 100 % 10);
    *out++ = static_cast<char>('0' + year / 10 % 10);
    *out++ = static_cast<char>('0' + year % 10);
    *out = '\0';
    return buffer;
}

const char* FormatDate(CPackedDate date)
{
    static char text[DateTextSize];
    return FormatDateTo(text, date);
}

bool ParseDate(std::string_view text, CPackedDate* date)
{
    date->Clear();
    if (text.empty())
        return true;
    if (text.size() > MaximumDateTextLength)
        return false;

    std::string_view tokens[3];
    int tokenCount = 0;
    std::size_t position = 0;
    while (tokenCount < 3) {
        while (position < text.size() && isDateSeparator(text[position]))
            ++position;
        if (position >= text.size())
            break;
        std::size_t end = position;
        while (end < text.size() && !isDateSeparator(text[end]))
            ++end;
        tokens[tokenCount++] = text.substr(position, end - position);
        position = end;
    }
    if (tokenCount == 0)
        return false;

    int month = leadingNumber(tokens[0]);
    int day = tokenCount > 1 ? leadingNumber(tokens[1]) : 0;
    int year = tokenCount > 2 ? leadingNumber(tokens[2]) : 0;
    if (month < 1 || month > 12 || day < 1)
        return false;
    if (year == 0)
        year = currentYear();
    else if (year < 100)
        year += 1900;
    // A year the packed date cannot hold is refused rather than cut to 16 bits.
    if (year > 65535)
        return false;
    if (day > DaysInMonth(month, static_cast<std::uint16_t>(year)))
        return false;

    CPackedDate parsed = MakePackedDate(static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(month),
                                        static_cast<std::uint16_t>(year));
    if (!IsValidDate(parsed, false))
        return false;
    *date = parsed;
    return true;
}

bool IsDateText(std::string_view text, bool resultForEmpty)
{
    if (text.empty())
        return resultForEmpty;
    CPackedDate ignored;
    return ParseDate(text, &ignored);
}

void GetToday(CPackedDate* date)
{
    std::tm now = localNow();
    *date = MakePackedDate(static_cast<std::uint16_t>(now.tm_mday), static_cast<std::uint16_t>(now.tm_mon + 1),
                           static_cast<std::uint16_t>(now.tm_year + 1900));
}

int DateKeyToStep(int character)
{
    switch (character) {
    case '+':
    case '=':
        return DateStepNextDay;
    case '-':
        return DateStepPreviousDay;
    case 'T':
    case 't':
        return DateStepToday;
    case 'M':
    case 'm':
        return DateStepMonthStart;
    case 'H':
    case 'h':
        return DateStepMonthEnd;
    case 'Y':
    case 'y':
        return DateStepYearStart;
    case 'R':
    case 'r':
        return DateStepYearEnd;
    default:
        return -1;
    }
}

bool IsDateChar(int character)
{
    if (needsShiftAlone(character))
        return false;
    if (character == static_cast<unsigned char>(DateSeparator()) || character == '-' || character == '.')
        return true;
    return character >= '0' && character <= '9';
}

void StepDate(CPackedDate* date, int step)
{
    switch (step) {
    case DateStepNextDay:
        stepNextDay(date);
        break;
    case DateStepPreviousDay:
        stepPreviousDay(date);
        break;
    case DateStepToday:
        GetToday(date);
        break;
    case DateStepMonthStart:
        stepMonthStart(date);
        break;
    case DateStepMonthEnd:
        stepMonthEnd(date);
        break;
    case DateStepYearStart:
        if (date->day == 1 && date->month == 1)
            date->year = static_cast<std::uint16_t>(date->year - 1);
        else
            *date = CPackedDate(1, 1, date->year);
        break;
    case DateStepYearEnd:
        if (date->day == 31 && date->month == 12)
            date->year = static_cast<std::uint16_t>(date->year + 1);
        else
            *date = CPackedDate(31, 12, date->year);
        break;
    default:
        break;
    }
}

std::int32_t DateToDayNumber(CPackedDate date)
{
    std::int32_t year = date.year;
    std::int32_t number = 365 * year + (year - 1) / 4 - (year - 1) / 100 + (year - 1) / 400 + 1;
    // A damaged month above 12 counts the whole year rather than reading past
    // the table.
    int monthsBefore = date.month > 12 ? 12 : (date.month > 0 ? date.month - 1 : 0);
    for (int m = 0; m < monthsBefore; ++m)
        number += MonthLengths[m];
    if (IsLeapYear(date.year) && date.month > 2)
        number += 1;
    return number + date.day;
}

int CompareDates(CPackedDate a, CPackedDate b)
{
    if (a.year != b.year)
        return a.year < b.year ? -1 : 1;
    if (a.month != b.month)
        return a.month < b.month ? -1 : 1;
    if (a.day != b.day)
        return a.day < b.day ? -1 : 1;
    return 0;
}
