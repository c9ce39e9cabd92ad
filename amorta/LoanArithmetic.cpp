// Payment amounts and payment dates of the automation methods.
#include "amorta/LoanArithmetic.h"

#include "amorta/LocalCalendar.h"
#include "platform/text/CaseMapping.h"

#include <cmath>

namespace LoanArithmetic {

namespace {

// q, the growth of the balance over one period, from the per-cent rate;
// nullopt for a word that names no payment period.
std::optional<double> periodicFactor(float ratePercent, const std::string& word)
{
    const double rate = ratePercent;
    if (word == "MONTHLY")
        return rate * (1.0 / 1200.0) + 1.0;
    if (word == "BIMONTHLY" || word == "BI-MONTHLY")
        return rate * (1.0 / 600.0) + 1.0;
    if (word == "QUARTERLY")
        return rate * (1.0 / 400.0) + 1.0;
    if (word == "SEMI-ANNUALLY" || word == "SEMI-ANNUAL")
        return rate * (1.0 / 200.0) + 1.0;
    if (word == "ANNUALLY" || word == "ANNUAL")
        return rate * (1.0 / 100.0) + 1.0;
    // The two weekly factors are single-precision products, as the figures
    // stored templates were made with.
    if (word == "BIWEEKLY" || word == "BI-WEEKLY")
        return static_cast<double>(ratePercent * (1.0f / 2600.0f)) + 1.0;
    if (word == "WEEKLY")
        return static_cast<double>(ratePercent * (1.0f / 5200.0f)) + 1.0;
    return std::nullopt;
}

} // namespace

PaymentResult paymentAmount(platform::Currency price, platform::Currency downPayment, platform::Currency finalAmount,
                            std::int16_t numberOfPayments, float ratePercent, std::string_view frequency,
                            bool onePeriod)
{
    const PaymentResult failed{PaymentOutcome::ConversionFailed, platform::Currency::fromUnits(-10000)};
    const std::string word = platform::toUpper(frequency);
    const auto financed = price.minus(downPayment);
    if (!financed)
        return failed;
    const double a = financed->toDouble();
    const double f = finalAmount.toDouble();

    // "DAILY" and words of no period would otherwise run the formula with
    // the bare per-cent figure as the factor and give a meaningless amount.
    const auto factor = periodicFactor(ratePercent, word);
    if (!factor)
        return PaymentResult{PaymentOutcome::UnknownFrequency, platform::Currency::fromUnits(-10000)};
    const double q = *factor;
    const int n = numberOfPayments;

    double p;
    if (onePeriod) {
        p = q * a;
    } else if (q == 1.0) {
        p = (a - f) / n;
    } else {
        const double qn = std::pow(q, n);
        p = (a * qn - f) * (q - 1.0) / (qn - 1.0);
    }
    const auto amount = platform::Currency::fromDouble(p);
    if (!amount)
        return failed;
    return PaymentResult{PaymentOutcome::Ok, *amount};
}

std::optional<platform::Date> paymentDate(platform::Date start, std::string_view frequency, std::int16_t count)
{
    const auto parts = start.parts();
    if (!parts)
        return std::nullopt;
    LocalDay day{parts->year < 1970 ? 1970 : parts->year, parts->month, parts->day};

    const std::string word = platform::toUpper(frequency);
    const int k = count;
    int years = 0;
    int months = 0;
    long long days = 0;
    if (word == "DAILY")
        days = k;
    else if (word == "WEEKLY")
        days = 7LL * k;
    else if (word == "BIWEEKLY" || word == "BI-WEEKLY")
        days = 14LL * k;
    else if (word == "MONTHLY")
        months = k;
    else if (word == "BIMONTHLY" || word == "BI-MONTHLY")
        months = 2 * k;
    else if (word == "QUARTERLY")
        months = 3 * k;
    else if (word == "SEMI-ANNUALLY" || word == "SEMI-ANNUAL")
        months = 6 * k;
    else if (word == "ANNUALLY" || word == "ANNUAL")
        years = k;

    const auto composed = LocalCalendar::compose(day, years, months, days);
    if (!composed)
        return std::nullopt;
    const auto result = LocalCalendar::dayOf(*composed);
    if (!result)
        return std::nullopt;
    return platform::Date::fromParts(result->year, result->month, result->day);
}

} // namespace LoanArithmetic
