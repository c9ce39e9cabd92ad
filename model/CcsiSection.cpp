// Section stored form.
#include "model/CcsiSection.h"

#include "model/CcsiParagraph.h"

// Writes and reads the repeat word after the paragraphs, in the same order both ways, and accepts
// nothing but paragraphs as children.
HOMELEX_IMPLEMENT_PERSISTENT(CcsiSection, "CcsiSection", 0)

CcsiSection::~CcsiSection()
{
    SetViewPointers(nullptr, nullptr);
}

void CcsiSection::Serialize(platform::Archive& ar)
{
    CTnode::Serialize(ar);
    ar.serializeWord(m_repeat);
}

bool CcsiSection::AcceptsChild(const CTleaf& child) const
{
    return dynamic_cast<const CcsiParagraph*>(&child) != nullptr;
}
