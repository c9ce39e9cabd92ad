// The stored form of one answer value, as the answer store's data streams
// hold it: a 16-bit type word, then the value's bytes for that type, all
// little-endian.
//
//   0 empty, 1 null          nothing
//   2 int16, 11 bool         2 bytes
//   3 int32, 10 error code   4 bytes
//   4 float                  4 bytes
//   5 double, 7 date         8 bytes
//   6 currency               8 bytes: low 32 bits, then high 32 bits
//   8 string                 a 32-bit byte count, then one 16-bit unit per
//                            character holding the byte's value (0-255)
//
// A stored string reads back up to its first zero unit; a unit of 256 or
// more makes it a string with no string, as does a byte count of 0.
//
// Types that carry no data in this form (the array and by-reference flags,
// objects, and every other type word) are refused when read: they never
// come from an answer, so such a word means the stream is damaged. They are
// refused when written too, so the store never writes what it cannot read.
// A string is written with at most MaximumStringLength characters, the most
// an answer holds; a stored byte count of 65,536 or more is refused.
#pragma once

#include "platform/archive/Archive.h"
#include "platform/variant/Variant.h"

#include <cstddef>

namespace AnswerValueFormat {
constexpr std::size_t MaximumStringLength = 32767;
constexpr std::uint32_t MaximumStringBytes = 0xFFFF;
} // namespace AnswerValueFormat

// Writes one value. A type without a stored form raises CArchiveException
// (generic).
void WriteAnswerValue(platform::Archive& archive, const platform::Variant& value);
// Reads one value into `value` (cleared first). A damaged value raises
// CArchiveException (endOfFile: the stream does not hold what it should).
void ReadAnswerValue(platform::Archive& archive, platform::Variant& value);

inline platform::Archive& operator<<(platform::Archive& archive, const platform::Variant& value)
{
    WriteAnswerValue(archive, value);
    return archive;
}

inline platform::Archive& operator>>(platform::Archive& archive, platform::Variant& value)
{
    ReadAnswerValue(archive, value);
    return archive;
}
