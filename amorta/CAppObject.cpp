// The Amorta automation object: its dispatch table and its five methods.
#include "amorta/CAppObject.h"

#include "amorta/LoanArithmetic.h"
#include "amorta/ScheduleReport.h"
#include "platform/text/CaseMapping.h"

using namespace platform;

// Offers the loan functions to other programs through a table of method signatures and one
// dispatcher that switches on the position in that table. Dates and payment amounts are worked out
// by LoanArithmetic from the arguments alone. Printing instead stores the loan in member fields,
// which ScheduleReport gets at through a reference to this object. Results and failures alike go
// back as a DispatchOutcome.
CAppObject::CAppObject(CAmortaDlg::Presentation notice) : m_notice(notice) {}
CAppObject::~CAppObject() = default;

const std::vector<DispatchMethod>& CAppObject::dispatchMethods() const
{
    using T = VarType;
    // The order must follow MethodId, and the parameter lists must agree with the positions and
    // types that invokeMethod reads. Inserting an entry in the middle shifts the ids of those
    // after it.
    static const std::vector<DispatchMethod> methods = {
        {"ShowCalculator",
         T::Bool,
         {T::String, T::String, T::Currency, T::Currency, T::Currency, T::Currency, T::Int16, T::Float32, T::String,
          T::Date, T::Bool}},
        {"LastPaymentDate", T::Date, {T::String, T::String, T::Date, T::String, T::Int16}},
        {"FirstPaymentDate", T::Date, {T::String, T::String, T::Date, T::String}},
        {"PrintSchedule",
         T::Bool,
         {T::String, T::String, T::Currency, T::Currency, T::Currency, T::Currency, T::Int16, T::Float32, T::String,
          T::Date, T::Bool, T::Bool}},
        {"PaymentAmnt",
         T::Currency,
         {T::String, T::String, T::Currency, T::Currency, T::Currency, T::Int16, T::Float32, T::String, T::Bool}},
    };
    return methods;
}

DispatchOutcome CAppObject::invokeMethod(std::size_t index, const std::vector<Variant>& a)
{
    // The index counts from 0 and the ids from 1, so index 3 is PrintSchedule, id 4.
    switch (static_cast<int>(index) + 1) {
    case ShowCalculator:
        CAmortaDlg::present(m_notice);
        return DispatchOutcome::success(Variant(true));
    case LastPaymentDate:
    case FirstPaymentDate: {
        // The first payment date is the last one of a loan with a single payment. FirstPaymentDate
        // has only four parameters, so a[4] may be read for LastPaymentDate alone.
        const std::int16_t count = index + 1 == LastPaymentDate ? a[4].int16Value() : std::int16_t(1);
        const auto date = LoanArithmetic::paymentDate(a[2].dateValue(), a[3].stringValue(), count);
        if (!date)
            return DispatchOutcome::failed(DispatchFailure::Failed, "The payment date lies outside the range of dates");
        return DispatchOutcome::success(Variant(*date));
    }
    case PrintSchedule: {
        // When the last argument is false the call succeeds without printing, and the loan stored
        // by an earlier call stays in place.
        if (!a[11].boolValue())
            return DispatchOutcome::success(Variant(true));
        m_firstString = a[0].stringValue();
        m_printerName = a[1].stringValue();
        m_principal = a[2].currencyValue();
        m_payment = a[3].currencyValue();
        m_finalAmount = a[4].currencyValue();
        m_fourthAmount = a[5].currencyValue();
        m_numberOfPayments = a[6].int16Value();
        // The rate arrives in percent and is stored as a fraction: 6.5 becomes about 0.065.
        // PaymentAmnt passes its own rate on as received.
        m_annualRate = a[7].float32Value() * 0.01f;
        // Stored in capitals, so the case in which a client writes the frequency makes no
        // difference to the report.
        m_frequency = toUpper(a[8].stringValue());
        m_firstPaymentDate = a[9].dateValue();
        m_flag = a[10].boolValue();
        // A job that could not print fails the call with its reason: the
        // client shows it to the user, who asked for the schedule.
        const std::string failure = PrintReport();
        if (!failure.empty())
            return DispatchOutcome::failed(DispatchFailure::Failed, failure);
        return DispatchOutcome::success(Variant(true));
    }
    case PaymentAmnt: {
        const auto result =
            LoanArithmetic::paymentAmount(a[2].currencyValue(), a[3].currencyValue(), a[4].currencyValue(),
                                          a[5].int16Value(), a[6].float32Value(), a[7].stringValue(), a[8].boolValue());
        // This outcome becomes a failed call that quotes the client's text, so that no amount is
        // returned for a frequency that cannot be computed.
        if (result.outcome == LoanArithmetic::PaymentOutcome::UnknownFrequency) {
            return DispatchOutcome::failed(
                DispatchFailure::Failed, "No payment can be computed for the frequency \"" + a[7].stringValue() + "\"");
        }
        return DispatchOutcome::success(Variant(result.amount));
    }
    default:
        return DispatchOutcome::failed(DispatchFailure::UnknownName, "Unknown method");
    }
}

// The loan fields must be set before this call, because the report is given nothing but this
// object. The report itself lasts for one job, while the font cache stays with the object for the
// next one.
std::string CAppObject::PrintReport()
{
    ScheduleReport report(*this);
    report.PrintReport();
    return report.failureText();
}
