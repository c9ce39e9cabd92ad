// The schedule engine: turns one loan request into the rows of an
// amortization schedule (one row per payment, a subtotal row after every
// calendar year and after the last payment, a totals row at the end).
//
// An engine object lives for one Build call on the caller's stack; the row
// list it returns outlives it and belongs to the caller. Amounts are
// rounded to cents by RoundToCents and by nothing else.
#pragma once

#include "amorta/ScheduleRow.h"

#include <cstdint>

// Half a cent added, cut toward zero to whole cents, as a number of units:
// 1.234 gives 1.23 and -1.234 gives -1.22 (platform::roundByTruncation,
// which the interview's RoundAmount shares).
double RoundToCents(double x);

class CAmortSchedule {
public:
    enum Error { NoError = 0, InvalidRequest = 1, OutOfMemory = 2 };

    CAmortSchedule() = default;
    CAmortSchedule(const CAmortSchedule&) = delete;
    CAmortSchedule& operator=(const CAmortSchedule&) = delete;
    virtual ~CAmortSchedule() = default; // frees nothing: the rows outlive the engine

    // True with the first row in rows; false with rows null and error set to
    // InvalidRequest (principal not above 0, negative rate or final amount,
    // fewer than one payment) or OutOfMemory. The payment itself is not
    // checked here.
    bool Build(ScheduleRow*& rows, double principal, double payment, double annualRate, std::int16_t numberOfPayments,
               double finalAmount, std::int64_t firstPaymentDate, std::int16_t periodsPerYear, int& error);

private:
    // One payment; false on failure (error set).
    bool NextPeriod(bool& lastPaymentDone, int& error);
    bool EmitRows(int& error);
    void AppendRow(ScheduleRow* row);
    bool AppendSubtotal(int& error);
    bool StepDate();

    ScheduleRow* m_first = nullptr;
    ScheduleRow* m_last = nullptr;
    double m_principal = 0.0;
    double m_payment = 0.0;
    double m_finalAmount = 0.0;
    double m_ratePerPeriod = 0.0;
    std::int16_t m_numberOfPayments = 0;
    std::int16_t m_paymentCounter = 0;
    double m_principalPart = 0.0;
    double m_remainingBalance = 0.0;
    double m_totalLoanBalance = 0.0;
    double m_interest = 0.0;
    std::int64_t m_currentDate = 0;
    std::int16_t m_periodsPerYear = 0;
    bool m_lastPayment = false;
    int m_subtotalYear = 0; // calendar year minus 1900
    ScheduleRow m_yearSums;
    ScheduleRow m_totalSums;
};
