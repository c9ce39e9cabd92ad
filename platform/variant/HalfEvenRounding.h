// Rounding a floating number to a whole one as automation coercion does:
// to the nearest, a tie to the even neighbour (2.5 to 2, 3.5 to 4). The
// integer coercions of the variant and the currency conversions share it.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// The whole number nearest `value`, ties to even; nullopt when `value` is
// not finite or the result lies outside [minimum, maximum]. The bounds are
// those of a 16-, 32- or 64-bit integer (each exactly a double, or 2^63
// for the 64-bit maximum, which the check treats as open).
std::optional<std::int64_t> roundHalfEven(double value, std::int64_t minimum = INT64_MIN,
                                          std::int64_t maximum = INT64_MAX);

} // namespace platform
