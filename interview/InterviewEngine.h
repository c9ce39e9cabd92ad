// The interview engine of the document in work: its rule machine, the
// machine's view of the document and the flow over the template model's
// flow table. The document reaches it through the DocumentInterview
// interface (the first evaluation of a new document, the external methods
// of the Print command); the interview panel takes the machine and the
// flow from here.
//
// A rule program that had to be stopped (a damaged template, or an
// external method's result that has no form in the program) leaves the
// answers as they were; the engine then tells the user once that the
// template's rules were not all carried out.
#pragma once

#include "interview/CInterviewFlow.h"
#include "interview/CRuleMachine.h"
#include "interview/HomelexRuleDocument.h"

#include "document/DocumentInterview.h"

#include <functional>
#include <memory>

class InterviewEngine : public DocumentInterview {
public:
    // The text shown after a stopped rule program.
    static constexpr const char* StoppedRulesText =
        "Some rules of this template could not be carried out. The answers they would have changed were left as "
        "they were.";

    InterviewEngine() = default;
    ~InterviewEngine() override;

    // Installs the engine as the document's interview (and removes it again
    // when destroyed).
    void Install();

    // Makes the document the one in work: numbers its fields and takes its
    // flow table. Null: no document. The flow and the machine's view of the
    // document are made anew (EvaluateAll calls this too): callers take
    // GetInterviewFlow() again afterwards.
    void SetDocument(CHomelexDoc* document);
    CHomelexDoc* GetDocument() const { return m_document; }
    CRuleMachine& GetRuleMachine() { return m_machine; }
    CInterviewFlow* GetInterviewFlow() { return m_flow.get(); }
    HomelexRuleDocument* GetRuleDocument() { return m_ruleDocument.get(); }

    // Shows the stopped-rules message when the last run of the machine was
    // stopped; true when it was.
    bool ReportStoppedRun();

    void EvaluateAll(CHomelexDoc& document) override;
    bool CallExternalMethod(CHomelexDoc& document, std::uint32_t methodId, const std::string& callerText,
                            std::string* result) override;
    // The blank interview worksheet is printed by whoever sets the printer;
    // without one the command does nothing.
    void PrintBlankInterview(CHomelexDoc& document) override;
    void SetBlankInterviewPrinter(std::function<void(CHomelexDoc&)> printer)
    {
        m_worksheetPrinter = std::move(printer);
    }
    // A converted older file: the entry's state becomes done; afterwards
    // every screen is evaluated and visited.
    void MarkDone(CHomelexDoc& document, std::uint16_t flowIndex) override;
    void EvaluateAndVisitAll(CHomelexDoc& document) override;

private:
    CHomelexDoc* m_document = nullptr;
    std::unique_ptr<HomelexRuleDocument> m_ruleDocument;
    std::unique_ptr<CInterviewFlow> m_flow;
    CRuleMachine m_machine;
    bool m_installed = false;
    std::function<void(CHomelexDoc&)> m_worksheetPrinter;
};
