// Date texts beside the field form (see DateText.h).
#include "interview/DateText.h"

#include "interview/DateLibrary.h"

#include "platform/text/CaseMapping.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Indexed by month minus one, so a caller must know the month lies in 1 to 12 before it looks up a
// name.
const char* const MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool isBreak(char c)
{
    return c == ' ' || c == ',' || c == '.' || c == '/' || c == '-' || c == '\\';
}

// Only the first three letters are compared, so "Sept" and "september" both give 9. The 0 for no
// match lets ParseLongDate use the result directly as a condition.
int monthOfName(std::string_view token)
{
    if (token.size() < 3)
        return 0;
    for (int m = 0; m < 12; ++m) {
        if (platform::compareNoCase(token.substr(0, 3), MonthNames[m]) == 0)
            return m + 1;
    }
    return 0;
}

bool allDigits(std::string_view token)
{
    // An empty token counts as no number; without this test the loop would pass it.
    if (token.empty())
        return false;
    for (char c : token) {
        // The cast keeps characters above 127 from reaching isdigit as negative values, for which
        // its behaviour is undefined.
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

} // namespace

// On false the number is left untouched. Digits are read up to the first other character, so
// "15th" gives 15.
bool ReadLeadingNumber(std::string_view text, int* number)
{
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())))
        return false;
    long value = 0;
    for (char c : text) {
        // The limit is tested before each further digit, so the largest possible result is
        // 1000000009, which still fits an int; digits beyond that are ignored.
        if (!std::isdigit(static_cast<unsigned char>(c)) || value > 100000000)
            break;
        value = value * 10 + (c - '0');
    }
    *number = static_cast<int>(value);
    return true;
}

std::string FormatTwoDigits(int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", number);
    return text;
}

std::string FormatShortYearDate(int day, int month, int yearsSince1900, int style, char separator)
{
    // The year 2005 arrives as 105 and is written "05"; 1996 arrives as 96 and stays.
    int year = yearsSince1900 >= 100 ? yearsSince1900 - 100 : yearsSince1900;
    int first = style == 5 ? day : month;
    int second = style == 5 ? month : day;
    return FormatTwoDigits(first) + separator + FormatTwoDigits(second) + separator + FormatTwoDigits(year);
}

std::string InsertDateSeparators(std::string_view digits, char separator)
{
    if (digits.size() < 2 || digits.size() > 6 || !allDigits(digits))
        return std::string(digits);
    // The padding assumes that the missing digit is the leading zero of the first part: "51596"
    // becomes "051596" and then "05/15/96", while "515" gives "05/15".
    std::string even = digits.size() % 2 ? "0" + std::string(digits) : std::string(digits);
    std::string result = even.substr(0, 2) + separator + even.substr(2, 2);
    if (even.size() == 6)
        result += separator + even.substr(4, 2);
    return result;
}

void AppendCurrentYear(std::string& text, char separator)
{
    CPackedDate today;
    GetToday(&today);
    char year[16];
    // The width in "%2i" is a minimum, so a four-digit year is written in full.
    std::snprintf(year, sizeof year, "%c%2i", separator, today.year);
    text += year;
}

// Splits the text at break characters and needs exactly three parts, the year last. Neither the
// text nor the date changes unless the whole reading succeeds.
bool ParseLongDate(std::string& text, CPackedDate* date)
{
    std::vector<std::string> tokens;
    std::string token;
    for (char c : text) {
        if (isBreak(c)) {
            // Neighbouring breaks, such as the comma and blank in "May 15, 1996", must not produce
            // an empty part, or the count of three would fail.
            if (!token.empty())
                tokens.push_back(token);
            token.clear();
        } else {
            token.push_back(c);
        }
    }
    if (!token.empty())
        tokens.push_back(token);
    if (tokens.size() != 3)
        return false;
    int month = 0, day = 0;
    std::string yearText = tokens[2];
    if (int named = monthOfName(tokens[0]); named && allDigits(tokens[1])) {
        month = named;
        ReadLeadingNumber(tokens[1], &day);
    } else if (int after = monthOfName(tokens[1]); after && allDigits(tokens[0])) {
        month = after;
        ReadLeadingNumber(tokens[0], &day);
    } else if (allDigits(tokens[0]) && allDigits(tokens[1])) {
        ReadLeadingNumber(tokens[0], &month);
        ReadLeadingNumber(tokens[1], &day);
    } else {
        return false;
    }
    if (!allDigits(yearText) || (yearText.size() != 2 && yearText.size() != 4))
        return false;
    int year = 0;
    ReadLeadingNumber(yearText, &year);
    // The pivot makes 51 into 1951 and 50 into 2050.
    if (yearText.size() == 2)
        year += year > 50 ? 1900 : 2000;
    else if (year < 1600 || year > 9999)
        return false;
    // Day and month are narrowed to one byte. An oversized value is turned into 0 first, since a
    // day of 271 would otherwise wrap to 15 and look real.
    CPackedDate parsed(static_cast<std::uint8_t>(day > 255 ? 0 : day),
                       static_cast<std::uint8_t>(month > 255 ? 0 : month), static_cast<std::uint16_t>(year));
    if (!IsValidDate(parsed, false))
        return false;
    *date = parsed;
    char rewritten[32];
    std::snprintf(rewritten, sizeof rewritten, "%d/%d/%d", month, day, year);
    text = rewritten;
    return true;
}

std::string FormatLongDate(CPackedDate date, int style)
{
    // Guards the name table; a month of 0 would index before its start.
    if (date.month < 1 || date.month > 12)
        return std::string();
    char text[32];
    if (style == 2)
        std::snprintf(text, sizeof text, "%3s %2i, %2i", MonthNames[date.month - 1], date.day, date.year % 100);
    else
        std::snprintf(text, sizeof text, "%3s %2i, %4i", MonthNames[date.month - 1], date.day, date.year);
    return text;
}

void NormalizeDateString(std::string& text, CPackedDate* previous, bool* error)
{
    // ParseLongDate rewrites its text on success, so it works on a copy.
    std::string copy = text;
    CPackedDate date;
    bool read = ParseLongDate(copy, &date) || (ParseDate(text, &date) && !date.isEmpty());
    if (!read) {
        // The flag is only ever raised here, never cleared, so the caller sets it to false
        // beforehand.
        if (error)
            *error = true;
        date = previous ? *previous : CPackedDate();
    } else if (previous) {
        *previous = date;
    }
    if (date.day == 0) {
        text.clear();
        return;
    }
    std::string written = FormatLongDate(date, 4);
    // "May 15, 1996" has 12 characters and so gets (22 - 12) / 2 = 5 leading blanks.
    std::size_t lead = written.size() < 22 ? (22 - written.size()) / 2 : 0;
    text = std::string(lead, ' ') + written;
}

void TrimLeadingBlanks(std::string& text)
{
    // For a text of blanks alone the search returns npos, and erase then removes everything.
    text.erase(0, text.find_first_not_of(' '));
}

void PrependText(std::string& text, std::string_view before)
{
    text.insert(0, before);
}

std::int64_t GetTime()
{
    return static_cast<std::int64_t>(std::time(nullptr));
}
