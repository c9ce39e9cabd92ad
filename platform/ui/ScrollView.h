// A view that scrolls: the document's total size, the page and line steps
// of the scroll bars, the scroll position, and onPrepareDC, which moves
// the origin so that the view draws in document coordinates. Sizes and
// positions are device pixels of the view; a view with another mapping
// sets it in its own onPrepareDC after the base's.
#pragma once

#include "platform/ui/View.h"

#include <memory>

namespace platform {

class ScrollView : public View {
public:
    ScrollView();
    ~ScrollView() override;

    // page and line 0: a tenth and a hundredth of the total.
    void setScrollSizes(Size total, Size page = Size{}, Size line = Size{});
    Size totalSize() const { return m_total; }
    Point scrollPosition() const;
    void scrollToPosition(Point position);
    // The visible part of the view, without the scroll bars.
    Size viewportSize() const;

    // Makes the view a child window of parent over rect (client pixels of
    // the parent), with a thin border when asked, that never takes the
    // keyboard focus; it has no document or frame.
    bool createChild(Window* parent, const Rect& rect, bool bordered);
    // One step of the vertical bar: 0 line up, 1 line down, 2 page up,
    // 3 page down; other codes do nothing.
    void scrollVertically(int code);

    // Sets the origin to the scroll position; overrides call it first.
    virtual void onPrepareDC(DeviceContext& dc);
    // A measuring context prepared as paints are, for conversions outside
    // painting.
    std::unique_ptr<DeviceContext> preparedInformationContext();
    // After the position changed (by the bars, the keys or the program).
    virtual void onScrolled(Point position) {}

    void onPaint(DeviceContext& dc) override;

    struct Parts;

protected:
    bool createViewWindow(FrameWindow* frame) override;

private:
    void updateBars();
    Size m_total;
    Size m_page;
    Size m_line;
};

} // namespace platform
