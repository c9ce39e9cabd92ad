// Fragment construction, style ownership and stored forms.
#include "model/CcsiFragment.h"

#include "model/CTstorage.h"
#include "model/TemplateStreamMaps.h"

HOMELEX_IMPLEMENT_PERSISTENT(CcsiFragment, "CcsiFragment", 0)
HOMELEX_IMPLEMENT_PERSISTENT(CcsiTextFragment, "CcsiTextFragment", 0)
HOMELEX_IMPLEMENT_PERSISTENT(CcsiTabFragment, "CcsiTabFragment", 0)
HOMELEX_IMPLEMENT_PERSISTENT(CcsiOleFragment, "CcsiOleFragment", 0)
HOMELEX_IMPLEMENT_PERSISTENT(CcsiEntryFragment, "CcsiEntryFragment", 0)

CcsiFragment::CcsiFragment() : CcsiFragment(Plain) {}

// Every fragment starts with a private default style of its own, so that
// it always has one to show with.
CcsiFragment::CcsiFragment(std::uint16_t type) : m_charStyle(new CcsiCharStyle), m_type(type) {}

CcsiFragment::~CcsiFragment()
{
    CTstorage::Release(m_charStyle);
}

void CcsiFragment::Serialize(platform::Archive& ar)
{
    CTleaf::Serialize(ar);
    CTemplateStreamMaps* maps = StreamMapsOf(ar);
    if (ar.isStoring()) {
        ar.writeWord(maps ? NumberIn(maps->charStyles, m_charStyle) : 0);
        return;
    }
    const std::uint16_t number = ar.readWord();
    auto* pooled = maps ? dynamic_cast<CcsiCharStyle*>(NodeIn(maps->charStyles, number)) : nullptr;
    // A number that names no style leaves the fragment with its private
    // default style rather than with none, which no drawing code expects.
    if (!pooled)
        return;
    if (m_charStyle && !m_charStyle->GetParent())
        delete m_charStyle;
    else
        CTstorage::Release(m_charStyle);
    pooled->AddRef();
    m_charStyle = pooled;
}

void CcsiTextFragment::Serialize(platform::Archive& ar)
{
    CcsiFragment::Serialize(ar);
    ar.serializeText(m_text);
}

void CcsiTabFragment::Serialize(platform::Archive& ar)
{
    CcsiFragment::Serialize(ar);
    ar.serializeWord(m_count);
}
