// The pixels of a packed device-independent bitmap: the 40-byte information
// header, the colour table and the rows of pixel bits in one block, as a
// BMP file holds them after its 14-byte file header. Reads the header's
// fields and turns the rows into a Bitmap for drawing. Every byte is
// outside input: a header that claims more rows, colours or bits than the
// block holds is read only as far as the block goes. It does not load
// files or make palettes (the callers' loaders do).
#pragma once

#include "platform/paint/Bitmap.h"
#include "platform/paint/Color.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

struct PackedDibHeader {
    std::uint32_t size = 0; // biSize
    std::int32_t width = 0; // biWidth
    std::int32_t height = 0; // biHeight; negative for rows stored top-down
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0; // 0: uncompressed rows
    std::uint32_t sizeImage = 0;
    std::int32_t xPixelsPerMeter = 0;
    std::int32_t yPixelsPerMeter = 0;
    std::uint32_t colorsUsed = 0; // biClrUsed
    std::uint32_t colorsImportant = 0;
};

inline constexpr std::size_t PackedDibHeaderSize = 40;
// Offsets of fields that loaders write back into the block.
inline constexpr std::size_t PackedDibColorsUsedOffset = 32;

// nullopt when the block is shorter than the 40-byte header.
std::optional<PackedDibHeader> readPackedDibHeader(const std::uint8_t* block, std::size_t size);

// The picture of the block, its rows starting bitsOffset bytes into it and
// their palette indices looked up in colours (an index past the table is
// black). Uncompressed 1-, 4- and 8-bit rows use the table; 24- and 32-bit
// rows hold their colours. Rows past the end of the block stay black.
// Empty for other forms, for a width or height of 0 or above 16384.
Bitmap decodePackedDib(const std::uint8_t* block, std::size_t size, std::size_t bitsOffset,
                       const std::vector<Color>& colours);

} // namespace platform
