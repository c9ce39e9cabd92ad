// Points, sizes and rectangles in the integer coordinates that windows and
// device contexts use. A rectangle is half-open: it holds left..right-1 and
// top..bottom-1, as screen rectangles always have. Plain values, no toolkit.
#pragma once

#include <algorithm>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Rect fromPositionAndSize(int x, int y, int width, int height) { return Rect{x, y, x + width, y + height}; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    Size size() const { return Size{width(), height()}; }
    Point topLeft() const { return Point{left, top}; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool intersects(const Rect& other) const { return !intersected(other).isEmpty(); }
    Rect intersected(const Rect& other) const
    {
        return Rect{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                    std::min(bottom, other.bottom)};
    }
    Rect translated(int dx, int dy) const { return Rect{left + dx, top + dy, right + dx, bottom + dy}; }
    // Left/right and top/bottom swapped where they are the wrong way round, as
    // rectangles converted from a mapping mode with y growing upward are.
    Rect normalized() const
    {
        return Rect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace platform
