// Question template equality, cloning and stored form.
#include "model/CIVQTemplate.h"

#include "platform/archive/ArchiveCollections.h"

// Compares, copies and stores a screen's texts, with the token and format word left out of
// equality and cloning. A clone thus equals its source even when their tokens differ.
HOMELEX_IMPLEMENT_PERSISTENT(CIVQTemplate, "CIVQTemplate", 0)

bool CIVQTemplate::IsEqual(const CStorageItem& prototype) const
{
    const auto* other = dynamic_cast<const CIVQTemplate*>(&prototype);
    return other && m_lines == other->m_lines && m_question == other->m_question && m_text3 == other->m_text3
        && m_text4 == other->m_text4 && m_text5 == other->m_text5 && m_text1 == other->m_text1;
}

CStorageItem* CIVQTemplate::Clone() const
{
    auto* clone = new CIVQTemplate;
    clone->m_lines = m_lines;
    clone->m_text1 = m_text1;
    clone->m_question = m_question;
    clone->m_text3 = m_text3;
    clone->m_text4 = m_text4;
    clone->m_text5 = m_text5;
    return clone;
}

void CIVQTemplate::Serialize(platform::Archive& ar)
{
    // Must precede the base call, which stores the word; saving a template loaded as format 0
    // turns it into format 1.
    if (ar.isStoring())
        SetIdWord(1);
    CStorageItem::Serialize(ar);
    platform::serializeStringArray(ar, m_lines);
    m_token.Serialize(ar);
    ar.serializeText(m_question);
    ar.serializeText(m_text3);
    ar.serializeText(m_text1);
    // Reading texts 4 and 5 from format 0 would consume bytes that belong to whatever follows; the
    // members keep their previous contents instead.
    if (ar.isStoring() || GetIdWord() != 0) {
        ar.serializeText(m_text4);
        ar.serializeText(m_text5);
    }
}
