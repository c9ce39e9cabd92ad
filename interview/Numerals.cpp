// Letters and Roman numerals for numbered entries. The Roman numerals are
// written from two tables: the letters with their values, and before each
// letter the subtractive prefix that forms 900, 400, 90, 40, 9 and 4.
#include "interview/Numerals.h"

#include "platform/text/TextFormat.h"

namespace {

// Turns an entry number into text: NumberingText picks the style and passes its empty string to
// AppendLetter or AppendRoman, which only append, so a number they cannot write leaves it empty.
// The Roman tables share one index, largest value first.
constexpr char CapitalLetters[] = "MDCLXVI";
constexpr char SmallLetters[] = "mdclxvi";
// The '?' only fills the seventh place: at value 1 the loop has already brought n to 0, so it is
// never written.
constexpr char CapitalPrefixes[] = "CCXXII?";
constexpr char SmallPrefixes[] = "ccxxii?";
constexpr int LetterValues[] = {1000, 500, 100, 50, 10, 5, 1};
constexpr int PrefixValues[] = {900, 400, 90, 40, 9, 4, 1};

} // namespace

void AppendLetter(std::string& text, int n, bool upper)
{
    if (n >= 1 && n <= 26)
        text += static_cast<char>((upper ? 64 : 96) + n);
}

void AppendRoman(std::string& text, int n, bool upper)
{
    // Numbers below 1 need no test, as no table value fits them.
    if (n >= 4000)
        return;
    const char* letters = upper ? CapitalLetters : SmallLetters;
    const char* prefixes = upper ? CapitalPrefixes : SmallPrefixes;
    for (int k = 0; k < 7; ++k) {
        while (n >= LetterValues[k]) {
            text += letters[k];
            n -= LetterValues[k];
        }
        // n is now below the letter's value, so at most one prefixed pair fits: 1994 goes M, CM,
        // XC, IV.
        if (n >= PrefixValues[k]) {
            text += prefixes[k];
            text += letters[k];
            n -= PrefixValues[k];
        }
    }
}

std::string NumberingText(int n, int style)
{
    std::string text;
    switch (style) {
    case NumberingSmallLetter:
        AppendLetter(text, n, false);
        break;
    case NumberingCapitalLetter:
        AppendLetter(text, n, true);
        break;
    case NumberingCapitalRoman:
        AppendRoman(text, n, true);
        break;
    case NumberingSmallRoman:
        AppendRoman(text, n, false);
        break;
    default:
        text = platform::formatString("%d", n);
        break;
    }
    return text;
}
