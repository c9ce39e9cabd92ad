// The view as the editor's host (see EditorHost.h): what the editor asks
// of the window, in the logical units of the screen's layout.
#include "view/CHomelexView.h"

#include "view/layout/CDocLayout.h"

#include "document/CHomelexDoc.h"

#include "platform/paint/DeviceContext.h"
#include "platform/ui/Caret.h"

#include <algorithm>
#include <cstdlib>

using platform::DeviceContext;

// Converts through a freshly prepared context, so the current scroll position counts. Without a
// context nothing is invalidated.
void CHomelexView::InvalidateLogical(const platform::Rect& rect)
{
    if (std::unique_ptr<DeviceContext> dc = GetPreparedContext())
        invalidateRect(dc->logicalToDevice(rect).normalized());
}

void CHomelexView::SetHighlight(const platform::Region& region)
{
    if (!m_pSelRgn)
        m_pSelRgn = std::make_unique<platform::Region>();
    // Must be taken before the old region is overwritten. Only the difference needs repainting: a
    // highlight growing from x 10-50 to 10-70 on one line invalidates 50-70.
    const platform::Region changed = m_pSelRgn->xored(region);
    *m_pSelRgn = region;
    if (!changed.isEmpty())
        InvalidateLogical(changed.boundingRect());
}

// An empty rectangle means that no context could be had.
platform::Rect CHomelexView::GetVisibleRect() const
{
    std::unique_ptr<DeviceContext> dc = const_cast<CHomelexView*>(this)->GetPreparedContext();
    if (!dc)
        return platform::Rect{};
    // The prepared context maps the window's top left to the scroll
    // position.
    const platform::Size size = viewportSize();
    return dc->deviceToLogical(platform::Rect{0, 0, size.width, size.height}).normalized();
}

void CHomelexView::ScrollTo(platform::Point point)
{
    // Converting a Size applies the scale without the scroll origin, which gives a distance from
    // the document's top. With 720 units over a display 768 pixels high, y 360 becomes 384.
    std::unique_ptr<DeviceContext> dc = GetPreparedContext();
    if (!dc)
        return;
    // Scroll positions are the window's pixels from the document's top.
    const platform::Size offset = dc->logicalToDevice(platform::Size{point.x, point.y});
    scrollToPosition(platform::Point{std::abs(offset.width), std::abs(offset.height)});
    // The system caret stays on its character, which moved with the text.
    if (m_bCaretPlaced && platform::Caret::owner() == this)
        if (std::unique_ptr<DeviceContext> moved = GetPreparedContext())
            platform::Caret::setPosition(moved->logicalToDevice(m_ptCaret));
}

void CHomelexView::PlaceCaret(platform::Point point, int height)
{
    // Remembered even before the window exists; ScrollTo uses the point to put the caret back
    // after scrolling.
    m_ptCaret = point;
    m_bCaretPlaced = true;
    if (!exists())
        return;
    std::unique_ptr<DeviceContext> dc = GetPreparedContext();
    if (!dc)
        return;
    // One unit wide, but at least 2 pixels each way: on a display 1024 pixels wide a unit is about
    // 1.4 pixels, which is raised to 2.
    const platform::Size size = dc->logicalToDevice(platform::Size{1, height});
    platform::Caret::create(*this,
                            platform::Size{std::max(2, std::abs(size.width)), std::max(2, std::abs(size.height))});
    platform::Caret::setPosition(dc->logicalToDevice(point));
    platform::Caret::show();
}

void CHomelexView::HideCaret()
{
    // The caret is shared between windows, so it is touched only while this view owns it.
    if (platform::Caret::owner() == this)
        platform::Caret::hide();
}

void CHomelexView::DestroyCaret()
{
    // The remembered point and m_bCaretPlaced stay set, so ScrollTo checks the owner as well.
    if (platform::Caret::owner() == this) {
        platform::Caret::hide();
        platform::Caret::destroy();
    }
}

void CHomelexView::SetCursorShape(platform::CursorShape shape)
{
    m_cursorCurrent = shape;
    setCursorShape(shape);
}

void CHomelexView::CaptureMouse(bool capture)
{
    // Capture is released only if this view holds it; another window's capture is left alone.
    if (capture)
        captureMouse();
    else if (platform::Window::mouseCaptureWindow() == this)
        releaseMouse();
}

void CHomelexView::StartTimer(int id, int milliseconds)
{
    // Ticks arrive in onTimer, which acts on the auto-scroll id alone.
    startTimer(id, milliseconds);
}

void CHomelexView::StopTimer(int id)
{
    killTimer(id);
}

void CHomelexView::Beep()
{
    platform::Window::beep();
}

void CHomelexView::SetModified()
{
    if (CHomelexDoc* document = GetDocument())
        document->setModifiedFlag(true);
}
