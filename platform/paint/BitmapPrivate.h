// The toolkit side of a Bitmap: the image that holds its pixels. Internal
// to the layer's drawing code (device contexts, controls that show
// pictures); tests read a picture's pixels through it in bulk. Program code
// uses Bitmap.h.
#pragma once

#include "platform/paint/Bitmap.h"

#include <QImage>

namespace platform {

struct BitmapPrivate {
    QImage image;

    static BitmapPrivate& of(Bitmap& bitmap) { return *bitmap.m_data; }
    static const BitmapPrivate& of(const Bitmap& bitmap) { return *bitmap.m_data; }
};

// The toolkit image behind the bitmap.
QImage& imageOf(Bitmap& bitmap);
const QImage& imageOf(const Bitmap& bitmap);

} // namespace platform
