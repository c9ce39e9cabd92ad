// RoundAmount and RoundRate. Within the 32-bit range the hundredfold (or the
// hundred-thousandfold) plus one half is cut to a whole number; beyond it the
// value goes through its fixed-point text, which never overflows.
#include "interview/Rounding.h"

#include "platform/text/NumberParsing.h"
#include "platform/text/TextFormat.h"

#include <cmath>
#include <cstdint>

namespace {

double roundTo(double x, double scale, const char* textFormat) {
  double y = x * scale + 0.5;
  // Both ends of the range are checked: a large negative value cut to a
  // 32-bit integer would be undefined. Cutting downward (not toward zero)
  // rounds negative amounts to the nearest cent as well.
  if (y <= 2147483647.0 && y >= -2147483648.0)
    return static_cast<double>(static_cast<std::int32_t>(std::floor(y))) / scale;
  return platform::toDouble(platform::formatString(textFormat, x));
}

} // namespace

double RoundAmount(double x) { return roundTo(x, 100.0, "%.2f"); }

double RoundRate(double x) { return roundTo(x, 100000.0, "%.5f"); }
