// Packed device-independent bitmaps (see PackedDib.h).

#include "platform/paint/PackedDib.h"
#include "platform/paint/BitmapPrivate.h"

#include <QImage>

#include <cstdlib>

namespace platform {

namespace {

// Decodes the rows of an uncompressed bitmap block into a 32-bit image. decodePackedDib gets the
// fields from readPackedDibHeader, rejects forms and sizes it does not handle, then walks the
// stored rows and writes one QRgb per pixel. The picture starts black and the walk stops at the
// first row the block cannot fill, so a short block gives a partial picture instead of a failure.
std::uint32_t dword(const std::uint8_t* p)
{
    // Each byte is widened before its shift: as a promoted int, a top byte of 0x80 or more would
    // be shifted into the sign bit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
        | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t word(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

constexpr std::int64_t MaximumSide = 16384;

} // namespace

std::optional<PackedDibHeader> readPackedDibHeader(const std::uint8_t* block, std::size_t size)
{
    // This one check covers the reads below, the last of which takes bytes 36 to 39.
    if (!block || size < PackedDibHeaderSize)
        return std::nullopt;
    PackedDibHeader header;
    header.size = dword(block);
    header.width = static_cast<std::int32_t>(dword(block + 4));
    header.height = static_cast<std::int32_t>(dword(block + 8));
    header.planes = word(block + 12);
    header.bitCount = word(block + 14);
    header.compression = dword(block + 16);
    header.sizeImage = dword(block + 20);
    header.xPixelsPerMeter = static_cast<std::int32_t>(dword(block + 24));
    header.yPixelsPerMeter = static_cast<std::int32_t>(dword(block + 28));
    header.colorsUsed = dword(block + 32);
    header.colorsImportant = dword(block + 36);
    return header;
}

Bitmap decodePackedDib(const std::uint8_t* block, std::size_t size, std::size_t bitsOffset,
                       const std::vector<Color>& colours)
{
    std::optional<PackedDibHeader> header = readPackedDibHeader(block, size);
    if (!header || header->compression != 0)
        return Bitmap();
    const std::int64_t width = header->width;
    // Widened before taking the absolute value, since the lowest 32-bit height has no positive
    // 32-bit counterpart.
    const std::int64_t height = std::llabs(static_cast<std::int64_t>(header->height));
    const int bits = header->bitCount;
    if (width <= 0 || height <= 0 || width > MaximumSide || height > MaximumSide)
        return Bitmap();
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return Bitmap();
    const bool topDown = header->height < 0;
    // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, which gives (151 / 32) * 4
    // = 16 bytes.
    const std::int64_t stride = ((width * bits + 31) / 32) * 4;
    Bitmap picture(static_cast<int>(width), static_cast<int>(height), Color::black());
    QImage& image = imageOf(picture);
    const std::size_t available = bitsOffset < size ? size - bitsOffset : 0;
    const std::uint8_t* pixels = block + (bitsOffset < size ? bitsOffset : size);
    // The table as the image's colours; an index past it is black.
    QRgb table[256];
    for (unsigned i = 0; i < 256; ++i) {
        table[i] = qRgb(0, 0, 0);
        if (i < colours.size())
            table[i] = qRgb(colours[i].red, colours[i].green, colours[i].blue);
    }
    auto colourOf = [&table](unsigned index) -> QRgb { return table[index & 0xFF]; };
    for (std::int64_t row = 0; row < height; ++row) {
        const std::int64_t start = row * stride;
        // Only whole rows that lie in the block are read.
        if (start + stride > static_cast<std::int64_t>(available))
            break;
        const std::uint8_t* line = pixels + start;
        // Bottom-up storage puts row 0 at the bottom: with height 10 it goes to y 9.
        const int y = static_cast<int>(topDown ? row : height - 1 - row);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (std::int64_t x = 0; x < width; ++x) {
            switch (bits) {
            case 1:
                // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
                out[x] = colourOf((line[x / 8] >> (7 - x % 8)) & 1);
                break;
            case 4:
                out[x] = colourOf(x % 2 == 0 ? line[x / 2] >> 4 : line[x / 2] & 0x0F);
                break;
            case 8:
                out[x] = table[line[x]];
                break;
            case 24:
                out[x] = qRgb(line[x * 3 + 2], line[x * 3 + 1], line[x * 3]);
                break;
            default:
                // Stored as blue, green, red; the fourth byte is ignored and qRgb makes the pixel
                // opaque.
                out[x] = qRgb(line[x * 4 + 2], line[x * 4 + 1], line[x * 4]);
                break;
            }
        }
    }
    return picture;
}

} // namespace platform
