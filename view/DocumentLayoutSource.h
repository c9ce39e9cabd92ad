// The document as its layouts read it: the layout library's LayoutSource
// answered by the view's document (CHomelexDoc), so that the layout never
// includes the document, nor the window toolkit that the document stands
// on.
#pragma once

#include "view/layout/LayoutSource.h"

class CHomelexDoc;

class DocumentLayoutSource : public LayoutSource {
public:
    explicit DocumentLayoutSource(CHomelexDoc* document = nullptr) : m_document(document) {}

    CHomelexDoc* GetDocument() const { return m_document; }
    void SetDocument(CHomelexDoc* document) { m_document = document; }

    CcsiDocInfo* GetDocInfo() const override;
    CcsiField* FindItemById(std::uint32_t id) const override;
    std::unique_ptr<CAnswerValue> GetAnswerById(std::uint32_t id, std::uint16_t repeatIndex) override;
    CcsiField* FindFirstUnanswered(std::uint16_t repeatIndex) override;

private:
    CHomelexDoc* m_document;
};
