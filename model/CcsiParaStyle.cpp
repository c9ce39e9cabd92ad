// Paragraph style equality, copying and stored form.
#include "model/CcsiParaStyle.h"

// Compares, copies and stores a paragraph style member by member, leaving the character style,
// measurements and tab list to their own methods. IsEqual, CopyTo and Serialize each go through
// the same set of members, so a new member has to be added to all three, or styles that differ in
// it would count as equal or lose it when copied or stored.
HOMELEX_IMPLEMENT_PERSISTENT(CcsiParaStyle, "CcsiParaStyle", 0)

bool CParaFormat::IsEqual(const CParaFormat& a, const CParaFormat& b)
{
    return CMeasurement::IsEqual(a.leftIndent, b.leftIndent) && CMeasurement::IsEqual(a.rightIndent, b.rightIndent)
        && a.firstLineWord == b.firstLineWord && CMeasurement::IsEqual(a.firstLineIndent, b.firstLineIndent);
}

bool CParaSpacing::IsEqual(const CParaSpacing& a, const CParaSpacing& b)
{
    return CMeasurement::IsEqual(a.first, b.first) && CMeasurement::IsEqual(a.second, b.second)
        && a.lineHeight == b.lineHeight;
}

CcsiParaStyle::CcsiParaStyle() = default;

void CcsiParaStyle::SetCarriedWords(std::uint16_t b, std::uint16_t c, std::uint16_t d, std::uint16_t e)
{
    m_wordB = b;
    m_wordC = c;
    m_wordD = d;
    m_wordE = e;
}

bool CcsiParaStyle::IsEqual(const CStorageItem& prototype) const
{
    // An item of another class gives null here and so compares unequal.
    const auto* other = dynamic_cast<const CcsiParaStyle*>(&prototype);
    return other && m_charStyle.IsEqual(other->m_charStyle) && CParaFormat::IsEqual(m_format, other->m_format)
        && CParaSpacing::IsEqual(m_spacing, other->m_spacing) && m_alignment == other->m_alignment
        && m_wordB == other->m_wordB && m_wordC == other->m_wordC && m_wordD == other->m_wordD
        && m_wordE == other->m_wordE && m_letterhead == other->m_letterhead && CTabList::IsEqual(m_tabs, other->m_tabs);
}

CStorageItem* CcsiParaStyle::Clone() const
{
    // The caller receives a new object; CopyTo fills only the members declared in this class, so
    // base class state starts fresh.
    auto* clone = new CcsiParaStyle;
    CopyTo(*clone);
    return clone;
}

void CcsiParaStyle::CopyTo(CcsiParaStyle& other) const
{
    if (&other == this)
        return;
    m_charStyle.CopyTo(other.m_charStyle);
    other.m_format = m_format;
    other.m_spacing = m_spacing;
    other.m_alignment = m_alignment;
    other.m_wordB = m_wordB;
    other.m_wordC = m_wordC;
    other.m_wordD = m_wordD;
    other.m_wordE = m_wordE;
    other.m_letterhead = m_letterhead;
    other.m_tabs.CopyFrom(m_tabs);
}

void CcsiParaStyle::Serialize(platform::Archive& ar)
{
    // One sequence serves both directions, and its order is the stored form: C comes before B, and
    // D follows the letterhead. Swapping two lines would still read back new data but would mix up
    // the words of templates already stored.
    ar.serializeWord(m_format.firstLineWord);
    ar.serializeWord(m_spacing.lineHeight);
    ar.serializeWord(m_alignment);
    ar.serializeWord(m_wordC);
    ar.serializeWord(m_wordB);
    ar.serializeWord(m_wordE);
    ar.serializeWord(m_letterhead);
    ar.serializeWord(m_wordD);
    m_charStyle.Serialize(ar);
    m_format.leftIndent.Serialize(ar);
    m_format.rightIndent.Serialize(ar);
    m_format.firstLineIndent.Serialize(ar);
    m_spacing.first.Serialize(ar);
    m_spacing.second.Serialize(ar);
    m_tabs.Serialize(ar);
}
