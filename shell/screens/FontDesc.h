// The description of a font that the screen windows and the description
// pane ask their font caches for: face (at most 31 characters), character
// height in pixels, weight, a variant word that only tells cached fonts
// apart, italic and underline.
#pragma once

#include <cstdint>
#include <string>

namespace shell {

struct FontDesc {
    std::string face; // kept to 31 characters by the cache
    std::int16_t height = 0; // the font is made with the negative: character height
    std::uint16_t weight = 400;
    std::uint16_t variant = 0;
    std::uint16_t italic = 0;
    std::uint16_t underline = 0;
};

inline constexpr std::size_t FontFaceLength = 31;

} // namespace shell
