// Paragraph style ownership and stored form.
#include "model/CcsiParagraph.h"

#include "model/CTstorage.h"
#include "model/CcsiFragment.h"
#include "model/TemplateStreamMaps.h"

#include "platform/archive/CArchiveException.h"

// Stores a paragraph's style as a number from the stream's style map and turns that number back
// into a counted pointer on reading. The fragments follow through the node base, so a bad style
// number stops the load before any child is read.
HOMELEX_IMPLEMENT_PERSISTENT(CcsiParagraph, "CcsiParagraph", 0)

CcsiParagraph::CcsiParagraph() : m_style(new CcsiParaStyle) {}

CcsiParagraph::~CcsiParagraph()
{
    // The fragments go first, then the style; the cache with the members.
    DeleteAll();
    CTstorage::Release(m_style);
}

void CcsiParagraph::Serialize(platform::Archive& ar)
{
    CTemplateStreamMaps* maps = StreamMapsOf(ar);
    if (ar.isStoring()) {
        ar.writeWord(maps ? NumberIn(maps->paraStyles, m_style) : 0);
    } else {
        const std::uint16_t number = ar.readWord();
        auto* pooled = maps ? dynamic_cast<CcsiParaStyle*>(NodeIn(maps->paraStyles, number)) : nullptr;
        if (!pooled)
            throw platform::CArchiveException(platform::CArchiveException::badIndex,
                                              "paragraph style number names no style");
        // The old style is let go only after the new one is found, so the throw above leaves the
        // paragraph with the style it had.
        if (m_style && !m_style->GetParent())
            delete m_style;
        else
            CTstorage::Release(m_style);
        // The count is taken by hand because assigning the pointer does not change it.
        pooled->AddRef();
        m_style = pooled;
    }
    CTnode::Serialize(ar);
}

bool CcsiParagraph::AcceptsChild(const CTleaf& child) const
{
    return dynamic_cast<const CcsiFragment*>(&child) != nullptr;
}
