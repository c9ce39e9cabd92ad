// The further loan operations that the loan arithmetic offers beside the
// rule built-ins: stepping through a payment schedule, the periodic rate of
// a frequency code, discounting, the growth rate and the number of periods
// between two amounts, the payment that reaches a future value, the loan a
// payment supports, the number of payments that pays a loan off, and the
// rate searches for a payment and for a future value. Rates are periodic
// fractions (0.01 is 1%).
#pragma once

#include <cstdint>

// One period of a schedule.
struct LoanScheduleRow {
    int period = 0; // 1 for the first payment; 0 before the first step
    double payment = 0.0;
    double interest = 0.0;
    double principalPart = 0.0;
    double balance = 0.0;
};

// Steps through a loan period by period: each period's interest is the
// balance times the rate, the rest of the payment pays the principal
// down, and the last period settles what is left (with a balloon that is
// the balloon, paid with the last payment).
class LoanScheduleStepper {
public:
    void Start(double principal, double rate, double payment, int payments, bool balloon);
    // False when every payment has been stepped.
    bool Step();
    // A copy of the current row.
    LoanScheduleRow Current() const { return m_row; }
    bool HasBalloon() const { return m_balloon; }

private:
    double m_rate = 0.0;
    double m_payment = 0.0;
    int m_payments = 0;
    bool m_balloon = false;
    LoanScheduleRow m_row;
};

// The annual percentage as a periodic rate by the frequency code: 0
// annual, 1 semi-annual, 2 quarterly, 3 every two months, 4 monthly, 5
// twice a month, 6 every two weeks, 7 weekly, any other daily (365).
double PeriodicRateOf(double annualPercent, int frequencyCode);
// (1 / (1 + rate))^n for the whole part of n, by repeated multiplication.
double DiscountFactor(double rate, double periods);
// The rate that grows amount to target (less extra) in n periods; 0 when
// the figures allow none.
double GrowthRate(double amount, double target, double extra, double periods);
// The periods in which amount grows to target at the rate; 0 when it
// never does.
double GrowthPeriods(double amount, double target, double rate);
// The payment per period that brings principal to the future value in n
// periods (the inverse of CalcFutureValue, in the same chunks).
double PaymentForFutureValue(double principal, double futureValue, double periods, double rate);
// The loan that the payment pays off in n periods: the down payment, the
// present value of the payments and the present value of the balloon.
double LoanAmountForPayment(double payment, double periods, double rate, double downPayment, double balloon);

// The number of payments that pays the loan off, and the last payment
// (smaller than the others where the loan ends early). Count 0 when the
// payment never pays the loan off (it does not cover the interest).
struct PaymentCount {
    int count = 0;
    double lastPayment = 0.0;
};
PaymentCount NumberOfPayments(double principal, double payment, double rate);

// The periodic rate at which the payment pays off the principal in n
// periods, and the one at which principal and payments reach the future
// value: searches that start at 0.049995, halve their step on every turn
// (down to 0.000001) for at most 200 rounds, and stop within 0.0099 of the
// target. The rate never goes below 1e-12.
double RateForPayment(double principal, double payment, double periods);
double RateForFutureValue(double principal, double payment, double periods, double futureValue);
