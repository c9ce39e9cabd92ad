// The schedule engine: payment rows, year subtotals and the totals row of
// one loan, built payment by payment.
#include "amorta/CAmortSchedule.h"

#include "amorta/LocalCalendar.h"
#include "platform/variant/TruncatedRounding.h"

#include <cstdint>
#include <limits>
#include <new>

// Builds a loan's schedule as a linked list of rows. Build checks and rounds the request, then
// calls NextPeriod until the last payment is done; NextPeriod splits one payment into interest and
// principal and leaves the amounts in member fields, from which EmitRows makes the rows before it
// moves the date on. Two running sums, one for the year and one for the whole loan, take in every
// payment, and the year's is cleared after each subtotal row. The engine owns the list until Build
// hands it to the caller or frees it on failure.
double RoundToCents(double x)
{
    // The interview's loan arithmetic rounds its cents the same way, so a
    // figure that both programs round comes out the same in each.
    return platform::roundByTruncation(x, 100.0);
}

bool CAmortSchedule::Build(ScheduleRow*& rows, double principal, double payment, double annualRate,
                           std::int16_t numberOfPayments, double finalAmount, std::int64_t firstPaymentDate,
                           std::int16_t periodsPerYear, int& error)
{
    // Set before any test, so that every early return leaves the caller a null list, and no sums
    // or row pointers of an earlier call carry over.
    rows = nullptr;
    error = NoError;
    m_yearSums = ScheduleRow{};
    m_totalSums = ScheduleRow{};
    m_first = m_last = nullptr;

    m_principal = RoundToCents(principal);
    m_payment = RoundToCents(payment);
    m_periodsPerYear = periodsPerYear;
    // A period count of 0 gives a quiet NaN instead of a division, and the rate test below turns
    // it into InvalidRequest. Otherwise 0.06 a year over 12 periods gives 0.005 per period.
    m_ratePerPeriod = periodsPerYear != 0 ? annualRate / periodsPerYear : std::numeric_limits<double>::quiet_NaN();
    m_finalAmount = RoundToCents(finalAmount);
    m_numberOfPayments = numberOfPayments;

    // The tests are written so that a rate that is no number fails too.
    if (!(m_principal > 0.0) || !(m_ratePerPeriod >= 0.0) || !(m_finalAmount >= 0.0) || numberOfPayments < 1) {
        error = InvalidRequest;
        return false;
    }

    m_remainingBalance = m_principal;
    m_paymentCounter = 0;
    m_lastPayment = false;
    m_principalPart = m_payment;
    // All that is still to be paid, interest included: 12 payments of 100.00 and a final amount of
    // 500.00 start it at 1700.00.
    m_totalLoanBalance = RoundToCents(numberOfPayments * m_payment + m_finalAmount);

    const auto firstDay = LocalCalendar::dayOf(firstPaymentDate);
    if (!firstDay) {
        error = InvalidRequest;
        return false;
    }
    // Starting from the first payment's own year keeps EmitRows from putting an empty subtotal
    // before the first row. A first payment in 2024 gives 124.
    m_subtotalYear = firstDay->year - 1900;
    m_currentDate = firstPaymentDate;

    bool done = false;
    while (!done) {
        if (!NextPeriod(done, error)) {
            // The rows linked so far still belong to the engine here, so a failed build frees them
            // all and the caller gets no partial list.
            FreeScheduleRows(m_first);
            m_first = m_last = nullptr;
            return false;
        }
    }
    rows = m_first;
    m_first = m_last = nullptr;
    return true;
}

bool CAmortSchedule::NextPeriod(bool& lastPaymentDone, int& error)
{
    lastPaymentDone = false;
    // Takes every payment but the last: with 12 payments the counter enters as 0 to 10, which
    // makes 11 regular ones. A loan of one payment goes straight to the closing branch.
    if (m_paymentCounter < m_numberOfPayments - 1) {
        ++m_paymentCounter;
        // Interest falls on the balance before this payment: 10000.00 at 0.005 gives 50.00, so a
        // payment of 200.00 repays 150.00 and leaves 9850.00.
        m_interest = RoundToCents(m_ratePerPeriod * m_remainingBalance);
        m_totalLoanBalance -= m_payment;
        // Interest the payment does not cover is not added to the balance.
        m_principalPart = m_payment - m_interest;
        if (m_principalPart < 0.0)
            m_principalPart = 0.0;
        m_remainingBalance -= m_principalPart;
        return EmitRows(error);
    }
    // The last payment pays off whatever is left, balloon included.
    m_interest = RoundToCents(m_ratePerPeriod * m_remainingBalance);
    // Taking the balance itself rather than the regular payment brings it to exactly zero, with
    // the cents that rounding left over included.
    m_principalPart = m_remainingBalance;
    m_remainingBalance = 0.0;
    m_totalLoanBalance = 0.0;
    ++m_paymentCounter;
    // Must be set before EmitRows, which reads it to decide whether the closing subtotal and
    // totals rows follow.
    m_lastPayment = true;
    if (!EmitRows(error))
        return false;
    lastPaymentDone = true;
    return true;
}

bool CAmortSchedule::AppendSubtotal(int& error)
{
    ScheduleRow* row = new (std::nothrow) ScheduleRow;
    if (!row) {
        error = OutOfMemory;
        return false;
    }
    row->kind = ScheduleRowKind::Subtotal;
    row->number = 0;
    // A subtotal row carries its year minus 1900 in the date field, not a date, so a reader has to
    // look at the kind first.
    row->date = m_subtotalYear;
    row->value1 = m_yearSums.value1;
    row->value2 = m_yearSums.value2;
    row->value3 = m_yearSums.value3;
    row->value4 = 0.0;
    AppendRow(row);
    m_yearSums = ScheduleRow{};
    return true;
}

bool CAmortSchedule::EmitRows(int& error)
{
    const auto today = LocalCalendar::dayOf(m_currentDate);
    if (!today) {
        error = InvalidRequest;
        return false;
    }
    // Closes the old year before this payment is added to the sums. With payments in December 2024
    // and January 2025, the subtotal for 124 lands between the two rows and leaves January's
    // amounts out.
    if (today->year - 1900 != m_subtotalYear) {
        if (!AppendSubtotal(error))
            return false;
        m_subtotalYear = today->year - 1900;
    }

    for (ScheduleRow* sums : {&m_yearSums, &m_totalSums}) {
        sums->value1 += m_principalPart;
        sums->value2 += m_interest;
        sums->value3 += m_principalPart + m_interest;
    }

    ScheduleRow* row = new (std::nothrow) ScheduleRow;
    if (!row) {
        error = OutOfMemory;
        return false;
    }
    row->kind = ScheduleRowKind::Payment;
    // NextPeriod has already raised the counter, so the numbers start at 1.
    row->number = static_cast<std::uint16_t>(m_paymentCounter);
    row->date = m_currentDate;
    row->value1 = m_principalPart;
    row->value2 = m_interest;
    row->value3 = m_remainingBalance;
    row->value4 = m_totalLoanBalance;
    AppendRow(row);

    // No later payment will reveal a change of year, so the final year's subtotal is written here,
    // ahead of the totals.
    if (m_lastPayment) {
        if (!AppendSubtotal(error))
            return false;
        ScheduleRow* totals = new (std::nothrow) ScheduleRow;
        if (!totals) {
            error = OutOfMemory;
            return false;
        }
        totals->kind = ScheduleRowKind::Totals;
        totals->number = 0;
        totals->date = 0;
        totals->value1 = m_totalSums.value1;
        totals->value2 = m_totalSums.value2;
        totals->value3 = 0.0;
        // Principal and interest together stand in value4 here, while a subtotal row keeps that
        // sum in value3.
        totals->value4 = m_totalSums.value3;
        AppendRow(totals);
    }

    // The date moves only after the rows are made, so the first row carries the first payment date
    // unchanged.
    if (!StepDate()) {
        error = InvalidRequest;
        return false;
    }
    return true;
}

// Advances m_currentDate by one period, counted from the previous payment. Yearly to monthly
// schedules step by calendar years or months, while 26 and 52 periods step by 14 and 7 days. False
// means that a date could not be converted, and the date then stays as it was.
bool CAmortSchedule::StepDate()
{
    int years = 0;
    int months = 0;
    int days = 0;
    switch (m_periodsPerYear) {
    case 1:
        years = 1;
        break;
    case 2:
        months = 6;
        break;
    case 4:
        months = 3;
        break;
    case 6:
        months = 2;
        break;
    case 12:
        months = 1;
        break;
    case 26:
        days = 14;
        break;
    case 52:
        days = 7;
        break;
    default:
        return true; // any other count keeps every row on the first date
    }
    const auto day = LocalCalendar::dayOf(m_currentDate);
    if (!day)
        return false;
    const auto next = LocalCalendar::compose(*day, years, months, days);
    if (!next)
        return false;
    m_currentDate = *next;
    return true;
}

void CAmortSchedule::AppendRow(ScheduleRow* row)
{
    // The list keeps a tail pointer, so a 16-bit count of payments builds in
    // linear time.
    row->next = nullptr;
    // In an empty list the new row becomes the head as well as the tail.
    if (!m_last)
        m_first = row;
    else
        m_last->next = row;
    m_last = row;
}
