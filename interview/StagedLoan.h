// A loan of N months in up to three rate stages (r1 for the first L1 months,
// r2 for the next L2, r3 for the rest) with a balloon month M that ends it
// early with the balance then due, and the settlement amount of a note. The
// payment is worked out again at each stage so that the loan would be paid
// off at month N. Rates are annual percentages; every payment and balance
// is rounded to cents.
#pragma once

#include <string_view>

struct StagedLoanTerms {
    double principal = 0.0; // P
    double months = 0.0; // N, at most 999
    double firstMonths = 0.0; // L1
    double secondMonths = 0.0; // L2
    double firstRate = 0.0; // r1, percent a year
    double secondRate = 0.0; // r2
    double thirdRate = 0.0; // r3
    double balloonMonth = 0.0; // M; M >= N means no early balloon
    double firstAddition = 0.0; // C1, added to the total unless the balloon
    double secondAddition = 0.0; // C2 falls in the first stage
};

// What the staged-loan built-in stores: on success the three stage payments,
// the total paid and the balloon (the balance due at month M, or the final
// balance); on failure zero payments and total, and the balloon 0.0 when an
// operand was unusable or P for every later failure.
struct StagedLoanResult {
    bool succeeded = false;
    double firstPayment = 0.0;
    double secondPayment = 0.0;
    double thirdPayment = 0.0;
    double total = 0.0;
    double balloon = 0.0;
};

StagedLoanResult CalcStagedLoan(const StagedLoanTerms& terms);

// The amount that settles a note: the amount X4, less the share f (a
// fraction) of it when the deduction text is "DEDUCT NOW", plus the
// principal Pr and the amount X2, less the share f of those when the scope
// text is "ALL".
double SettlementAmount(double share, double principal, double secondAmount, std::string_view deductionText,
                        double fourthAmount, std::string_view scopeText);
