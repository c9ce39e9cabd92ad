// The figures the automation object answers directly: the regular payment
// of a loan and a payment date some periods after a start date. Each takes
// the frequency word as the client wrote it and upper-cases it first.
#pragma once

#include "platform/variant/Currency.h"
#include "platform/variant/Date.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace LoanArithmetic {

enum class PaymentOutcome {
    Ok,
    ConversionFailed, // the figure has no currency form: the answer is -1
    UnknownFrequency, // no payment period for the word ("DAILY" among them)
};

struct PaymentResult {
    PaymentOutcome outcome = PaymentOutcome::Ok;
    platform::Currency amount; // -1 when the conversion failed
};

// The regular payment for price - down payment financed over
// numberOfPayments periods at ratePercent a year, leaving finalAmount owed;
// with onePeriod the amount plus one period's interest.
PaymentResult paymentAmount(platform::Currency price, platform::Currency downPayment, platform::Currency finalAmount,
                            std::int16_t numberOfPayments, float ratePercent, std::string_view frequency,
                            bool onePeriod);

// The start date's day moved by count periods of the frequency (an unknown
// word moves nothing), at midnight. A start year before 1970 is taken as
// 1970. nullopt when the start date is not valid or the result leaves the
// range of dates.
std::optional<platform::Date> paymentDate(platform::Date start, std::string_view frequency, std::int16_t count);

} // namespace LoanArithmetic
