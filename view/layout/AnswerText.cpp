// Answer texts of entries (see AnswerText.h).
#include "view/layout/AnswerText.h"

#include "model/CcsiField.h"
#include "platform/text/TextFormat.h"

#include <algorithm>
#include <cmath>

using platform::Variant;

namespace {

// More decimals than a double carries only pads the text with zeros; a
// decimals word read from a template is bounded here.
constexpr std::uint16_t MaximumDecimals = 15;
constexpr std::uint16_t MaximumUnderscores = 25;

} // namespace

std::string FormatDateAnswer(const Variant& answer)
{
    const std::optional<platform::Date> date = answer.toDate();
    if (!date)
        return std::string();
    const std::optional<platform::DateTimeParts> parts = date->dateOnly().parts();
    if (!parts)
        return std::string();
    return platform::formatString("%s %02d, %d", std::string(platform::Date::monthName(parts->month)), parts->day,
                                  parts->year);
}

std::string FormatNumberAnswer(const Variant& answer, std::uint16_t decimals)
{
    const std::optional<double> value = answer.toDouble();
    if (!value || !std::isfinite(*value))
        return std::string();
    const bool negative = *value < 0.0;
    // The value is rounded to hundredths first; whatever decimals the field
    // shows come from those (1.0049 with four decimals is 1.0000).
    const double hundredths = std::round(std::fabs(*value) * 100.0);
    std::string text;
    if (hundredths < 9.0e18) {
        const auto cents = static_cast<unsigned long long>(hundredths);
        const std::string whole = cents >= 100 ? std::to_string(cents / 100) : std::string();
        if (decimals == 0) {
            text = whole.empty() ? "0" : whole;
        } else if (decimals == 1) {
            // The tenths of the rounded hundredths, carried into the whole.
            const unsigned long long tenths = (cents + 5) / 10;
            text = (tenths >= 10 ? std::to_string(tenths / 10) : std::string()) + "." + std::to_string(tenths % 10);
        } else {
            const unsigned long long part = cents % 100;
            text = whole + "." + (part < 10 ? "0" : "") + std::to_string(part)
                + std::string(std::min(decimals, MaximumDecimals) - 2u, '0');
        }
    } else {
        // Beyond what whole hundredths can count the digits are the value's.
        text =
            platform::formatString("%.*f", static_cast<int>(std::min(decimals, MaximumDecimals)), hundredths / 100.0);
    }
    // A value that rounds to nothing shows no sign.
    const bool allZero = std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '.'; });
    if (negative && !allZero)
        text.insert(text.begin(), '-');
    return text;
}

std::string FormatAnswerText(const Variant& answer, std::uint16_t kind, std::uint16_t decimals)
{
    switch (kind) {
    case CcsiField::DateKind:
        return FormatDateAnswer(answer);
    case CcsiField::AmountKind:
    case CcsiField::PercentKind:
        return FormatNumberAnswer(answer, decimals);
    default:
        break;
    }
    if (kind == CcsiField::CheckListKind || kind == CcsiField::OptionKind || kind >= CcsiField::HiddenControlKind)
        return std::string();
    return answer.toString().value_or(std::string());
}

std::string UnansweredText(std::uint16_t displayWidth)
{
    return std::string(std::min(displayWidth, MaximumUnderscores), '_');
}
