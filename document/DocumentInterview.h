// What the document needs of the interview layer, which sits above it: the
// evaluation of every screen of the flow when a new document is made (the
// rule machine's passes until nothing changes), the running of a
// template's external methods, the printing of the blank interview
// worksheet, and the interview state of a converted older file. The
// interview installs its implementation;
// without one, evaluation does nothing and external methods cannot be run.
#pragma once

#include <cstdint>
#include <string>

class CHomelexDoc;

class DocumentInterview {
public:
    virtual ~DocumentInterview() = default;
    // Gives the rule machine this document and evaluates all screens.
    virtual void EvaluateAll(CHomelexDoc& document) = 0;
    // Runs every external method of the template with this id; false when
    // a call failed (it has shown its message).
    virtual bool CallExternalMethod(CHomelexDoc& document, std::uint32_t methodId, const std::string& callerText,
                                    std::string* result) = 0;
    // Prints the blank interview worksheet of the document's template.
    virtual void PrintBlankInterview(CHomelexDoc& document) = 0;

    // The conversion of an older data file: the screen of a flow entry
    // counts as done once an old answer went into one of its fields ...
    virtual void MarkDone(CHomelexDoc&, std::uint16_t) {}
    // ... and, the answers carried over, the interview state is brought up
    // to date: every screen evaluated, then every screen visited, the
    // interview starting again at its first screen.
    virtual void EvaluateAndVisitAll(CHomelexDoc& document) { EvaluateAll(document); }
};

DocumentInterview* documentInterview();
// Installs the interview's implementation (not owned; null removes it).
void setDocumentInterview(DocumentInterview* interview);
