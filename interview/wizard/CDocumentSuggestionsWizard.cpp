// The Document Suggestions Wizard's pages and moves (see
// CDocumentSuggestionsWizard.h).
#include "interview/wizard/CDocumentSuggestionsWizard.h"

#include "interview/wizard/ChoiceCaptions.h"

#include "document/CHomelexDoc.h"
#include "document/DocumentInterview.h"
#include "interview/CInterviewFlow.h"
#include "interview/CRuleMachine.h"
#include "interview/InterviewEngine.h"
#include "model/CAnswerValue.h"
#include "model/CIVQTemplate.h"
#include "model/CcsiField.h"
#include "platform/paint/DeviceContext.h"
#include "platform/ui/Application.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/StringTable.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int FinalQuestionString = 4;
constexpr int ViewReportString = 5;
constexpr int ChangeAnswersString = 6;

} // namespace

CDocumentSuggestionsWizard::CDocumentSuggestionsWizard(platform::Window* parent)
    : platform::Dialog(resources::DialogId::DocumentSuggestionsWizard, parent)
{
    addCommand(BackId, [this] { OnBack(); });
    addCommand(NextId, [this] { OnNext(); });
    addCommand(FinishId, [this] { OnFinish(); });
    addCommand(HelpId, [this] { OnHelp(); });
}

CDocumentSuggestionsWizard::~CDocumentSuggestionsWizard() = default;

bool CDocumentSuggestionsWizard::onInitDialog()
{
    platform::Dialog::onInitDialog(); // centred on its owner

    auto* frame = dynamic_cast<platform::FrameWindow*>(platform::Window::mainWindow());
    m_document = frame ? dynamic_cast<CHomelexDoc*>(frame->activeDocument()) : nullptr;
    m_engine = dynamic_cast<InterviewEngine*>(documentInterview());
    // The engine's machine is given the document and its flow is made over
    // the document's flow table.
    if (m_document && m_engine)
        m_engine->SetDocument(m_document);

    m_font.faceName = "MS Sans Serif";
    m_font.height = 14;
    m_font.weight = platform::FontWeight::Normal;
    setControlFont(FirstTextId, m_font);
    setControlFont(SecondTextId, m_font);
    for (std::size_t i = 0; i < OptionCount; ++i)
        setControlFont(FirstOptionId + static_cast<int>(i), m_font);

    m_welcomeTexts = {controlText(FirstTextId), controlText(SecondTextId)};
    enableControl(BackId, false);
    enableControl(FinishId, false);
    focusControl(NextId);
    return false;
}

CInterviewFlow* CDocumentSuggestionsWizard::Flow() const
{
    return m_document && m_engine && m_engine->GetDocument() == m_document ? m_engine->GetInterviewFlow() : nullptr;
}

std::span<const std::uint8_t> CDocumentSuggestionsWizard::Move(int kind)
{
    CInterviewFlow* flow = Flow();
    return flow ? flow->Move(kind, m_engine->GetRuleMachine(), 0) : std::span<const std::uint8_t>();
}

void CDocumentSuggestionsWizard::OnNext()
{
    m_goingBack = false;
    CollectAnswers();
    enableControl(BackId, true);
    CInterviewFlow* flow = Flow();
    if (m_onWelcomePage) {
        // From the flow's first screen again, with the states the earlier
        // answers left.
        if (flow)
            flow->ReplayHistory(m_engine->GetRuleMachine());
        m_questionName.clear();
        m_onWelcomePage = false;
    }
    if (flow)
        flow->SetWrappedFlag(false);
    int kind = CInterviewFlow::MoveFromCurrent;
    if (!m_questionName.empty()) {
        if (flow)
            flow->PushCurrent();
        kind = CInterviewFlow::MoveNext;
    }
    m_program = Move(kind);
    // A rule's outside call may have let the start of the interview panel
    // through meanwhile, which makes the engine's flow anew.
    flow = Flow();

    if (!flow || !flow->GetWrappedFlag()) {
        // A move that found no screen (a program failed) leaves the page
        // empty; Next can be pressed again.
        if (!m_program.empty()) {
            m_engine->GetRuleMachine().Run(m_program, flow, 1, 0);
            ShowQuestion();
        }
        return;
    }
    // The move passed the last screen: the questions are over.
    enableControl(NextId, false);
    enableControl(FinishId, true);
    setControlText(FirstTextId, platform::loadString(FinalQuestionString));
    setControlText(SecondTextId,
                   platform::loadString(ViewReportString) + "\n\n" + platform::loadString(ChangeAnswersString));
    showControl(SecondTextId, true);
    focusControl(FinishId);
}

void CDocumentSuggestionsWizard::OnBack()
{
    m_goingBack = true;
    CollectAnswers();
    enableControl(FinishId, false);
    enableControl(NextId, true);

    m_program = Move(CInterviewFlow::MoveBack);
    if (!m_program.empty()) {
        m_engine->GetRuleMachine().Run(m_program, Flow(), 1, 0);
        ShowQuestion();
        return;
    }
    // No history left: the welcome page again.
    setControlText(FirstTextId, m_welcomeTexts[0]);
    setControlText(SecondTextId, m_welcomeTexts[1]);
    showControl(SecondTextId, true);
    enableControl(BackId, false);
    focusControl(NextId);
    m_onWelcomePage = true;
}

void CDocumentSuggestionsWizard::OnFinish()
{
    endDialog(platform::DialogResult::OK);
}

void CDocumentSuggestionsWizard::OnCancel()
{
    if (m_document)
        m_document->setModifiedFlag(false);
    endDialog(platform::DialogResult::Cancel);
    if (platform::Window* main = platform::Window::mainWindow())
        main->onCommandMessage(resources::Command::Close);
}

void CDocumentSuggestionsWizard::OnHelp()
{
    if (platform::Application* application = platform::Application::instance())
        application->showHelp(HelpContext, 0);
}

void CDocumentSuggestionsWizard::onPaint(platform::DeviceContext& dc)
{
    if (m_picture.isNull())
        m_picture = platform::Bitmap::fromResource(PictureId);
    if (m_picture.isNull())
        return;
    const platform::Rect source = platform::Rect::fromPositionAndSize(0, 0, m_picture.width(), m_picture.height());
    dc.drawBitmap(platform::Rect::fromPositionAndSize(10, 10, m_picture.width(), m_picture.height()), m_picture, source,
                  platform::RasterOperation::Copy);
}

void CDocumentSuggestionsWizard::ShowQuestion()
{
    m_questionName = m_engine->GetRuleMachine().GetQuestionName();
    CIVQTemplate* question = nullptr;
    // A name without a template leaves the page as CollectAnswers left it:
    // texts empty, buttons hidden.
    if (m_document && m_document->LookupQuestionTemplate(m_questionName, question) && question) {
        m_questionText = question->GetQuestion();
        setControlText(FirstTextId, m_questionText);
        m_questionFields = m_engine->GetRuleMachine().GetQuestionFields();
        m_choicesText = question->GetText1();
        FillChoices(m_questionFields.size());
        m_questionShowing = true;
    }
    invalidate();
}

void CDocumentSuggestionsWizard::FillChoices(std::size_t count)
{
    // There are six buttons; the fields of a question beyond them are
    // neither shown nor stored.
    const std::size_t shown = std::min(count, OptionCount);
    const std::vector<std::string> captions = ChoiceCaptions(m_choicesText, shown);
    for (std::size_t i = 0; i < shown; ++i) {
        const int id = FirstOptionId + static_cast<int>(i);
        setControlText(id, captions[i]);
        showControl(id, true);
        std::int16_t value = 0;
        if (CcsiField* field = m_document->GetItemAt(m_questionFields[i]))
            if (std::unique_ptr<CAnswerValue> answer = m_document->GetAnswerById(field->GetId(), 0))
                value = answer->variant().toInt16().value_or(0);
        setChecked(id, value != 0 ? 1 : 0);
    }
}

void CDocumentSuggestionsWizard::CollectAnswers()
{
    if (!m_onWelcomePage && m_questionShowing && m_document) {
        const std::size_t shown = std::min(m_questionFields.size(), OptionCount);
        for (std::size_t i = 0; i < shown; ++i) {
            CcsiField* field = m_document->GetItemAt(m_questionFields[i]);
            if (!field)
                continue;
            const auto state = static_cast<std::int16_t>(checkState(FirstOptionId + static_cast<int>(i)) != 0);
            m_document->SetAnswer(std::make_unique<CAnswerValue>(state), field, 0, true);
            m_document->setModifiedFlag(true);
            // Back stores the answers but leaves their entries as they were.
            if (!m_goingBack && Flow())
                Flow()->MarkDone(field->GetFlowIndex());
        }
        if (CInterviewFlow* flow = Flow())
            flow->EvaluateAll(m_engine->GetRuleMachine());
    }
    m_questionShowing = false;
    // A hidden option button must not pass its focus along the tab order
    // (to Help, whose button Enter would then press): the focus goes to
    // Next, so that Enter goes on moving forward.
    const int focused = focusedControl();
    if (focused >= FirstOptionId && focused < FirstOptionId + static_cast<int>(OptionCount))
        focusControl(NextId);
    setControlText(FirstTextId, std::string());
    setControlText(SecondTextId, std::string());
    showControl(SecondTextId, false);
    for (std::size_t i = 0; i < OptionCount; ++i)
        showControl(FirstOptionId + static_cast<int>(i), false);
}
