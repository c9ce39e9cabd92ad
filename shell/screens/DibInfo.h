// A loaded picture: the packed bitmap (information header, colour table in
// palette-index form, pixel bits), the palette made from its colour table,
// and its size as the low words of the header's width and height. Records
// are copied freely: copies share the block and the palette, which live
// until the last record that holds them lets go (FreeDib lets go of one
// record's share), so a copy never points at freed memory.
#pragma once

#include "platform/paint/Bitmap.h"
#include "platform/paint/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace shell {

struct DibBlock {
    std::vector<std::uint8_t> bytes; // the packed bitmap
    std::size_t bitsOffset = 0; // biSize + 4 x colour count
    platform::Bitmap picture; // its pixels, ready to draw
};

struct DibPalette {
    std::vector<platform::Color> entries;
};

struct DibInfo {
    std::shared_ptr<const DibBlock> dib; // none: no picture
    std::shared_ptr<const DibPalette> palette;
    std::int16_t width = 0;
    std::int16_t height = 0;

    bool IsPresent() const { return dib != nullptr; }
};

} // namespace shell
