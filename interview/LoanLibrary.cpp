// The further loan operations (see LoanLibrary.h).
#include "interview/LoanLibrary.h"

#include "interview/LoanArithmetic.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double FirstRateGuess = 0.049995;
constexpr double SmallestStep = 0.000001;
constexpr double SmallestRate = 1e-12;
constexpr double CloseEnough = 0.0099;
constexpr int MaximumRounds = 200;
// Counting payments one by one stops here: a loan that needs more is never
// paid off in a lifetime of weekly payments.
constexpr int MostPayments = 100000;

double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

// The chunked annuity factor of CalcFutureValue: what one unit paid each
// period is worth after n periods.
double annuityFactor(double periods, double rate)
{
    if (rate == 0.0)
        return std::floor(periods);
    double sum = 0.0;
    for (double left = periods; left > 0.0; left -= 120.0) {
        double chunk = std::min(left, 120.0);
        double after = std::clamp(left - 120.0, 0.0, 120.0);
        sum = (sum + (std::pow(1.0 + rate, chunk) - 1.0) / rate) * std::pow(1.0 + rate, after);
    }
    return sum;
}

// Moves the rate towards the target: up while f(rate) is on the rising
// side, down otherwise, halving the step each time the direction turns.
double searchRate(const std::function<double(double)>& f, double target, bool risesWithRate)
{
    double rate = FirstRateGuess;
    double step = FirstRateGuess;
    int direction = 0;
    for (int round = 0; round < MaximumRounds; ++round) {
        double value = f(rate);
        double difference = value - target;
        if (std::fabs(difference) <= CloseEnough)
            break;
        int wanted = (difference < 0.0) == risesWithRate ? 1 : -1;
        if (direction != 0 && wanted != direction)
            step = std::max(step / 2.0, SmallestStep);
        direction = wanted;
        rate = std::max(rate + wanted * step, SmallestRate);
    }
    return rate;
}

} // namespace

void LoanScheduleStepper::Start(double principal, double rate, double payment, int payments, bool balloon)
{
    m_rate = rate;
    m_payment = payment;
    m_payments = payments < 0 ? 0 : payments;
    m_balloon = balloon;
    m_row = LoanScheduleRow();
    m_row.balance = principal;
}

bool LoanScheduleStepper::Step()
{
    if (m_row.period >= m_payments)
        return false;
    ++m_row.period;
    m_row.interest = m_row.balance * m_rate;
    if (m_row.period == m_payments) {
        // The last period settles the balance (with a balloon, the balloon is
        // that balance).
        m_row.principalPart = m_row.balance;
        m_row.payment = m_row.interest + m_row.balance;
    } else {
        m_row.payment = m_payment;
        m_row.principalPart = m_payment - m_row.interest;
    }
    m_row.balance -= m_row.principalPart;
    if (m_row.period == m_payments)
        m_row.balance = 0.0;
    return true;
}

double PeriodicRateOf(double annualPercent, int frequencyCode)
{
    static const double periodsPerYear[] = {1, 2, 4, 6, 12, 24, 26, 52};
    double periods = frequencyCode >= 0 && frequencyCode <= 7 ? periodsPerYear[frequencyCode] : 365.0;
    return annualPercent / 100.0 / periods;
}

double DiscountFactor(double rate, double periods)
{
    double factor = 1.0;
    double step = 1.0 / (1.0 + rate);
    for (double count = 1.0; count <= periods && count <= MostPayments; count += 1.0)
        factor *= step;
    return finiteOrZero(factor);
}

double GrowthRate(double amount, double target, double extra, double periods)
{
    if (amount == 0.0 || periods == 0.0)
        return 0.0;
    double ratio = (target - extra) / amount;
    if (ratio < 0.0)
        return 0.0;
    return finiteOrZero(std::pow(ratio, 1.0 / periods) - 1.0);
}

double GrowthPeriods(double amount, double target, double rate)
{
    if (amount <= 0.0 || target <= 0.0 || rate <= -1.0 || rate == 0.0)
        return 0.0;
    return finiteOrZero(std::log(target / amount) / std::log(1.0 + rate));
}

double PaymentForFutureValue(double principal, double futureValue, double periods, double rate)
{
    if (periods < 1.0 || rate < 0.0)
        return 0.0;
    double grown = rate == 0.0 ? principal : Compound(principal, periods, rate);
    double factor = annuityFactor(periods, rate);
    return factor == 0.0 ? 0.0 : finiteOrZero((futureValue - grown) / factor);
}

double LoanAmountForPayment(double payment, double periods, double rate, double downPayment, double balloon)
{
    if (periods < 1.0 || rate < 0.0)
        return 0.0;
    double payments =
        rate == 0.0 ? payment * std::floor(periods) : payment * (1.0 - std::pow(1.0 + rate, -periods)) / rate;
    return finiteOrZero(downPayment + payments + PresentValue(balloon, periods, rate));
}

PaymentCount NumberOfPayments(double principal, double payment, double rate)
{
    PaymentCount result;
    if (principal <= 0.0 || payment <= 0.0 || payment <= principal * rate)
        return result;
    // Count up while a balance is left, the count starting before the first
    // payment; the last payment is what the balance then needs.
    double balance = principal;
    int count = -1;
    while (balance > 0.0 && count < MostPayments) {
        ++count;
        double due = balance * (1.0 + rate);
        if (due <= payment) {
            result.lastPayment = due;
            balance = 0.0;
        } else {
            balance = due - payment;
        }
    }
    result.count = count + 1;
    return result;
}

double RateForPayment(double principal, double payment, double periods)
{
    return searchRate([&](double rate) { return CalcLoanPayment(principal, 0.0, periods, rate, 0.0); }, payment, true);
}

double RateForFutureValue(double principal, double payment, double periods, double futureValue)
{
    return searchRate([&](double rate) { return CalcFutureValue(principal, payment, periods, rate, 0.0); }, futureValue,
                      true);
}
