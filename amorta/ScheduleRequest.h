// The loan that the printed report hands to the schedule engine.
#pragma once

#include <cstdint>

struct ScheduleRequest {
    double principal = 0.0; // currency units
    double payment = 0.0; // the regular payment per period
    double annualRate = 0.0; // a fraction: 0.085 for 8.5 per cent
    std::int16_t numberOfPayments = 0;
    double finalAmount = 0.0; // still owed at the end (a balloon); 0 when fully amortised
    std::int64_t firstPaymentDate = 0; // calendar time, 01:00 local time of the day
    std::int16_t periodsPerYear = 12; // 1, 2, 4, 6, 12, 26 or 52
};
