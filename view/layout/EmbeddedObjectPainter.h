// Draws an embedded object (its client item) into the rectangle its
// fragment keeps. The view implements it; the layout only knows where the
// object goes.
#pragma once

#include "platform/paint/Geometry.h"

class CcsiOleFragment;

namespace platform {
class DeviceContext;
}

class EmbeddedObjectPainter {
public:
    virtual ~EmbeddedObjectPainter() = default;
    virtual void DrawObject(platform::DeviceContext& dc, CcsiOleFragment& fragment, const platform::Rect& rect) = 0;
};
