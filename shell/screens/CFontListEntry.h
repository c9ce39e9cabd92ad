// One font of a font cache: the description it was made for, the font
// itself and two measurements of it (average character width, line height
// with external leading).
#pragma once

#include "platform/paint/FontDescription.h"
#include "shell/screens/FontDesc.h"

namespace shell {

class CFontListEntry {
public:
    explicit CFontListEntry(const FontDesc& description);

    // Same height, variant, weight, italic, underline and face (case counts).
    bool IsEqual(const FontDesc& description) const;
    // Makes the font on a display context and measures it; FALSE when that
    // fails.
    bool CreateFont();

    const FontDesc& GetDescription() const { return m_description; }
    const platform::FontDescription& GetFont() const { return m_font; }
    int GetAverageCharWidth() const { return m_averageCharWidth; }
    int GetLineHeight() const { return m_lineHeight; }

private:
    FontDesc m_description;
    platform::FontDescription m_font;
    int m_averageCharWidth = 0;
    int m_lineHeight = 0;
};

} // namespace shell
