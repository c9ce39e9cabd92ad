// The report's font cache.
#include "amorta/CFontCache.h"

// Looks fonts up by their description and makes the missing ones, handing out indexes that stay
// valid until deleteAll because fonts are only added at the end.
int CFontCache::findOrCreate(const ReportFontSpec& spec)
{
    ReportFontSpec key = spec;
    key.face = key.face.substr(0, 31);
    for (std::size_t i = 0; i < m_fonts.size(); ++i) {
        if (m_fonts[i].spec() == key)
            return static_cast<int>(i);
    }
    auto made = CCachedFont::make(key);
    if (!made)
        return -1;
    m_fonts.push_back(std::move(*made));
    return static_cast<int>(m_fonts.size() - 1);
}

const CCachedFont* CFontCache::font(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_fonts.size()))
        return nullptr;
    // The pointer leads into the vector, so a later findOrCreate that adds a font may invalidate
    // it; keep the index instead.
    return &m_fonts[static_cast<std::size_t>(index)];
}

int CFontCache::lineHeight(int index) const
{
    const CCachedFont* cached = font(index);
    return cached ? cached->lineHeight() : 0;
}
