// Where an interview stands and how it moves from screen to screen: the
// panel's state (begin, intro, question, repeating question, verify offer,
// finished), the repeated group it is in and the entry it edits, the verify
// pass, and the navigation engine that runs the screens' rule programs
// through the interview flow going forward (Next) or back (Back), steps
// into and out of repeated groups, wraps past the last screen and decides
// between the verify offer and the closing screen.
//
// It owns no window: what it needs of the screen (the Back button, whether
// the user gave any answer on it, the checklist, verify and closing
// screens) it asks of an InterviewScreen, which the interview panel is and
// a test can be. The document and the interview engine (rule machine and
// flow) are those of the interview in work.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class CHomelexDoc;
class CInterviewFlow;
class CRuleMachine;
class CcsiField;
class InterviewEngine;

// What the navigation shows or asks of the screen.
class InterviewScreen {
public:
    virtual ~InterviewScreen() = default;
    // Back, or the disabled Back while there is nothing to go back to.
    virtual void ShowBack(bool shown) = 0;
    // A control of the screen shows an answer (texts, not choices).
    virtual bool AnyAnswerGiven() = 0;
    // Back before the first question: the checklist offer again.
    virtual void ShowChecklistAgain() = 0;
    // The flow passed its last screen with questions left incomplete.
    virtual void ShowVerifyOffer() = 0;
    // No screen is left.
    virtual void ShowClosingScreen() = 0;
};

class InterviewNavigator {
public:
    enum State : std::int16_t {
        Begin = 1,
        Intro = 2,
        Question = 3,
        RepeatingQuestion = 4,
        VerifyOffer = 5,
        Finished = 6
    };

    explicit InterviewNavigator(InterviewScreen& screen) : m_screen(screen) {}

    // The interview in work; none after Reset.
    void Attach(CHomelexDoc* document, InterviewEngine* engine);
    CHomelexDoc* GetDocument() const { return m_document; }
    CRuleMachine* Machine() const;
    CInterviewFlow* Flow() const;
    // The state of a panel without an interview.
    void Reset();

    // Finds and runs the next screen (forward) or the previous one. True
    // when the rule machine now names a question to show; false when the
    // screen has shown something else (the closing screen, the checklist
    // offer) or a program failed.
    bool Navigate(bool forward);

    // Runs the current screen's program; its result becomes the last run.
    bool Run(std::uint16_t allowStep, std::uint16_t suppressStep);
    // The repeated group of the screen's first field; none outside a group.
    CcsiField* ScreenGroup() const;
    // Marks the group's members visited again, or not done (clear).
    bool MarkGroupMembers(bool clear);

    // The interview's position, read and set by the panel as it shows
    // screens and commits answers.
    std::int16_t m_state = Begin;
    std::int16_t m_previousState = 0;
    std::uint16_t m_repeatIndex = 0;
    std::int16_t m_repeatMode = 0;
    std::uint16_t m_repeatPass = 0;
    std::int16_t m_verifyPass = 0;
    std::int16_t m_wrapped = 0;
    std::int16_t m_checklistPending = 0;
    std::int16_t m_restart = 0;
    std::int16_t m_firstEntry = 0;
    std::int16_t m_completenessChecks = 0;
    std::int16_t m_lastRun = 0;
    // The program of the screen that the last move returned.
    std::span<const std::uint8_t> m_currentScreen;
    bool m_haveScreen = false;
    // The field numbers of the screen shown, and those met on the screens
    // of the current repetition of a group.
    std::vector<std::uint16_t> m_screenFields;
    std::vector<std::uint16_t> m_repetitionItems;

private:
    // The flags of one forward navigation.
    struct Forward {
        bool quiet = false;
        bool entering = false;
        bool answered = false;
        bool ended = false;
        bool stepped = false;
        bool wrapSeen = false;
        bool flag = false; // the move flag when the screen's program ran
        int firstKind = 0;
    };
    enum class Outcome { GoOn, Asked, Ended, Failed };

    bool NavigateForward();
    bool NavigateBack();
    bool BackToStart();
    // Going back out of a repetition that the user left empty.
    void DropEmptyRepetition();
    // One step of the back walk; false when the walk is over.
    Outcome StepBackOnce(bool& asked);
    // The forward walk's handling of one screen by the step kind its
    // program asked for.
    Outcome RunForward(Forward& pass);
    Outcome SkipToTheGroupsEnd(Forward& pass);
    Outcome AtAQuestionOrNot(Forward& pass);
    void AtTheGroupsEnd(Forward& pass);
    void EnterTheGroup(Forward& pass);
    bool EndInterview();

    void MoveNext(bool& wrapSeen);
    void PlainMoveNext(bool flag);
    void MoveBack();
    void RemoveGroupAnswer(CcsiField* group, std::uint16_t repeatIndex);
    void StoreGroupEntry(CcsiField* group, std::uint16_t repeatIndex);

    InterviewScreen& m_screen;
    CHomelexDoc* m_document = nullptr;
    InterviewEngine* m_engine = nullptr;
};
