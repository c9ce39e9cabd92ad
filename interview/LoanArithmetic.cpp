// The loan formulas. Future values are summed in chunks of at most 120
// periods, which keeps (1 + r)^k within range for long terms at high rates.
// Loops that count periods are bounded: terms beyond a million periods (no
// template has them) are computed in one step instead of period by period.
#include "interview/LoanArithmetic.h"

#include "interview/PaymentFrequency.h"
#include "interview/Rounding.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double LongestCountedTerm = 1e6;

double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

double PresentValue(double amount, double periods, double rate)
{
    double value = amount / std::pow(1.0 + rate, periods);
    return value < 0.0 ? 0.0 : value;
}

double Compound(double amount, double periods, double rate)
{
    double factor = 1.0;
    if (periods > LongestCountedTerm) {
        factor = std::pow(1.0 + rate, std::floor(periods));
    } else {
        for (double count = 1.0; count <= periods; count += 1.0)
            factor *= 1.0 + rate;
    }
    double value = amount * factor;
    return value < 0.0 ? 0.0 : value;
}

double CalcLoanPayment(double principal, double downPayment, double periods, double rate, double balloon)
{
    double growth = std::pow(1.0 + rate, periods);
    double annuityFactor = 1.0 - 1.0 / growth;
    if (periods < 1.0 || rate < 0.0 || annuityFactor < 0.0 || balloon < 0.0 || downPayment < 0.0)
        return 0.0;
    double payment;
    if (rate == 0.0) {
        payment = (principal - downPayment - balloon) / periods;
    } else {
        if (annuityFactor == 0.0)
            return 0.0;
        double balloonNow = PresentValue(balloon, periods, rate);
        if (balloonNow == 0.0 && balloon > 0.0)
            return 0.0;
        payment = rate * (principal - downPayment - balloonNow) / annuityFactor;
    }
    payment = finiteOrZero(payment);
    return payment < 0.0 ? 0.0 : payment;
}

double CalcFutureValue(double principal, double payment, double periods, double rate, double extra)
{
    if (periods < 1.0 || rate < 0.0 || principal < 0.0 || extra < 0.0)
        return 0.0;
    if (rate == 0.0)
        return finiteOrZero(extra + principal + periods * payment);
    double grown = Compound(principal, periods, rate);
    if (grown == 0.0 && principal > 0.0)
        return 0.0;
    double payments = 0.0;
    if (periods > LongestCountedTerm) {
        payments = payment * (std::pow(1.0 + rate, periods) - 1.0) / rate;
    } else {
        for (double left = periods; left > 0.0; left -= 120.0) {
            double chunk = std::min(left, 120.0);
            double after = std::clamp(left - 120.0, 0.0, 120.0);
            payments = (payments + payment * (std::pow(1.0 + rate, chunk) - 1.0) / rate) * std::pow(1.0 + rate, after);
        }
    }
    return finiteOrZero(payments + extra + grown);
}

std::optional<double> LoanPaymentOrBalance(int mode, std::string_view frequencyWord, double balloon,
                                           double paymentAmount, double annualRatePercent, double periods,
                                           double principal)
{
    if (mode != 1 && mode != 2)
        return std::nullopt;
    if (principal < 0.0 || periods < 0.0 || annualRatePercent < 0.0 || paymentAmount < 0.0 || balloon < 0.0
        || periods > MaximumLoanPeriods)
        return 0.0;
    int periodsPerYear = ParsePaymentFrequency(frequencyWord, nullptr, nullptr, nullptr, nullptr);
    // A word that is no frequency has no periods per year, so there is no
    // periodic rate: the loan is unusable rather than divided by zero.
    if (periodsPerYear == 0)
        return 0.0;
    double rate = RoundRate(annualRatePercent / 100.0 / periodsPerYear);
    double payment = CalcLoanPayment(principal, 0.0, periods, rate, balloon);
    if (payment != 0.0)
        payment = RoundAmount(payment);
    if (mode == 1)
        return payment;
    double balance = CalcFutureValue(principal, -payment, periods, rate, 0.0);
    if (balance != 0.0)
        balance = RoundAmount(balance);
    return balance < 0.0 ? 0.0 : balance;
}
