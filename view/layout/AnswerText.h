// The text an answer shows in the document, by the kind of its field:
// dates as "March 07, 1996", numbers as plain digits with the field's
// decimals (no separators, no currency sign, "-" in front), choices and
// other controls as nothing, everything else through the variant's own
// conversion to text. And the row of underscores an unanswered entry shows.
//
// Not the interview's display of answers in its controls, which has its own
// forms (masks, the user's date order).
#pragma once

#include "platform/variant/Variant.h"

#include <cstdint>
#include <string>

std::string FormatAnswerText(const platform::Variant& answer, std::uint16_t kind, std::uint16_t decimals);
// "%B %d, %Y"; empty for a value that is no valid date.
std::string FormatDateAnswer(const platform::Variant& answer);
std::string FormatNumberAnswer(const platform::Variant& answer, std::uint16_t decimals);
// One underscore per character of the display width, at most 25.
std::string UnansweredText(std::uint16_t displayWidth);
