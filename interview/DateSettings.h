// The process-wide settings of the date library: whether the month or the day
// comes first when a date is written, and the separator between the parts.
// They start as month first with "/" and stay so unless a caller changes them;
// ReadDateSettings takes them from the "intl" section of WIN.INI.
#pragma once

#include <string_view>

// 1: the month stands before the day in written dates; 0: the day first.
int DateMonthFirst();
// The character written between the parts of a date.
char DateSeparator();

// Takes the order flag and the first character of the text as separator (an
// empty text keeps the separator).
void SetDateSettings(int monthFirst, std::string_view separatorText);
// Reads "sShortDate" (default "mm/dd/yy") and "sDate" (default "/") of the
// WIN.INI section "intl": month first when the short format begins with "m"
// or "M"; the separator is the first character of "sDate".
void ReadDateSettings();
void LoadDateSettings();
