// The worksheet reads a screen's question out of its program: after the
// repeat markers, past a condition, the name and the listed fields.
#include "interview/ScreenProgramScan.h"

#include "interview/RuleProgramBuilder.h"

#include <gtest/gtest.h>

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
    const std::vector<Case> cases = {
        {ask, 2, true, 2, "CHILD", {7, 8}},
        {repeated, 2, true, 3, "CHILD", {7, 8}},
        {repeated, 9, false, 10, "", {}},       // the marker passes the last screen
        {{6, 1, 2, 3}, 0, false, 0, "", {}},   // no question
        {{3, 'A', 'B'}, 0, true, 0, "AB", {}},  // a name cut off by the end
        {{}, 0, false, 0, "", {}},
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
