// Character style equality, copying and stored form.
#include "model/CcsiCharStyle.h"

#include <array>
#include <cstring>

HOMELEX_IMPLEMENT_PERSISTENT(CcsiCharStyle, "CcsiCharStyle", 0)

void CLogFont::SetFaceName(const std::string& name)
{
    const std::size_t end = std::min(name.find('\0'), faceSize - 1);
    faceName = name.substr(0, end);
}

CcsiCharStyle::CcsiCharStyle() = default;

bool CcsiCharStyle::IsEqual(const CStorageItem& prototype) const
{
    const auto* other = dynamic_cast<const CcsiCharStyle*>(&prototype);
    return other && m_wordA == other->m_wordA && m_hideWhenEmpty == other->m_hideWhenEmpty && m_font == other->m_font;
}

CStorageItem* CcsiCharStyle::Clone() const
{
    auto* clone = new CcsiCharStyle;
    CopyTo(*clone);
    return clone;
}

void CcsiCharStyle::CopyTo(CcsiCharStyle& other) const
{
    other.m_wordA = m_wordA;
    other.m_hideWhenEmpty = m_hideWhenEmpty;
    other.m_font = m_font;
}

void CcsiCharStyle::Serialize(platform::Archive& ar)
{
    // The pooled styles store neither the leaf's id word nor the count: a
    // style read from a stream keeps the count 1 it was built with.
    ar.serializeWord(m_wordA);
    ar.serializeWord(m_hideWhenEmpty);
    ar.serializeShort(m_font.height);
    ar.serializeShort(m_font.width);
    ar.serializeShort(m_font.escapement);
    ar.serializeShort(m_font.orientation);
    ar.serializeShort(m_font.weight);
    ar.serializeByte(m_font.italic);
    ar.serializeByte(m_font.underline);
    ar.serializeByte(m_font.strikeOut);
    ar.serializeByte(m_font.charSet);
    ar.serializeByte(m_font.outPrecision);
    ar.serializeByte(m_font.clipPrecision);
    ar.serializeByte(m_font.quality);
    ar.serializeByte(m_font.pitchAndFamily);
    if (ar.isStoring()) {
        // The whole face buffer, zero-filled behind the name, so that no
        // stray memory ever reaches a file.
        std::string face(CLogFont::faceSize, '\0');
        std::memcpy(face.data(), m_font.faceName.data(), std::min(m_font.faceName.size(), CLogFont::faceSize - 1));
        ar.writeText(face);
    } else {
        m_font.SetFaceName(ar.readText());
    }
}
