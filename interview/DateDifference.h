// The time from a start date to an as-of date in words, for the rule
// built-in that writes an age or a period of service per repeated entry:
// whole years when there is at least one, otherwise whole months, otherwise
// days ("1 year", "11 months", "15 days", "0 days"). Dates are the stored
// day counts of date answers (days since 30 December 1899).
#pragma once

#include <string>

// A single blank when either date is 0 or less, is outside the calendar, or
// the start lies after the as-of date.
std::string TimeBetweenDates(double startDays, double asOfDays);
