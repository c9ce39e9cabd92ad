// The fonts of character styles on one device: a style's font description
// with its height (tenths of a point) turned into the device's logical
// units, lfHeight = -trunc(height / 720 x pixels per inch x scale),
// computed in single precision. One layout keeps one, made for its device,
// and serves the template's styles and those of every repetition alike.
//
// A font is made the first time its style asks for it and kept while the
// style's font stays as it was; the last style looked up answers again
// without a lookup, since every fragment asks for its font while it is
// measured and drawn. A style's font that changed is made anew (a
// changed style is normally a new pooled item anyway).
#pragma once

#include "model/CcsiCharStyle.h"

#include "platform/paint/FontDescription.h"

#include <unordered_map>

platform::FontDescription MakeStyleFont(const CLogFont& font, int pixelsPerInchY, float scale);

class StyleFonts {
public:
    // The device the fonts are for; the fonts made before are dropped.
    void SetDevice(int pixelsPerInchY, float scale);
    void Clear();

    // The style's font; a default font for no style.
    const platform::FontDescription& FontOf(const CcsiCharStyle* style);
    std::size_t GetCount() const { return m_fonts.size(); }

private:
    struct Made {
        CLogFont source;
        platform::FontDescription font;
    };
    int m_pixelsPerInchY = 96;
    float m_scale = 1.0f;
    std::unordered_map<const CcsiCharStyle*, Made> m_fonts;
    const CcsiCharStyle* m_lastStyle = nullptr;
    const Made* m_last = nullptr;
    platform::FontDescription m_default;
};
