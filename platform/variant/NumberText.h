// Reading a number from text the way automation coercion reads one (in the
// "C" locale with U.S. conventions): blanks around it, a leading '+' or '-'
// or a trailing '-', parentheses for a negative amount, one '$' currency
// sign, ',' thousands separators in the whole part, a '.' fraction, an
// exponent ("1.5E3"), and "&H1F" / "&O17" for hexadecimal and octal. The
// whole text must be the number.
//
// The result is exact: decimal digits and a power of ten, so that currency
// and integers round half to even on the true value, not on a double.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct NumberText {
    bool negative = false;
    std::string digits; // significant digits, no leading zeros; empty for zero
    int exponent = 0; // value = digits * 10^exponent
    bool inexact = false; // non-zero digits were dropped past the 40th

    static std::optional<NumberText> parse(std::string_view text);

    double toDouble() const;
    // Rounded half to even to a whole multiple of 10^-decimals; nullopt when
    // the result leaves the 64-bit range.
    std::optional<std::int64_t> toScaledInteger(int decimals) const;
};

} // namespace platform
