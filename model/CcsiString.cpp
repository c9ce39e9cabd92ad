// Pooled text equality and stored form.
#include "model/CcsiString.h"

// Compares and copies pooled texts by value: an item of another type is never equal, and a clone
// starts from the text alone.
HOMELEX_IMPLEMENT_PERSISTENT(CcsiString, "CcsiString", 0)

bool CcsiString::IsEqual(const CStorageItem& prototype) const
{
    const auto* other = dynamic_cast<const CcsiString*>(&prototype);
    return other && m_text == other->m_text;
}

CStorageItem* CcsiString::Clone() const
{
    return new CcsiString(m_text);
}

void CcsiString::Serialize(platform::Archive& ar)
{
    ar.serializeText(m_text);
}
