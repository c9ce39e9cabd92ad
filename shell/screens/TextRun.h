// One piece of laid-out description text: characters of the pane's text
// drawn with one font of its cache and one pair of colours, bottom-aligned
// on its line.
#pragma once

#include "platform/paint/Color.h"

#include <cstddef>
#include <cstdint>

namespace shell {

struct TextRun {
    std::int16_t font = 0; // index in the document's font cache
    std::size_t start = 0; // first character in the document's text
    std::uint16_t count = 0;
    std::int16_t y = 0; // bottom of the run's line, pane pixels
    std::int16_t x = 0;
    platform::Color textColour;
    platform::Color backgroundColour;
};

} // namespace shell
