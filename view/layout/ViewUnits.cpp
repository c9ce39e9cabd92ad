// Template lengths in view units (see ViewUnits.h).
#include "view/layout/ViewUnits.h"

#include <cmath>

int InchesToViewUnits(double inches, int unitsPerInch)
{
    const double units = std::trunc(inches * unitsPerInch);
    if (!std::isfinite(units))
        return 0;
    if (units > ViewUnitLimit)
        return ViewUnitLimit;
    if (units < -ViewUnitLimit)
        return -ViewUnitLimit;
    return static_cast<int>(units);
}

int MeasurementToViewUnits(const CMeasurement& length, int unitsPerInch)
{
    // The product is formed in single precision, as the lengths are stored.
    const float product = length.GetInches() * static_cast<float>(unitsPerInch);
    return InchesToViewUnits(static_cast<double>(product), 1);
}
