// The sample promissory note: lender, borrower, amount, rate, number and
// frequency of payments and the dates are asked; the regular payment comes
// from the Amorta server ("AMORTA.APPOBJ", PaymentAmnt) and the last
// payment date too (LastPaymentDate), and printing the note can print the
// server's amortization schedule (PrintSchedule, the external methods of
// id 1 that the Print command calls).
#pragma once

#include "tools/template-builder/TemplateBuilder.h"

#include <cstdint>

namespace PromissoryNote {

inline constexpr const char* FileName = "PROMNOTE.CSI";
inline constexpr const char* BaseName = "PROMNOTE";
inline constexpr const char* HelpFile = "PROMNOTE.HLP";
inline constexpr const char* CategoryCode = "LOANS";
inline constexpr const char* ServerProgId = "AMORTA.APPOBJ";

// The fields in the pre-order of the field tree (the rule programs' field
// numbers).
enum Field : std::uint16_t {
    Lender,
    Borrower,
    Principal,
    Rate,
    PaymentCount,
    Frequency,
    NoteDate,
    FirstPaymentDate,
    PrintSchedule,
    DownPayment, // not asked: 0
    FinalAmount, // not asked: 0, no balloon payment
    OnePeriod, // not asked: 0, payments over the whole term
    Payment, // from the server
    RemainingPayments,
    LastPaymentDate,
    PrincipalWords,
    FrequencyWord,
    BorrowerSigns,
    LenderSigns,
    FieldCount
};

// The field ids (the keys of the answers).
constexpr std::uint32_t idOf(Field field)
{
    return 1001u + field;
}

// External-method groups.
enum Method : std::uint32_t {
    PrintMethods = 1, // called by the Print command
    PaymentMethod = 5,
    LastDateMethod = 6,
};

// The screens of the flow: one evaluation screen, then the interview.
enum Screen : std::uint16_t {
    EvaluationScreen,
    PartiesScreen,
    LoanScreen,
    DatesScreen, // works out the payment, then asks the dates
    ScheduleScreen, // works out the last payment date, then asks about the schedule
    ScreenCount
};
inline constexpr std::uint16_t FirstInterviewScreen = PartiesScreen;

// Help topics: the header words of each question's fields, the checklist
// and the signing instructions.
enum HelpTopic : std::uint16_t {
    ChecklistTopic = 1,
    PartiesTopic = 110,
    LoanTopic = 120,
    DatesTopic = 130,
    ScheduleTopic = 140,
    SigningTopic = 900,
};

inline constexpr std::uint16_t FrequencyList = 1;

void build(TemplateBuilder& builder);

} // namespace PromissoryNote
