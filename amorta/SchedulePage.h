// One printed page of the schedule: the loan its heading shows and the row
// where its body begins. The rows themselves are one list shared by every
// page; a page only points into it.
#pragma once

#include "amorta/ScheduleRow.h"

struct SchedulePage {
    double principal = 0.0; // shown in the heading
    double annualRate = 0.0; // a fraction, shown in the heading as per cent
    ScheduleRow* firstRow = nullptr;
};
