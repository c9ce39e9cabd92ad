// The date library's calendar against Python's datetime: day numbers, month
// lengths and weekdays for every month of the years 1 to 9999, the shortcut
// keys on a large sample of dates, day numbers back to dates, and the time
// between two dates in words.
#include "interview/DateDifference.h"
#include "interview/DateLibrary.h"
#include "interview/DatePeriods.h"

#include "tests/interview/library/PythonOracle.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// datetime's ordinals count 1 January of year 1 as day 1; ours as day 367.
constexpr std::int32_t OrdinalOffset = 366;

// Reads year-month-day, with or without leading zeros. Parts that cannot be read stay 0, so an
// unreadable text gives an empty date.
CPackedDate dateOf(const std::string& text)
{
    int year = 0, month = 0, day = 0;
    std::sscanf(text.c_str(), "%d-%d-%d", &year, &month, &day);
    return CPackedDate(static_cast<std::uint8_t>(day), static_cast<std::uint8_t>(month),
                       static_cast<std::uint16_t>(year));
}

// Writes no leading zeros, as in 1996-3-5. The tests compare this text directly with the
// reference's columns, so both sides must use the same form.
std::string textOf(CPackedDate date)
{
    return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" + std::to_string(date.day);
}

// Runs the Python reference once for the whole suite and groups its rows by their first column.
// That column stays in the row, so the data begins at index 1.
class DateOracle : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        for (auto& row : runPythonOracle("date_oracle.py", "1996"))
            rows[row[0]].push_back(row);
    }
    // An unknown kind, or a run that produced nothing, gives an empty list here and a loop over it
    // would pass. The size checks ahead of the loops turn that into a failure.
    static std::vector<std::vector<std::string>>& of(const std::string& kind) { return rows[kind]; }
    static std::map<std::string, std::vector<std::vector<std::string>>> rows;
};
std::map<std::string, std::vector<std::vector<std::string>>> DateOracle::rows;

TEST_F(DateOracle, DayNumbersMonthLengthsAndWeekdaysOfEveryMonth)
{
    const auto& months = of("month");
    ASSERT_EQ(months.size(), 9999u * 12) << "the datetime reference did not run";
    for (const auto& row : months) {
        auto year = static_cast<std::uint16_t>(std::stoi(row[1]));
        int month = std::stoi(row[2]);
        CPackedDate first(1, static_cast<std::uint8_t>(month), year);
        std::int32_t ordinal = std::stoi(row[3]);
        int length = std::stoi(row[4]);
        ASSERT_EQ(DateToDayNumber(first), ordinal + OrdinalOffset) << textOf(first);
        ASSERT_EQ(DaysInMonth(month, year), length) << textOf(first);
        // The reference has to supply weekdays on the library's scale, where Sunday is 0; Python's
        // own weekday() gives 0 for Monday.
        ASSERT_EQ(DayOfWeek(first), std::stoi(row[5])) << textOf(first);
        CPackedDate last(static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(month), year);
        // The last day lies length - 1 after the first: January of year 1 runs from 367 to 367 +
        // 30 = 397.
        ASSERT_EQ(DateToDayNumber(last), ordinal + OrdinalOffset + length - 1) << textOf(last);
        ASSERT_EQ(DayNumberToDate(ordinal + OrdinalOffset), first);
        ASSERT_EQ(DayNumberToDate(ordinal + OrdinalOffset + length - 1), last);
    }
}

TEST_F(DateOracle, ShortcutKeysOnSampleDates)
{
    const auto& steps = of("step");
    ASSERT_GT(steps.size(), 20000u);
    // The order must match the reference's columns, since the result for keys[k] is read from
    // row[2 + k].
    const int keys[] = {'+', '-', 'M', 'H', 'Y', 'R'};
    for (const auto& row : steps) {
        CPackedDate from = dateOf(row[1]);
        char text[DateTextSize];
        ASSERT_NE(FormatDateTo(text, from), nullptr);
        CPackedDate parsed;
        // ParseDate always reads month first, so this round trip needs the date settings to write
        // month first as well.
        ASSERT_TRUE(ParseDate(text, &parsed)) << text;
        // A year below 100 is written in the current century and so does not
        // read back as itself.
        if (from.year >= 100) {
            ASSERT_EQ(parsed, from) << text;
        }
        for (int k = 0; k < 6; ++k) {
            // Each key starts again from the sample date; the steps are not chained.
            CPackedDate date = from;
            StepDate(&date, DateKeyToStep(keys[k]));
            ASSERT_EQ(textOf(date), row[2 + k]) << static_cast<char>(keys[k]) << " on " << row[1];
        }
    }
}

TEST_F(DateOracle, AddingDaysAndMonthsAgreesWithTheCalendar)
{
    const auto& steps = of("step");
    for (const auto& row : steps) {
        CPackedDate from = dateOf(row[1]);
        // The columns for the plus and minus keys serve again here, so AddDays and SubtractDays
        // must agree with the shortcut keys by one day.
        ASSERT_EQ(textOf(AddDays(from, 1)), row[2]);
        ASSERT_EQ(textOf(SubtractDays(from, 1)), row[3]);
        // The later date goes first to give a positive difference.
        ASSERT_EQ(DayDifference(AddDays(from, 1000), from), 1000);
    }
}

TEST_F(DateOracle, TimeBetweenDatesInWords)
{
    const auto& pairs = of("between");
    ASSERT_GT(pairs.size(), 19000u);
    int failures = 0;
    for (const auto& row : pairs) {
        std::string words = TimeBetweenDates(std::stod(row[1]), std::stod(row[2]));
        // The count rises only on a mismatch, and the first ten are printed. The rest are still
        // counted, so the total below shows the extent without flooding the log.
        if (words != row[3] && ++failures <= 10)
            ADD_FAILURE() << row[1] << " to " << row[2] << ": \"" << words << "\" instead of \"" << row[3] << "\"";
    }
    EXPECT_EQ(failures, 0);
}

} // namespace
