// The date library on the cases a date field meets: typed text in its many
// forms, text that must be refused, writing dates, the shortcut keys and the
// day numbers of range checks.
#include "interview/DateLibrary.h"
#include "interview/DateSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Runs the date library through tables of literal cases and single assertions, with expected dates
// always built in day, month, year order although typed text is read month first. Parse rows go
// through ParseDate and IsDateText together, and key rows go from a character through
// DateKeyToStep to a step applied to the date. The settings for order and separator are shared
// state that outlives a call, so the test that changes them ends by setting month first and a
// slash, which the formatting test expects. The system clock supplies the expected year where a
// case depends on the present one.
std::uint16_t currentYear()
{
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    // tm_year counts from 1900, so 126 becomes 2026.
    return static_cast<std::uint16_t>(parts.tm_year + 1900);
}

// The text has the month first and the braces have the day first, so "3/5/96" is paired with {5,
// 3, 1996}. A refused row leaves its date empty.
struct ParseCase {
    const char* text;
    bool accepted;
    CPackedDate date; // the date when accepted; day 0 with a year means "current year"
};

TEST(DateLibrary, ParsesMonthDayYearInEveryForm)
{
    // Read before the table is built, because "3/5" and "3/5/0" hold it as their expected year: a
    // year typed as 0 counts as one left out.
    const std::uint16_t thisYear = currentYear();
    // A year below 100 gains 1900, so 05 becomes 1905, while 100 is kept as the year 100. 65535 is
    // the largest year that fits in 16 bits. 1900 has no 29 February and 2000 has one, as only
    // centuries divisible by 400 are leap years.
    const ParseCase cases[] = {
        {"2/29/1996", true, {29, 2, 1996}},
        {"2/29/1995", false, {}},
        {"4/31/1996", false, {}},
        {"13/1/1996", false, {}}, // 13 is read as the month
        {"0/1/1996", false, {}},
        {"1/0/1996", false, {}},
        {"1", false, {}}, // no day
        {"3/5", true, {5, 3, thisYear}},
        {"3/5/96", true, {5, 3, 1996}},
        {"3/5/05", true, {5, 3, 1905}},
        {"3/5/0", true, {5, 3, thisYear}},
        {"3/5/100", true, {5, 3, 100}},
        {"3-5-1996", true, {5, 3, 1996}},
        {"3.5.1996", true, {5, 3, 1996}},
        {"3 5 1996", true, {5, 3, 1996}},
        {"3\\5\\1996", true, {5, 3, 1996}},
        {"3,5,1996", true, {5, 3, 1996}},
        {" 3/5/1996", true, {5, 3, 1996}},
        {"3//5/1996", true, {5, 3, 1996}},
        {"3/5/1996 ", true, {5, 3, 1996}},
        {"03/05/1996", true, {5, 3, 1996}},
        {"3x/5y/1996z", true, {5, 3, 1996}}, // each part is its leading digits
        {"x/5/1996", false, {}},
        {"2/29/1900", false, {}},
        {"2/29/2000", true, {29, 2, 2000}},
        {"12/31/65535", true, {31, 12, 65535}},
        {"12/31/65536", false, {}}, // a year the date cannot hold
        {"1/1/999999999999", false, {}}, // digits beyond any year never overflow
        {"99999999999999/1/1", false, {}},
        {"3/5/1996           ", false, {}}, // 19 characters
        {"//--..", false, {}},
        {"3/5/1996/7", true, {5, 3, 1996}}, // only three parts are read
    };
    for (const auto& c : cases) {
        // Starting from 9/9/9 shows that a refused text still overwrites the output: the caller
        // gets an empty date, not the value it had before.
        CPackedDate date(9, 9, 9);
        EXPECT_EQ(ParseDate(c.text, &date), c.accepted) << c.text;
        EXPECT_EQ(date, c.accepted ? c.date : CPackedDate()) << c.text;
        EXPECT_EQ(IsDateText(c.text, false), c.accepted) << c.text;
    }
    CPackedDate date(9, 9, 9);
    // Empty text is accepted and gives an empty date, so a true result alone does not mean that
    // there is a date to use. IsDateText leaves that choice to its second argument.
    EXPECT_TRUE(ParseDate("", &date));
    EXPECT_TRUE(date.isEmpty());
    EXPECT_TRUE(IsDateText("", true));
    EXPECT_FALSE(IsDateText("", false));
    EXPECT_TRUE(ParseDate("3/5/1996        ", &date)) << "18 characters are still read";
}

TEST(DateLibrary, FormatsValidDatesAndRefusesInvalidOnes)
{
    // The longest text written here, "12/31/65535", has 11 characters and a terminator, so
    // DateTextSize must be at least 12.
    char buffer[DateTextSize];
    EXPECT_STREQ(FormatDateTo(buffer, CPackedDate(3, 5, 1996)), "05/03/1996");
    EXPECT_STREQ(FormatDateTo(buffer, CPackedDate(31, 12, 65535)), "12/31/65535");
    EXPECT_STREQ(FormatDateTo(buffer, CPackedDate()), "");
    // Null marks an invalid date, whereas the empty date above gives an empty text. The buffer
    // must hold an empty text after a refusal too.
    EXPECT_EQ(FormatDateTo(buffer, CPackedDate(1, 13, 1996)), nullptr);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(FormatDate(CPackedDate(30, 2, 1996)), nullptr);
    EXPECT_EQ(FormatDate(CPackedDate(0, 5, 1996)), nullptr);
    // A year below 100 is written in the current century.
    std::string expected = "01/02/" + std::to_string(currentYear() / 100 * 100 + 5);
    // In 2026 the integer division gives 2000, so year 5 is written as 2005. ParseDate reads a
    // typed 05 as 1905, so such a year does not survive being written and read back.
    EXPECT_STREQ(FormatDate(CPackedDate(2, 1, 5)), expected.c_str());
    EXPECT_STREQ(CPackedDate(3, 5, 1996).Format(), "05/03/1996");
}

TEST(DateLibrary, SettingsChangeOrderAndSeparatorOfWrittenDates)
{
    // 0 writes the day first and 1 the month first.
    SetDateSettings(0, ".");
    EXPECT_STREQ(FormatDate(CPackedDate(3, 5, 1996)), "03.05.1996");
    // Reading stays month first whatever the settings say.
    CPackedDate date;
    // The same text that was just written for 3 May is read as 5 March, so under the day-first
    // setting a written date does not read back as itself.
    ASSERT_TRUE(ParseDate("3.5.1996", &date));
    EXPECT_EQ(date, CPackedDate(5, 3, 1996));
    SetDateSettings(1, "");
    EXPECT_STREQ(FormatDate(CPackedDate(3, 5, 1996)), "05.03.1996") << "an empty separator text keeps the separator";
    // The slash has to be passed explicitly, since an empty text would leave the full stop in
    // place for whatever formats a date next.
    SetDateSettings(1, "/");
    EXPECT_STREQ(FormatDate(CPackedDate(3, 5, 1996)), "05/03/1996");
}

TEST(DateLibrary, ValidityAndLeapYears)
{
    // The flag decides about the empty date alone; the year 0 below does not make a date empty
    // when it has a day and a month.
    EXPECT_TRUE(IsValidDate(CPackedDate(), true));
    EXPECT_FALSE(IsValidDate(CPackedDate(), false));
    EXPECT_TRUE(IsValidDate(CPackedDate(29, 2, 0), false)) << "year 0 is a leap year";
    EXPECT_FALSE(IsValidDate(CPackedDate(29, 2, 1900), false));
    EXPECT_TRUE(IsValidDate(CPackedDate(29, 2, 2000), false));
    EXPECT_FALSE(IsValidDate(CPackedDate(1, 0, 2000), false));
    EXPECT_FALSE(IsValidDate(CPackedDate(32, 1, 2000), false));
    EXPECT_EQ(DaysInMonth(0, 2000), 0);
    EXPECT_EQ(DaysInMonth(13, 2000), 0);
    EXPECT_EQ(DaysInMonth(2, 2004), 29);
    EXPECT_EQ(DaysInMonth(9, 2004), 30);
}

struct StepCase {
    CPackedDate from;
    int key;
    CPackedDate to;
};

TEST(DateLibrary, ShortcutKeysStepTheDate)
{
    // M and Y go back to the first day of the month or year, H and R forward to the last. A date
    // already there moves on by one period: 31 January 1996 with H gives 29 February. Steps past
    // either end of the calendar leave the date as it is, except that Y takes year 0 round to
    // 65535.
    const StepCase cases[] = {
        {{31, 12, 1999}, '+', {1, 1, 2000}},
        {{28, 2, 1996}, '=', {29, 2, 1996}},
        {{31, 12, 65535}, '+', {31, 12, 65535}}, // the last date stays
        {{1, 3, 2000}, '-', {29, 2, 2000}},
        {{1, 3, 1900}, '-', {28, 2, 1900}},
        {{1, 1, 1996}, '-', {31, 12, 1995}},
        {{1, 1, 0}, '-', {1, 1, 0}}, // the first date stays
        {{}, '-', {}},
        {{15, 5, 1996}, 'M', {1, 5, 1996}},
        {{1, 5, 1996}, 'm', {1, 4, 1996}},
        {{1, 1, 1996}, 'M', {1, 12, 1995}},
        {{1, 1, 0}, 'M', {1, 1, 0}},
        {{15, 1, 1996}, 'H', {31, 1, 1996}},
        {{31, 1, 1996}, 'h', {29, 2, 1996}},
        {{31, 1, 1997}, 'H', {28, 2, 1997}},
        {{30, 11, 1997}, 'H', {31, 12, 1997}},
        {{31, 12, 1997}, 'H', {31, 1, 1998}},
        {{15, 12, 65535}, 'H', {31, 12, 65535}},
        {{31, 12, 65535}, 'H', {31, 12, 65535}},
        {{15, 6, 1996}, 'Y', {1, 1, 1996}},
        {{1, 1, 1996}, 'y', {1, 1, 1995}},
        {{1, 1, 0}, 'Y', {1, 1, 65535}}, // year 0 wraps round
        {{15, 6, 1996}, 'R', {31, 12, 1996}},
        {{31, 12, 1996}, 'r', {31, 12, 1997}},
    };
    for (const auto& c : cases) {
        CPackedDate date = c.from;
        int step = DateKeyToStep(c.key);
        // Stops the test before a -1, the answer for a key without a step, is applied to the date.
        ASSERT_GE(step, 0) << static_cast<char>(c.key);
        // SetPart is given a step code here, not a day, month or year.
        date.SetPart(step);
        EXPECT_EQ(date, c.to) << static_cast<char>(c.key) << " on " << int(c.from.month) << "/" << int(c.from.day)
                              << "/" << c.from.year;
    }
    for (int key : {int('a'), int('*'), int('0'), int('/'), int(' '), 0, 255})
        EXPECT_EQ(DateKeyToStep(key), -1) << key;
}

TEST(DateLibrary, TodayAndUnknownSteps)
{
    CPackedDate today;
    GetToday(&today);
    EXPECT_TRUE(IsValidDate(today, false));
    EXPECT_EQ(today.year, currentYear());
    CPackedDate date(15, 5, 1996);
    StepDate(&date, DateStepToday);
    EXPECT_EQ(date, today);
    // -1 is also what DateKeyToStep answers for an unmapped key, so handing its result straight to
    // StepDate leaves the date alone.
    for (int step : {-1, 7, 100}) {
        CPackedDate unchanged(15, 5, 1996);
        StepDate(&unchanged, step);
        EXPECT_EQ(unchanged, CPackedDate(15, 5, 1996));
    }
}

TEST(DateLibrary, DamagedDatesStepWithoutGarbage)
{
    // Dates that no parse produces still step to something sensible.
    CPackedDate date(0, 5, 1996);
    // Day 0 is treated like the first of the month, so the step back lands on the last day of
    // April.
    StepDate(&date, DateStepPreviousDay);
    EXPECT_EQ(date, CPackedDate(30, 4, 1996));
    date = CPackedDate(40, 200, 1996);
    // Day 40 is past the end of any month and month 200 past December, so the step carries into
    // the next year.
    StepDate(&date, DateStepNextDay);
    EXPECT_EQ(date, CPackedDate(1, 1, 1997));
    EXPECT_GT(DateToDayNumber(CPackedDate(1, 255, 1996)), DateToDayNumber(CPackedDate(31, 12, 1996)));
}

TEST(DateLibrary, CharactersOfADateField)
{
    // A date field takes fewer characters than the parser: ParseDate also splits at blanks, commas
    // and backslashes, which are refused here.
    for (int c : {'0', '5', '9', '/', '-', '.'})
        EXPECT_TRUE(IsDateChar(c)) << static_cast<char>(c);
    for (int c : {'a', 'T', '+', ' ', ',', '*', '?'})
        EXPECT_FALSE(IsDateChar(c)) << static_cast<char>(c);
}

TEST(DateLibrary, DayNumbersOrderDates)
{
    // The count includes year 0, a leap year of 366 days, so year 1 begins at 367.
    EXPECT_EQ(DateToDayNumber(CPackedDate(1, 1, 1)), 367);
    EXPECT_EQ(DateToDayNumber(CPackedDate(1, 1, 1996)), DateToDayNumber(CPackedDate(31, 12, 1995)) + 1);
    EXPECT_EQ(DateToDayNumber(CPackedDate(1, 3, 1996)), DateToDayNumber(CPackedDate(28, 2, 1996)) + 2);
    EXPECT_TRUE(CPackedDate(31, 12, 1995).IsBefore(CPackedDate(1, 1, 1996)));
    EXPECT_FALSE(CPackedDate(1, 1, 1996).IsBefore(CPackedDate(1, 1, 1996)));
    EXPECT_TRUE(CPackedDate(1, 1, 1996).IsAfter(CPackedDate(31, 12, 1995)));
    // The month outweighs the day: 1 February is later than 31 January although 1 is less than 31.
    EXPECT_EQ(CompareDates(CPackedDate(1, 2, 1996), CPackedDate(31, 1, 1996)), 1);
    EXPECT_EQ(CompareDates(CPackedDate(1, 2, 1996), CPackedDate(1, 2, 1997)), -1);
    EXPECT_EQ(CompareDates(CPackedDate(1, 2, 1996), CPackedDate(1, 2, 1996)), 0);
}

TEST(DateLibrary, PackedWordLayout)
{
    CPackedDate date;
    // The high 16 bits hold the year (0x07CC is 1996), the next byte the month and the lowest byte
    // the day.
    date.Set(0x07CC0503u);
    EXPECT_EQ(date, CPackedDate(3, 5, 1996));
    EXPECT_EQ(date.word(), 0x07CC0503u);
    EXPECT_TRUE(date.FromText2("1/2/2003"));
    EXPECT_EQ(date, CPackedDate(2, 1, 2003));
    // FromText returns the date itself, empty when the text is refused, while FromText2 returns
    // whether the text was accepted.
    EXPECT_EQ(date.FromText("garbage"), CPackedDate());
    date.Clear();
    EXPECT_TRUE(date.isEmpty());
}

} // namespace
