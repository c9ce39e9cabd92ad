// The interview panel's moves from screen to screen: starting an
// interview, Next, Back and Finish, the navigation engine over the rule
// machine and the flow with its repeated groups, the special screens
// (checklist offer, intro, verify offer, closing screen), the check of
// typed dates and amounts before a screen is left, and the marks by which
// the flow learns which answers of a screen are done.

#include "interview/panel/CInterviewBar.h"

#include "interview/panel/C3DCalcEdit.h"
#include "interview/panel/C3DDateEdit.h"
#include "interview/panel/CAnswerRadioButton.h"
#include "interview/panel/CChoiceListBox.h"
#include "interview/panel/CPicEdit.h"
#include "interview/panel/CQuestionLabel.h"
#include "interview/panel/PanelMessages.h"

#include "document/CHomelexDoc.h"
#include "document/DocumentInterview.h"
#include "interview/CInterviewFlow.h"
#include "interview/CRuleMachine.h"
#include "interview/InterviewEngine.h"
#include "model/CIVQTemplate.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiField.h"
#include "platform/message/MessageBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FrameWindow.h"

namespace {

constexpr int VerifyBitmap = 180;
constexpr int FinishedBitmap = 151;
constexpr int EndInterviewDialog = 1537;

// The marker counts only when text stands before it: "Seller[DIALOG]Read this" gives position 6
// and true, while a heading that begins with "[DIALOG]" gives position 0 and false, so ShowScreen
// treats it as having no intro.
bool hasIntroMarker(const std::string& heading)
{
    std::size_t at = heading.find("[DIALOG]");
    return at != std::string::npos && at > 0;
}

} // namespace

void CInterviewBar::ShowBack(bool shown)
{
    showControl(BackId, shown);
    showControl(DisabledBackId, !shown);
}

// The question screen is rebuilt first and the offer is then put over it. Passing false keeps
// m_previousState, whereas the offer made at the start resets it to 0.
void CInterviewBar::ShowChecklistAgain()
{
    ShowScreen(false, true);
    ShowChecklistOffer(false);
}

// The old answers must go before the offer is made, because ReadVerifyAnswer takes the first entry
// of m_controls as the Yes button. m_state is not set here; OnNext and OnBack act on the offer
// only while it is VerifyOffer.
void CInterviewBar::ShowVerifyOffer()
{
    DestroyAnswerControls(false);
    MakeVerifyOffer();
}

// Does nothing when the screen has no fields, so a caller that also clears m_fieldItems has to
// call this first, as ShowFinished does.
void CInterviewBar::TellViewFirstField()
{
    if (!m_fieldItems.empty())
        TellView(m_fieldItems.front());
}

// --- Start, Next, Back, Finish ----------------------------------------------

void CInterviewBar::StartInterview()
{
    // Begin together with a previous state of 0 is the pair OnNext needs for a fresh start: the
    // first press shows the checklist offer, the second reads its answer and navigates to the
    // first question.
    m_navigation.m_state = Begin;
    m_navigation.m_previousState = 0;
    DropPicture();
    m_navigation.m_repeatMode = 0;
    // This points into a question template and is not owned here, so it is dropped before another
    // document can become the current one.
    m_helpTexts = nullptr;
    m_headingSource.clear();
    m_worksheet = 0;
    m_navigation.m_firstEntry = 0;

    platform::Document* active = frame() ? frame()->activeDocument() : nullptr;
    m_document = dynamic_cast<CHomelexDoc*>(active);
    m_engine = dynamic_cast<InterviewEngine*>(documentInterview());
    // The navigation is attached before the null test, so it gets the same document and engine as
    // the panel even when one of them is missing and the start is given up.
    m_navigation.Attach(m_document, m_engine);
    if (!m_document || !m_engine)
        return;
    // The flow is made anew over the document's table: a document opened
    // into the same document object has a table of its own.
    m_engine->SetDocument(m_document);
    if (!Flow())
        return;
    Flow()->EvaluateOnce(*Machine());

    m_focusFrameOn = false;
    m_helpTopic = 1;
    m_fullPicture = 0;
    m_navigation.m_repeatPass = 0;
    ShowBack(false);

    CcsiDocInfo* info = m_document->GetDocInfo();
    // Without document info the value is 0, which turns off both the required-answer test in
    // UpdateFlowMarks and the warning in OnFinish.
    m_navigation.m_completenessChecks = info ? static_cast<std::int16_t>(info->GetCarriedValues().wordD) : 0;
    // Must be set before the OnNext call below, which in state Begin shows the checklist offer
    // only if this is nonzero.
    m_navigation.m_checklistPending = 1;
    m_focusFromPanel = 0;
    const std::string title = m_document->GetTemplateTitle();
    std::size_t at = title.find("Purchase Worksheet");
    // As with the intro marker, the words must not open the title: "Home Purchase Worksheet" gives
    // position 5 and sets the flag, "Purchase Worksheet" alone gives 0 and does not. The flag
    // picks the evaluation at the end of UpdateFlowMarks.
    m_worksheet = at != std::string::npos && at > 0 ? 1 : 0;

    Flow()->ReplayHistory(*Machine());
    OnNext();
    setDefaultButton(NextId);
    invalidate();
}

// Works in two stages. The first switch looks at m_state and deals with the special screens, some
// of which return at once; the second looks at m_previousState, the kind of screen being left, and
// saves, navigates and redraws. An invalid date or amount stops the move before any navigation
// state is touched.
void CInterviewBar::OnNext()
{
    if (!m_engine || !Flow())
        return;
    m_validationFailed = 0;
    if (!ValidateScreen())
        return;
    m_busy = 1;
    m_markCount = 0;
    // The rule machine is given the panel's repeat entry before anything is evaluated or
    // navigated, so that both work with the entry the user is on.
    Machine()->SetPanelRepeatEntry(m_navigation.m_repeatIndex);
    m_navigation.m_haveScreen = false;
    m_navigation.m_currentScreen = {};
    m_navigation.m_lastRun = 1;
    // After a Yes to the verify offer, each Next first re-evaluates the flow and propagates from
    // the current screen, before the move itself.
    if (m_navigation.m_verifyPass) {
        Flow()->EvaluateAll(*Machine());
        Flow()->Propagate(Flow()->GetCurrentScreen(), *Machine());
    }
    switch (m_navigation.m_state) {
    case Begin:
        if (m_navigation.m_checklistPending) {
            ShowChecklistOffer(true);
            // Only m_state moves on; m_previousState stays 0, so the next press falls through the
            // first switch to case 0 below, where the Yes or No is read.
            m_navigation.m_state = Question;
            return;
        }
        m_navigation.m_state = Question;
        m_navigation.m_previousState = 0;
        break;
    case Intro:
        // Leaving an intro does not navigate. The second switch sees Intro and lays out the
        // answers of the same question.
        m_navigation.m_previousState = Intro;
        m_navigation.m_state = Question;
        break;
    case VerifyOffer:
        if (ReadVerifyAnswer()) {
            m_navigation.m_state = Question;
            m_busy = 0;
            ShowScreen(true, true);
        } else {
            postToMainWindow(PanelMessage::InterviewDone, 0, 0);
        }
        return;
    case Finished:
        LeaveFinished();
        return;
    default:
        break;
    }
    CRuleMachine* machine = Machine();
    switch (m_navigation.m_previousState) {
    case 0:
        m_introShown = 0;
        // The answer is read before Navigate and ShowScreen, since the rebuild in ShowScreen
        // destroys the two radio buttons it is read from.
        OnCheckListAnswer();
        m_navigation.Navigate(true);
        m_busy = 0;
        ShowScreen(true, true);
        break;
    case Intro:
        // Set before ShowScreen, which would otherwise find the marker in the same heading and
        // show the intro again instead of the answers. It is cleared below so that a later
        // question can show its own intro.
        m_introShown = 1;
        LeaveIntro(true);
        ShowScreen(true, true);
        m_helpSlot = NoHelpSlot;
        m_busy = 0;
        ShowSlotHelp(0, 0);
        m_introShown = 0;
        break;
    case Question:
    case RepeatingQuestion: {
        const bool repeating = m_navigation.m_previousState == RepeatingQuestion;
        // The order matters: answers are committed and the current screen pushed while the machine
        // still stands on it, then the marks are updated, which ends in an evaluation of the flow,
        // and only then does Navigate choose the next screen.
        CommitAllAnswers();
        Flow()->PushCurrent();
        if (repeating)
            NoteRepetitionItems();
        UpdateFlowMarks(repeating, true);
        // When there is no move, the screen and m_previousState stay as they are, so a further
        // Next is handled as leaving this same screen.
        if (!m_navigation.Navigate(true)) {
            m_busy = 0;
            return;
        }
        // Navigate can end at the verify offer. Returning here keeps ShowScreen from rebuilding a
        // question over it.
        if (m_navigation.m_state == VerifyOffer)
            return;
        // m_questionName is the question last laid out. If the machine still names that one, as it
        // can between two entries of a repeated group, the controls are kept and only refilled
        // with the new entry's answers.
        if (m_navigation.m_lastRun && machine->GetQuestionName() != m_questionName) {
            ShowScreen(true, true);
        } else {
            ShowScreen(true, false);
            if (m_navigation.m_state == RepeatingQuestion)
                FillAnswers();
        }
        m_busy = 0;
        break;
    }
    default:
        m_busy = 0;
        break;
    }
    // Copied last because ShowScreen may itself change m_state to Intro; the next press must see
    // the screen that was really shown.
    m_navigation.m_previousState = m_navigation.m_state;
}

// Mirrors OnNext with Navigate(false). The cases set two flags: refill says a screen has to be
// shown again, rebuild says its controls must be made anew and not just reused.
void CInterviewBar::OnBack()
{
    if (!m_engine || !Flow())
        return;
    m_validationFailed = 0;
    m_markCount = 0;
    if (!ValidateScreen())
        return;
    m_busy = 1;
    Machine()->SetPanelRepeatEntry(m_navigation.m_repeatIndex);
    CRuleMachine* machine = Machine();
    bool refill = false;
    bool rebuild = true;
    // These two screens hold no field answers, so nothing is committed. The state is set to
    // Question before Navigate so that the move back starts from an ordinary question.
    if (m_navigation.m_state == Finished || m_navigation.m_state == VerifyOffer) {
        if (m_navigation.m_state == VerifyOffer)
            m_navigation.m_verifyPass = 0;
        DropPicture();
        m_navigation.m_state = Question;
        m_busy = 0;
        if (m_navigation.Navigate(false)) {
            m_navigation.m_previousState = m_navigation.m_state;
            refill = true;
        }
    } else {
        m_navigation.m_haveScreen = false;
        m_navigation.m_currentScreen = {};
        Flow()->SetWrappedFlag(false);
        switch (m_navigation.m_previousState) {
        case Intro:
            m_introShown = 0;
            if (m_navigation.m_state == Intro)
                LeaveIntro(false);
            m_busy = 0;
            if (m_navigation.m_state == Question || m_navigation.m_state == RepeatingQuestion) {
                if (!m_navigation.Navigate(false))
                    return;
            }
            refill = true;
            rebuild = m_navigation.m_lastRun && machine->GetQuestionName() != m_questionName;
            break;
        case Question:
            CommitAllAnswers();
            if (m_hasIntro && !m_introShown) {
                m_navigation.m_previousState = Intro;
                m_navigation.m_state = Intro;
                ShowScreen(false, true);
                m_hasIntro = 0;
                m_busy = 0;
                return;
            }
            m_navigation.m_state = Question;
            if (!m_navigation.Navigate(false)) {
                m_busy = 0;
                return;
            }
            // Here the group is entered from behind, so its members can be marked only after
            // Navigate has reached it. The RepeatingQuestion case below starts inside the group
            // and marks them before moving.
            if (m_navigation.m_state == RepeatingQuestion)
                m_navigation.MarkGroupMembers(false);
            refill = true;
            rebuild = m_navigation.m_lastRun && machine->GetQuestionName() != m_questionName;
            break;
        case RepeatingQuestion:
            CommitAllAnswers();
            m_navigation.MarkGroupMembers(false);
            m_navigation.m_state = RepeatingQuestion;
            if (!m_navigation.Navigate(false)) {
                m_busy = 0;
                return;
            }
            refill = true;
            rebuild = m_navigation.m_lastRun && machine->GetQuestionName() != m_questionName;
            break;
        case VerifyOffer:
            m_navigation.m_verifyPass = 0;
            DropPicture();
            m_navigation.m_state = Question;
            if (m_navigation.Navigate(false)) {
                m_navigation.m_previousState = m_navigation.m_state;
                refill = true;
            }
            m_busy = 0;
            break;
        default:
            break;
        }
        m_busy = 0;
    }
    // Reached without refill when Navigate found nothing to go back to or no case applied; the
    // panel then stays as it is.
    if (!refill)
        return;
    // Intros are not allowed on the way back, so ShowScreen lays out the answers even when the
    // heading carries an intro text.
    ShowScreen(false, rebuild);
    if (m_navigation.m_state == RepeatingQuestion) {
        // Entry 1 is worth showing only if entry 0 holds something. Entry 0 is therefore filled in
        // first as a probe: if it is blank the panel stays on index 0, if it has an answer the
        // index returns to 1 and the controls are filled again.
        if (m_navigation.m_firstEntry && m_navigation.m_repeatIndex == 1) {
            m_navigation.m_repeatIndex = 0;
            FillAnswers();
            if (AnyAnswerGiven()) {
                m_navigation.m_repeatIndex = 1;
                FillAnswers();
            }
        } else {
            FillAnswers();
        }
        NoteRepetitionItems();
        // Cleared so that the probe is made once per first entry; later Backs show the entry
        // Navigate chose.
        m_navigation.m_firstEntry = 0;
    }
    invalidate();
}

// Marks are cleared, the flow evaluated, and the same fields then visited, in that order. With
// completeness checks on, the user must confirm a dialog before the interview ends, except on the
// closing screen; any other result than OK leaves the panel open.
void CInterviewBar::OnFinish()
{
    if (CInterviewFlow* flow = Flow()) {
        const bool repeating = m_navigation.m_state == RepeatingQuestion;
        UpdateFlowMarks(repeating, true);
        flow->EvaluateAll(*Machine());
        UpdateFlowMarks(repeating, false);
    }
    if (m_navigation.m_completenessChecks && m_navigation.m_state != Finished) {
        platform::Dialog warning(EndInterviewDialog, nullptr);
        if (warning.doModal() == platform::DialogResult::OK)
            postToMainWindow(PanelMessage::InterviewDone, 0, 0);
        return;
    }
    postToMainWindow(PanelMessage::InterviewDone, 0, 0);
}

// --- Screens -----------------------------------------------------------------

void CInterviewBar::ShowScreen(bool allowIntro, bool rebuild)
{
    if (m_navigation.m_state == VerifyOffer)
        rebuild = true;
    CRuleMachine* machine = Machine();
    if (rebuild && machine && m_document) {
        CIVQTemplate* questionTemplate = nullptr;
        const std::string name = machine->GetQuestionName();
        if (m_document->LookupQuestionTemplate(name, questionTemplate) && questionTemplate) {
            m_questionName = name;
            DestroyAnswerControls(false);
            // Keeps the address of the template's list, not a copy, so it is good only as long as
            // the template lives.
            m_helpTexts = &questionTemplate->GetLines();
            m_helpSlot = NoHelpSlot;
            m_headingSource = questionTemplate->GetQuestion();
            m_hasIntro = hasIntroMarker(m_headingSource) ? 1 : 0;
            // Has to be set before the intro branch, because ShowIntro takes its help topic from
            // the first of these fields.
            m_navigation.m_screenFields = machine->GetQuestionFields();
            m_layoutText = questionTemplate->GetText1();
            // The intro takes the place of the answers: the function returns before LayOutScreen,
            // and m_state tells OnNext that the answers are still to come.
            if (m_hasIntro && allowIntro && !m_introShown) {
                m_navigation.m_state = Intro;
                m_introShown = 1;
                m_fullPicture = 1;
                ShowIntro();
                invalidate();
                return;
            }
            if (!m_hasIntro)
                m_introShown = 0;
            m_fullPicture = 0;
            LayOutScreen(static_cast<int>(m_navigation.m_screenFields.size()));
        }
    }
    if (m_navigation.m_state == Intro || m_navigation.m_state == Finished) {
        invalidate();
        FocusFirstAnswer();
        // A screen without answers leaves the keys on Next.
        if (m_controls.empty())
            focusControl(NextId);
        return;
    }
    if (m_navigation.m_state == Question || m_navigation.m_state == RepeatingQuestion) {
        m_fullPicture = 0;
        ShowSlotHelp(0, 0);
        if (m_helpSlot <= 100) {
            // Only the part before the marker is the heading: from "Seller[DIALOG]Read this" it
            // shows "Seller", and ShowIntro shows "Read this".
            std::size_t at = m_headingSource.find("[DIALOG]");
            m_heading = at == std::string::npos ? m_headingSource : m_headingSource.substr(0, at);
        }
    }
    invalidate();
    FocusFirstAnswer();
}

// Also gives the first label its normal font back, since ShowFinished uses that label for its
// title in a larger role with m_titleFont.
void CInterviewBar::DropPicture()
{
    m_picture = platform::Bitmap();
    m_fullPicture = 0;
    if (!m_labels.empty())
        m_labels.front()->setFont(m_labelFont);
}

// Adds the screen's fields without duplicates, in order of first appearance: a list of 4, 7 and a
// screen with 7, 9 gives 4, 7, 9.
void CInterviewBar::NoteRepetitionItems()
{
    for (std::uint16_t field : m_navigation.m_screenFields)
        if (std::find(m_navigation.m_repetitionItems.begin(), m_navigation.m_repetitionItems.end(), field)
            == m_navigation.m_repetitionItems.end())
            m_navigation.m_repetitionItems.push_back(field);
}

// Controls and fields are matched by index, and the loop stops at the end of the shorter list. The
// first date or amount that fails is reported and gets the focus, and the caller must then abandon
// the move. Special screens and screens without fields pass at once.
bool CInterviewBar::ValidateScreen()
{
    if (m_navigation.m_state == Begin || m_navigation.m_state == VerifyOffer || m_navigation.m_state == Finished
        || m_fieldItems.empty())
        return true;
    for (std::size_t i = 0; i < m_controls.size() && i < m_fieldItems.size(); ++i) {
        AnswerControl* control = m_controls[i].get();
        const int kind = FieldKind(m_fieldItems[i]);
        if (kind == CcsiField::DateKind) {
            if (auto* date = dynamic_cast<C3DDateEdit*>(control); date && !date->Validate()) {
                date->ReportInvalid();
                m_validationFailed = 1;
                date->setFocus();
                return false;
            }
        } else if (CcsiField::IsNumberKind(kind)) {
            if (auto* amount = dynamic_cast<C3DCalcEdit*>(control); amount && !amount->Validate()) {
                amount->ReportInvalid();
                m_validationFailed = 1;
                amount->setFocus();
                return false;
            }
        } else if (CcsiField::IsChoiceKind(kind)) {
            return true;
        }
    }
    return true;
}

// With clear set, fields that are done, or that follow an option, are marked in the flow through
// MarkNotDone, and with all set the test is skipped. Without clear, the fields are visited
// instead. Both ways normally end in an evaluation, so answers should be committed before the
// call.
void CInterviewBar::UpdateFlowMarks(bool all, bool clear)
{
    if (m_controls.empty() || !Flow())
        return;
    CInterviewFlow* flow = Flow();
    bool optionSeen = false;
    bool checked = false;
    for (std::size_t i = 0; i < m_controls.size() && i < m_fieldItems.size(); ++i) {
        CcsiField* field = m_fieldItems[i];
        if (!field)
            continue;
        AnswerControl* control = m_controls[i].get();
        const int kind = field->GetKind();
        bool done = false;
        if (kind == CcsiField::PickListKind && (field->GetFlags() & 0x20)) {
            done = true;
        } else if (kind == CcsiField::CheckListKind && !m_radioList) {
            // A checklist not shown as radio buttons is treated as a unit: its items are marked
            // together and the function returns without the evaluation at the end.
            for (CcsiField* item : m_fieldItems)
                if (item)
                    flow->MarkNotDone(item->GetFlowIndex());
            return;
        } else if (kind == CcsiField::OptionKind || kind == CcsiField::HiddenControlKind
                   || kind == CcsiField::RepeatGroupKind || kind == CcsiField::CheckListKind) {
            done = true;
            // Remembered across the loop, since the text fields after an option are judged by
            // whether that option is chosen.
            optionSeen = true;
            auto* button = dynamic_cast<CAnswerRadioButton*>(control);
            checked = button && button->checkState();
        } else {
            const std::string text = ControlText(*control);
            const bool required = (field->GetFlags() & 0x40) != 0;
            if (m_navigation.m_completenessChecks) {
                // With checks on and the option chosen, a required blank field resets optionSeen
                // and so gets no mark unless all is set. With the option not chosen, optionSeen
                // stays true and the same blank field is marked.
                if (required && checked && text.empty()) {
                    done = false;
                    optionSeen = false;
                }
                if (optionSeen && required && !checked && text.empty())
                    done = true;
            }
            // A text answer is unfinished in just one case: checks are on, the field is required
            // and its text is empty.
            done = !m_navigation.m_completenessChecks || !required || !text.empty();
        }
        if (clear) {
            if (all || done || optionSeen)
                flow->MarkNotDone(field->GetFlowIndex());
        } else {
            flow->Visit(field->GetFlowIndex(), *Machine());
        }
    }
    if (m_worksheet)
        flow->EvaluateFrom60(*Machine());
    else
        flow->EvaluateAll(*Machine());
}

// Looks only at typed or picked text; options and checklists do not count, nor do pick lists with
// flag 0x20. OnBack uses it to see whether a repetition has been filled in, so the controls must
// hold that entry's answers first.
bool CInterviewBar::AnyAnswerGiven()
{
    for (std::size_t i = 0; i < m_controls.size() && i < m_fieldItems.size(); ++i) {
        CcsiField* field = m_fieldItems[i];
        if (!field)
            continue;
        const int kind = field->GetKind();
        const AnswerControl& control = *m_controls[i];
        if (CcsiField::IsTextEditKind(kind) || CcsiField::IsFloatingAnswerKind(kind)
            || kind == CcsiField::NoControlKind) {
            if (!control.window().text().empty())
                return true;
        } else if (CcsiField::IsMaskedKind(kind)) {
            if (auto* masked = dynamic_cast<const CPicEdit*>(&control); masked && !masked->GetText(true).empty())
                return true;
        } else if (kind == CcsiField::PickListKind && !(field->GetFlags() & 0x20)) {
            if (!control.window().text().empty())
                return true;
        }
    }
    return false;
}

// --- Special screens -----------------------------------------------------------

void CInterviewBar::MakeYesNo(int firstId, bool yesChecked)
{
    platform::DeviceContext* none = nullptr;
    (void)none;
    const int top = m_headingRect.bottom + 4;
    const char* texts[2] = {"Yes", "No"};
    const int ids[2] = {firstId, firstId + 1};
    std::string yes = LoadText(11005);
    std::string no = LoadText(11006);
    // The built-in English words stand in when a text resource comes back empty, so the buttons
    // are never blank.
    std::string labels[2] = {yes.empty() ? texts[0] : yes, no.empty() ? texts[1] : no};
    CAnswerRadioButton* chosen = nullptr;
    for (int i = 0; i < 2; ++i) {
        auto button = std::make_unique<CAnswerRadioButton>();
        const int y = top + i * (16 + 4);
        platform::Rect rect = platform::Rect::fromPositionAndSize(30, y, 10, 16);
        // Only the first button opens a group, which puts both in one radio group where choosing
        // one clears the other.
        unsigned style = platform::ButtonStyle::TabStop | (i == 0 ? platform::ButtonStyle::Group : 0u);
        if (!button->create(this, platform::ButtonKind::AutoRadio, labels[i], rect, ids[i], style))
            continue;
        button->setFont(m_labelFont);
        rect.right = rect.left + button->textWidth(labels[i]) + 18 + 8;
        button->moveInParent(rect);
        button->m_nSlot = static_cast<std::int16_t>(i);
        button->m_bFirstOfGroup = i == 0;
        button->m_bOption = true;
        // True for Yes when yesChecked is set and for No when it is not, so one of the two is
        // preselected.
        if ((i == 0) == yesChecked) {
            button->setCheck(1);
            // The raw pointer outlives the move into m_controls below, as moving a unique_ptr
            // leaves the button itself where it is.
            chosen = button.get();
        }
        m_controls.push_back(std::move(button));
    }
    ChainTabOrder();
    if (chosen)
        chosen->setFocus();
}

void CInterviewBar::ShowChecklistOffer(bool resetPrevious)
{
    m_markCount = 0;
    m_focusFrameOn = false;
    m_heading = LoadText(11011);
    m_helpText = LoadText(11000);
    m_helpButtonShown = 0;
    m_fullPicture = 0;
    DestroyAnswerControls(false);
    // With no fields listed, ValidateScreen lets the user leave the offer without any check.
    m_fieldItems.clear();
    m_nextControlId = FirstAnswerId;
    MakeYesNo(FirstAnswerId, m_checklistDefault != 0);
    m_radioList = 0;
    if (m_helpButton)
        m_helpButton->hide();
    if (resetPrevious)
        m_navigation.m_previousState = 0;
    invalidate();
}

// Yes opens help topic 1; No, or a missing button, does not. Either way the choice is kept as the
// preselection for the next offer.
void CInterviewBar::OnCheckListAnswer()
{
    m_focusFrameOn = false;
    auto* yes = m_controls.empty() ? nullptr : dynamic_cast<CAnswerRadioButton*>(m_controls.front().get());
    if (yes && yes->checkState()) {
        m_checklistDefault = 1;
        OnHelp(1);
    } else {
        m_checklistDefault = 0;
    }
}

void CInterviewBar::ShowIntro()
{
    if (m_document && !m_navigation.m_screenFields.empty())
        if (CcsiField* first = m_document->GetItemAt(m_navigation.m_screenFields.front()))
            m_helpTopic = first->GetHeaderWord();
    m_heading.clear();
    if (m_helpButton)
        m_helpButton->hide();
    if (m_labels.empty())
        return;
    CQuestionLabel* label = m_labels.front().get();
    label->moveInParent(platform::Rect{10, 10, m_helpArea.right - 10, m_helpArea.bottom - 50});
    label->m_pControl = nullptr;
    label->m_bOptionLabel = false;
    std::size_t at = m_headingSource.find("[DIALOG]");
    // Skips the 8 characters of "[DIALOG]" itself.
    label->setText(at == std::string::npos ? std::string() : m_headingSource.substr(at + 8));
    label->show();
    m_fullPicture = 1;
    // Nothing to answer here: the keys go to Next.
    ChainTabOrder();
    focusControl(NextId);
}

// OnNext passes true because it has already set the states; OnBack passes false to have both put
// back to Question.
void CInterviewBar::LeaveIntro(bool keepState)
{
    m_focusFrameOn = false;
    if (!keepState) {
        m_navigation.m_state = Question;
        m_navigation.m_previousState = Question;
    }
    DestroyAnswerControls(false);
    m_fullPicture = 0;
    invalidate();
}

void CInterviewBar::MakeVerifyOffer()
{
    m_markCount = 0;
    m_focusFrameOn = false;
    m_heading = LoadText(11007);
    // Done while m_fieldItems still holds the fields of the screen just left.
    TellViewFirstField();
    m_nextControlId = FirstVerifyId;
    MakeYesNo(FirstVerifyId, m_verifyDefault != 0);
    m_radioList = 0;
    if (m_helpButton)
        m_helpButton->hide();
    m_picture = platform::Bitmap::fromResource(VerifyBitmap);
    if (!m_picture.isNull()) {
        m_fullPicture = 1;
        invalidate();
    }
}

// Yes starts the verify pass and removes the picture before the question returns. No ends the pass
// and makes No the preselection of the next offer; OnNext then ends the interview.
bool CInterviewBar::ReadVerifyAnswer()
{
    m_focusFrameOn = false;
    auto* yes = m_controls.empty() ? nullptr : dynamic_cast<CAnswerRadioButton*>(m_controls.front().get());
    if (yes && yes->checkState()) {
        m_navigation.m_verifyPass = 1;
        DropPicture();
        return true;
    }
    m_verifyDefault = 0;
    m_navigation.m_verifyPass = 0;
    return false;
}

void CInterviewBar::ShowFinished()
{
    m_markCount = 0;
    m_focusFrameOn = false;
    m_navigation.m_verifyPass = 0;
    TellViewFirstField();
    m_fieldItems.clear();
    // Arriving here again from the closing screen itself ends the interview instead of drawing the
    // screen a second time.
    if (m_navigation.m_previousState == Finished) {
        postToMainWindow(PanelMessage::InterviewDone, 0, 0);
        return;
    }
    // The closing texts borrow the first two question labels; with fewer than two, the screen
    // shows without them.
    if (m_labels.size() >= 2) {
        CQuestionLabel* title = m_labels[0].get();
        title->setFont(m_titleFont);
        title->moveInParent(platform::Rect{30, 20, m_helpArea.left - 10, 80});
        title->setText(LoadText(11010));
        title->m_pControl = nullptr;
        title->m_bOptionLabel = false;
        title->show();
        CQuestionLabel* text = m_labels[1].get();
        text->moveInParent(platform::Rect{30, 80, m_helpArea.left - 10, 190});
        text->setText(LoadText(11012));
        text->m_pControl = nullptr;
        text->m_bOptionLabel = false;
        text->show();
    }
    m_heading.clear();
    m_helpText.clear();
    m_fullPicture = 1;
    m_helpButtonShown = 0;
    m_navigation.m_state = Finished;
    m_navigation.m_previousState = Finished;
    m_picture = platform::Bitmap::fromResource(FinishedBitmap);
    if (m_helpButton)
        m_helpButton->hide();
    // Nothing to answer here: the keys go to Next.
    focusControl(NextId);
    invalidate();
}

// The title font has to be taken off the shared first label before the interview ends, or the next
// question would show in it.
void CInterviewBar::LeaveFinished()
{
    m_focusFrameOn = false;
    if (!m_labels.empty())
        m_labels.front()->setFont(m_labelFont);
    postToMainWindow(PanelMessage::InterviewDone, 0, 0);
}

void CInterviewBar::ShowClosingScreen()
{
    DestroyAnswerControls(false);
    ShowFinished();
    // Set again because ShowFinished returns early, before setting the state, when the previous
    // state was already Finished.
    m_navigation.m_state = Finished;
}
