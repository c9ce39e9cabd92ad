// Region arithmetic by QRegion, kept as its sorted disjoint rectangles.

#include "platform/paint/Region.h"

#include <QRegion>

namespace platform {

namespace {

// Adds the rectangles one by one with union, so overlapping input would merge into a single area.
// Both operands of each set operation below pass through here first.
QRegion toQRegion(const std::vector<Rect>& rects)
{
    QRegion region;
    for (const Rect& r : rects)
        region += QRect(r.left, r.top, r.width(), r.height());
    return region;
}

std::vector<Rect> fromQRegion(const QRegion& region)
{
    std::vector<Rect> rects;
    // The right and bottom edges are rebuilt from the width and height because QRect::right() is
    // the last pixel inside. A Rect spanning 10 to 20 becomes a QRect of width 10 whose right() is
    // 19, and 10 + 10 restores 20.
    for (const QRect& r : region)
        rects.push_back(Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    return rects;
}

} // namespace

Region::Region(const Rect& rect)
{
    Rect normal = rect.normalized();
    // An empty rectangle is not stored, so isEmpty() can rely on the list alone.
    if (!normal.isEmpty())
        m_rects.push_back(normal);
}

Rect Region::boundingRect() const
{
    if (m_rects.empty())
        return Rect{};
    // Starting from the first rectangle rather than Rect{} keeps the point 0,0 from stretching the
    // box.
    Rect box = m_rects.front();
    for (const Rect& r : m_rects) {
        box.left = std::min(box.left, r.left);
        box.top = std::min(box.top, r.top);
        box.right = std::max(box.right, r.right);
        box.bottom = std::max(box.bottom, r.bottom);
    }
    return box;
}

bool Region::contains(Point p) const
{
    for (const Rect& r : m_rects)
        if (r.contains(p))
            return true;
    return false;
}

Region Region::united(const Region& other) const
{
    Region result;
    result.m_rects = fromQRegion(toQRegion(m_rects).united(toQRegion(other.m_rects)));
    return result;
}

Region Region::intersected(const Region& other) const
{
    Region result;
    result.m_rects = fromQRegion(toQRegion(m_rects).intersected(toQRegion(other.m_rects)));
    return result;
}

Region Region::subtracted(const Region& other) const
{
    Region result;
    result.m_rects = fromQRegion(toQRegion(m_rects).subtracted(toQRegion(other.m_rects)));
    return result;
}

// Shared area cancels out: spans 0 to 10 and 5 to 15 leave 0 to 5 and 10 to 15, and equal regions
// leave nothing.
Region Region::xored(const Region& other) const
{
    Region result;
    result.m_rects = fromQRegion(toQRegion(m_rects).xored(toQRegion(other.m_rects)));
    return result;
}

} // namespace platform
