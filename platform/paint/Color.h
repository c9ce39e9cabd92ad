// A colour as the system's drawing code names it: red, green and blue bytes.
#pragma once

#include <cstdint>

namespace platform {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color black() { return Color{0, 0, 0}; }
    static constexpr Color white() { return Color{255, 255, 255}; }
    // The light grey of dialogs and bars (red, green and blue 192).
    static constexpr Color buttonFace() { return Color{192, 192, 192}; }
};

} // namespace platform
