// Field words and stored form.
#include "model/CcsiField.h"

// Stores or loads the node part with its child fields first, then five words and the id, and lets
// only fields become children.
HOMELEX_IMPLEMENT_PERSISTENT(CcsiField, "CcsiField", 0)

void CcsiField::Serialize(platform::Archive& ar)
{
    CTnode::Serialize(ar);
    ar.serializeWord(m_header);
    ar.serializeWord(m_flags);
    ar.serializeWord(m_kind);
    ar.serializeWord(m_flowIndex);
    ar.serializeWord(m_extra);
    m_token.Serialize(ar);
}

bool CcsiField::AcceptsChild(const CTleaf& child) const
{
    return dynamic_cast<const CcsiField*>(&child) != nullptr;
}
