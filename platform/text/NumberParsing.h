// Locale-independent parsing of numbers in text, with the rules of the C
// library's strtod and strtol in the "C" locale: leading blanks (space, tab,
// newline, carriage return, vertical tab, form feed) are skipped, then an
// optional sign and the number. Only decimal notation is read for floating
// numbers (digits, an optional point and fraction, an optional exponent);
// hexadecimal floats, "inf" and "nan" are not numbers here, as in the
// Windows C library that the stored texts were written for.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

struct ParsedDouble {
    double value = 0.0;
    std::size_t length = 0; // bytes consumed, 0 when no number was found
    bool overflow = false; // the value was out of range (then +-HUGE_VAL or 0)
};

struct ParsedLong {
    long value = 0;
    std::size_t length = 0; // bytes consumed, 0 when no number was found
    bool overflow = false; // out of range: the value is LONG_MAX or LONG_MIN
};

ParsedDouble parseDouble(std::string_view text);

// base 0 accepts "0x" for hexadecimal and a leading 0 for octal, as strtol.
ParsedLong parseLong(std::string_view text, int base = 10);

// atof and atoi: the leading number of the text, 0 when there is none.
double toDouble(std::string_view text);
int toInt(std::string_view text);

} // namespace platform
