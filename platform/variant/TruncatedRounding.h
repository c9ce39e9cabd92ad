// The rounding of loan figures to cents (and of periodic rates to their
// decimals) that the interview's loan arithmetic and the automation server's
// schedule both use, so that the two programs make the same figure of the
// same number: half a unit is added and the result cut toward zero. For a
// positive figure that is the nearest, halves up (1.235 gives 1.24); a
// negative one moves toward zero (-1.234 gives -1.22, -0.0268 gives -0.02).
//
// Not the variant's coercion rounding (ties to even, HalfEvenRounding.h).
#pragma once

namespace platform {

// value x scale + 0.5, cut toward zero to a whole number, divided by scale
// (scale 100 for cents, 100000 for five decimals). When that whole number
// lies outside the 32-bit range the value is given to two decimals by its
// "%.2f" text instead; a value that is no number gives 0.
double roundByTruncation(double value, double scale);

} // namespace platform
