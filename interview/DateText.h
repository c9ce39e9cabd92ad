// Date texts beside the field form of the date library: dates with the
// month's name ("May 15, 1996"), short two-digit-year forms, separators
// put into typed digits, and small text steps around them. Nothing in the
// program's own screens uses them; they complete the date library.
#pragma once

#include "interview/CPackedDate.h"

#include <cstdint>
#include <string>
#include <string_view>

// True and the number when the text begins with a digit.
bool ReadLeadingNumber(std::string_view text, int* number);
// "%02d".
std::string FormatTwoDigits(int number);
// Month, day and year as two digits each, month first (style 0) or day
// first (style 5), the separator between them. The year is given as years
// since 1900; from 100 on, 100 is taken off.
std::string FormatShortYearDate(int day, int month, int yearsSince1900, int style, char separator);
// Two to six digits (a "0" put before an odd count): the first two, the
// separator, the next two and, for six digits, the separator and the last
// two. Any other text comes back unchanged.
std::string InsertDateSeparators(std::string_view digits, char separator);
// The separator and the current year ("%c%2i").
void AppendCurrentYear(std::string& text, char separator);

// Reads a date whose month is a name (its first three letters, any case)
// or a number, the name either before or after the day; a two-digit year
// above 50 is 19xx, any other 20xx; a four-digit year must lie in
// 1600-9999. On success the text is rewritten as month/day/year.
bool ParseLongDate(std::string& text, CPackedDate* date);
// "%3s %2i, %4i" with the month's short name ("Jan" to "Dec"); style 2
// writes the year as "%2i" of the year modulo 100.
std::string FormatLongDate(CPackedDate date, int style = 4);
// Reads the text as a long date or as a field date and writes it back in
// the long form, centred in 22 characters with leading blanks. Text that
// is no date keeps the previous date (written back) and sets the error
// flag; a date with day 0 empties the text.
void NormalizeDateString(std::string& text, CPackedDate* previous, bool* error);

void TrimLeadingBlanks(std::string& text);
void PrependText(std::string& text, std::string_view before);
// The clock's time in seconds.
std::int64_t GetTime();
