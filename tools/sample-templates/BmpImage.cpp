// BMP images with a palette (see BmpImage.h).
#include "tools/sample-templates/BmpImage.h"

#include <stdexcept>

namespace BmpImage {

namespace {

// Low byte first, as BMP files want it whatever the machine's own order: 0x1234 goes out as 34 12.
void putWord(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low word first, so the four bytes run from lowest to highest: 2835 is 0x0B13 and goes out as 13
// 0B 00 00.
void putDword(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    putWord(out, static_cast<std::uint16_t>(value & 0xFFFF));
    putWord(out, static_cast<std::uint16_t>(value >> 16));
}

} // namespace

// The position of a colour in the list is the pixel value that encode stores, so the order matters
// as much as the colours. Gives 16 or 256 entries and throws std::invalid_argument for any other
// depth.
QList<QRgb> palette(int bitsPerPixel)
{
    QList<QRgb> colours;
    if (bitsPerPixel == 4) {
        // The sixteen colours of every 16-colour display, in their usual
        // order.
        const QRgb standard[16] = {
            qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
        };
        for (QRgb colour : standard)
            colours.push_back(colour);
        return colours;
    }
    if (bitsPerPixel != 8)
        throw std::invalid_argument("a palette picture has 4 or 8 bits per pixel");
    // Six levels per channel, 0 to 255 in steps of 51, make 216 colours. Blue runs fastest, so a
    // colour sits at r * 36 + g * 6 + b: pure red (5, 0, 0) is entry 180.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                colours.push_back(qRgb(r * 51, g * 51, b * 51));
    // Fills entries 216 to 255 with greys from 6 to 240, which brings the palette to exactly 256.
    for (int grey = 0; grey < 40; ++grey) {
        int level = 6 + grey * 6;
        colours.push_back(qRgb(level, level, level));
    }
    return colours;
}

// Builds the whole file in memory: headers, palette, then pixels. All sizes are worked out first,
// because the headers state them before the data follows.
std::vector<std::uint8_t> encode(const QImage& picture, int bitsPerPixel)
{
    const QList<QRgb> colours = palette(bitsPerPixel);
    const QImage indexed =
        picture.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither | Qt::AvoidDither);
    const int width = indexed.width();
    const int height = indexed.height();
    // Rounds the row up to whole groups of 32 bits. Ten pixels at 8 bits are 80 bits: (80 + 31) /
    // 32 is 3, so the row takes 12 bytes.
    const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(width) * bitsPerPixel + 31) / 32) * 4;
    const std::uint32_t paletteBytes = static_cast<std::uint32_t>(colours.size()) * 4;
    // The pixels start after the 14-byte file header, the 40-byte information header and the
    // palette: at 118 for 16 colours, at 1078 for 256.
    const std::uint32_t bitsOffset = 14 + 40 + paletteBytes;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height);

    std::vector<std::uint8_t> out;
    out.reserve(bitsOffset + imageBytes);
    // File header.
    out.push_back('B');
    out.push_back('M');
    putDword(out, bitsOffset + imageBytes);
    putDword(out, 0);
    putDword(out, bitsOffset);
    // Information header.
    putDword(out, 40);
    putDword(out, static_cast<std::uint32_t>(width));
    // A positive height declares the rows as bottom-up, which the loop over y below must match.
    putDword(out, static_cast<std::uint32_t>(height));
    putWord(out, 1);
    putWord(out, static_cast<std::uint16_t>(bitsPerPixel));
    putDword(out, 0); // no compression
    putDword(out, imageBytes);
    putDword(out, 2835); // 72 dots per inch
    putDword(out, 2835);
    putDword(out, static_cast<std::uint32_t>(colours.size()));
    putDword(out, 0);
    // Palette entries are stored as blue, green, red and a zero byte, the reverse of the usual
    // order.
    for (QRgb colour : colours) {
        out.push_back(static_cast<std::uint8_t>(qBlue(colour)));
        out.push_back(static_cast<std::uint8_t>(qGreen(colour)));
        out.push_back(static_cast<std::uint8_t>(qRed(colour)));
        out.push_back(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        const uchar* line = indexed.constScanLine(y);
        // Starting from zeros leaves the padding at the row's end defined.
        std::vector<std::uint8_t> row(rowBytes, 0);
        // At 4 bits two pixels share a byte, the left one in the high half: values 3 and 12 give
        // 0x3C. The even pixel assigns the byte and the odd one adds to it, so they must be
        // handled from left to right.
        for (int x = 0; x < width; ++x) {
            if (bitsPerPixel == 8)
                row[static_cast<std::size_t>(x)] = line[x];
            else if (x % 2 == 0)
                row[static_cast<std::size_t>(x / 2)] = static_cast<std::uint8_t>((line[x] & 0x0F) << 4);
            else
                row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(line[x] & 0x0F);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace BmpImage
