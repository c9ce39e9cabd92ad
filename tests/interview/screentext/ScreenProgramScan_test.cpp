// The worksheet reads a screen's question out of its program: after the
// repeat markers, past a condition, the name and the listed fields. A
// screen program runs on into the next screen's in the flow's table, so a
// screen that only steps reads the question it leads to and moves the
// number on past the screen that asks it, whether its step is guarded by a
// condition or not; a name whose letters look like a marker is read as a
// name, and the question is the text that the ask completes.
#include "interview/ScreenProgramScan.h"

#include "interview/testing/RuleProgramBuilder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(ScreenProgramScan, ReadsTheQuestionAndMovesPastRepeatMarkers)
{
    struct Case {
        std::vector<std::uint8_t> program;
        int screen;
        bool found;
        int screenAfter;
        std::string name;
        std::vector<std::uint16_t> fields;
    };
    std::vector<std::uint8_t> ask = RuleProgramBuilder().Ask("CHILD", {7, 8}).Finish();
    std::vector<std::uint8_t> repeated = ask;
    repeated.insert(repeated.begin(), 64);
    // Programs as the flow's table holds them: each runs on into the next.
    auto then = [](std::vector<std::uint8_t> first, const std::vector<std::uint8_t>& next) {
        first.insert(first.end(), next.begin(), next.end());
        return first;
    };
    auto guarded = [](const std::function<void(RuleProgramBuilder&)>& body) {
        RuleProgramBuilder p;
        p.PushReference(5).PushInteger(1).Op(RuleOpcode::Equal).Op(RuleOpcode::SkipIfOne).Skip("end").Byte(0);
        body(p);
        p.Label("end");
        return p.Finish();
    };
    const auto guardian = RuleProgramBuilder().Ask("GUARDIAN", {9}).Finish();
    const auto stepForward = RuleProgramBuilder().Op(RuleOpcode::StepForward).Finish();
    const auto stepBack = RuleProgramBuilder().PushInteger(3).Op(RuleOpcode::StepBack).Finish();
    const auto guardedStepForward = guarded([](RuleProgramBuilder& p) { p.Op(RuleOpcode::StepForward); });
    const auto guardedStepBack = guarded([](RuleProgramBuilder& p) { p.PushInteger(3).Op(RuleOpcode::StepBack); });
    const auto guardedAsk = guarded([](RuleProgramBuilder& p) { p.Ask("CHILD", {7, 8}); });
    const std::vector<Case> cases = {
        {ask, 2, true, 2, "CHILD", {7, 8}},
        {repeated, 2, true, 3, "CHILD", {7, 8}},
        {repeated, 9, false, 10, "", {}}, // the marker passes the last screen
        {{6, 1, 2, 3}, 0, false, 0, "", {}}, // no question
        {{3, 'A', 'B'}, 0, true, 0, "AB", {}}, // a name cut off by the end
        {{}, 0, false, 0, "", {}},
        {then(stepForward, ask), 3, true, 4, "CHILD", {7, 8}},
        {then(stepBack, guardian), 5, true, 6, "GUARDIAN", {9}},
        {then(guardedStepForward, ask), 3, true, 4, "CHILD", {7, 8}},
        {then(guardedStepBack, guardian), 5, true, 6, "GUARDIAN", {9}},
        {then(guardedAsk, guardian), 4, true, 4, "CHILD", {7, 8}},
        // "LOAN" has the code of a step back as its third letter.
        {then(RuleProgramBuilder().Ask("LOAN", {1, 2}).Finish(), guardian), 1, true, 1, "LOAN", {1, 2}},
        {RuleProgramBuilder().PushReference(2).Op(RuleOpcode::StepBack).Finish(), 9, false, 10, "", {}},
        // Texts that ask nothing (a test for an empty answer, conditions one
        // after the other) come before the ask; a count of 3 is no text.
        {then(guarded([](RuleProgramBuilder& p) {
                  p.PushReference(4)
                      .PushText("")
                      .Op(RuleOpcode::NotEqual)
                      .Op(RuleOpcode::SkipIfOne)
                      .Skip("more")
                      .Byte(0);
                  p.PushInteger(3).Op(RuleOpcode::Discard).Label("more").Ask("DATES", {2, 3});
              }),
              guardian),
         2,
         true,
         2,
         "DATES",
         {2, 3}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        int screen = cases[i].screen;
        ScreenQuestion question;
        EXPECT_EQ(ScanScreenProgram(cases[i].program, screen, 10, question), cases[i].found);
        EXPECT_EQ(screen, cases[i].screenAfter);
        if (cases[i].found) {
            EXPECT_EQ(question.name, cases[i].name);
            EXPECT_EQ(question.fields, cases[i].fields);
        }
    }
}

} // namespace
