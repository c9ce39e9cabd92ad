// The safekeeping notes of an older data file: its "SAFEKEEP" record holds
// them as answers, which fill a list of the 22 safekeeping strings (title,
// author, comments, the date signed, where the signed document and the
// copies are, the review plan, who was given copies). Answer n of the
// record is A(n); A(n) "is X" when its text is exactly "X". Nothing is
// filled unless A(1) is X.
#pragma once

#include "document/SafeKeepRecord.h"

#include <cstdint>
#include <functional>
#include <string>

class CLegacyFile;
class CLegacyFileV5;

// Fills the list from the answers that `answer` reads (an absent answer
// reads as the empty text).
void FillSafeKeepStrings(SafeKeepRecord& list, const std::function<std::string(std::uint16_t)>& answer);

// The version-5 notes: record `record` of the reader (a "SAFEKEEP" number).
void ConvertSafeKeepV5(SafeKeepRecord& list, std::uint16_t record, CLegacyFileV5& reader);
// The version-6/7 notes: `record` is the largest old record number of the
// map plus 2; 500 is added here, so the long answers come from the
// sub-records named with `record`.
void ConvertSafeKeepV6(SafeKeepRecord& list, std::uint16_t record, CLegacyFile& reader);

// The text of answer n of record k as a reader gives it, taken only as far
// as the reader wrote it (never past the buffer), and its type code.
struct LegacyAnswerText {
    std::uint16_t type = 0;
    std::string text;
};
LegacyAnswerText ReadLegacyAnswer(CLegacyFile& reader, std::uint16_t record, std::uint16_t answer);
LegacyAnswerText ReadLegacyAnswer(CLegacyFileV5& reader, std::uint16_t record, std::uint16_t answer);
