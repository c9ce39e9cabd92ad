// Amount text (see AmountText.h).

#include "interview/panel/AmountText.h"

#include "platform/profile/Profile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Amounts become text and text becomes amounts here, with one shared AmountSettings object, built
// on the first call, supplying the signs and display flags to both directions. FormatAmount does
// all the writing, and the default and class versions only choose its precision. readKept does all
// the reading, and ParseAmount adds a length limit and a cap around it. Changing a setting
// therefore affects every later format, parse and character check.
AmountSettings& amountSettings()
{
    static AmountSettings settings;
    return settings;
}

char* FormatAmount(char* buffer, double value, int precision)
{
    const AmountSettings& settings = amountSettings();
    // Only values above the limit are cut off here, so 1,000,000,000.0 is written as "0" just like
    // a value inside the zero band.
    if (std::fabs(value) <= AmountZeroBand || value > AmountDisplayLimit) {
        std::strcpy(buffer, "0");
        return buffer;
    }
    if (precision > 10 || precision < 0)
        precision = 2;
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    char digits[64];
    if (precision > 0) {
        std::snprintf(digits, sizeof digits, "%.*f", precision, magnitude);
        // Extra precision shows only where it is needed, but two decimals stay: at precision 4,
        // 1.5 goes from "1.5000" to "1.50".
        if (precision > 2) {
            std::size_t length = std::strlen(digits);
            const char* point = std::strchr(digits, '.');
            std::size_t decimals = point ? length - static_cast<std::size_t>(point - digits) - 1 : 0;
            while (decimals > 2 && digits[length - 1] == '0') {
                digits[--length] = '\0';
                --decimals;
            }
        }
    } else {
        std::snprintf(digits, sizeof digits, "%.0f", magnitude);
    }
    std::string integer = digits;
    std::string decimals;
    if (std::size_t point = integer.find('.'); point != std::string::npos) {
        decimals = integer.substr(point + 1);
        integer.resize(point);
    }
    std::string text;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A sign goes in wherever a multiple of three digits remains, never in front: "1234567"
        // has 6 left at i = 1 and 3 at i = 4, giving "1,234,567".
        if (i > 0 && (integer.size() - i) % 3 == 0)
            text += settings.thousandsSign;
        text += integer[i];
    }
    if (!decimals.empty())
        text += settings.decimalSign + decimals;
    if (negative)
        text = settings.negativeInParentheses ? "(" + text + ")" : "-" + text;
    // The buffer holds 13 characters and the terminator. 123456789.0 at precision 2 would need 14,
    // so it is written as "1.235E+08".
    if (text.size() > AmountTextSize - 1) {
        std::snprintf(buffer, AmountTextSize, "%.4G", magnitude);
        return buffer;
    }
    std::strcpy(buffer, text.c_str());
    return buffer;
}

namespace {

// The number that the kept characters of an amount text spell: its digits
// and decimal sign, every other character dropped, "-" or "(" first making
// it negative.
double readKept(const std::string& text)
{
    const char decimalSign = amountSettings().decimalSign;
    std::size_t start = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '(')) {
        negative = true;
        start = 1;
    }
    std::string kept;
    for (std::size_t i = start; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9')
            kept += c;
        else if (c == decimalSign)
            kept += '.';
    }
    // strtod stops at a second point, so "1.2.3" reads as 1.2, while "(1,234.50)" keeps "1234.50"
    // and gives -1234.5.
    double value = kept.empty() ? 0.0 : std::strtod(kept.c_str(), nullptr);
    return negative ? -value : value;
}

} // namespace

void ReadAmountSettings()
{
    const auto winIni = platform::Profile::winIniPath();
    AmountSettings& settings = amountSettings();
    settings.currencySign = platform::Profile::getString(winIni, "intl", "sCurrency", "$").substr(0, 1);
    const std::string thousands = platform::Profile::getString(winIni, "intl", "sThousand", ",");
    const std::string decimal = platform::Profile::getString(winIni, "intl", "sDecimal", ".");
    // An entry that is present but empty has no first character to take, so the usual sign stands
    // in.
    settings.thousandsSign = thousands.empty() ? ',' : thousands[0];
    settings.decimalSign = decimal.empty() ? '.' : decimal[0];
}

void SetAmountOptions(bool showDecimals, bool negativeInParentheses)
{
    amountSettings().showDecimals = showDecimals;
    amountSettings().negativeInParentheses = negativeInParentheses;
    ReadAmountSettings();
}

// The profile is read once, on the first call; later calls return the shared string as it then
// stands.
const std::string& GetCurrencySign()
{
    static bool read = false;
    if (!read) {
        ReadAmountSettings();
        read = true;
    }
    return amountSettings().currencySign;
}

char* FormatAmountDefault(char* buffer, double value)
{
    return FormatAmount(buffer, value, amountSettings().showDecimals ? 2 : 0);
}

// The text is cut before it is read, so characters past the limit have no effect on the value.
bool ParseAmount(const std::string& text, double* value)
{
    double read = readKept(text.substr(0, AmountParseLength));
    if (read > AmountParseCeiling)
        read = AmountParseCeiling;
    *value = read;
    return true;
}

// The value is stored even when the result is false.
bool ReadAmountExactly(const std::string& text, double* value)
{
    *value = readKept(text);
    return text.size() <= AmountParseLength;
}

// The leading "0" tells a typed zero from text without digits: "0.00" passes, "abc" does not,
// though both read as 0.0.
bool IsAmountText(const std::string& text)
{
    double value = 0.0;
    ParseAmount(text, &value);
    return value != 0.0 || (!text.empty() && text[0] == '0');
}

bool IsAmountChar(int character)
{
    const AmountSettings& settings = amountSettings();
    // Tested first, so a space is refused even when it is the thousands sign.
    if (character == ' ')
        return false;
    if (character == settings.thousandsSign || character == settings.decimalSign)
        return true;
    return character >= '0' && character <= '9';
}

void StepAmount(double* value, int direction)
{
    // For 120.0, n is 2, so a step up stores 150.0 and a step down 50.0.
    const double n = std::trunc(*value / AmountStep);
    if (direction == 0)
        *value = *value > AmountStepCeiling ? AmountStepTop : (n + 1) * AmountStep;
    else
        *value = *value < AmountStep ? 0.0 : (n - 1) * AmountStep;
}

// Callers must filter out -1 before StepAmount, which takes any direction other than 0 as down.
int AmountKeyToStep(int character)
{
    return character == '+' ? 0 : character == '-' ? 1 : -1;
}

// Unlike AssignFromText, this also puts the precision back to 2.
void CAmountValue::FromText(const std::string& text)
{
    m_precision = 2;
    AssignFromText(text);
}

void CAmountValue::AssignFromText(const std::string& text)
{
    ParseAmount(text, &m_value);
}

std::string CAmountValue::Format() const
{
    char buffer[AmountTextSize];
    // The returned string is built from the local buffer before that buffer goes away.
    return FormatAmount(buffer, m_value, amountSettings().showDecimals ? m_precision : 0);
}
