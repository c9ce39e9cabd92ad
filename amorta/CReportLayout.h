// What one print job of the schedule keeps between its two passes: the
// draft and small fonts of the page frame with their line heights on the
// printer, the page records, and the width the amount columns need.
#pragma once

#include "amorta/SchedulePage.h"
#include "platform/paint/FontDescription.h"

#include <vector>

struct CReportLayout {
    platform::FontDescription draftFont;
    int draftLineHeight = 0;
    platform::FontDescription smallFont;
    int smallLineHeight = 0;
    std::vector<SchedulePage> pages;
    // Characters of one amount column: 8 as the report is laid out, more
    // when an amount of the schedule needs them (100,000.00 and up), so
    // that wide amounts do not push the later columns out of line.
    int amountWidth = 8;
};
