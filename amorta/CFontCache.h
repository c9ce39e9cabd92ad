// The fonts of the printed report, made once per description and kept by
// the automation object across its print jobs.
#pragma once

#include "amorta/CCachedFont.h"

#include <vector>

class CFontCache {
public:
    // The index of the font of that description, made when it is not yet
    // cached; -1 when it cannot be made.
    int findOrCreate(const ReportFontSpec& spec);
    // nullptr for an index that holds no font.
    const CCachedFont* font(int index) const;
    // 0 for an index that holds no font.
    int lineHeight(int index) const;
    int size() const { return static_cast<int>(m_fonts.size()); }
    void deleteAll() { m_fonts.clear(); }

private:
    std::vector<CCachedFont> m_fonts;
};
