// Rounding of money to cents and of periodic interest rates to five decimals,
// as the rule functions and the loan arithmetic use them: half a unit is
// added and the result cut toward zero, so a negative figure moves toward
// zero (-0.0268 gives -0.02). Values too large for the 32-bit fast path are
// given to two decimals through their text. The automation server rounds
// its cents the same way (platform/variant/TruncatedRounding.h).
#pragma once

// x to two decimals: 2.345 gives 2.35, -2.346 gives -2.34.
double RoundAmount(double x);
// x to five decimals.
double RoundRate(double x);
