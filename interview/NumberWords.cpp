// The number-word routines. Digits are taken in groups from the right: two
// digits, then one (the hundreds), then two for thousands, one, two for
// millions, and so on. The scale words go on past millions (BILLION up to
// DECILLION) so that every whole number up to 36 digits is worded; a
// hundreds digit whose lower group is zero carries that group's scale word
// ("ONE HUNDRED THOUSAND", "ONE HUNDRED MILLION").
#include "interview/NumberWords.h"

#include "platform/text/TextFormat.h"

#include <cmath>

namespace {

constexpr const char* Units[] = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN"};
constexpr const char* Teens[] = {"ELEVEN",  "TWELVE",    "THIRTEEN", "FOURTEEN", "FIFTEEN",
                                 "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN"};
constexpr const char* Tens[] = {"TWENTY", "THIRTY", "FORTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};

// The scale of the two-digit group at each thousands power.
constexpr const char* Scales[] = {"",           "THOUSAND",    "MILLION",     "BILLION",
                                  "TRILLION",   "QUADRILLION", "QUINTILLION", "SEXTILLION",
                                  "SEPTILLION", "OCTILLION",   "NONILLION",   "DECILLION"};
constexpr std::size_t MaximumWholeDigits = 3 * (sizeof(Scales) / sizeof(Scales[0]));

} // namespace

std::string WordsUnder100(std::string_view digits)
{
    int value = 0;
    for (char c : digits.substr(0, 2)) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
    }
    if (value == 0)
        return {};
    if (value <= 10)
        return Units[value - 1];
    if (value < 20)
        return Teens[value - 11];
    std::string words = Tens[value / 10 - 2];
    if (value % 10 != 0) {
        words += '-';
        words += Units[value % 10 - 1];
    }
    return words;
}

std::string NumberToWords(std::string_view digitsText, bool dollars, bool cents)
{
    std::string digits(digitsText);
    std::string result;
    if (cents) {
        std::size_t centsLength = digits.size() < 2 ? digits.size() : 2;
        std::string centsText = digits.substr(digits.size() - centsLength) + "/100";
        digits.erase(digits.size() - centsLength);
        if (!digits.empty())
            centsText = platform::formatString("%s %s", "AND ", centsText);
        result = centsText;
    }

    std::string whole;
    for (char c : digits)
        if (c != ',' && c != '.')
            whole += c;
    if (whole.size() > MaximumWholeDigits)
        return {};

    std::size_t end = whole.size();
    bool lowerGroupZero = false; // the two-digit group below the current hundreds digit
    for (int group = 1; end > 0; ++group) {
        bool hundreds = group % 2 == 0;
        std::size_t size = hundreds ? 1 : 2;
        if (size > end)
            size = end;
        std::string words = WordsUnder100(std::string_view(whole).substr(end - size, size));
        end -= size;
        if (words.size() > 2) {
            std::string scale;
            if (hundreds) {
                const char* lowerScale = Scales[(group - 2) / 2];
                if (lowerGroupZero && *lowerScale)
                    scale = platform::formatString("%s%s ", "HUNDRED ", lowerScale);
                else
                    scale = "HUNDRED ";
            } else if (group > 1) {
                scale = std::string(Scales[(group - 1) / 2]) + " ";
            }
            result = platform::formatString("%s %s%s", words, scale, result);
        }
        if (!hundreds)
            lowerGroupZero = words.empty();
    }
    if (dollars)
        result += " DOLLARS";
    return result;
}

std::string AmountInWords(double value, std::string_view digits, bool dollars, bool cents)
{
    if (!(value >= 0.99999))
        return {};
    return NumberToWords(digits, dollars, cents);
}

std::string SpellAmount(double value, bool withCents)
{
    if (!std::isfinite(value))
        return {};
    std::string text = platform::formatString("%f", value);
    std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.erase(withCents ? point + 3 : point);
    return AmountInWords(value, text, false, withCents);
}
