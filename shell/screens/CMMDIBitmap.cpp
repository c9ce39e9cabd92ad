// Picture objects (see CMMDIBitmap.h).

#include "shell/screens/CMMDIBitmap.h"

#include "shell/screens/BitmapLoading.h"
#include "shell/screens/CUserException.h"
#include "shell/screens/ScreenDrawing.h"

namespace shell {

namespace {

// Holds up to three pictures, picks one from the pointer and button state, and draws it into the
// object's rectangle. Mouse handlers request a redraw when a picture that depends on their event
// is present, and Draw then chooses afresh. One ownership flag covers all three pictures and
// decides whether they are freed on replacement and destruction. An empty name counts as loaded
// and leaves its picture absent.
bool loadNamed(const std::string& name, DibInfo& info)
{
    return name.empty() || LoadDibFile(name, info);
}

} // namespace

CMMDIBitmap::CMMDIBitmap(CMMWnd* window, CMMScreen* screen, platform::Point point, const std::string& normal,
                         const std::string& pressed, const std::string& hover)
    : CMMObj(window, screen)
{
    m_ownsImages = true;
    if (!loadNamed(normal, m_normal) || !loadNamed(pressed, m_pressed) || !loadNamed(hover, m_hover)) {
        // A constructor that throws never reaches its own destructor, so the pictures loaded so
        // far must be freed here.
        FreeImages();
        throw CUserException();
    }
    SizeToFirstPicture(point);
}

// The ownership flag stays false, so the destructor leaves these pictures to the caller.
CMMDIBitmap::CMMDIBitmap(CMMWnd* window, CMMScreen* screen, platform::Point point, const DibInfo* normal,
                         const DibInfo* pressed, const DibInfo* hover)
    : CMMObj(window, screen)
{
    if (normal)
        m_normal = *normal;
    if (pressed)
        m_pressed = *pressed;
    if (hover)
        m_hover = *hover;
    SizeToFirstPicture(point);
}

CMMDIBitmap::CMMDIBitmap(CMMWnd* window, CMMScreen* screen, const platform::Rect& rect) : CMMObj(rect, window, screen)
{}

CMMDIBitmap::~CMMDIBitmap()
{
    if (m_ownsImages)
        FreeImages();
}

// A 100 by 50 picture at (10, 20) gives the rectangle 10, 20, 110, 70; with no picture the
// rectangle is empty.
void CMMDIBitmap::SizeToFirstPicture(platform::Point point)
{
    for (const DibInfo* picture : {&m_normal, &m_pressed, &m_hover}) {
        if (picture->IsPresent()) {
            m_rect = platform::Rect{point.x, point.y, point.x + picture->width, point.y + picture->height};
            return;
        }
    }
    m_rect = platform::Rect{};
}

void CMMDIBitmap::FreeImages()
{
    FreeDib(m_normal);
    FreeDib(m_hover);
    FreeDib(m_pressed);
}

// The old pictures are freed only if owned, and the new flag applies to all three. The object's
// rectangle keeps its size, even when the new pictures differ.
void CMMDIBitmap::SetImages(const DibInfo* normal, const DibInfo* hover, const DibInfo* pressed, bool owns)
{
    if (m_ownsImages)
        FreeImages();
    m_normal = normal ? *normal : DibInfo{};
    m_hover = hover ? *hover : DibInfo{};
    m_pressed = pressed ? *pressed : DibInfo{};
    m_ownsImages = owns;
}

// Pressed needs the button down and the pointer over the object, so dragging off falls back to the
// normal picture. If the pressed picture is absent, hover is tried before normal.
const DibInfo* CMMDIBitmap::ChoosePicture() const
{
    if (m_pressed.IsPresent() && m_leftPressed && m_pointerOver)
        return &m_pressed;
    if (m_hover.IsPresent() && m_pointerOver)
        return &m_hover;
    if (m_normal.IsPresent())
        return &m_normal;
    return nullptr;
}

void CMMDIBitmap::Draw(platform::DeviceContext& dc)
{
    if (!IsVisible())
        return;
    const DibInfo* picture = ChoosePicture();
    if (!picture)
        return;
    // A source rectangle whose right edge is 0 counts as unset, and the whole picture is drawn.
    DrawDib(dc, *picture, m_rect, m_sourceRect.right != 0 ? &m_sourceRect : nullptr);
}

void CMMDIBitmap::OnFlyOverEnter()
{
    if (m_hover.IsPresent())
        RedrawInPlace();
    CMMObj::OnFlyOverEnter();
}

void CMMDIBitmap::OnFlyOverLeave()
{
    if (m_hover.IsPresent() || m_pressed.IsPresent()) {
        // Without a normal picture what lies below must show again.
        if (m_normal.IsPresent())
            RedrawInPlace();
        else
            InvalidateRect();
    }
    CMMObj::OnFlyOverLeave();
}

void CMMDIBitmap::OnLButtonDown(platform::Point)
{
    if (m_pressed.IsPresent())
        RedrawInPlace();
}

void CMMDIBitmap::OnLButtonClick(platform::Point point)
{
    if (m_pressed.IsPresent())
        RedrawInPlace();
    CMMObj::OnLButtonClick(point);
}

} // namespace shell
