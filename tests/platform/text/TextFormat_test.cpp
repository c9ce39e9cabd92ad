// printf-style formatting: the conversions the program's formats use give C
// printf's "C"-locale output, also while a decimal-comma locale is current;
// formats with missing or mismatched arguments never read past them.
#include "platform/text/TextFormat.h"

#include "GermanLocale.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

struct Case {
    const char* name;
    // A function rather than a finished string, so that the formatting happens when a test calls
    // it, under the locale current at that moment.
    std::function<std::string()> format;
    const char* expected;
};

// The table is built once, on the first call, and shared by the two number tests. It holds no
// formatted results, so it does not matter which test, or which locale, comes first.
const std::vector<Case>& numberCases()
{
    // %g turns to exponent form when the decimal exponent reaches the precision: 1234.5 has
    // exponent 3, so "%01.3g" gives 1.23e+03, while 12.5 has exponent 1 and stays plain. Without
    // '#' it also drops trailing zeros, hence "6 pi". In "%010.3f" the sign counts towards the
    // width and stands before the zeros: "-00003.142" is ten characters.
    static const std::vector<Case> cases = {
        {"%g", [] { return formatString("%g", 12.5); }, "12.5"},
        {"%g large", [] { return formatString("%g", 1234567.0); }, "1.23457e+06"},
        {"%01.3g", [] { return formatString("%01.3g", 12.5); }, "12.5"},
        {"%01.3g rounds", [] { return formatString("%01.3g", 0.123456); }, "0.123"},
        {"%01.3g exponent", [] { return formatString("%01.3g", 1234.5); }, "1.23e+03"},
        {"%01.3g whole", [] { return formatString("%01.3g pi", 6.0); }, "6 pi"},
        {"%.4G small", [] { return formatString("%.4G", 0.00001234); }, "1.234E-05"},
        {"%.4G large", [] { return formatString("%.4G", 1234567.0); }, "1.235E+06"},
        {"%.4G plain", [] { return formatString("%.4G", 12.25); }, "12.25"},
        {"%8.2f", [] { return formatString("%8.2f", 3.14159); }, "    3.14"},
        {"%-8.2f", [] { return formatString("%-8.2f|", 3.14159); }, "3.14    |"},
        {"%010.3f", [] { return formatString("%010.3f", -3.14159); }, "-00003.142"},
        {"%.2f", [] { return formatString("%.2f", 888.4879); }, "888.49"},
        {"%.0f ties to even", [] { return formatString("%.0f %.0f", 2.5, 3.5); }, "2 4"},
        {"%f", [] { return formatString("%f", 1.5); }, "1.500000"},
        {"%e", [] { return formatString("%e", 12345.678); }, "1.234568e+04"},
        {"%##.*f", [] { return formatString("%##.*f", 2, 3.0); }, "3.00"},
        {"%#.*f keeps the point", [] { return formatString("%#.*f", 0, 3.0); }, "3."},
        {"integer for %f", [] { return formatString("%.1f", 7); }, "7.0"},
    };
    return cases;
}

} // namespace

TEST(TextFormat, NumbersFormatAsCPrintfDoes)
{
    for (const Case& c : numberCases())
        EXPECT_EQ(c.format(), c.expected) << c.name;
}

TEST(TextFormat, NumbersIgnoreADecimalCommaLocale)
{
    // Must be made before the loop, because each c.format() below does its formatting at the call.
    GermanLocale german;
    if (!german.available())
        GTEST_SKIP() << "no German locale can be made here";
    for (const Case& c : numberCases())
        EXPECT_EQ(c.format(), c.expected) << c.name;
}

TEST(TextFormat, IntegersTextsAndFlags)
{
    // Some results follow from the order of steps. "%5.1s" first cuts "abc" to one character and
    // then pads to five. "%hd" keeps the low 16 bits as a signed value: 40000 - 65536 = -25536. A
    // negative '*' width means left alignment in its absolute value, so -4 gives "7   ".
    const Case cases[] = {
        {"%d", [] { return formatString("%d", -42); }, "-42"},
        {"%ld", [] { return formatString("%ld", 123456L); }, "123456"},
        {"%lu min", [] { return formatString("%lu min", 5UL); }, "5 min"},
        {"%#lx", [] { return formatString("%#lx", 255L); }, "0xff"},
        {"%X", [] { return formatString("%X", 0xBEEF); }, "BEEF"},
        {"%o", [] { return formatString("%o", 8); }, "10"},
        {"%+d and % d", [] { return formatString("%+d|% d", 5, 5); }, "+5| 5"},
        {"date", [] { return formatString("%02d%c%02d%c%04d", 3, '/', 7, '/', 2024); }, "03/07/2024"},
        {"long date", [] { return formatString("%3s %2i, %4i", "Jan", 5, 2024); }, "Jan  5, 2024"},
        {"%c%2i", [] { return formatString("%c%2i", 'x', 7); }, "x 7"},
        {"%s%02d", [] { return formatString("%s%02d", std::string("FLD"), 3); }, "FLD03"},
        {"%s%u", [] { return formatString("%s%u", "n", 12u); }, "n12"},
        {"%%", [] { return formatString("100%%"); }, "100%"},
        {"%5.1s", [] { return formatString("%5.1s|", "abc"); }, "    a|"},
        {"%-4s", [] { return formatString("%-4s|", "ab"); }, "ab  |"},
        {"negative * width aligns left", [] { return formatString("%*d|", -4, 7); }, "7   |"},
        {"negative * precision is none", [] { return formatString("%.*f", -1, 1.5); }, "1.500000"},
        // Integers are 32 bits wide unless the format says otherwise, as on
        // the platform the stored formats were written for.
        {"%x of -1", [] { return formatString("%x", -1); }, "ffffffff"},
        {"%lx of -1", [] { return formatString("%lx", -1L); }, "ffffffff"},
        {"%llx of -1", [] { return formatString("%llx", -1LL); }, "ffffffffffffffff"},
        {"%I64d", [] { return formatString("%I64d", 5000000000LL); }, "5000000000"},
        {"%hd wraps", [] { return formatString("%hd", 40000); }, "-25536"},
        {"%d of a float truncates", [] { return formatString("%d", 7.9); }, "7"},
        {"%c of a byte above 127", [] { return formatString("%c", static_cast<char>(0xE9)); }, "\xE9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format(), c.expected) << c.name;
}

TEST(TextFormat, BadFormatsAndArgumentsWriteNothingForTheirConversion)
{
    // Two outcomes are kept apart. A known conversion whose argument is missing or of the wrong
    // kind writes nothing, and the text around it stays: "a%db" gives "ab". A conversion that is
    // unknown, unfinished or not supported is copied as it was written, as "%y!" is. In the last
    // row the '*' uses up "x" without getting a width from it, so %d still receives the 5.
    const Case cases[] = {
        {"missing argument", [] { return formatString("a%db"); }, "ab"},
        {"text for %d", [] { return formatString("[%d]", "text"); }, "[]"},
        {"number for %s", [] { return formatString("[%s]", 5); }, "[]"},
        {"%n is never honoured", [] { return formatString("%n|%p", 1, 2); }, "%n|%p"},
        {"unfinished conversion", [] { return formatString("abc%"); }, "abc%"},
        {"unfinished with flags", [] { return formatString("abc%-08."); }, "abc%-08."},
        {"unknown conversion", [] { return formatString("%y!"); }, "%y!"},
        {"extra arguments are ignored", [] { return formatString("%d", 1, 2, 3); }, "1"},
        {"text for * width", [] { return formatString("%*d", "x", 5); }, "5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.format(), c.expected) << c.name;
}

TEST(TextFormat, HugeWidthsAreCapped)
{
    // The width stops at 1000, and so does the precision: 1.0 then takes one digit, the point and
    // 1000 decimals, 1002 characters. The digits in the format exceed a 32-bit int, so reading
    // them must not overflow either.
    EXPECT_EQ(formatString("%99999999999d", 1).size(), 1000u);
    EXPECT_EQ(formatString("%.99999999999f", 1.0).size(), 1002u);
    // A width passed through '*' meets the same cap as one written in the format.
    EXPECT_EQ(formatString("%*d", 1 << 30, 1).size(), 1000u);
    // Long results of one conversion are written whole.
    EXPECT_EQ(formatString("%.300f", 1e300).size(), 301u + 1u + 300u);
}
