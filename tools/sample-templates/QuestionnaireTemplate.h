// The questionnaire "QUESTN.CSI" that the Document Suggestions Wizard runs:
// four multiple-choice questions (each choice a field whose answer is 1
// when it is chosen), and a report whose paragraphs the rules switch on
// from the answers.
#pragma once

#include "tools/template-builder/TemplateBuilder.h"

#include <cstdint>

namespace Questionnaire {

inline constexpr const char* FileName = "QUESTN.CSI";
inline constexpr const char* BaseName = "QUESTN";
inline constexpr const char* HelpFile = "QUESTN.HLP";
inline constexpr const char* CategoryCode = "SUGGEST";

enum Field : std::uint16_t {
    Single,
    Married,
    Divorced,
    Widowed,
    ChildrenYes,
    ChildrenNo,
    Lending,
    Borrowing,
    NoLoan,
    OwnsProperty,
    NoProperty,
    SuggestWill, // the report's paragraphs, 1 when shown
    SuggestGuardian,
    SuggestNote,
    SuggestNothing,
    FieldCount
};

constexpr std::uint32_t idOf(Field field)
{
    return 3001u + field;
}

enum Screen : std::uint16_t {
    EvaluationScreen,
    MaritalScreen,
    ChildrenScreen,
    LoanScreen,
    PropertyScreen,
    ScreenCount
};
inline constexpr std::uint16_t FirstInterviewScreen = MaritalScreen;

enum HelpTopic : std::uint16_t {
    MaritalTopic = 310,
    ChildrenTopic = 320,
    LoanTopic = 330,
    PropertyTopic = 340,
    ReportTopic = 900,
};

void build(TemplateBuilder& builder);

} // namespace Questionnaire
