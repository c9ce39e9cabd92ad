// Making and measuring one cached report font.
#include "amorta/CCachedFont.h"

#include "platform/paint/DeviceContext.h"

using namespace platform;

// Turns a report font specification into a font description and measures that font on the display,
// so that a cached font carries its own width and line height.
FontDescription CCachedFont::describe(const ReportFontSpec& spec)
{
    FontDescription font;
    // In the Windows font convention a negative height means the character height without internal
    // leading, so 12 is passed as -12.
    font.height = -spec.height;
    font.weight = spec.weight;
    font.italic = spec.italic;
    font.underline = spec.underline;
    font.charSet = 0; // ANSI
    font.outPrecision = 7; // TrueType output
    font.clipPrecision = 0; // default clipping
    font.quality = 0; // default quality
    font.pitchAndFamily = 0; // default pitch and design
    font.faceName = spec.face.substr(0, 31);
    return font;
}

std::optional<CCachedFont> CCachedFont::make(const ReportFontSpec& spec)
{
    auto display = DeviceContext::createForDisplay();
    if (!display)
        return std::nullopt;
    CCachedFont cached;
    cached.m_spec = spec;
    // Cut to the same 31 characters as in describe, so the stored specification names the font
    // that was measured.
    cached.m_spec.face = spec.face.substr(0, 31);
    cached.m_font = describe(spec);
    const FontDescription previous = display->selectFont(cached.m_font);
    const TextMetrics metrics = display->textMetrics();
    // The context gets its earlier font back before it is released.
    display->selectFont(previous);
    if (metrics.height <= 0)
        return std::nullopt;
    cached.m_averageCharWidth = metrics.averageCharWidth;
    cached.m_lineHeight = metrics.height + metrics.externalLeading;
    return cached;
}
