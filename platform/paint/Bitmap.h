// A picture in memory: made empty at a size, or loaded from a BMP or PNG file
// or from bytes. Device contexts draw it and draw into it. Loading treats the
// bytes as hostile: a file that does not decode gives an empty bitmap.
#pragma once

#include "platform/paint/Color.h"
#include "platform/paint/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

struct BitmapPrivate;

class Bitmap {
public:
    Bitmap();
    Bitmap(int width, int height, Color fill = Color::white());
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&&) noexcept;
    Bitmap& operator=(Bitmap&&) noexcept;
    ~Bitmap();

    // path in the local encoding of file names (UTF-8).
    static Bitmap fromFile(const std::string& path);
    static Bitmap fromBytes(const std::uint8_t* data, std::size_t size);
    // A picture of the program's resources, by its resource number; empty when
    // the program has none of that number.
    static Bitmap fromResource(int id);

    bool isNull() const;
    int width() const;
    int height() const;
    Size size() const { return Size{width(), height()}; }
    Color pixel(int x, int y) const; // black outside the picture
    Bitmap copy(const Rect& area) const;
    bool saveAsPng(const std::string& path) const;

private:
    // The toolkit image behind it, for the platform's own drawing code
    // (BitmapPrivate.h).
    std::unique_ptr<BitmapPrivate> m_data;
    friend struct BitmapPrivate;
};

} // namespace platform
