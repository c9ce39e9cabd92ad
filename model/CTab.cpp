// Tab stop copying, comparison and stored form.
#include "model/CTab.h"

#include "platform/archive/CArchiveException.h"

// Copies, compares and stores a tab by its kind and position; the owner takes no part in any of
// these.
HOMELEX_IMPLEMENT_PERSISTENT(CTab, "CTab", 1)

void CTab::CopyFrom(const CTab& other)
{
    m_kind = other.m_kind;
    m_position = other.m_position;
}

bool CTab::IsEqual(const CTab& a, const CTab& b)
{
    return a.m_kind == b.m_kind && CMeasurement::IsEqual(a.m_position, b.m_position);
}

void CTab::serialize(platform::Archive& ar)
{
    if (ar.isStoring()) {
        ar.writeWord(1);
        ar.writeWord(m_kind);
        m_position.Serialize(ar);
        return;
    }
    // The version is checked before anything is assigned, so a refused tab keeps its old kind and
    // position.
    if (ar.readWord() != 1)
        throw platform::CArchiveException(platform::CArchiveException::badSchema, "tab version");
    m_kind = ar.readWord();
    m_position.Serialize(ar);
}
