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
    const double magnitude = std::fabs(*value);
    std::string text;
    if (decimals == 0) {
        // Rounded to hundredths, then the fraction dropped: 1234.996 is 1235.
        const std::string hundredths = platform::formatString("%.0f", std::round(magnitude * 100.0));
        text = hundredths.size() > 2 ? hundredths.substr(0, hundredths.size() - 2) : "0";
    } else {
        // The digits with the field's decimals after the point, without a
        // leading zero: 0.05 shows as .05.
        text = platform::formatString("%.*f", static_cast<int>(std::min(decimals, MaximumDecimals)), magnitude);
        if (text.size() > 1 && text[0] == '0' && text[1] == '.')
            text.erase(0, 1);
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
