// Rounding by truncation (see TruncatedRounding.h).
#include "platform/variant/TruncatedRounding.h"

#include "platform/text/NumberParsing.h"
#include "platform/text/TextFormat.h"

#include <cmath>
#include <cstdint>

namespace platform {

double roundByTruncation(double value, double scale)
{
    const double scaled = value * scale + 0.5;
    // Both ends of the range are checked: cutting a value outside it to a
    // 32-bit integer would be undefined.
    if (scaled < 2147483648.0 && scaled > -2147483649.0)
        return static_cast<double>(static_cast<std::int32_t>(scaled)) / scale;
    if (!std::isfinite(value))
        return 0.0;
    return toDouble(formatString("%.2f", value));
}

} // namespace platform
