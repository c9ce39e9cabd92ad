// The interview's moves without a window: the navigator over a new will
// made from the sample template, driven as the panel drives it (the answers
// of each screen stored and its fields marked done before Next), with a
// screen that records what it is asked to show. The will's children repeat
// (into the group, one entry after another, out of it when an entry is
// left empty, back into it from behind at the entry after the last), Back
// before the first question offers the checklist again, and past the last
// screen the completeness checks decide between the verify offer and the
// closing screen.
#include "tools/sample-templates/SampleSet.h"
#include "tools/sample-templates/SimpleWillTemplate.h"

#include "interview/InterviewEngine.h"
#include "interview/InterviewNavigator.h"

#include "DocumentFixture.h"
#include "model/CAnswerValue.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiField.h"
#include "platform/message/ScopedMessageBoxHandler.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace doctest_support;
using namespace SimpleWill;
using Nav = InterviewNavigator;

namespace {

// What the navigation asked of its screen.
class RecordingScreen : public InterviewScreen {
public:
    void ShowBack(bool shown) override { backShown = shown; }
    bool AnyAnswerGiven() override { return answered; }
    void ShowChecklistAgain() override { shown.push_back("checklist"); }
    void ShowVerifyOffer() override { shown.push_back("verify"); }
    void ShowClosingScreen() override { shown.push_back("closing"); }

    bool answered = true;
    bool backShown = false;
    std::vector<std::string> shown;
};

class Navigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.Install();
        for (const auto& sample : SampleSet::templates())
            if (std::string(sample.fileName) == FileName) {
                ASSERT_TRUE(platform::isSuccess(SampleSet::writeTemplate(sample, csiFolder())));
            }
        ASSERT_TRUE(newDocumentFrom(document, shell, csiFolder() / FileName));
    }

    // The start of an interview, up to the first question (the panel's
    // start with its checklist offer declined).
    void start(bool completenessChecks)
    {
        engine.SetDocument(&document);
        navigator.Attach(&document, &engine);
        engine.GetInterviewFlow()->EvaluateOnce(engine.GetRuleMachine());
        navigator.m_completenessChecks = completenessChecks ? 1 : 0;
        navigator.m_checklistPending = 1;
        engine.GetInterviewFlow()->ReplayHistory(engine.GetRuleMachine());
        navigator.m_state = Nav::Question;
        navigator.m_previousState = 0;
        move(true, false);
    }

    // Next or Back as the panel makes it; for Next, the screen's answers
    // are in and its fields done first.
    bool move(bool forward, bool leaveScreen = true)
    {
        CInterviewFlow* flow = engine.GetInterviewFlow();
        engine.GetRuleMachine().SetPanelRepeatEntry(navigator.m_repeatIndex);
        navigator.m_haveScreen = false;
        navigator.m_currentScreen = {};
        navigator.m_lastRun = 1;
        if (!forward)
            flow->SetWrappedFlag(false);
        if (forward && leaveScreen) {
            flow->PushCurrent();
            if (navigator.m_state == Nav::RepeatingQuestion)
                for (std::uint16_t field : navigator.m_screenFields)
                    if (std::find(navigator.m_repetitionItems.begin(), navigator.m_repetitionItems.end(), field)
                        == navigator.m_repetitionItems.end())
                        navigator.m_repetitionItems.push_back(field);
            for (std::uint16_t field : navigator.m_screenFields)
                if (screen.answered)
                    flow->MarkNotDone(document.GetItemAt(field)->GetFlowIndex());
            flow->EvaluateAll(engine.GetRuleMachine());
        }
        const bool asked = navigator.Navigate(forward);
        if (asked)
            navigator.m_screenFields = engine.GetRuleMachine().GetQuestionFields();
        return asked;
    }

    void answer(Field field, const platform::Variant& value)
    {
        ASSERT_TRUE(document.SetAnswer(std::make_unique<CAnswerValue>(value), document.FindItemById(idOf(field)),
                                       navigator.m_repeatIndex, true));
    }

    std::string question() { return engine.GetRuleMachine().GetQuestionName(); }
    bool hasAnswer(Field field, std::uint16_t repeat) { return document.GetAnswerById(idOf(field), repeat) != nullptr; }

    std::vector<std::string> messages;
    platform::ScopedMessageBoxHandler recorder{[this](const platform::MessageBoxRequest& request) {
        messages.push_back(request.text);
        return platform::IDOK;
    }};
    InterviewEngine engine;
    RecordingShell shell;
    CHomelexDoc document;
    RecordingScreen screen;
    InterviewNavigator navigator{screen};
};

TEST_F(Navigation, TheWillsChildrenRepeatAndBackEntersTheGroupFromBehind)
{
    start(false);
    ASSERT_EQ(question(), "TESTATOR");
    EXPECT_TRUE(screen.backShown);
    EXPECT_EQ(navigator.m_state, Nav::Question);
    ASSERT_TRUE(move(true));
    ASSERT_EQ(question(), "SPOUSE");
    ASSERT_TRUE(move(true));
    ASSERT_EQ(question(), "CHILDREN");
    answer(HasChildren, platform::Variant(std::int16_t(1)));

    // Each answered child's screen leads to the next entry, whose group
    // answer is stored as it begins.
    struct Step {
        bool answered;
        std::string question;
        Nav::State state;
        std::uint16_t repeatIndex;
    };
    const Step steps[] = {
        {true, "CHILD", Nav::RepeatingQuestion, 0},
        {true, "CHILD", Nav::RepeatingQuestion, 1},
        {true, "CHILD", Nav::RepeatingQuestion, 2},
        {false, "GUARDIAN", Nav::Question, 0}, // the third child's screen left empty: the group ends
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.question + " " + std::to_string(step.repeatIndex));
        ASSERT_TRUE(move(true));
        EXPECT_EQ(question(), step.question);
        EXPECT_EQ(navigator.m_state, step.state);
        EXPECT_EQ(navigator.m_repeatIndex, step.repeatIndex);
        EXPECT_EQ(navigator.m_repeatMode != 0, step.state == Nav::RepeatingQuestion);
        if (question() == "CHILD") {
            EXPECT_TRUE(hasAnswer(Children, step.repeatIndex));
            answer(ChildName, platform::Variant(std::string("Child ") + std::to_string(step.repeatIndex)));
            screen.answered = step.repeatIndex < 2;
        }
    }
    EXPECT_TRUE(hasAnswer(Children, 1));
    EXPECT_FALSE(hasAnswer(Children, 2)) << "the empty entry's group answer is gone";

    // Back from the guardian's screen enters the group from behind, at the
    // entry after the last stored one.
    screen.answered = true;
    ASSERT_TRUE(move(false));
    EXPECT_EQ(question(), "CHILD");
    EXPECT_EQ(navigator.m_state, Nav::RepeatingQuestion);
    EXPECT_EQ(navigator.m_repeatIndex, 2);
    EXPECT_TRUE(hasAnswer(Children, 2));
    EXPECT_TRUE(screen.shown.empty());
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(Navigation, BackBeforeTheFirstQuestionOffersTheChecklistAgain)
{
    start(false);
    ASSERT_EQ(question(), "TESTATOR");
    EXPECT_FALSE(move(false));
    EXPECT_EQ(screen.shown, std::vector<std::string>{"checklist"});
    EXPECT_EQ(navigator.m_state, Nav::Begin);
    EXPECT_EQ(navigator.m_restart, 1);
    EXPECT_FALSE(screen.backShown);
    // Next again searches from the flow's current screen itself.
    ASSERT_TRUE(move(true, false));
    EXPECT_EQ(question(), "TESTATOR");
    EXPECT_EQ(navigator.m_restart, 0);
}

// Past the last screen: without completeness checks the closing screen;
// with them, while a required answer is missing, the verify offer.
TEST_F(Navigation, PastTheLastScreenTheChecksDecide)
{
    for (bool checks : {false, true}) {
        SCOPED_TRACE(checks ? "with checks" : "without checks");
        ASSERT_TRUE(newDocumentFrom(document, shell, csiFolder() / FileName));
        screen.shown.clear();
        navigator.Reset();
        start(checks);
        screen.answered = false; // nothing typed on any screen
        bool asked = true;
        for (int i = 0; i < 20 && asked && navigator.m_state != Nav::VerifyOffer; ++i)
            asked = move(true);
        if (checks) {
            EXPECT_TRUE(asked);
            EXPECT_EQ(navigator.m_state, Nav::VerifyOffer);
            EXPECT_EQ(screen.shown, std::vector<std::string>{"verify"});
        } else {
            EXPECT_FALSE(asked);
            EXPECT_EQ(screen.shown, std::vector<std::string>{"closing"});
        }
    }
}

} // namespace
