// Automation dates: the day count, its calendar parts, and date text.
#include "platform/variant/Date.h"

#include "platform/text/CaseMapping.h"
#include "platform/text/TextFormat.h"

#include <array>
#include <cmath>
#include <ctime>
#include <vector>

namespace platform {

namespace {

// Converts between a date's day count, a double whose whole part counts days from 30 December
// 1899, and calendar parts, system time and text. Before day zero the fraction still runs forward
// in time, so split and join take the count apart and rebuild it instead of plain arithmetic. Text
// is cut into tokens, read by Parser as an optional date followed by an optional time, and a text
// with a date is checked and built by fromParts. In the other direction, toTimeT and toString both
// start from parts, which rounds to whole seconds.
constexpr long SecondsPerDay = 86400;
// Day number of 30 December 1899 counted from 1 March of year 0.

// Days since 1 January 1970 of a proleptic Gregorian date (Hinnant's method).
long long daysFromCivil(long long year, int month, int day)
{
    // January and February are counted to the year before, so the leap day falls at the end of the
    // counted year and shifts no later month.
    year -= month <= 2;
    // Integer division rounds toward zero, so negative years are moved down first: year -1 gives
    // era -1 and year 399 of that era, not era 0.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    // Months run from March as 0, and 153 days per five months reproduces the 31 and 30 day
    // pattern: 1 April gives (153 + 2) / 5 = 31.
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years have 146,097 days, and 719,468 days lie between 1 March of year 0 and 1 January
    // 1970. For the latter, era 4 and day 135,080 give 584,388 + 135,080 - 719,468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(long long days, int& year, int& month, int& day)
{
    // The inverse of daysFromCivil, on the same March-based count; the shift here must equal the
    // one subtracted there.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    // Leap days are taken out before dividing by 365. For 1 January 1970, day 135,080 gives
    // (135,080 - 92 + 3 - 0) / 365 = 369.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    // January and February belong to the next calendar year: 369 + 1600 + 1 = 1970.
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

// 30 December 1899 as days since 1970.
const long long OleEpoch = daysFromCivil(1899, 12, 30);

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr std::array<int, 12> lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table unchecked.
    return month == 2 && isLeapYear(year) ? 29 : lengths[static_cast<std::size_t>(month - 1)];
}

// The day and the forward time of day (0 <= t < 1) of a day count.
void split(double value, double& dayNumber, double& timeOfDay)
{
    // The fraction's size is the time even before day zero: -1.25 splits into day -1 and 0.25,
    // which is 06:00 on 29 December 1899, not 18:00 on the 28th.
    dayNumber = std::trunc(value);
    timeOfDay = std::fabs(value - dayNumber);
}

double join(double dayNumber, double timeOfDay)
{
    // Undoes split: the time is subtracted from a negative day, so day -1 and 0.25 give -1.25.
    return dayNumber >= 0 ? dayNumber + timeOfDay : dayNumber - timeOfDay;
}

// A key that orders dates in time.
double chronological(double value)
{
    // As raw numbers, -1.75 (18:00) lies below -1.25 (06:00) although it is later the same day.
    // The keys -0.25 and -0.75 put them in the right order.
    double dayNumber = 0, timeOfDay = 0;
    split(value, dayNumber, timeOfDay);
    return dayNumber + timeOfDay;
}

const std::array<const char*, 12> MonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};

} // namespace

std::string_view Date::monthName(int month)
{
    // Outside 1 to 12 the name is empty. Otherwise the view refers to a string literal and stays
    // valid for the whole run.
    if (month < 1 || month > 12)
        return {};
    return MonthNames[static_cast<std::size_t>(month - 1)];
}

std::optional<Date> Date::fromParts(int year, int month, int day, int hour, int minute, int second)
{
    // The month is tested before daysInMonth is called, which relies on it to stay within its
    // table.
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour < 0
        || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const double dayNumber = static_cast<double>(daysFromCivil(year, month, day) - OleEpoch);
    // The time becomes a fraction of a day: 06:00:00 is 21,600 / 86,400 = 0.25.
    const double timeOfDay = static_cast<double>(hour * 3600L + minute * 60L + second) / SecondsPerDay;
    return fromDays(join(dayNumber, timeOfDay));
}

std::optional<Date> Date::fromParts(const DateTimeParts& parts)
{
    return fromParts(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second);
}

std::optional<Date> Date::fromTimeT(long long seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&time, &local))
        return std::nullopt;
    // The system counts years from 1900 and months from 0. It may report second 60 for a leap
    // second, which fromParts would refuse, so it is held to 59.
    return fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     std::min(local.tm_sec, 59));
}

Date Date::now()
{
    const auto date = fromTimeT(static_cast<long long>(std::time(nullptr)));
    return date ? *date : Date();
}

Date Date::today()
{
    return now().dateOnly();
}

// Before day zero, times of day run downward from the day number, so the first day reaches almost
// one whole day below MinimumDays. The last day runs upward to the next whole number. Both bounds
// are exclusive, and infinities and NaN fail.
bool Date::isValid() const
{
    // Every time of day of the first and the last day is valid.
    return std::isfinite(m_days) && m_days > MinimumDays - 1.0 && m_days < std::floor(MaximumDays) + 1.0;
}

// Gives nullopt for a count that isValid refuses. Week days count from 1 for Sunday: day 0 gives
// (0 + 7 + 6) % 7 + 1 = 7, a Saturday, and the added 7 keeps the remainder of a negative day from
// going below zero. Days of the year count from 1 as well.
std::optional<DateTimeParts> Date::parts() const
{
    if (!isValid())
        return std::nullopt;
    double dayNumber = 0, timeOfDay = 0;
    split(m_days, dayNumber, timeOfDay);
    long long day = static_cast<long long>(dayNumber);
    // Most times have no exact binary fraction, so the nearest second is taken; cutting off could
    // show a time one second early.
    long seconds = std::lround(timeOfDay * SecondsPerDay);
    if (seconds >= SecondsPerDay) { // rounding reached midnight: the next day in time
        seconds -= SecondsPerDay;
        // Forward in time is plus one before day zero too: -1.999999 lies just before midnight of
        // day -1 and becomes day 0.
        day += 1;
    }
    DateTimeParts parts;
    civilFromDays(day + OleEpoch, parts.year, parts.month, parts.day);
    // Rounding up from the last moments of 31 December 9999 lands in year 10000, outside the
    // range.
    if (parts.year > 9999)
        return std::nullopt;
    parts.hour = static_cast<int>(seconds / 3600);
    parts.minute = static_cast<int>(seconds / 60 % 60);
    parts.second = static_cast<int>(seconds % 60);
    // 30 December 1899 was a Saturday.
    parts.dayOfWeek = static_cast<int>(((day % 7) + 7 + 6) % 7) + 1;
    parts.dayOfYear =
        static_cast<int>(daysFromCivil(parts.year, parts.month, parts.day) - daysFromCivil(parts.year, 1, 1)) + 1;
    return parts;
}

std::optional<long long> Date::toTimeT() const
{
    const auto p = parts();
    if (!p)
        return std::nullopt;
    std::tm local{};
    local.tm_year = p->year - 1900;
    local.tm_mon = p->month - 1;
    local.tm_mday = p->day;
    local.tm_hour = p->hour;
    local.tm_min = p->minute;
    local.tm_sec = p->second;
    // Leaves it to mktime to find out whether daylight saving time holds at that local time.
    local.tm_isdst = -1;
    const std::time_t time = std::mktime(&local);
    if (time == static_cast<std::time_t>(-1) && !(p->year == 1969 && p->month == 12 && p->day == 31))
        return std::nullopt;
    return static_cast<long long>(time);
}

std::string Date::toString() const
{
    const auto p = parts();
    if (!p)
        return {};
    const bool hasTime = p->hour != 0 || p->minute != 0 || p->second != 0;
    // A count within day zero stands for a time alone: 0.5 gives "12:00:00 PM" without a date.
    // Midnight of day zero has no time to show either, so it is written as its date, "12/30/1899".
    const bool dayZero = std::fabs(m_days) < 1.0;
    std::string text;
    if (!dayZero || !hasTime)
        text = formatString("%d/%d/%d", p->month, p->day, p->year);
    if (hasTime) {
        // Hour 0 and hour 12 both show as 12, and 13 shows as 1.
        const int hour12 = p->hour % 12 == 0 ? 12 : p->hour % 12;
        if (!text.empty())
            text += ' ';
        text += formatString("%d:%02d:%02d %s", hour12, p->minute, p->second, p->hour < 12 ? "AM" : "PM");
    }
    return text;
}

Date Date::dateOnly() const
{
    // Cutting toward zero keeps the day before day zero too: -1.25 becomes -1, where rounding down
    // would give -2, the day before.
    return fromDays(std::trunc(m_days));
}

std::partial_ordering operator<=>(Date a, Date b)
{
    // Compares the forward keys, not the raw counts, so -0.25 and 0.25, both 06:00 on day zero,
    // are equivalent.
    return chronological(a.m_days) <=> chronological(b.m_days);
}

// Date text ---------------------------------------------------------------

namespace {

// One piece of date text. value is set for numbers only; text keeps a number's digits, because
// their count later decides how a year is read. Words are stored in capitals, and a separator is
// one character.
struct Token {
    enum Kind { Number, Word, Separator } kind;
    std::string text;
    int value = 0;
};

// Splits date text into numbers, words and the separators / - . : ,
std::optional<std::vector<Token>> tokenize(std::string_view text)
{
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c >= '0' && c <= '9') {
            Token token{Token::Number, {}, 0};
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                // At most six digits are taken, so stoi below cannot overflow.
                if (token.text.size() >= 6)
                    return std::nullopt;
                token.text += text[i++];
            }
            token.value = std::stoi(token.text);
            tokens.push_back(token);
        } else if (isLetter(c)) {
            Token token{Token::Word, {}, 0};
            // A word ends at the first character that is no letter and a number at the first that
            // is no digit, so "5PM" gives the same two tokens as "5 PM".
            while (i < text.size() && isLetter(text[i]))
                token.text += toUpper(text[i++]);
            tokens.push_back(token);
        } else if (c == '/' || c == '-' || c == '.' || c == ':' || c == ',') {
            tokens.push_back({Token::Separator, std::string(1, c), 0});
            ++i;
        } else {
            return std::nullopt;
        }
        // The longest form Parser reads, a full date with a full time and AM or PM, takes 11
        // tokens, so the limit only stops overlong text early.
        if (tokens.size() > 16)
            return std::nullopt;
    }
    return tokens;
}

// 1..12 for a month name or its three-letter abbreviation, else 0.
int monthNumber(const std::string& word)
{
    for (std::size_t m = 0; m < MonthNames.size(); ++m) {
        const std::string name = toUpper(MonthNames[m]);
        // The word is already in capitals. Besides full names and three-letter forms, "SEPT" is
        // taken for index 8, September.
        if (word == name || (word.size() == 3 && name.compare(0, 3, word) == 0) || (word == "SEPT" && m == 8))
            return static_cast<int>(m) + 1;
    }
    return 0;
}

int expandYear(const Token& token)
{
    // The number of digits decides, not the value: "29" is 2029 and "30" is 1930, while "0029"
    // stays 29, which fromParts then refuses.
    if (token.text.size() <= 2)
        return token.value < 30 ? 2000 + token.value : 1900 + token.value;
    return token.value;
}

// Reads the tokens from left to right by looking ahead; position moves only once a whole part is
// recognised. It keeps a reference, so the token list must outlive it.
struct Parser {
    const std::vector<Token>& tokens;
    std::size_t position = 0;

    bool atEnd() const { return position >= tokens.size(); }
    const Token* peek(std::size_t ahead = 0) const
    {
        // Past the end the result is null, which the tests below treat as no match, so callers may
        // look ahead without checking the length.
        return position + ahead < tokens.size() ? &tokens[position + ahead] : nullptr;
    }
    bool isNumber(std::size_t ahead = 0) const { return peek(ahead) && peek(ahead)->kind == Token::Number; }
    bool isSeparator(std::size_t ahead, std::string_view which) const
    {
        const Token* t = peek(ahead);
        return t && t->kind == Token::Separator && which.find(t->text[0]) != std::string_view::npos;
    }
    bool isWord(std::size_t ahead = 0) const { return peek(ahead) && peek(ahead)->kind == Token::Word; }

    // The rest of "Month d" or "d Month": an optional ',' and a year (a
    // number that is not the hour of a time), else the current year.
    int yearAfterMonthAndDay(int currentYear)
    {
        // Tokens 0 and 1 are the month and the day, still unread at this point.
        std::size_t next = 2;
        if (isSeparator(next, ","))
            ++next;
        // A number followed by ':' is an hour: "March 5 10:30" keeps the current year and leaves
        // 10:30 to parseTime.
        if (isNumber(next) && !isSeparator(next + 1, ":")) {
            const int year = expandYear(*peek(next));
            position += next + 1;
            return year;
        }
        position += 2;
        return currentYear;
    }

    // A date part; false (position unchanged) when the tokens there are none.
    bool parseDate(int& year, int& month, int& day, int currentYear)
    {
        // yyyy-mm-dd
        if (isNumber(0) && peek(0)->text.size() == 4 && isSeparator(1, "/-.") && isNumber(2) && isSeparator(3, "/-.")
            && isNumber(4)) {
            // Tested before the month-first form, which would otherwise take 2024 in "2024-3-5"
            // for a month. Values are not range-checked in this function; fromParts does that
            // later.
            year = peek(0)->value, month = peek(2)->value, day = peek(4)->value;
            position += 5;
            return true;
        }
        // m/d/y and m/d
        if (isNumber(0) && isSeparator(1, "/-.") && isNumber(2) && !isSeparator(3, ":")) {
            month = peek(0)->value, day = peek(2)->value;
            // "3/5/24" has a third number and gives 2024. In "3/5 10:30" no separator follows the
            // 5, so the current year is used and 10:30 is left for the time.
            if (isSeparator(3, "/-.") && isNumber(4)) {
                year = expandYear(*peek(4));
                position += 5;
            } else {
                year = currentYear;
                position += 3;
            }
            return true;
        }
        // Month d[,] [y]
        if (isWord(0) && monthNumber(peek(0)->text) != 0 && isNumber(1)) {
            month = monthNumber(peek(0)->text), day = peek(1)->value;
            year = yearAfterMonthAndDay(currentYear);
            return true;
        }
        // d Month[,] [y]
        if (isNumber(0) && isWord(1) && monthNumber(peek(1)->text) != 0) {
            // The word must be a month, so "5 PM" is not taken for a date.
            day = peek(0)->value, month = monthNumber(peek(1)->text);
            year = yearAfterMonthAndDay(currentYear);
            return true;
        }
        return false;
    }

    bool parseTime(int& hour, int& minute, int& second)
    {
        if (!isNumber(0))
            return false;
        hour = peek(0)->value;
        minute = second = 0;
        // Counts the tokens of the time and is added to position only on success.
        std::size_t used = 1;
        if (isSeparator(1, ":") && isNumber(2)) {
            minute = peek(2)->value;
            used = 3;
            if (isSeparator(3, ":") && isNumber(4)) {
                second = peek(4)->value;
                used = 5;
            }
        }
        bool meridiem = false;
        if (isWord(used)
            && (peek(used)->text == "AM" || peek(used)->text == "PM" || peek(used)->text == "A"
                || peek(used)->text == "P")) {
            if (hour < 1 || hour > 12)
                return false;
            const bool pm = peek(used)->text[0] == 'P';
            // 12 AM becomes 0 and 12 PM stays 12, since 12 % 12 is 0; 5 PM becomes 17.
            hour = hour % 12 + (pm ? 12 : 0);
            meridiem = true;
            ++used;
        }
        if (used == 1 && !meridiem)
            return false; // a bare number is no time
        position += used;
        return true;
    }
};

} // namespace

std::optional<Date> Date::fromString(std::string_view text)
{
    const auto tokens = tokenize(text);
    if (!tokens || tokens->empty())
        return std::nullopt;
    // Used for dates without a year when the clock gives no valid date.
    int currentYear = 2000;
    if (const auto now = Date::now().parts())
        currentYear = now->year;
    Parser parser{*tokens};
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
    // The date is read before the time, so "10:30 3/5/2024" leaves tokens over and is refused.
    const bool hasDate = parser.parseDate(year, month, day, currentYear);
    const bool hasTime = parser.parseTime(hour, minute, second);
    // Each token must be used. This also rejects a failed parseTime that had already stored an
    // hour, because its tokens are still unread.
    if (!parser.atEnd() || (!hasDate && !hasTime))
        return std::nullopt;
    if (!hasDate) {
        // A time alone does not pass through fromParts, so its ranges are checked here. The result
        // lies within day zero: "6:00 PM" gives 0.75.
        if (hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
        return fromDays(static_cast<double>(hour * 3600L + minute * 60L + second) / SecondsPerDay);
    }
    // Refuses impossible values such as 2/30 or hour 25. With a date alone, the time stays at
    // midnight.
    return fromParts(year, month, day, hour, minute, second);
}

} // namespace platform
