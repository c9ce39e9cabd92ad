// Fonts of character styles on one device (see StyleFonts.h).
#include "view/layout/StyleFonts.h"

#include "view/layout/ViewUnits.h"

// Makes device fonts from character styles and caches them by style address. SetDevice chooses the
// resolution and scale that MakeStyleFont works with, and FontOf answers from the last style, then
// from the map, and makes a font only when neither has a current one. Each entry keeps the source
// font it was made from, which is how a changed style is noticed.
platform::FontDescription MakeStyleFont(const CLogFont& font, int pixelsPerInchY, float scale)
{
    platform::FontDescription description;
    const float height = static_cast<float>(font.height) / 720.0f * static_cast<float>(pixelsPerInchY) * scale;
    description.height = -InchesToViewUnits(static_cast<double>(height), 1);
    description.width = 0;
    description.escapement = font.escapement;
    description.orientation = font.orientation;
    description.weight = font.weight;
    description.italic = font.italic != 0;
    description.underline = font.underline != 0;
    description.strikeOut = font.strikeOut != 0;
    description.charSet = font.charSet;
    description.outPrecision = font.outPrecision;
    description.clipPrecision = font.clipPrecision;
    description.quality = font.quality;
    description.pitchAndFamily = font.pitchAndFamily;
    description.faceName = font.faceName;
    return description;
}

void StyleFonts::SetDevice(int pixelsPerInchY, float scale)
{
    // The same device keeps its fonts; any difference in either value empties the cache, because
    // the heights depend on both.
    if (pixelsPerInchY == m_pixelsPerInchY && scale == m_scale)
        return;
    m_pixelsPerInchY = pixelsPerInchY;
    m_scale = scale;
    Clear();
}

void StyleFonts::Clear()
{
    m_fonts.clear();
    // The shortcut points into the map, so it has to go together with the entries.
    m_lastStyle = nullptr;
    m_last = nullptr;
}

const platform::FontDescription& StyleFonts::FontOf(const CcsiCharStyle* style)
{
    if (!style)
        return m_default;
    // The same address is not enough: the style's font may have been edited in place, so its
    // source is compared as well.
    if (style == m_lastStyle && m_last && m_last->source == style->GetFont())
        return m_last->font;
    auto [at, added] = m_fonts.try_emplace(style);
    // This also covers a new style that occupies the address of a deleted one: a different font
    // replaces the entry, and an equal one can be reused.
    if (added || !(at->second.source == style->GetFont())) {
        at->second.source = style->GetFont();
        at->second.font = MakeStyleFont(style->GetFont(), m_pixelsPerInchY, m_scale);
    }
    m_lastStyle = style;
    // Elements of an unordered_map stay in place when it grows, so this pointer and the references
    // returned hold until Clear. Remaking an entry changes the font behind them.
    m_last = &at->second;
    return at->second.font;
}
