// The type words of a Variant. The numbers are those of the stored answer
// format and of the automation wire format, so they never change.
#pragma once

#include <cstdint>

namespace platform {

enum class VarType : std::uint16_t {
    Empty = 0,
    Null = 1,
    Int16 = 2,
    Int32 = 3,
    Float32 = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Dispatch = 9,
    Error = 10,
    Bool = 11,
    Variant = 12,
    Unknown = 13,
    UInt8 = 17,
};

// Flags that a stored type word may carry; a value with either has no data.
constexpr std::uint16_t VarTypeArrayFlag = 0x2000;
constexpr std::uint16_t VarTypeByReferenceFlag = 0x4000;

// The outcome of a coercion between variant types.
enum class CoercionStatus {
    Ok,
    TypeMismatch, // the value has no form in the target type ("abc" to a number)
    Overflow, // the value is out of the target type's range
};

} // namespace platform
