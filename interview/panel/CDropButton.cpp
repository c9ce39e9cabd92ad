// The arrow of a pick-list field (see CDropButton.h).

#include "interview/panel/CDropButton.h"

#include "interview/panel/C3DListEdit.h"
#include "interview/panel/FrameDrawing.h"

#include "platform/paint/DeviceContext.h"

// Draws the arrow and turns presses on it into opening or closing the field's drop-down. The
// button knows nothing of the list itself: it asks m_edit, whose m_bListEnabled decides whether
// presses count and whether more than a flat face is painted. A press sets m_bPressed and captures
// the mouse, the release clears both, and each change invalidates the window so that onPaint shows
// it.
CDropButton::~CDropButton()
{
    destroy();
}

bool CDropButton::create(platform::Window* parent, const platform::Rect& rect)
{
    if (!createPlainWindow(parent))
        return false;
    // The rectangle arrives in the parent's client coordinates but the window is placed in screen
    // coordinates, so the corner is converted and the size kept.
    platform::Point topLeft = parent->clientToScreen(rect.topLeft());
    moveWindow(platform::Rect::fromPositionAndSize(topLeft.x, topLeft.y, rect.width(), rect.height()));
    show();
    return true;
}

void CDropButton::ShowDropList()
{
    m_edit.ShowDropList();
}

void CDropButton::onPaint(platform::DeviceContext& dc)
{
    const platform::Rect r = clientRect();
    dc.fillRect(r, platform::Color::buttonFace());
    if (!m_edit.m_bListEnabled)
        return;
    DrawFrame(dc, r, platform::Color::black(), platform::Color::black());
    const platform::Rect inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    if (m_bPressed) {
        DrawLine(dc, inner.left, inner.top, inner.right - 1, inner.top, platform::Color{128, 128, 128});
        DrawLine(dc, inner.left, inner.top, inner.left, inner.bottom - 1, platform::Color{128, 128, 128});
    } else {
        DrawFrame(dc, inner, platform::Color::white(), platform::Color{128, 128, 128});
        DrawFrame(dc, platform::Rect{inner.left + 1, inner.top + 1, inner.right - 1, inner.bottom - 1},
                  platform::Color::white(), platform::Color{128, 128, 128});
    }
    // The arrow: a small black triangle, one pixel down and right when
    // pressed.
    const int offset = m_bPressed ? 1 : 0;
    // For a 16 by 16 button at rest cx is 8 and cy is 7, so the rows run from x 5 to 11, 6 to 10,
    // 7 to 9 and 8 to 8.
    const int cx = (r.left + r.right) / 2 + offset;
    const int cy = (r.top + r.bottom) / 2 - 1 + offset;
    for (int row = 0; row < 4; ++row)
        DrawLine(dc, cx - 3 + row, cy + row, cx + 3 - row, cy + row, platform::Color::black());
}

void CDropButton::onLeftButtonDown(unsigned, platform::Point)
{
    if (!m_edit.m_bListEnabled)
        return;
    m_edit.notifyFocus();
    m_bPressed = true;
    invalidate();
    captureMouse();
    // An open list ignores presses on this button, so it is still open here and a second press
    // closes it.
    if (m_edit.IsDropListOpen())
        m_edit.CloseDropList();
    else
        m_edit.ShowDropList();
}

void CDropButton::onLeftButtonDoubleClick(unsigned flags, platform::Point point)
{
    onLeftButtonDown(flags, point);
}

void CDropButton::onLeftButtonUp(unsigned, platform::Point)
{
    if (!m_edit.m_bListEnabled)
        return;
    m_bPressed = false;
    invalidate();
    releaseMouse();
}

void CDropButton::onMouseMove(unsigned, platform::Point point)
{
    // Dragging off the arrow only lifts the picture; the list stays as the press left it.
    if (m_bPressed && !clientRect().contains(point)) {
        m_bPressed = false;
        invalidate();
    }
}
