// The interview's position and its navigation engine (see
// InterviewNavigator.h).

#include "interview/InterviewNavigator.h"

#include "interview/CInterviewFlow.h"
#include "interview/CRuleMachine.h"
#include "interview/InterviewEngine.h"

#include "document/CHomelexDoc.h"
#include "model/CAnswerValue.h"
#include "model/CcsiField.h"

#include <memory>

// Walks the interview screen by screen: the flow hands over a screen's program, the rule machine
// runs it, and the step kind it leaves decides whether the walk stops at a question, enters a
// repeated group or turns back at a group's end. The position stays in members that both
// directions share, so a call carries on where the last one stopped; m_repeatMode and
// m_repeatIndex hold the open group and its entry. An engine must be attached first: Navigate
// checks once for flow and machine, and the steps below it use both unchecked.
void InterviewNavigator::Attach(CHomelexDoc* document, InterviewEngine* engine)
{
    m_document = document;
    m_engine = engine;
}

CRuleMachine* InterviewNavigator::Machine() const
{
    return m_engine ? &m_engine->GetRuleMachine() : nullptr;
}

CInterviewFlow* InterviewNavigator::Flow() const
{
    return m_engine ? m_engine->GetInterviewFlow() : nullptr;
}

void InterviewNavigator::Reset()
{
    m_document = nullptr;
    m_engine = nullptr;
    m_state = Begin;
    m_previousState = 0;
    m_repeatIndex = 0;
    m_firstEntry = 0;
    m_restart = 0;
    m_checklistPending = 0;
    m_completenessChecks = 0;
    m_verifyPass = 0;
    m_repeatPass = 0;
    // Without a screen at hand, the next forward navigation takes one from the flow before it runs
    // anything. The span does not own its bytes, so it is dropped along with the document.
    m_haveScreen = false;
    m_currentScreen = {};
}

bool InterviewNavigator::Run(std::uint16_t allowStep, std::uint16_t suppressStep)
{
    CRuleMachine* machine = Machine();
    // Without an engine or a screen nothing runs, and m_lastRun keeps the result of the run
    // before.
    if (!machine || !m_haveScreen)
        return false;
    const bool result = machine->Run(m_currentScreen, Flow(), allowStep, suppressStep);
    m_lastRun = result ? 1 : 0;
    return result;
}

void InterviewNavigator::MoveNext(bool& wrapSeen)
{
    CInterviewFlow* flow = Flow();
    CRuleMachine* machine = Machine();
    // Cleared first, so that the flag read after the move speaks of this move alone.
    flow->SetWrappedFlag(false);
    machine->SetPanelRepeatEntry(m_repeatIndex);
    const bool flag = m_verifyPass || m_wrapped || wrapSeen;
    m_currentScreen = flow->Move(CInterviewFlow::MoveNext, *machine, flag ? 1 : 0);
    m_haveScreen = !m_currentScreen.empty();
    // Takes in the previous move's wrap before m_wrapped is overwritten. After a first wrap
    // m_wrapped is 1 and wrapSeen still false; the following move makes wrapSeen true, and if that
    // one wraps too, both are set and NavigateForward stops.
    wrapSeen = wrapSeen || m_wrapped;
    m_wrapped = flow->GetWrappedFlag() ? 1 : 0;
}

// Moves without touching m_wrapped or wrapSeen, for steps inside the handling of one screen.
void InterviewNavigator::PlainMoveNext(bool flag)
{
    m_currentScreen = Flow()->Move(CInterviewFlow::MoveNext, *Machine(), flag ? 1 : 0);
    m_haveScreen = !m_currentScreen.empty();
}

void InterviewNavigator::MoveBack()
{
    m_currentScreen = Flow()->Move(CInterviewFlow::MoveBack, *Machine(), 0);
    m_haveScreen = !m_currentScreen.empty();
}

CcsiField* InterviewNavigator::ScreenGroup() const
{
    if (!m_document)
        return nullptr;
    std::uint16_t first = 0;
    // The fields of the screen shown come first, so while there are some the group stays that of
    // the shown screen, even after the walk has run other programs. The machine's question fields
    // serve only when that list is empty.
    if (!m_screenFields.empty())
        first = m_screenFields.front();
    else if (CRuleMachine* machine = Machine(); machine && !machine->GetQuestionFields().empty())
        first = machine->GetQuestionFields().front();
    else
        return nullptr;
    CcsiField* field = m_document->GetItemAt(first);
    return field ? m_document->FindOwningGroup(field) : nullptr;
}

void InterviewNavigator::RemoveGroupAnswer(CcsiField* group, std::uint16_t repeatIndex)
{
    if (group && m_document)
        m_document->RemoveAnswer(group->GetId(), repeatIndex);
}

void InterviewNavigator::StoreGroupEntry(CcsiField* group, std::uint16_t repeatIndex)
{
    if (!group || !m_document)
        return;
    // Makes sure the entry holds a nonzero group answer. A nonzero number stays as it is; a zero,
    // or a value that gives no number, is set to 1 in the stored answer, and a missing answer is
    // created with 1.
    std::unique_ptr<CAnswerValue> stored = m_document->GetAnswerById(group->GetId(), repeatIndex);
    if (stored) {
        std::optional<std::int32_t> value = stored->variant().toInt32();
        if (value && *value != 0)
            return;
        stored->SetValue(static_cast<std::int16_t>(1));
        m_document->SetAnswer(std::move(stored), group, repeatIndex, true);
        return;
    }
    m_document->SetAnswer(std::make_unique<CAnswerValue>(static_cast<std::int16_t>(1)), group, repeatIndex, true);
}

bool InterviewNavigator::MarkGroupMembers(bool clear)
{
    // An empty list means there is nothing to mark, which counts as success. Callers therefore
    // mark first and clear m_repetitionItems afterwards; the other order would leave the members'
    // state unchanged.
    if (m_repetitionItems.empty())
        return true;
    CcsiField* group = ScreenGroup();
    if (!group)
        return false;
    CInterviewFlow* flow = Flow();
    // The walk starts behind the group node and is bounded by it, so the group's own flow entry is
    // not marked here.
    for (CTleaf* node = CTleaf::GetNextInTree(group, group); node; node = CTleaf::GetNextInTree(node, group)) {
        auto* field = dynamic_cast<CcsiField*>(node);
        if (!field)
            continue;
        if (clear)
            flow->MarkNotDone(field->GetFlowIndex());
        else
            flow->Visit(field->GetFlowIndex(), *Machine());
    }
    return true;
}

bool InterviewNavigator::Navigate(bool forward)
{
    if (!Flow() || !Machine())
        return false;
    return forward ? NavigateForward() : NavigateBack();
}

bool InterviewNavigator::EndInterview()
{
    m_screen.ShowClosingScreen();
    return false;
}

// --- Back --------------------------------------------------------------------

bool InterviewNavigator::BackToStart()
{
    m_screen.ShowBack(false);
    m_state = Begin;
    m_screen.ShowChecklistAgain();
    // BackToStart is reached only with no screen at hand, so the next forward navigation sees this
    // flag and moves with MoveFromCurrent instead of MoveNext.
    m_restart = 1;
    m_repeatPass = 0;
    return false;
}

void InterviewNavigator::DropEmptyRepetition()
{
    MarkGroupMembers(false);
    CcsiField* group = ScreenGroup();
    // Counted before anything is removed. A later entry is dropped outright, but entry 0 only if
    // others exist: with three entries it goes, with one it stays, so the group keeps its sole
    // entry.
    const int count = group ? m_document->GetAnswerCount(group->GetId()) : 0;
    if (group && m_repeatIndex) {
        RemoveGroupAnswer(group, m_repeatIndex);
        m_repeatPass = 0;
    }
    if (group && m_repeatIndex == 0 && count > 1)
        RemoveGroupAnswer(group, 0);
}

InterviewNavigator::Outcome InterviewNavigator::StepBackOnce(bool& asked)
{
    CRuleMachine* machine = Machine();
    if (!Run(0, 1))
        return Outcome::Failed;
    // No step was asked for, so this is the screen to stop at: NavigateBack's loop tests the same
    // step kind and ends.
    if (machine->GetStepKind() <= 0)
        return Outcome::GoOn;
    bool marker = false;
    if (machine->GetStepKind() == CRuleMachine::StepForward) {
        // Back went before the first screen of a group.
        m_repeatIndex = 0;
        m_repeatMode = 0;
        m_state = Question;
        m_repeatPass = 0;
    } else if (m_repeatMode || m_state == RepeatingQuestion) {
        // Back left an entry of a group through the group's first screen.
        if (!asked && m_repeatIndex == 0) {
            // Entry 0 has no entry before it, so the walk goes back over the group's remaining
            // screens to the one that steps forward into it, and the group is left. Once the group
            // was entered from behind in this navigation, asked keeps this from happening.
            while (machine->GetStepKind() != CRuleMachine::StepForward) {
                MoveBack();
                if (!m_haveScreen)
                    return Outcome::Ended;
                if (!Run(0, 1))
                    return Outcome::Failed;
            }
            machine->SetStepKind(CRuleMachine::StepNone);
            m_repeatIndex = 0;
            m_repeatMode = 0;
            m_state = Question;
            m_repeatPass = 0;
        }
        if (m_repeatIndex > 0)
            --m_repeatIndex;
        // Pass 1 makes the next navigation ask the screen whether any answer was given, and so
        // notice an entry left empty.
        if (machine->GetStepCount() == 2)
            m_repeatPass = 1;
    } else {
        // Back entered the last screen of a group from behind.
        m_repeatMode = 1;
        marker = true;
    }
    // The step has been dealt with; left standing, it could keep the loop in NavigateBack going
    // after the next screen.
    machine->SetStepKind(CRuleMachine::StepNone);
    m_state = m_repeatMode ? RepeatingQuestion : Question;
    machine->SetPanelRepeatEntry(m_repeatIndex);
    MoveBack();
    if (!m_haveScreen)
        return Outcome::Ended;
    if (!Run(0, 1))
        return Outcome::Failed;
    if (marker && machine->GetQuestionFlag()) {
        // Into the group at the entry after the last stored one.
        asked = true;
        CcsiField* group = nullptr;
        if (!machine->GetQuestionFields().empty())
            if (CcsiField* first = m_document->GetItemAt(machine->GetQuestionFields().front()))
                group = m_document->FindOwningGroup(first);
        // Entries count from 0, so the number of stored ones is the index of the next: with
        // entries 0 and 1 stored, the group opens at 2. That entry is given the value 1 below if
        // it has none.
        m_repeatIndex = group ? static_cast<std::uint16_t>(m_document->GetAnswerCount(group->GetId())) : 0;
        if (m_repeatIndex == 1)
            m_firstEntry = 1;
        if (machine->GetStepCount() == 2)
            m_repeatPass = 1;
        if (group && !m_document->GetAnswerById(group->GetId(), m_repeatIndex))
            m_document->SetAnswer(std::make_unique<CAnswerValue>(static_cast<std::int16_t>(1)), group, m_repeatIndex,
                                  true);
    } else if (machine->GetStepKind() == 0 && !machine->GetQuestionFlag()) {
        // A screen that asks nothing: once more.
        m_repeatPass = 0;
        m_repeatIndex = 0;
        // A positive step kind keeps NavigateBack's loop running although this program asked for
        // no step.
        machine->SetStepKind(CRuleMachine::StepForward);
    }
    return Outcome::GoOn;
}

bool InterviewNavigator::NavigateBack()
{
    CRuleMachine* machine = Machine();
    m_firstEntry = 0;
    m_previousState = m_state;
    m_state = Question;
    m_restart = 0;
    machine->SetPanelRepeatEntry(m_repeatIndex);
    MoveBack();
    m_lastRun = 1;
    if (!m_haveScreen)
        return BackToStart();
    if (m_repeatMode) {
        m_state = RepeatingQuestion;
        // Has to come before the first StepBackOnce, which changes m_repeatIndex and runs other
        // programs; the entry to drop is the one the user is leaving.
        if (m_repeatPass == 1 && !m_screen.AnyAnswerGiven())
            DropEmptyRepetition();
    }
    bool asked = false;
    do {
        switch (StepBackOnce(asked)) {
        case Outcome::Failed:
            return false;
        case Outcome::Ended:
            return BackToStart();
        default:
            break;
        }
    } while (machine->GetStepKind() > 0);
    return true;
}

// --- Forward -----------------------------------------------------------------

InterviewNavigator::Outcome InterviewNavigator::SkipToTheGroupsEnd(Forward& pass)
{
    // The repeated screen was left empty: on to the group's end, where the
    // program steps back.
    CRuleMachine* machine = Machine();
    const bool flag = m_verifyPass || m_wrapped || pass.wrapSeen;
    PlainMoveNext(flag);
    if (!m_haveScreen)
        return Outcome::Ended;
    for (;;) {
        if (!Run(1, pass.quiet ? 1 : 0))
            return Outcome::Failed;
        // Only the group's end stops this loop; questions met on the way are passed over, since
        // the user left the entry empty.
        if (machine->GetStepKind() == CRuleMachine::StepBack)
            break;
        PlainMoveNext(flag);
        if (!m_haveScreen)
            return Outcome::Ended;
    }
    if (!pass.entering) {
        Flow()->PushCurrent();
        MarkGroupMembers(true);
        CcsiField* group = ScreenGroup();
        if (group && m_repeatIndex != 0)
            RemoveGroupAnswer(group, m_repeatIndex);
    }
    m_repeatIndex = 0;
    // With the step cleared, RunForward's switch takes the StepNone case for this last screen
    // instead of handling the group's end a second time.
    machine->SetStepKind(CRuleMachine::StepNone);
    m_repeatPass = 0;
    m_state = Question;
    m_repetitionItems.clear();
    m_repeatMode = 0;
    pass.quiet = true;
    return Outcome::GoOn;
}

InterviewNavigator::Outcome InterviewNavigator::AtAQuestionOrNot(Forward& pass)
{
    CRuleMachine* machine = Machine();
    if (!machine->GetQuestionFlag()) {
        if (m_repeatMode)
            pass.quiet = pass.quiet || (!pass.answered && m_repeatPass < 2);
        // Matters while a group is being entered: the next RunForward then turns quiet, so a group
        // that asks nothing is left at its end rather than repeated.
        pass.ended = true;
        return Outcome::GoOn;
    }
    if (m_repeatMode) {
        m_state = RepeatingQuestion;
        // Counts the question screens shown in this entry. Only at 1 does the next navigation test
        // for an empty entry.
        ++m_repeatPass;
    }
    // Coming from the verify offer itself, the question is shown instead of offering again.
    // Otherwise the offer also returns Asked, and m_state tells the two apart.
    if ((m_wrapped || pass.wrapSeen) && m_previousState != VerifyOffer) {
        // Past the last screen with a question still asked.
        if (!m_completenessChecks) {
            Flow()->StepBack(1);
            return Outcome::Ended;
        }
        m_previousState = m_state;
        m_state = VerifyOffer;
        m_screen.ShowVerifyOffer();
    }
    return Outcome::Asked;
}

void InterviewNavigator::AtTheGroupsEnd(Forward& pass)
{
    CRuleMachine* machine = Machine();
    CInterviewFlow* flow = Flow();
    if (pass.quiet) {
        // The group ends here, or its next stored entry follows.
        if (!pass.entering)
            flow->PushCurrent();
        m_repeatPass = 0;
        machine->SetStepKind(CRuleMachine::StepNone);
        m_repeatMode = 0;
        if (pass.entering) {
            m_repetitionItems.clear();
            m_repeatIndex = 0;
            m_state = Question;
            return;
        }
        MarkGroupMembers(true);
        CcsiField* group = ScreenGroup();
        const int count = group ? m_document->GetAnswerCount(group->GetId()) : 0;
        bool removed = false;
        if (group && m_repeatIndex != 0)
            RemoveGroupAnswer(group, m_repeatIndex);
        if (group && m_repeatIndex == 0 && count > 1) {
            RemoveGroupAnswer(group, 0);
            removed = true;
        }
        // Another stored entry follows the removed one, so the group starts over with
        // m_repeatIndex unchanged. At index 1 of three entries, 2 < 3 goes back; at index 2, 3 < 3
        // fails and the group is left.
        if (group && (removed || m_repeatIndex != 0) && m_repeatIndex + 1 < count) {
            MarkGroupMembers(false);
            flow->StepBack(machine->GetStepCount());
            m_repeatMode = 1;
            m_repetitionItems.clear();
            pass.quiet = false;
            // Counts the following entry as answered, or RunForward would turn quiet and skip it
            // at once.
            pass.answered = true;
        } else {
            m_repetitionItems.clear();
            m_repeatIndex = 0;
            m_state = Question;
        }
        return;
    }
    // Back to the group's first screen for the next entry.
    m_repeatPass = 0;
    const std::uint16_t stepCount = machine->GetStepCount();
    machine->SetStepKind(CRuleMachine::StepNone);
    // A pass goes back for a new entry once; meeting the end again it moves on, unless
    // EnterTheGroup has cleared the flag for another group.
    if (pass.stepped) {
        PlainMoveNext(pass.flag);
        return;
    }
    pass.stepped = true;
    m_state = RepeatingQuestion;
    if (pass.entering) {
        m_repetitionItems.clear();
        m_repeatIndex = 0;
        m_repeatMode = 0;
        m_state = Question;
        pass.entering = false;
        return;
    }
    // The group is looked up before the flow steps back. After entry 0 the index becomes 1, and
    // that entry gets its group answer before its first screen runs.
    CcsiField* group = ScreenGroup();
    flow->PushCurrent();
    flow->StepBack(stepCount);
    MarkGroupMembers(false);
    m_repetitionItems.clear();
    ++m_repeatIndex;
    StoreGroupEntry(group, m_repeatIndex);
}

void InterviewNavigator::EnterTheGroup(Forward& pass)
{
    Flow()->PushCurrent();
    m_repetitionItems.clear();
    Machine()->SetStepKind(CRuleMachine::StepNone);
    m_repeatPass = 0;
    m_repeatMode = 1;
    m_repeatIndex = 0;
    m_state = RepeatingQuestion;
    pass.quiet = false;
    pass.answered = true;
    pass.ended = false;
    pass.entering = true;
    pass.stepped = false;
}

InterviewNavigator::Outcome InterviewNavigator::RunForward(Forward& pass)
{
    CRuleMachine* machine = Machine();
    if (m_repeatMode && !pass.quiet) {
        if (!pass.entering)
            pass.quiet = !pass.answered;
        if (!pass.quiet && pass.entering && pass.ended)
            pass.quiet = true;
    }
    // Read before Run, so it is the kind left from before this screen's program; once nonzero it
    // stays for the whole pass.
    if (pass.firstKind == 0)
        pass.firstKind = machine->GetStepKind();
    if (!Run(1, pass.quiet ? 1 : 0))
        return Outcome::Failed;
    if (pass.firstKind != 0 && machine->GetStepKind() == CRuleMachine::StepBack)
        pass.quiet = true;
    pass.flag = m_verifyPass || m_wrapped || pass.wrapSeen;
    // The answers meant are those of the screen the user has just left, not of the one just run.
    if (m_repeatMode && !pass.answered && machine->GetStepKind() != CRuleMachine::StepBack) {
        const Outcome skipped = SkipToTheGroupsEnd(pass);
        if (skipped != Outcome::GoOn)
            return skipped;
    }
    switch (machine->GetStepKind()) {
    case CRuleMachine::StepNone:
        return AtAQuestionOrNot(pass);
    case CRuleMachine::StepBack:
        AtTheGroupsEnd(pass);
        break;
    case CRuleMachine::StepForward:
        EnterTheGroup(pass);
        break;
    default:
        break;
    }
    return Outcome::GoOn;
}

bool InterviewNavigator::NavigateForward()
{
    CInterviewFlow* flow = Flow();
    CRuleMachine* machine = Machine();
    m_screen.ShowBack(true);
    m_previousState = m_state;
    m_state = Question;
    Forward pass;
    if (m_repeatMode) {
        // From the second question screen on, the entry counts as answered without asking the
        // screen.
        pass.answered = m_repeatPass == 1 ? m_screen.AnyAnswerGiven() : true;
        if (pass.answered && m_repeatPass == 1 && !m_verifyPass)
            MarkGroupMembers(false);
    }
    // A screen already at hand is run again first, not moved past.
    if (!m_haveScreen) {
        machine->SetPanelRepeatEntry(m_repeatIndex);
        flow->SetWrappedFlag(false);
        if (m_checklistPending || m_restart)
            m_currentScreen = flow->Move(CInterviewFlow::MoveFromCurrent, *machine, 0);
        else
            m_currentScreen = flow->Move(CInterviewFlow::MoveNext, *machine, m_verifyPass ? 1 : 0);
        m_haveScreen = !m_currentScreen.empty();
        m_restart = 0;
        m_checklistPending = 0;
        m_wrapped = flow->GetWrappedFlag() ? 1 : 0;
    }
    while (m_haveScreen) {
        switch (RunForward(pass)) {
        case Outcome::Asked:
            return true;
        case Outcome::Ended:
            return EndInterview();
        case Outcome::Failed:
            return false;
        case Outcome::GoOn:
            break;
        }
        // Two wraps without a question to stop at mean that the flow has been gone round, so the
        // loop ends here instead of circling.
        if (m_wrapped && pass.wrapSeen)
            break;
        MoveNext(pass.wrapSeen);
    }
    return EndInterview();
}
