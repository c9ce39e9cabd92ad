// Documents made from the sample templates through the interview engine:
// a new document's evaluation runs without a fault or a message; every
// interview screen asks a question that the template carries, with a slot
// for each of its fields; the will's children repeat (the group's screens
// step into the group and back to the child's screen, and the rules number
// every child); the questionnaire's report follows its answers.
#include "tools/sample-templates/PromissoryNoteTemplate.h"
#include "tools/sample-templates/QuestionnaireTemplate.h"
#include "tools/sample-templates/SampleSet.h"
#include "tools/sample-templates/SimpleWillTemplate.h"

#include "interview/InterviewEngine.h"

#include "DocumentFixture.h"
#include "model/CAnswerValue.h"
#include "model/CFlowTable.h"
#include "model/CIVQTemplate.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiFragment.h"
#include "model/CcsiIVQTemplates.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiScreens.h"
#include "platform/message/ScopedMessageBoxHandler.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace doctest_support;

namespace {

class SampleDocuments : public ::testing::Test {
protected:
    void SetUp() override { engine.Install(); }

    void open(const char* fileName)
    {
        for (const auto& sample : SampleSet::templates()) {
            if (std::string(sample.fileName) == fileName) {
                ASSERT_TRUE(platform::isSuccess(SampleSet::writeTemplate(sample, csiFolder())));
            }
        }
        ASSERT_TRUE(newDocumentFrom(document, shell, csiFolder() / fileName));
        flow = engine.GetInterviewFlow();
        ASSERT_NE(flow, nullptr);
    }

    // Runs a screen's program as the interview runs it going forward.
    void runScreen(std::uint16_t screen)
    {
        ASSERT_TRUE(engine.GetRuleMachine().Run(flow->GetProgram(screen), flow, 1, 0));
        ASSERT_EQ(engine.GetRuleMachine().fault(), RuleFaultKind::None) << engine.GetRuleMachine().faultText();
    }

    // A new evaluation makes the engine's flow anew.
    void evaluate()
    {
        engine.EvaluateAll(document);
        flow = engine.GetInterviewFlow();
        ASSERT_NE(flow, nullptr);
        EXPECT_EQ(engine.GetRuleMachine().fault(), RuleFaultKind::None) << engine.GetRuleMachine().faultText();
    }

    void store(std::uint32_t id, const platform::Variant& value, std::uint16_t repeat = 0)
    {
        ASSERT_TRUE(document.SetAnswerById(std::make_unique<CAnswerValue>(value), id, repeat, true));
    }

    std::string text(std::uint32_t id, std::uint16_t repeat = 0)
    {
        auto answer = document.GetAnswerById(id, repeat);
        return answer ? answer->variant().stringValue() : "(none)";
    }

    int word(std::uint32_t id)
    {
        auto answer = document.GetAnswerById(id, 0);
        return answer ? answer->variant().toInt16().value_or(-1) : -1;
    }

    std::vector<std::string> messages;
    platform::ScopedMessageBoxHandler recorder{[this](const platform::MessageBoxRequest& request) {
        messages.push_back(request.text);
        return platform::IDOK;
    }};
    InterviewEngine engine;
    RecordingShell shell;
    CHomelexDoc document;
    CInterviewFlow* flow = nullptr;
};

TEST_F(SampleDocuments, NewDocumentsEvaluateAndEveryScreenAsksAKnownQuestion)
{
    for (const auto& sample : SampleSet::templates()) {
        SCOPED_TRACE(sample.fileName);
        open(sample.fileName);
        EXPECT_EQ(engine.GetRuleMachine().fault(), RuleFaultKind::None) << engine.GetRuleMachine().faultText();
        EXPECT_TRUE(messages.empty()) << messages.front();

        // The rule programs name fields by their place in the field tree's
        // pre-order; each sample numbers its ids and flow entries the same way.
        const std::uint32_t firstId = document.GetItemAt(0)->GetId();
        for (int n = 0; document.GetItemAt(n); ++n) {
            EXPECT_EQ(document.GetItemAt(n)->GetId(), firstId + static_cast<std::uint32_t>(n));
            EXPECT_EQ(document.GetItemAt(n)->GetFlowIndex(), n);
        }

        int asked = 0;
        const std::uint16_t first = flow->GetFirstScreen();
        for (std::uint16_t screen = first; screen < first + flow->GetScreenCount(); ++screen) {
            runScreen(screen);
            const CRuleMachine& machine = engine.GetRuleMachine();
            if (!machine.GetQuestionFlag())
                continue; // a screen of a group, or one that its answers leave out
            ++asked;
            CIVQTemplate* question = document.GetDocInfo()->GetQuestionTemplates()->Lookup(machine.GetQuestionName());
            ASSERT_NE(question, nullptr) << machine.GetQuestionName();
            const auto& fields = machine.GetQuestionFields();
            ASSERT_FALSE(fields.empty());
            for (std::uint16_t number : fields)
                EXPECT_NE(document.GetItemAt(number), nullptr) << number;
            // One slot per field (a yes-or-no field takes two: its two
            // buttons), and one help text per slot.
            const auto slotCount =
                static_cast<std::size_t>(std::count(question->GetText1().begin(), question->GetText1().end(), '@'));
            EXPECT_EQ(slotCount,
                      fields.size() == 1 && document.GetItemAt(fields[0])->GetKind() == CcsiField::CheckListKind
                          ? 2u
                          : fields.size())
                << machine.GetQuestionName();
            EXPECT_GE(question->GetLines().size(), fields.size() == 1 ? 1u : fields.size());
        }
        EXPECT_GT(asked, 0);
        EXPECT_TRUE(messages.empty());
    }
}

// The note is signed by both parties: under each signature line stands the
// party's name, which the rules take from its answer, and its role.
TEST_F(SampleDocuments, NoteNamesEachPartyUnderItsSignatureLine)
{
    using namespace PromissoryNote;
    open(FileName);
    store(idOf(Lender), platform::Variant("Acme Savings and Loan Company"));
    store(idOf(Borrower), platform::Variant("Bea Borrower"));
    evaluate();
    EXPECT_EQ(text(idOf(LenderSigns)), "Acme Savings and Loan Company");
    EXPECT_EQ(text(idOf(BorrowerSigns)), "Bea Borrower");

    // Each line of underscores is followed by a paragraph of the signer's
    // answer and the role.
    std::vector<std::pair<std::uint32_t, std::string>> signatures;
    const CcsiParagraph* previous = nullptr;
    CcsiScreens* body = document.GetDocInfo()->GetScreens();
    for (CTleaf* node = CTleaf::GetNextInTree(body, body); node; node = CTleaf::GetNextInTree(node, body)) {
        auto* paragraph = dynamic_cast<CcsiParagraph*>(node);
        if (!paragraph)
            continue;
        auto* line = previous ? dynamic_cast<CcsiTextFragment*>(previous->GetHead()) : nullptr;
        auto* entry = dynamic_cast<CcsiEntryFragment*>(paragraph->GetHead());
        auto* role = entry ? dynamic_cast<CcsiTextFragment*>(paragraph->GetNext(entry)) : nullptr;
        if (line && line->GetText().find("_____") == 0 && entry && entry->GetField() && role)
            signatures.emplace_back(entry->GetField()->GetId(), role->GetText());
        previous = paragraph;
    }
    EXPECT_EQ(signatures,
              (std::vector<std::pair<std::uint32_t, std::string>>{{idOf(BorrowerSigns), ", Borrower"},
                                                                  {idOf(LenderSigns), ", Lender"}}));
}

// The wills and the note ask for complete answers (the verify offer, the
// early-finish warning).
TEST_F(SampleDocuments, TheWillsAndTheNoteAskForCompleteAnswers)
{
    for (const auto& sample : SampleSet::templates()) {
        const std::string name = sample.fileName;
        if (name.rfind("WILL", 0) != 0 && name != PromissoryNote::FileName)
            continue;
        SCOPED_TRACE(name);
        open(sample.fileName);
        EXPECT_EQ(document.GetDocInfo()->GetCarriedValues().wordD, 1);
    }
}

TEST_F(SampleDocuments, WillChildrenRepeatAndAreNumbered)
{
    using namespace SimpleWill;
    open(FileName);
    // Without children the group's screens neither step nor ask.
    for (std::uint16_t screen : {ChildrenStartScreen, ChildScreen, ChildrenEndScreen, GuardianScreen}) {
        runScreen(screen);
        EXPECT_FALSE(engine.GetRuleMachine().GetQuestionFlag()) << screen;
        EXPECT_EQ(engine.GetRuleMachine().GetStepKind(), CRuleMachine::StepNone) << screen;
    }

    store(idOf(HasChildren), platform::Variant(std::int16_t(1)));
    // The group's first screen steps into the group; the child's screen asks
    // for one child; the last screen steps back over the child's screen.
    runScreen(ChildrenStartScreen);
    EXPECT_EQ(engine.GetRuleMachine().GetStepKind(), CRuleMachine::StepForward);
    runScreen(ChildScreen);
    EXPECT_EQ(engine.GetRuleMachine().GetQuestionName(), "CHILD");
    EXPECT_EQ(engine.GetRuleMachine().GetQuestionFields(), (std::vector<std::uint16_t>{ChildName, ChildBorn}));
    runScreen(ChildrenEndScreen);
    EXPECT_EQ(engine.GetRuleMachine().GetStepKind(), CRuleMachine::StepBack);
    const std::uint16_t count = engine.GetRuleMachine().GetStepCount();
    EXPECT_EQ(count, ScreensPerChild + 1);
    // Stepping back by that count and moving on is how the panel reaches
    // the next child's screen.
    flow->SetCurrentScreen(ChildrenEndScreen);
    ASSERT_TRUE(flow->StepBack(count));
    auto next = flow->Move(CInterviewFlow::MoveNext, engine.GetRuleMachine(), 0);
    EXPECT_EQ(flow->GetCurrentScreen(), ChildScreen);
    EXPECT_TRUE(std::ranges::equal(next, flow->GetProgram(ChildScreen)));

    // Three children, as the panel stores them: the group's answer for each
    // further entry, then the members' answers at that entry.
    const char* names[] = {"Ann Doe", "Ben Doe", "Cal Doe"};
    for (std::uint16_t child = 0; child < 3; ++child) {
        if (child > 0)
            store(idOf(Children), platform::Variant(std::int16_t(1)), child);
        store(idOf(ChildName), platform::Variant(names[child]), child);
    }
    ASSERT_EQ(document.GetAnswerCount(idOf(Children)), 3);
    evaluate();
    for (std::uint16_t child = 0; child < 3; ++child) {
        EXPECT_EQ(text(idOf(ChildNumber), child), std::to_string(child + 1));
        EXPECT_EQ(text(idOf(ChildName), child), names[child]);
    }
    EXPECT_EQ(word(idOf(GuardianClause)), 1);
    EXPECT_EQ(word(idOf(SpouseClause)), 0);
    runScreen(GuardianScreen);
    EXPECT_EQ(engine.GetRuleMachine().GetQuestionName(), "GUARDIAN");

    store(idOf(SpouseName), platform::Variant("Dana Doe"));
    evaluate();
    EXPECT_EQ(word(idOf(SpouseClause)), 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SampleDocuments, WillSavedWithItsChildrenOpensAgainWhereItWas)
{
    using namespace SimpleWill;
    open(FileName);
    store(idOf(TestatorName), platform::Variant("Jo Doe"));
    store(idOf(HasChildren), platform::Variant(std::int16_t(1)));
    store(idOf(ChildName), platform::Variant("Ann Doe"));
    store(idOf(Children), platform::Variant(std::int16_t(1)), 1);
    store(idOf(ChildName), platform::Variant("Ben Doe"), 1);
    evaluate();
    // In the interview at the second child, after the testator's screen.
    document.GetInterviewFlow()->SetCurrentScreen(ChildScreen);
    document.GetInterviewFlow()->GetBackHistory() = {TestatorScreen, ChildScreen};

    const auto file = programFolder() / "jo-doe.hlx";
    ASSERT_TRUE(document.doSave(file.string()));
    document.OnFileClose();
    ASSERT_TRUE(document.OnOpenDocument(file.string())) << "the template is found in the CSI folder";
    EXPECT_EQ(text(idOf(TestatorName)), "Jo Doe");
    EXPECT_EQ(document.GetAnswerCount(idOf(Children)), 2);
    EXPECT_EQ(text(idOf(ChildName), 1), "Ben Doe");
    EXPECT_EQ(text(idOf(ChildNumber), 1), "2");
    EXPECT_EQ(document.GetInterviewFlow()->GetCurrentScreen(), ChildScreen);
    EXPECT_EQ(document.GetInterviewFlow()->GetBackHistory(), (std::vector<std::uint16_t>{TestatorScreen, ChildScreen}));
    EXPECT_TRUE(messages.empty()) << messages.front();
    document.OnFileClose();
    std::filesystem::remove(file);
}

TEST_F(SampleDocuments, QuestionnaireReportFollowsTheAnswers)
{
    using namespace Questionnaire;
    open(FileName);
    // The wizard starts from the flow's first interview screen.
    auto program = flow->Move(CInterviewFlow::MoveFromCurrent, engine.GetRuleMachine(), 0);
    ASSERT_FALSE(program.empty());
    ASSERT_TRUE(engine.GetRuleMachine().Run(program, flow, 1, 0));
    EXPECT_EQ(engine.GetRuleMachine().GetQuestionName(), "MARITAL");
    // Next moves on screen by screen; passing the last one sets the wrapped
    // flag, which tells the wizard that the questions are over.
    std::vector<std::string> asked = {engine.GetRuleMachine().GetQuestionName()};
    for (int move = 0; move < 10; ++move) {
        flow->SetWrappedFlag(false);
        flow->PushCurrent();
        program = flow->Move(CInterviewFlow::MoveNext, engine.GetRuleMachine(), 0);
        if (flow->GetWrappedFlag())
            break;
        ASSERT_FALSE(program.empty());
        ASSERT_TRUE(engine.GetRuleMachine().Run(program, flow, 1, 0));
        asked.push_back(engine.GetRuleMachine().GetQuestionName());
    }
    EXPECT_TRUE(flow->GetWrappedFlag());
    EXPECT_EQ(asked, (std::vector<std::string>{"MARITAL", "CHILDREN", "LOAN", "PROPERTY"}));
    // Each question's captions, one per field.
    for (const auto& name : asked) {
        CIVQTemplate* question = document.GetDocInfo()->GetQuestionTemplates()->Lookup(name);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(std::count(question->GetText1().begin(), question->GetText1().end(), '@'),
                  std::count(question->GetText1().begin(), question->GetText1().end(), '\\') + 1)
            << name;
    }

    struct Case {
        const char* what;
        std::vector<Field> chosen;
        int will, guardian, note, nothing;
    } cases[] = {
        {"nothing chosen", {}, 0, 0, 0, 1},
        {"single, no children, no loan, no property", {Single, ChildrenNo, NoLoan, NoProperty}, 0, 0, 0, 1},
        {"married", {Married, ChildrenNo}, 1, 0, 0, 0},
        {"children", {Single, ChildrenYes}, 1, 1, 0, 0},
        {"lending only", {Single, Lending}, 0, 0, 1, 0},
        {"borrowing, widowed, with a home", {Widowed, Borrowing, OwnsProperty}, 1, 0, 1, 0},
    };
    for (const auto& c : cases) {
        for (std::uint16_t f = Single; f <= NoProperty; ++f)
            store(idOf(static_cast<Field>(f)), platform::Variant(std::int16_t(0)));
        for (Field f : c.chosen)
            store(idOf(f), platform::Variant(std::int16_t(1)));
        evaluate();
        EXPECT_EQ(word(idOf(SuggestWill)), c.will) << c.what;
        EXPECT_EQ(word(idOf(SuggestGuardian)), c.guardian) << c.what;
        EXPECT_EQ(word(idOf(SuggestNote)), c.note) << c.what;
        EXPECT_EQ(word(idOf(SuggestNothing)), c.nothing) << c.what;
    }
    EXPECT_TRUE(messages.empty());
}

} // namespace
