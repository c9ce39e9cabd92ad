// Amount text: writing a number as the text of an amount field (thousands
// and decimal signs, negatives with a sign or in parentheses, the display
// limits), reading typed amount text back, the 50.0 step of the amount keys
// and the characters an amount field takes. Plain routines without windows.
//
// ParseAmount reads as the amount field always has (at most 31 characters,
// capped at 99,999,999.0); ReadAmountExactly reads the whole text without a
// cap, so that a check can tell when the first would have read something
// other than what was typed.
#pragma once

#include <cstddef>
#include <string>

// The process-wide settings of amount text.
struct AmountSettings {
    char thousandsSign = ',';
    char decimalSign = '.';
    std::string currencySign;
    bool showDecimals = true;
    bool negativeInParentheses = false;
};
AmountSettings& amountSettings();

constexpr double AmountZeroBand = 1e-11;
constexpr double AmountDisplayLimit = 999'999'999.0;
constexpr double AmountStep = 50.0;
constexpr double AmountStepCeiling = 999'999'000.0;
constexpr double AmountStepTop = 999'999'900.0;
constexpr double AmountParseCeiling = 99'999'999.0;
constexpr std::size_t AmountParseLength = 31;
// FormatAmount writes at most this many characters and the terminator.
constexpr std::size_t AmountTextSize = 14;

// Writes the amount text into buffer (AmountTextSize bytes) and returns it.
char* FormatAmount(char* buffer, double value, int precision);
// Always true; text without digits reads as 0.0.
bool ParseAmount(const std::string& text, double* value);
// The whole text read without the length limit and the cap; false when the
// text holds more than AmountParseLength characters.
bool ReadAmountExactly(const std::string& text, double* value);
// True when the parsed amount is not 0.0 or the text begins with "0".
bool IsAmountText(const std::string& text);
// Digits, the thousands sign and the decimal sign.
bool IsAmountChar(int character);
// Direction 0 up, 1 down, by the 50.0 rule.
void StepAmount(double* value, int direction);
// "+" gives 0, "-" gives 1, anything else -1.
int AmountKeyToStep(int character);

// Offered beside the routines above; nothing in the program calls them, so
// amounts always use "," and "." and a leading "-".
// Reads "sCurrency" (default "$"), "sThousand" (",") and "sDecimal" (".")
// of WIN.INI's section "intl", one character each, into the settings.
void ReadAmountSettings();
// Sets the two display flags, then reads the settings.
void SetAmountOptions(bool showDecimals, bool negativeInParentheses);
// The currency sign, the settings read on first use.
const std::string& GetCurrencySign();
// FormatAmount with precision 2 while decimals are shown, else 0.
char* FormatAmountDefault(char* buffer, double value);

// An amount with its display precision.
class CAmountValue {
public:
    CAmountValue() = default;
    explicit CAmountValue(double value) : m_value(value) {}
    void FromText(const std::string& text);
    void AssignFromText(const std::string& text);
    void SetPrecision(int precision) { m_precision = precision; }
    int GetPrecision() const { return m_precision; }
    double GetValue() const { return m_value; }
    std::string Format() const;
    void Step(int direction) { StepAmount(&m_value, direction); }
    bool IsLessThan(double other) const { return m_value < other; }
    bool IsGreaterThan(double other) const { return m_value > other; }

private:
    double m_value = 0.0;
    int m_precision = 2;
};
