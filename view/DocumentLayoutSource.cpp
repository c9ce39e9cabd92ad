// The document as its layouts read it (see DocumentLayoutSource.h).
#include "view/DocumentLayoutSource.h"

#include "document/CHomelexDoc.h"
#include "model/CAnswerValue.h"

// Passes the layout's lookups straight to whichever document is set at the time of the call,
// keeping no results, and gives null for each of them while no document is set.
CcsiDocInfo* DocumentLayoutSource::GetDocInfo() const
{
    return m_document ? m_document->GetDocInfo() : nullptr;
}

CcsiField* DocumentLayoutSource::FindItemById(std::uint32_t id) const
{
    return m_document ? m_document->FindItemById(id) : nullptr;
}

std::unique_ptr<CAnswerValue> DocumentLayoutSource::GetAnswerById(std::uint32_t id, std::uint16_t repeatIndex)
{
    // The caller owns the answer; null also stands for no document.
    return m_document ? m_document->GetAnswerById(id, repeatIndex) : nullptr;
}

CcsiField* DocumentLayoutSource::FindFirstUnanswered(std::uint16_t repeatIndex)
{
    return m_document ? m_document->FindFirstUnanswered(repeatIndex) : nullptr;
}
