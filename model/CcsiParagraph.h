// A paragraph of the template body: a node whose children are fragments,
// with a counted reference to a pooled paragraph style and a line cache
// that the view fills.
//
// Stored form: the paragraph-style number, then the node (id word, count,
// each fragment as a tagged object). A style number that names no style is
// a damaged template: every paragraph needs a style.
#pragma once

#include "model/CTnode.h"
#include "model/CcsiParaStyle.h"

#include <memory>

// What the view keeps per paragraph; owned by the paragraph.
class CParagraphCache {
public:
    virtual ~CParagraphCache() = default;
};

class CcsiParagraph : public CTnode {
    HOMELEX_DECLARE_PERSISTENT(CcsiParagraph)
public:
    CcsiParagraph();
    ~CcsiParagraph() override;

    // The style pointer; neither changes a reference count (see CTstorage).
    virtual CcsiParaStyle* GetStyle() const { return m_style; }
    virtual CcsiParaStyle* SetStyle(CcsiParaStyle* style)
    {
        m_style = style;
        return m_style;
    }

    CParagraphCache* GetLineCache() const { return m_lineCache.get(); }
    void SetLineCache(std::unique_ptr<CParagraphCache> cache) { m_lineCache = std::move(cache); }

    void Serialize(platform::Archive& ar) override;
    bool AcceptsChild(const CTleaf& child) const override;

private:
    CcsiParaStyle* m_style;
    std::unique_ptr<CParagraphCache> m_lineCache;
};
