// Text rules of the rule machine: the collating comparison that rule
// programs use for texts (case-sensitive, letters in alphabetical order with
// the small letter before the capital of the same letter) and the readings
// of a stored answer as a 16-bit word, a double and a text.
#pragma once

#include "platform/variant/Variant.h"

#include <cstdint>
#include <string>
#include <string_view>

// Negative, zero or positive as a is ordered before, with or after b. Zero
// only for equal texts.
int CompareRuleText(std::string_view a, std::string_view b);

// The 16-bit value of an answer (a boolean gives its word, other numbers
// their conversion; 0 when there is none).
std::uint16_t AnswerWord(const platform::Variant& value);
// The answer as a double (a date is its day number); 0.0 when it is no
// number.
double AnswerNumber(const platform::Variant& value);
// The answer's text; numbers give their text.
std::string AnswerText(const platform::Variant& value);
// The 16-bit register form of a double: its whole part, wrapped to 16 bits
// as integer rule arithmetic is; 0 for values beyond any integer.
std::uint16_t WordOfNumber(double value);
