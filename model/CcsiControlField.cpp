// Control field ranges over the body and its stored form.
#include "model/CcsiControlField.h"

#include "model/CcsiFragment.h"
#include "model/TemplateStreamMaps.h"

#include "platform/archive/CArchiveException.h"

HOMELEX_IMPLEMENT_PERSISTENT(CcsiControlField, "CcsiControlField", 0)

namespace {

// A range end that is a body node but no fragment is a damaged template:
// the range is made of fragments, and the view walks it as such.
CcsiFragment* fragmentOrRefuse(CTleaf* node)
{
    if (!node)
        return nullptr;
    auto* fragment = dynamic_cast<CcsiFragment*>(node);
    if (!fragment)
        throw platform::CArchiveException(platform::CArchiveException::badIndex,
                                          "control range names a body node that is no fragment");
    return fragment;
}

} // namespace

void CcsiControlField::Serialize(platform::Archive& ar)
{
    CcsiField::Serialize(ar);
    ar.serializeWord(m_valueFormat);
    CTemplateStreamMaps* maps = StreamMapsOf(ar);
    if (ar.isStoring()) {
        ar.writeWord(maps ? NumberIn(maps->bodyNodes, m_rangeStart) : 0);
        ar.writeWord(maps ? NumberIn(maps->bodyNodes, m_rangeEnd) : 0);
        ar.writeWord(maps ? NumberIn(maps->fields, m_linked) : 0);
        return;
    }
    const std::uint16_t start = ar.readWord();
    const std::uint16_t end = ar.readWord();
    m_rangeStart = maps ? fragmentOrRefuse(NodeIn(maps->bodyNodes, start)) : nullptr;
    m_rangeEnd = maps ? fragmentOrRefuse(NodeIn(maps->bodyNodes, end)) : nullptr;
    if (maps)
        ClaimRange(*maps, start, end);
    m_heldLink = ar.readWord();
    m_linked = nullptr;
}

// Gives every fragment of the range that no earlier field claims this field
// as its controlling field, so nested ranges keep the outer field. The
// range runs in pre-order from the start to the end, which the body's
// numbers follow.
void CcsiControlField::ClaimRange(CTemplateStreamMaps& maps, std::uint16_t start, std::uint16_t end)
{
    if (!m_rangeStart)
        return;
    if (!maps.claims)
        maps.claims = std::make_unique<CFragmentClaims>(*maps.bodyNodes);
    maps.claims->Claim(start, start, this);
    if (!m_rangeEnd || m_rangeEnd == m_rangeStart)
        return;
    // The end lies before the start: a walk from the start would run off
    // the end of the body without meeting it.
    if (end < start)
        throw platform::CArchiveException(platform::CArchiveException::badIndex, "control range end is never reached");
    maps.claims->Claim(start + 1u, end, this);
}
