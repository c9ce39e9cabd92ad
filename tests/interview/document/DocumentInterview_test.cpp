// The interview engine on a real document: a new document from a template
// file runs the template's evaluation screens through the document's own
// answer access, a stopped screen is undone with the fan-out of its stores
// and reported once, and the flow works on the document's flow table.
#include "interview/testing/FlowTableBuilder.h"
#include "interview/InterviewEngine.h"
#include "interview/testing/RuleProgramBuilder.h"

#include "DocumentFixture.h"
#include "model/CAnswerValue.h"
#include "model/CcsiField.h"
#include "platform/message/ScopedMessageBoxHandler.h"
#include "tools/template-builder/TemplateBuilder.h"

#include <gtest/gtest.h>

using Op = RuleOpcode;
using namespace doctest_support;

namespace {

// Field ids and their pre-order numbers.
enum : std::uint32_t { NameId = 100, AmountId = 102, TwiceId = 200, WordsId = 201, OptionAId = 110, OptionBId = 111 };
enum : std::uint16_t { NameField, AmountField, TwiceField, WordsField, OptionAField, OptionBField };

std::filesystem::path writeRulesTemplate()
{
    TemplateBuilder b;
    TemplateBuilder::Identity identity;
    identity.baseName = "RULES";
    identity.title = "Rules";
    b.setIdentity(identity);
    CcsiSection* main = b.addSection(0);
    CcsiParagraph* p = b.addParagraph(main);
    CcsiEntryFragment* nameAt = b.addEntry(p);
    CcsiEntryFragment* amountAt = b.addEntry(p);
    CcsiEntryFragment* twiceAt = b.addEntry(p);
    CcsiEntryFragment* wordsAt = b.addEntry(p);
    CcsiTextFragment* a = b.addText(p, "A");
    CcsiTextFragment* bb = b.addText(p, "B");
    auto words = [](std::uint16_t flowIndex) {
        TemplateBuilder::FieldWords w;
        w.flowIndex = flowIndex;
        return w;
    };
    b.addEntryField(nullptr, NameId, CcsiField::TextKind, nameAt, "Jane Doe", 20, 0, words(0));
    b.addEntryField(nullptr, AmountId, CcsiField::AmountKind, amountAt, "12.5", 12, 2, words(1));
    b.addEntryField(nullptr, TwiceId, CcsiField::AmountKind, twiceAt, "", 12, 2, words(2));
    b.addEntryField(nullptr, WordsId, CcsiField::TextKind, wordsAt, "", 60, 0, words(3));
    CcsiControlField* optionA = b.addControlField(nullptr, OptionAId, CcsiField::OptionKind, 1, a, a, words(4));
    CcsiControlField* optionB = b.addControlField(nullptr, OptionBId, CcsiField::OptionKind, 0, bb, bb, words(5));
    TemplateBuilder::linkRing({optionA, optionB});

    FlowTableBuilder flow;
    for (int i = 0; i < 6; ++i)
        flow.AddEntry({}, i == 2 ? CInterviewFlow::Visited : CInterviewFlow::NotVisited);
    // Screen 0 computes; screen 1 chooses option B (which clears A) and then
    // breaks, so its run is undone; screen 2 asks for the name.
    flow.AddScreen(RuleProgramBuilder()
                       .PushReference(AmountField)
                       .PushInteger(2)
                       .Op(Op::Multiply)
                       .AssignTo(TwiceField)
                       .PushReference(AmountField)
                       .Op(Op::AmountInWordsWithCents)
                       .AssignTo(WordsField)
                       .Finish());
    flow.AddScreen(RuleProgramBuilder().PushInteger(1).AssignTo(OptionBField).Op(Op::Add).Finish());
    flow.AddScreen(RuleProgramBuilder().Ask("NAME", {NameField}).Finish());
    flow.SetFirstScreen(2);
    FlowTable table = flow.Build();
    b.setFlowTable(table.blob, table.entryCount, table.firstScreen, table.screenCount);
    b.addQuestionTemplate("NAME", "What is your name?");
    const auto path = csiFolder() / "RULES.CSI";
    EXPECT_EQ(b.writeFile(path), platform::StorageStatus::Ok);
    return path;
}

double number(CHomelexDoc& document, std::uint32_t id)
{
    auto value = document.GetAnswerById(id, 0);
    return value ? value->variant().toDouble().value_or(-1.0) : -1.0;
}

TEST(DocumentInterview, NewDocumentRunsTheEvaluationScreens)
{
    std::vector<std::string> messages;
    platform::ScopedMessageBoxHandler recorder([&](const platform::MessageBoxRequest& request) {
        messages.push_back(request.text);
        return platform::IDOK;
    });
    InterviewEngine engine;
    engine.Install();
    RecordingShell shell;
    CHomelexDoc document;
    ASSERT_TRUE(newDocumentFrom(document, shell, writeRulesTemplate()));

    EXPECT_DOUBLE_EQ(number(document, TwiceId), 25.0);
    auto words = document.GetAnswerById(WordsId, 0);
    ASSERT_TRUE(words);
    EXPECT_EQ(words->variant().stringValue(), "TWELVE AND  50/100");
    // The stopped screen's store of option B, and the 0 it gave option A,
    // were both undone.
    EXPECT_DOUBLE_EQ(number(document, OptionAId), 1.0);
    EXPECT_DOUBLE_EQ(number(document, OptionBId), 0.0);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), std::string(InterviewEngine::StoppedRulesText)), 1);

    // The flow works on the document's own table.
    CInterviewFlow* flow = engine.GetInterviewFlow();
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->GetState(2), CInterviewFlow::Settled);
    auto program = flow->Move(CInterviewFlow::MoveFromCurrent, engine.GetRuleMachine(), 0);
    ASSERT_FALSE(program.empty());
    EXPECT_TRUE(engine.GetRuleMachine().Run(program, flow, 1, 0));
    EXPECT_EQ(engine.GetRuleMachine().GetQuestionName(), "NAME");
    EXPECT_EQ(document.GetInterviewFlow()->GetCurrentScreen(), 2);
}

} // namespace
