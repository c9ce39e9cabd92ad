// An area made of rectangles, combined by union, intersection and XOR, as the
// selection highlight of the editor builds it. Coordinates are whatever the
// user of the region keeps them in (logical units of one device context).
#pragma once

#include "platform/paint/Geometry.h"

#include <vector>

namespace platform {

class Region {
public:
    Region() = default;
    explicit Region(const Rect& rect);

    bool isEmpty() const { return m_rects.empty(); }
    // The region's area as disjoint rectangles, sorted top to bottom, left to right.
    const std::vector<Rect>& rects() const { return m_rects; }
    Rect boundingRect() const;
    bool contains(Point p) const;

    Region united(const Region& other) const;
    Region intersected(const Region& other) const;
    Region subtracted(const Region& other) const;
    Region xored(const Region& other) const;
    Region intersected(const Rect& rect) const { return intersected(Region(rect)); }
    void clear() { m_rects.clear(); }

    friend bool operator==(const Region& a, const Region& b) { return a.m_rects == b.m_rects; }

private:
    std::vector<Rect> m_rects;
};

} // namespace platform
