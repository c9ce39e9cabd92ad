// One line of an amortization schedule and the list that holds a schedule.
//
// A schedule is a singly linked list of rows: one payment row per payment,
// a subtotal row at the end of every calendar year and after the last
// payment, and one totals row at the very end. The four values mean
// different things for each kind of row (see ScheduleRowKind). Whoever gets
// the list from CAmortSchedule::Build owns it and frees it with
// FreeScheduleRows.
#pragma once

#include <cstdint>

enum class ScheduleRowKind : std::uint8_t {
    Payment, // principal part, interest, remaining balance, total loan balance
    Subtotal, // the year's principal, interest, both, 0
    Totals, // all principal, all interest, 0, both
};

struct ScheduleRow {
    ScheduleRow* next = nullptr;
    // The kind is kept explicitly: a payment made at the very start of
    // calendar time would otherwise look like the totals row (date 0).
    ScheduleRowKind kind = ScheduleRowKind::Payment;
    std::uint16_t number = 0; // payment number from 1; 0 on subtotal and totals rows
    // Payment row: the payment date as calendar time (seconds since 1970,
    // 64 bits so that schedules run past 2038); subtotal row: the calendar
    // year minus 1900; totals row: 0.
    std::int64_t date = 0;
    double value1 = 0.0;
    double value2 = 0.0;
    double value3 = 0.0;
    double value4 = 0.0;
};

// Deletes every row from first to the end of its list; null does nothing.
void FreeScheduleRows(ScheduleRow* first);
