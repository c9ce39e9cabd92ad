// The interview engine of the document in work (see InterviewEngine.h).
#include "interview/InterviewEngine.h"

#include "interview/ExternalMethodCall.h"

#include "document/CHomelexDoc.h"
#include "model/CcsiDocInfo.h"
#include "platform/message/MessageBox.h"

// Withdraws only its own registration; if another engine was installed since, that one stays in
// place.
InterviewEngine::~InterviewEngine()
{
    if (m_installed && documentInterview() == this)
        setDocumentInterview(nullptr);
}

void InterviewEngine::Install()
{
    setDocumentInterview(this);
    m_installed = true;
}

void InterviewEngine::SetDocument(CHomelexDoc* document)
{
    m_document = document;
    // The machine lets go of the old rule document before that is destroyed, so it never holds a
    // dangling pointer.
    m_machine.SetDocument(nullptr);
    m_flow.reset();
    m_ruleDocument.reset();
    if (!document)
        return;
    m_ruleDocument = std::make_unique<HomelexRuleDocument>(*document);
    m_machine.SetDocument(m_ruleDocument.get());
    // A document without a flow table leaves m_flow null, which the evaluating methods test for.
    if (CFlowTable* table = document->GetInterviewFlow())
        m_flow = std::make_unique<CInterviewFlow>(*table);
}

// Tells the user of a stopped run and returns true if it did. A reentered run counts as nothing to
// report, like no fault.
bool InterviewEngine::ReportStoppedRun()
{
    if (m_machine.fault() == RuleFaultKind::None || m_machine.fault() == RuleFaultKind::Reentered)
        return false;
    platform::showMessageBox(StoppedRulesText, {}, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return true;
}

void InterviewEngine::EvaluateAll(CHomelexDoc& document)
{
    // Rebuilt even for the same document, so the fields are numbered afresh from its present
    // template.
    SetDocument(&document);
    if (!m_flow)
        return;
    // Each screen's run is undone on its own when it is stopped; the user
    // hears of it once, after the evaluation.
    m_flow->ResetStoppedRunCount();
    m_flow->EvaluateAll(m_machine);
    const bool stopped = m_flow->GetStoppedRunCount() > 0;
    if (stopped)
        platform::showMessageBox(StoppedRulesText, {}, platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

void InterviewEngine::MarkDone(CHomelexDoc& document, std::uint16_t flowIndex)
{
    // An existing flow for the same document is kept, so marking several screens in turn does not
    // rebuild everything each time.
    if (&document != m_document || !m_flow)
        SetDocument(&document);
    if (m_flow)
        m_flow->MarkDone(flowIndex);
}

void InterviewEngine::EvaluateAndVisitAll(CHomelexDoc& document)
{
    // The states set by MarkDone live in the document's flow table, which a
    // new flow takes over.
    SetDocument(&document);
    if (!m_flow)
        return;
    // The count is reset once for both passes, so stops in evaluating and in visiting lead to a
    // single message.
    m_flow->ResetStoppedRunCount();
    m_flow->EvaluateAll(m_machine);
    m_flow->VisitAll(m_machine);
    if (m_flow->GetStoppedRunCount() > 0)
        platform::showMessageBox(StoppedRulesText, {}, platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

bool InterviewEngine::CallExternalMethod(CHomelexDoc& document, std::uint32_t methodId, const std::string& callerText,
                                         std::string* result)
{
    if (&document != m_document)
        SetDocument(&document);
    platform::Variant value;
    // Without a result target a null pointer is passed on, and InvokeExternalMethod then shows the
    // server's own error message instead of failing silently.
    bool called =
        m_ruleDocument && m_ruleDocument->CallExternalMethod(methodId, &callerText, result ? &value : nullptr);
    // The caller's text is overwritten even when the call fails; an empty value, or one with no
    // text form, gives an empty string.
    if (result)
        *result = value.isEmpty() ? std::string() : value.toString().value_or(std::string());
    return called;
}

// Does nothing until a worksheet printer has been set.
void InterviewEngine::PrintBlankInterview(CHomelexDoc& document)
{
    if (m_worksheetPrinter)
        m_worksheetPrinter(document);
}
