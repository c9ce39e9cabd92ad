// The value that an answer of an older data file becomes in a field of
// today's template: chosen by the field's kind and the answer's type code,
// as the conversion of older files carries answers over.
//
//   kind 0 (text) takes type 14; 1 (date) takes 3, parsed as a date alone;
//   2 and 3 (amount, percentage) take 2 and 9, read as a decimal number
//   once the thousands separators are gone ("1,234,567" is 1234567);
//   4 takes 13; 5 (masked) takes 7; 6 (pick list) takes 8 and 1; 7 and 12
//   take 4; 8 takes 1; 9 (check list) takes 5 (1 when the text is "X") and
//   6 (1 when the text is the one character 4), as does 10 (option) for 6.
//
// Any other pair, and the readers' special results, give no value.
#pragma once

#include "model/CAnswerValue.h"

#include <cstdint>
#include <memory>
#include <string>

// Null when the pair stores nothing (or a date does not parse).
std::unique_ptr<CAnswerValue> ConvertLegacyAnswer(std::uint16_t fieldKind, std::uint16_t typeCode,
                                                  const std::string& text);

// The amount that an answer's text stands for: every "," removed, then the
// leading decimal number of what is left (0 when there is none).
double LegacyAmount(const std::string& text);
