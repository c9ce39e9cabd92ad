// CalcStagedLoan and SettlementAmount. A stage's balance or balloon of zero
// is accepted only when the stage's payment really pays the loan off in that
// stage's months; anything else means the terms do not describe a loan, and
// the whole calculation fails.
#include "interview/StagedLoan.h"

#include "interview/LoanArithmetic.h"
#include "interview/Rounding.h"

namespace {

double amortizingPayment(double amount, double months, double rate)
{
    return RoundAmount(CalcLoanPayment(amount, 0.0, months, rate, 0.0));
}

double balanceAfter(double amount, double months, double payment, double rate)
{
    if (months == 0.0)
        return amount;
    return RoundAmount(CalcFutureValue(amount, -payment, months, rate, 0.0));
}

// A balance of zero after `months` is believable only when `payment` is the
// payment that pays `amount` off in exactly that time.
bool balanceHolds(double balance, double amount, double months, double payment, double rate)
{
    return balance != 0.0 || payment == amortizingPayment(amount, months, rate);
}

} // namespace

StagedLoanResult CalcStagedLoan(const StagedLoanTerms& t)
{
    StagedLoanResult result;
    const double values[] = {t.principal,  t.months,    t.firstMonths,  t.secondMonths,  t.firstRate,
                             t.secondRate, t.thirdRate, t.balloonMonth, t.firstAddition, t.secondAddition};
    for (double value : values)
        if (!(value >= 0.0)) // negative, or not a number
            return result;
    if (t.months > MaximumLoanPeriods || t.months < t.firstMonths + t.secondMonths)
        return result;

    StagedLoanResult failed;
    failed.balloon = t.principal;
    if (t.principal == 0.0 || t.months == 0.0 || t.firstRate == 0.0)
        return failed;

    const double i1 = RoundRate(t.firstRate / 100.0 / 12.0);
    const double i2 = t.secondRate / 100.0 / 12.0;
    const double i3 = t.thirdRate / 100.0 / 12.0;
    const double n = t.months, l1 = t.firstMonths, l2 = t.secondMonths, l3 = n - l1 - l2;
    const double m = t.balloonMonth;
    const double additions = t.firstAddition + t.secondAddition;

    const double pay1 = amortizingPayment(t.principal, n, i1);
    if (pay1 == 0.0 && l1 != 0.0)
        return failed;
    result.firstPayment = pay1;

    if (m < l1) {
        double balloon = balanceAfter(t.principal, m, pay1, i1);
        if (!balanceHolds(balloon, t.principal, m, pay1, i1))
            return failed;
        result.balloon = balloon;
        // With the balloon in the first stage the total is the balloon and the
        // payments alone; the two added amounts count from the second stage on.
        result.total = balloon + m * pay1;
        result.succeeded = true;
        return result;
    }

    const double bal1 = balanceAfter(t.principal, l1, pay1, i1);
    if (!balanceHolds(bal1, t.principal, l1, pay1, i1))
        return failed;
    const double pay2 = amortizingPayment(bal1, n - l1, i2);
    if (pay2 == 0.0 && n - l1 != 0.0)
        return failed;
    result.secondPayment = pay2;

    if (m < l1 + l2) {
        double balloon = balanceAfter(bal1, m - l1, pay2, i2);
        if (!balanceHolds(balloon, bal1, m - l1, pay2, i2))
            return failed;
        result.balloon = balloon;
        result.total = additions + balloon + l1 * pay1 + (m - l1) * pay2;
        result.succeeded = true;
        return result;
    }

    const double bal2 = balanceAfter(bal1, l2, pay2, i2);
    if (!balanceHolds(bal2, bal1, l2, pay2, i2))
        return failed;
    const double pay3 = amortizingPayment(bal2, l3, i3);
    if (pay3 == 0.0 && l3 != 0.0)
        return failed;
    result.thirdPayment = pay3;

    const double lastMonths = m < n ? m - l1 - l2 : l3;
    double balloon = balanceAfter(bal2, lastMonths, pay3, i3);
    if (!balanceHolds(balloon, bal2, lastMonths, pay3, i3))
        return failed;
    result.balloon = balloon;
    result.total = additions + balloon + l1 * pay1 + l2 * pay2 + lastMonths * pay3;
    result.succeeded = true;
    return result;
}

double SettlementAmount(double share, double principal, double secondAmount, std::string_view deductionText,
                        double fourthAmount, std::string_view scopeText)
{
    double deducted = deductionText == "DEDUCT NOW" ? share : 0.0;
    double applied = scopeText == "ALL" ? share : 0.0;
    return (1.0 - deducted) * fourthAmount + (1.0 - applied) * (secondAmount + principal);
}
