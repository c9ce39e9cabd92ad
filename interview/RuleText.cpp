// Text rules of the rule machine (see RuleText.h).
#include "interview/RuleText.h"

#include "platform/text/CaseMapping.h"

#include <cmath>

int CompareRuleText(std::string_view a, std::string_view b)
{
    // First as the letters go, case aside; then, for texts that differ only
    // in case, the small letter first at the first difference.
    int folded = platform::compareNoCase(a, b);
    if (folded != 0)
        return folded;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i])
            return platform::toLower(a[i]) == a[i] ? -1 : 1;
    }
    return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

std::uint16_t WordOfNumber(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return 0;
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(std::trunc(value)));
}

std::uint16_t AnswerWord(const platform::Variant& value)
{
    using platform::VarType;
    switch (value.type()) {
    case VarType::Int16:
        return static_cast<std::uint16_t>(value.int16Value());
    case VarType::Bool:
        return static_cast<std::uint16_t>(value.boolWord());
    case VarType::Int32:
        return static_cast<std::uint16_t>(value.int32Value());
    default:
        break;
    }
    if (auto number = value.toDouble())
        return WordOfNumber(*number);
    return 0;
}

double AnswerNumber(const platform::Variant& value)
{
    if (auto number = value.toDouble(); number && std::isfinite(*number))
        return *number;
    return 0.0;
}

std::string AnswerText(const platform::Variant& value)
{
    if (value.type() == platform::VarType::String)
        return value.stringValue();
    return value.toString().value_or(std::string());
}
