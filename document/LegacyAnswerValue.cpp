// Answers of older data files as values of today's fields (see
// LegacyAnswerValue.h).
#include "document/LegacyAnswerValue.h"

#include "platform/text/NumberParsing.h"
#include "platform/variant/Date.h"
#include "platform/variant/Variant.h"

using namespace platform;

double LegacyAmount(const std::string& text)
{
    // The older versions wrote amounts with a "," between thousands; all of
    // them go, or "1,234,567" would be read as 1234.
    std::string digits;
    digits.reserve(text.size());
    for (char c : text)
        if (c != ',')
            digits.push_back(c);
    return toDouble(digits);
}

std::unique_ptr<CAnswerValue> ConvertLegacyAnswer(std::uint16_t kind, std::uint16_t type, const std::string& text)
{
    auto textValue = [&text] { return std::make_unique<CAnswerValue>(text); };
    auto flag = [](bool set) { return std::make_unique<CAnswerValue>(static_cast<std::int16_t>(set ? 1 : 0)); };
    switch (kind) {
    case 0:
        return type == 14 ? textValue() : nullptr;
    case 1: {
        if (type != 3)
            return nullptr;
        const std::optional<Date> date = Date::fromString(text);
        if (!date || !date->isValid())
            return nullptr;
        return std::make_unique<CAnswerValue>(Variant(date->dateOnly()));
    }
    case 2:
    case 3:
        if (type != 2 && type != 9)
            return nullptr;
        return std::make_unique<CAnswerValue>(Variant(LegacyAmount(text)));
    case 4:
        return type == 13 ? textValue() : nullptr;
    case 5:
        return type == 7 ? textValue() : nullptr;
    case 6:
        return type == 8 || type == 1 ? textValue() : nullptr;
    case 7:
    case 12:
        return type == 4 ? textValue() : nullptr;
    case 8:
        return type == 1 ? textValue() : nullptr;
    case 9:
        if (type == 5)
            return flag(text == "X");
        if (type == 6)
            return flag(text == "\x04");
        return nullptr;
    case 10:
        return type == 6 ? flag(text == "\x04") : nullptr;
    default:
        return nullptr;
    }
}
