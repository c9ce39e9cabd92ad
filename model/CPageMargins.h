// The page margins of a template: four measurements, copied as a unit.
#pragma once

#include "model/CMeasurement.h"

struct CPageMargins {
    CMeasurement left;
    CMeasurement top;
    CMeasurement right;
    CMeasurement bottom;
};
