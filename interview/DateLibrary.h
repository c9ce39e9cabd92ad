// The calendar library behind the interview's date fields: validation,
// writing a date as field text, reading typed text back, today's date, the
// one-key shortcuts of a date field and the serial day numbers used for range
// checks. Plain code without windows, files or allocation; its only outside
// inputs are the local clock and the date settings (DateSettings.h).
//
// Date text is always read month, day, year in that order; it is written in
// the order and with the separator of the date settings (month first with
// "/" unless something changes them).
#pragma once

#include "interview/CPackedDate.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string_view>

// FormatDateTo needs this many bytes: "%02d%c%02d%c%04d" of a five-digit
// year and the terminator.
constexpr std::size_t DateTextSize = 12;

// Date texts longer than this are refused, never shortened.
constexpr std::size_t MaximumDateTextLength = 18;

// The steps of the date shortcut keys (DateKeyToStep, StepDate).
enum DateStep : int {
    DateStepNextDay = 0,
    DateStepPreviousDay = 1,
    DateStepToday = 2,
    DateStepMonthStart = 3,
    DateStepMonthEnd = 4,
    DateStepYearStart = 5,
    DateStepYearEnd = 6,
};

CPackedDate MakePackedDate(std::uint16_t day, std::uint16_t month, std::uint16_t year);

// Divisible by 4 and not by 100, or by 400; year 0 is a leap year.
bool IsLeapYear(std::uint16_t year);
// 0 for a month outside 1-12.
int DaysInMonth(int month, std::uint16_t year);

// The empty date is valid only with allowEmpty; every year 0-65535 is valid.
bool IsValidDate(CPackedDate date, bool allowEmpty);

// Writes the field text of the date into buffer (DateTextSize bytes) and
// returns it; empty text for the empty date; null (with empty text) for an
// invalid date. A year below 100 is written in the current century.
char* FormatDateTo(char* buffer, CPackedDate date);
// FormatDateTo into the library's own buffer, valid until the next call.
const char* FormatDate(CPackedDate date);

// Reads month, day and year from text. Empty text gives the empty date and
// true. Otherwise true with the date stored when the text names a valid date,
// false with the date left empty when it does not.
bool ParseDate(std::string_view text, CPackedDate* date);
// resultForEmpty for empty text, else whether ParseDate accepts it.
bool IsDateText(std::string_view text, bool resultForEmpty);

void GetToday(CPackedDate* date);
// The clock that today's date and the current year are read from: the
// system's, unless another one is set (null sets the system's again).
using DateClock = std::time_t (*)();
void SetDateClock(DateClock clock);

// The step of a shortcut key ("+", "=", "-", "T", "M", "H", "Y", "R" in
// either case), -1 for any other character.
int DateKeyToStep(int character);
// Whether a character may be typed into a date field.
bool IsDateChar(int character);
// Changes the date by one of the DateStep steps; other numbers do nothing.
void StepDate(CPackedDate* date, int step);

// The serial day number: 1 January of year 1 is day 367, and the numbers
// grow by one per calendar day from there on.
std::int32_t DateToDayNumber(CPackedDate date);

// -1, 0 or 1 by year, then month, then day.
int CompareDates(CPackedDate a, CPackedDate b);
