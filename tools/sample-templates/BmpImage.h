// Encodes a picture as the image of a BMP file with a palette of 16 or 256
// colours, the forms of the category files' button pictures (the
// "16 Color ..." and "256 Color ..." streams). The picture is first mapped
// to the palette's nearest colours.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace BmpImage {

// bitsPerPixel: 4 (the standard 16 colours) or 8 (a 6x6x6 colour cube and
// 40 greys). Rows are stored bottom-up, each padded to four bytes.
std::vector<std::uint8_t> encode(const QImage& picture, int bitsPerPixel);

// The palette used for each depth.
QList<QRgb> palette(int bitsPerPixel);

} // namespace BmpImage
