// The picture loaders: a BMP image from the program's "DIBRES" resources,
// from a file of the "BMP" kind folder found by the media locator, or from
// bytes that the caller has read (the category files' picture streams).
// Each gives a DibInfo with the packed bitmap, its palette and its size,
// the colour table rewritten as palette indices. Every byte is outside
// input: a header whose sizes, colour count or offsets point past the end
// of the image is refused, never read beyond. Drawing is DrawDib's
// (ScreenDrawing.h).
#pragma once

#include "shell/screens/DibInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace shell {

bool LoadDibResource(const std::string& resourceName, DibInfo& info);
bool LoadDibFile(const std::string& fileName, DibInfo& info);
// The bytes of a whole BMP file image, file header first.
bool ReadDib(const std::uint8_t* data, std::size_t size, DibInfo& info);
// Lets go of the record's picture and palette and clears their handles.
void FreeDib(DibInfo& info);

// The colour count of a packed bitmap's header: biClrUsed, or the count its
// bit count implies (2, 16, 256; 0 for other depths).
std::uint32_t DibColorCount(std::uint16_t bitCount, std::uint32_t colorsUsed);

} // namespace shell
