// Rounding ties to even (see HalfEvenRounding.h).
#include "platform/variant/HalfEvenRounding.h"

#include <cmath>

namespace platform {

std::optional<std::int64_t> roundHalfEven(double value, std::int64_t minimum, std::int64_t maximum)
{
    if (!std::isfinite(value))
        return std::nullopt;
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    // The upper test is "below maximum + 1": the 64-bit maximum is no double,
    // it becomes 2^63, and 2^63 itself must fail, as it does not fit.
    if (whole < static_cast<double>(minimum) || !(whole < static_cast<double>(maximum) + 1.0))
        return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

} // namespace platform
