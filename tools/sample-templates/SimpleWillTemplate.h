// The sample simple will: the testator, a spouse, the children as a
// repeating group (one screen per child, repeated until a child is left
// empty), a guardian when there are children, the beneficiaries, the
// executors and the signing. The children's paragraph is a repeating
// section shown once per child, numbered by the rules.
#pragma once

#include "tools/template-builder/TemplateBuilder.h"

#include <cstdint>
#include <vector>

namespace SimpleWill {

inline constexpr const char* FileName = "WILL.CSI";
inline constexpr const char* BaseName = "WILL";
inline constexpr const char* HelpFile = "WILL.HLP";
inline constexpr const char* CategoryCode = "ESTATE";

// The fields in the pre-order of the field tree.
enum Field : std::uint16_t {
    TestatorName,
    TestatorCity,
    TestatorState,
    SpouseName,
    SpouseClause, // 1 when a spouse is named: shows the marriage sentence
    HasChildren, // Yes (1) or No (0); shows the children's introduction
    Children, // the repeating group of the children
    ChildNumber, //   its members
    ChildName,
    ChildBorn,
    GuardianName,
    GuardianClause, // 1 when there are children: shows the guardian's paragraph
    PrimaryBeneficiary,
    AlternateBeneficiary,
    ExecutorName,
    AlternateExecutor,
    SigningDate,
    SigningCity,
    FieldCount
};

constexpr std::uint32_t idOf(Field field)
{
    return 2001u + field;
}

enum Screen : std::uint16_t {
    EvaluationScreen,
    TestatorScreen,
    SpouseScreen,
    ChildrenScreen,
    ChildrenStartScreen, // the first screen of the children's group: steps into it
    ChildScreen,
    ChildrenEndScreen, // the last: steps back to the child screen for the next child
    GuardianScreen,
    BeneficiaryScreen,
    ExecutorScreen,
    SigningScreen,
    ScreenCount
};
inline constexpr std::uint16_t FirstInterviewScreen = TestatorScreen;
// The screens of one child between the group's first and last screen.
inline constexpr std::uint16_t ScreensPerChild = ChildrenEndScreen - ChildrenStartScreen - 1;

enum HelpTopic : std::uint16_t {
    ChecklistTopic = 1,
    TestatorTopic = 210,
    SpouseTopic = 220,
    ChildrenTopic = 230,
    ChildTopic = 240,
    GuardianTopic = 250,
    BeneficiaryTopic = 260,
    ExecutorTopic = 270,
    SigningTopic = 280,
    SigningInstructionsTopic = 900,
};

void build(TemplateBuilder& builder);

// The will's state forms: one template per state, each the simple will
// with the state's governing-law clause, all under one title so that the
// catalogue offers them as variants of one document.
inline constexpr const char* StateFormTitle = "State Will";
struct StateForm {
    const char* fileName; // "WILLTX.CSI"
    const char* baseName; // "WILLTX"
    const char* state; // the variant name, "Texas"
};
const std::vector<StateForm>& stateForms();
void buildStateForm(TemplateBuilder& builder, const StateForm& form);

} // namespace SimpleWill
