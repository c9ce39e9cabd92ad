// Rounding of money to cents and of periodic interest rates to five decimals,
// as the rule functions and the loan arithmetic use them. Halves round up;
// values too large for the fast path are rounded through their decimal text.
#pragma once

// x to two decimals: 2.345 gives 2.35.
double RoundAmount(double x);
// x to five decimals.
double RoundRate(double x);
