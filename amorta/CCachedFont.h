// One font of the report's cache: its description, the font as a device
// context selects it, and its average character width and line height
// (character height plus external leading) measured on the display.
#pragma once

#include "amorta/ReportFontSpec.h"
#include "platform/paint/FontDescription.h"

#include <optional>

class CCachedFont {
public:
    // nullopt when the display cannot measure the font.
    static std::optional<CCachedFont> make(const ReportFontSpec& spec);

    const ReportFontSpec& spec() const { return m_spec; }
    const platform::FontDescription& font() const { return m_font; }
    int averageCharWidth() const { return m_averageCharWidth; }
    int lineHeight() const { return m_lineHeight; }

    // The font as the report makes it from a description.
    static platform::FontDescription describe(const ReportFontSpec& spec);

private:
    ReportFontSpec m_spec;
    platform::FontDescription m_font;
    int m_averageCharWidth = 0;
    int m_lineHeight = 0;
};
