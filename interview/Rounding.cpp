// RoundAmount and RoundRate, over the rounding both programs share.
#include "interview/Rounding.h"

#include "platform/variant/TruncatedRounding.h"

double RoundAmount(double x)
{
    return platform::roundByTruncation(x, 100.0);
}

double RoundRate(double x)
{
    return platform::roundByTruncation(x, 100000.0);
}
