// Lengths of the template turned into the view's units: inches times the
// view's units per inch, truncated toward zero. Template lengths are
// outside input, so a value that is no finite number or lies beyond what
// the view can address becomes 0 or the nearest addressable length instead
// of an undefined conversion.
#pragma once

#include "model/CMeasurement.h"

// trunc(inches x unitsPerInch), within +-ViewUnitLimit.
int InchesToViewUnits(double inches, int unitsPerInch);
int MeasurementToViewUnits(const CMeasurement& length, int unitsPerInch);

// The farthest a view coordinate may lie from 0.
inline constexpr int ViewUnitLimit = 0x3FFFFFFF;
