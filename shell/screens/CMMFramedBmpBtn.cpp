// Framed picture buttons (see CMMFramedBmpBtn.h).

#include "shell/screens/CMMFramedBmpBtn.h"

#include "shell/screens/ScreenDrawing.h"

namespace shell {

// Draws the picture chosen by the base class, shifted and framed according to the pointer and
// button state. The mouse handlers redraw even when no hover or pressed picture exists, because
// the frame changes as well, and then pass the event on to a base class. Only this constructor
// enlarges the rectangle for the frame; the other two keep the base size.
CMMFramedBmpBtn::CMMFramedBmpBtn(CMMWnd* window, CMMScreen* screen, platform::Point point, const std::string& normal,
                                 const std::string& pressed)
    : CMMDIBitmap(window, screen, point, normal, pressed, std::string())
{
    m_rect.right += 2;
    m_rect.bottom += 2;
}

CMMFramedBmpBtn::CMMFramedBmpBtn(CMMWnd* window, CMMScreen* screen, platform::Point point, const DibInfo* normal,
                                 const DibInfo* pressed, const DibInfo* hover)
    : CMMDIBitmap(window, screen, point, normal, pressed, hover)
{}

CMMFramedBmpBtn::CMMFramedBmpBtn(CMMWnd* window, CMMScreen* screen, const platform::Rect& rect)
    : CMMDIBitmap(window, screen, rect)
{}

void CMMFramedBmpBtn::Draw(platform::DeviceContext& dc)
{
    if (!IsVisible())
        return;
    platform::Rect destination = m_rect;
    platform::Rect source = m_sourceRect;
    // Decided before the trimming below, which would turn a right edge of 2 into 0, the mark for
    // no source rectangle.
    const bool hasSource = m_sourceRect.right != 0;
    if (m_pointerOver && m_leftPressed) {
        // In a 102 by 52 rectangle at the origin the pressed picture fills 2, 2 to 102, 52 and the
        // hovered one 0, 0 to 100, 50. The source shrinks by the same two pixels, so equal sizes
        // stay unscaled.
        destination.left += 2;
        destination.top += 2;
        source.right -= 2;
        source.bottom -= 2;
    } else if (m_pointerOver) {
        destination.right -= 2;
        destination.bottom -= 2;
        source.right -= 2;
        source.bottom -= 2;
    }
    if (const DibInfo* picture = ChoosePicture())
        DrawDib(dc, *picture, destination, hasSource ? &source : nullptr);
    // The frame comes after the picture, which would otherwise cover part of it.
    if (m_pointerOver) {
        if (m_leftPressed)
            DrawBevel(dc, m_rect, 2, platform::Color::black(), platform::Color::white());
        else
            DrawBevel(dc, m_rect, 2, platform::Color::white(), platform::Color::black());
    }
}

void CMMFramedBmpBtn::OnFlyOverEnter()
{
    RedrawInPlace();
    CMMObj::OnFlyOverEnter();
}

void CMMFramedBmpBtn::OnFlyOverLeave()
{
    // Without a normal picture nothing would paint over the old frame, so the area is invalidated
    // instead.
    if (m_normal.IsPresent())
        RedrawInPlace();
    else
        InvalidateRect();
    CMMObj::OnFlyOverLeave();
}

void CMMFramedBmpBtn::OnLButtonDown(platform::Point point)
{
    RedrawInPlace();
    CMMDIBitmap::OnLButtonDown(point);
}

void CMMFramedBmpBtn::OnLButtonClick(platform::Point point)
{
    RedrawInPlace();
    CMMDIBitmap::OnLButtonClick(point);
}

} // namespace shell
