// One cached font (see CFontListEntry.h).

#include "shell/screens/CFontListEntry.h"

#include "platform/paint/DeviceContext.h"

namespace shell {

// Stores a font description with its face cut to FontFaceLength, then builds and measures the font
// when CreateFont runs. IsEqual cuts the other face to the same length, so an overlong name still
// matches the entry made from it. Until CreateFont succeeds both measurements are 0.
CFontListEntry::CFontListEntry(const FontDesc& description) : m_description(description)
{
    if (m_description.face.size() > FontFaceLength)
        m_description.face.resize(FontFaceLength);
}

bool CFontListEntry::IsEqual(const FontDesc& description) const
{
    std::string face = description.face.substr(0, FontFaceLength);
    return m_description.height == description.height && m_description.variant == description.variant
        && m_description.weight == description.weight && m_description.italic == description.italic
        && m_description.underline == description.underline && m_description.face == face;
}

bool CFontListEntry::CreateFont()
{
    std::unique_ptr<platform::DeviceContext> display = platform::DeviceContext::createForDisplay();
    if (!display)
        return false;
    platform::FontDescription font;
    // A height of 12 is passed as -12, which in the Windows font convention asks for character
    // height, not cell height.
    font.height = -m_description.height;
    font.weight = m_description.weight;
    // Only the low byte counts: 0x100 gives an upright font.
    font.italic = (m_description.italic & 0xFF) != 0;
    font.underline = (m_description.underline & 0xFF) != 0;
    font.outPrecision = 4; // true-type precision
    font.faceName = m_description.face;
    platform::FontDescription previous = display->selectFont(font);
    platform::TextMetrics metrics = display->textMetrics();
    // The earlier font goes back before the display context is released.
    display->selectFont(previous);
    m_font = font;
    m_averageCharWidth = metrics.averageCharWidth;
    m_lineHeight = metrics.height + metrics.externalLeading;
    return true;
}

} // namespace shell
