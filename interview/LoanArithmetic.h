// The loan formulas of promissory-note and loan templates: the payment per
// period of an annuity with a down payment and a balloon, the value after n
// periods, present value and compounding, and the loan built-in that rule
// programs call with a principal, an annual rate and a frequency word.
// Amounts are doubles; a periodic rate r is a fraction (0.01 is 1%).
#pragma once

#include <optional>
#include <string_view>

// Every term of these functions is at most this many periods.
constexpr int MaximumLoanPeriods = 999;

// The payment per period that pays off P - D in n periods at rate r, leaving
// the balloon B at the end; 0 for unusable terms (n below 1, a negative rate,
// balloon or down payment) and never negative.
double CalcLoanPayment(double principal, double downPayment, double periods, double rate, double balloon);
// The value of P after n periods at rate r with the payment A added each
// period (A negative for payments made), plus the extra amount E; 0 for
// unusable terms (n below 1, a negative rate, P or E).
double CalcFutureValue(double principal, double payment, double periods, double rate, double extra);
// amount / (1 + r)^n, never negative.
double PresentValue(double amount, double periods, double rate);
// amount * (1 + r)^k with k the whole part of n, by repeated multiplication;
// never negative.
double Compound(double amount, double periods, double rate);

// The loan built-in: mode 1 gives the payment per period of the principal
// over N periods at R percent a year paid with the frequency word, leaving
// the balloon; mode 2 the balance left after N such payments. Both rounded
// to cents. 0.0 for negative operands, more than 999 periods or a word that
// is not a frequency; nullopt (nothing to push) for any other mode.
std::optional<double> LoanPaymentOrBalance(int mode, std::string_view frequencyWord, double balloon,
                                           double paymentAmount, double annualRatePercent, double periods,
                                           double principal);
