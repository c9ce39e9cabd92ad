// Rounding ties to even at the edges of the 16-, 32- and 64-bit ranges: a
// tie that rounds out of range overflows, 2^63 does not fit, -2^63 does.
#include "platform/variant/HalfEvenRounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

TEST(HalfEvenRounding, TiesGoToTheEvenNeighbourAndTheBoundsHold)
{
    struct Case {
        double value;
        std::int64_t minimum;
        std::int64_t maximum;
        std::optional<std::int64_t> rounded;
    };
    const Case cases[] = {
        {2.5, INT16_MIN, INT16_MAX, 2},
        {3.5, INT16_MIN, INT16_MAX, 4},
        {-2.5, INT16_MIN, INT16_MAX, -2},
        {2.4999, INT16_MIN, INT16_MAX, 2},
        {32766.5, INT16_MIN, INT16_MAX, 32766},
        {32767.4, INT16_MIN, INT16_MAX, 32767},
        {32767.5, INT16_MIN, INT16_MAX, std::nullopt}, // ties up to 32768
        {-32768.5, INT16_MIN, INT16_MAX, -32768},
        {-32769.5, INT16_MIN, INT16_MAX, std::nullopt},
        {2147483647.0, INT32_MIN, INT32_MAX, 2147483647},
        {2147483647.5, INT32_MIN, INT32_MAX, std::nullopt},
        {-2147483648.0, INT32_MIN, INT32_MAX, -2147483648LL},
        {9223372036854775808.0, INT64_MIN, INT64_MAX, std::nullopt}, // 2^63
        {9223372036854774784.0, INT64_MIN, INT64_MAX, 9223372036854774784LL}, // the double below 2^63
        {-9223372036854775808.0, INT64_MIN, INT64_MAX, INT64_MIN},
        {std::numeric_limits<double>::infinity(), INT64_MIN, INT64_MAX, std::nullopt},
        {std::nan(""), INT16_MIN, INT16_MAX, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(roundHalfEven(c.value, c.minimum, c.maximum), c.rounded);
    }
}
