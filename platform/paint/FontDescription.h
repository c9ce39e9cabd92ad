// How a font is asked for: the fields of a logical font as stored in
// templates and named by the drawing code (height, weight, italic, underline,
// strike-out, pitch and family, face). A plain value; a device context turns
// it into a real font when it is selected.
//
// Height follows the stored convention: negative = character height (the em,
// without internal leading), positive = cell height (ascent + descent), 0 = a
// default height. Units are the logical units of the device context.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

namespace FontWeight {
inline constexpr int DontCare = 0;
inline constexpr int Normal = 400;
inline constexpr int Bold = 700;
} // namespace FontWeight

// Pitch (low two bits) and family (high nibble) of pitchAndFamily.
namespace FontPitch {
inline constexpr std::uint8_t Default = 0;
inline constexpr std::uint8_t Fixed = 1;
inline constexpr std::uint8_t Variable = 2;
} // namespace FontPitch
namespace FontFamily {
inline constexpr std::uint8_t DontCare = 0x00;
inline constexpr std::uint8_t Roman = 0x10;
inline constexpr std::uint8_t Swiss = 0x20;
inline constexpr std::uint8_t Modern = 0x30;
inline constexpr std::uint8_t Script = 0x40;
inline constexpr std::uint8_t Decorative = 0x50;
} // namespace FontFamily

struct FontDescription {
    int height = 0;
    int width = 0; // average character width; 0 = natural width
    int escapement = 0; // tenths of a degree; only 0 is drawn
    int orientation = 0;
    int weight = FontWeight::DontCare;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charSet = 0; // 0 = the ANSI character set
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::string faceName; // Windows-1252, at most 31 characters kept

    friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

// The installed face that stands in for a face named by a template or a
// dialog ("Times New Roman" -> "Liberation Serif", "Arial" and
// "MS Sans Serif" -> "Liberation Sans", "Courier New" and "Courier" ->
// "Liberation Mono"). An empty face is chosen from pitch and family. Other
// names are passed through unchanged.
std::string substituteFontFace(const std::string& faceName, std::uint8_t pitchAndFamily = 0);

} // namespace platform
