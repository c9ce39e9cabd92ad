// Long and short date texts: month names in either order, two-digit
// years, separators put into digits, the centred long form and its error
// flag.
#include "interview/DateLibrary.h"
#include "interview/DateText.h"

#include <gtest/gtest.h>

namespace {

TEST(DateText, LongDatesInEveryOrder)
{
    struct Case {
        const char* text;
        bool read;
        CPackedDate date;
        const char* rewritten;
    };
    // Years below 100 are placed in a century: 50 becomes 2050, while 51 becomes 1951 and 96
    // becomes 1996. A year of three digits such as 196 is refused rather than expanded, and
    // February 29 is read only in a leap year.
    const Case cases[] = {
        {"May 15, 1996", true, {15, 5, 1996}, "5/15/1996"},
        {"15 may 1996", true, {15, 5, 1996}, "5/15/1996"},
        {"SEPTEMBER 3 96", true, {3, 9, 1996}, "9/3/1996"},
        {"Jan 5, 50", true, {5, 1, 2050}, "1/5/2050"},
        {"Jan 5, 51", true, {5, 1, 1951}, "1/5/1951"},
        {"2/29/1996", true, {29, 2, 1996}, "2/29/1996"},
        {"Feb 29, 1995", false, {}, nullptr},
        {"Jan 5, 1599", false, {}, nullptr},
        {"Jan 5, 196", false, {}, nullptr},
        {"Foo 5, 1996", false, {}, nullptr},
        {"May 15", false, {}, nullptr},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        // Each row gets its own date, so a value read for an earlier row cannot satisfy a later
        // one.
        CPackedDate date;
        EXPECT_EQ(ParseLongDate(text, &date), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(date, c.date) << c.text;
            EXPECT_EQ(text, c.rewritten) << c.text;
        } else {
            // The refused rows hold a null rewritten text, which must not reach the comparison
            // above; they check instead that a failed read leaves the caller's text alone.
            EXPECT_EQ(text, c.text) << "unchanged";
        }
    }
}

TEST(DateText, WrittenForms)
{
    EXPECT_EQ(FormatLongDate(CPackedDate(15, 5, 1996)), "May 15, 1996");
    EXPECT_EQ(FormatLongDate(CPackedDate(5, 1, 1996)), "Jan  5, 1996");
    // With 2 as second argument the year is reduced to its last two digits and padded with a
    // blank: 2003 becomes " 3".
    EXPECT_EQ(FormatLongDate(CPackedDate(5, 1, 2003), 2), "Jan  5,  3");
    // The arguments are day, month, year. Order 0 writes the month first, order 5 the day first,
    // and a year of 103 is written as 03.
    EXPECT_EQ(FormatShortYearDate(5, 3, 96, 0, '/'), "03/05/96");
    EXPECT_EQ(FormatShortYearDate(5, 3, 103, 5, '.'), "05.03.03");
    EXPECT_EQ(FormatTwoDigits(7), "07");
    EXPECT_EQ(InsertDateSeparators("1234", '/'), "12/34");
    // An odd count of five digits gets a leading zero before it is split: 12345 becomes 01/23/45.
    EXPECT_EQ(InsertDateSeparators("12345", '/'), "01/23/45");
    EXPECT_EQ(InsertDateSeparators("123456", '-'), "12-34-56");
    EXPECT_EQ(InsertDateSeparators("1234567", '/'), "1234567");
    EXPECT_EQ(InsertDateSeparators("12a4", '/'), "12a4");
    int number = 0;
    // Reading stops at the first character that is no digit, but a leading blank already makes it
    // fail.
    EXPECT_TRUE(ReadLeadingNumber("42abc", &number));
    EXPECT_EQ(number, 42);
    EXPECT_FALSE(ReadLeadingNumber(" 42", &number));
    std::string text = "5/15";
    AppendCurrentYear(text, '/');
    CPackedDate today;
    GetToday(&today);
    EXPECT_EQ(text, "5/15/" + std::to_string(today.year));
    text = "   x ";
    TrimLeadingBlanks(text);
    EXPECT_EQ(text, "x ");
    PrependText(text, "ab");
    EXPECT_EQ(text, "abx ");
    EXPECT_GT(GetTime(), 1000000000);
}

TEST(DateText, NormalizedDatesAreCentred)
{
    CPackedDate previous;
    bool error = false;
    std::string text = "5/15/1996";
    NormalizeDateString(text, &previous, &error);
    EXPECT_EQ(text, "     May 15, 1996");
    EXPECT_FALSE(error);
    // The successful call also stores its date in previous, which the next call falls back on.
    EXPECT_EQ(previous, CPackedDate(15, 5, 1996));
    text = "no date";
    NormalizeDateString(text, &previous, &error);
    EXPECT_TRUE(error);
    EXPECT_EQ(text, "     May 15, 1996") << "the previous date stays";
    CPackedDate empty;
    // The flag is still true from the failed call above; clearing it makes the check below prove
    // that this call sets it.
    error = false;
    text = "junk";
    NormalizeDateString(text, &empty, &error);
    EXPECT_TRUE(error);
    EXPECT_EQ(text, "") << "no date to keep: empty text";
}

} // namespace
