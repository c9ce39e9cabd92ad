// Screen objects: state, action lists and hit tests (see CMMObj.h).

#include "shell/screens/CMMObj.h"

#include "platform/paint/DeviceContext.h"
#include "shell/screens/CMMScreen.h"
#include "shell/screens/CMMWnd.h"

namespace shell {

// Turns hit tests into events, and events into runs of the action lists. The Hit methods update
// the hover and press flags and call the On hooks, whose versions here run the lists. A click
// takes two calls: the button-down test sets the press flag, and the button-up test consumes it.
// An inactive object answers false to every hit test. Repainting goes through the window, so an
// object without one asks for none.
CMMObj::CMMObj(CMMWnd* window, CMMScreen* screen) : m_window(window), m_screen(screen) {}

CMMObj::CMMObj(const platform::Rect& rect, CMMWnd* window, CMMScreen* screen)
    : m_rect(rect), m_window(window), m_screen(screen)
{}

CMMObj::~CMMObj() = default;

void CMMObj::OnFlyOverEnter()
{
    m_flyOver.DoAll();
}

void CMMObj::OnFlyOverLeave()
{
    m_flyOver.UndoAll();
}

void CMMObj::OnLButtonClick(platform::Point)
{
    m_click.DoAll();
}

void CMMObj::OnLButtonDblClk(platform::Point)
{
    m_doubleClick.DoAll();
}

void CMMObj::OnRButtonClick(platform::Point)
{
    m_rightClick.DoAll();
}

void CMMObj::SetActive(bool active)
{
    // An unchanged state must not run the activation list a second time.
    if (m_active == active)
        return;
    // The flags change before the list runs, so an action that sets the same state on this object
    // again returns at once.
    m_active = active;
    m_shown = active;
    if (active)
        m_activate.DoAll();
    else
        m_activate.UndoAll();
    // An object locked invisible has nothing on the screen to change, so no repaint is asked for.
    if (!m_lockedInvisible)
        InvalidateRect();
}

void CMMObj::Show(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    if (!m_lockedInvisible)
        InvalidateRect();
}

void CMMObj::LockInvisible(bool locked)
{
    if (m_lockedInvisible == locked)
        return;
    m_lockedInvisible = locked;
    // Unlocking paints nothing: the object comes back with the next paint
    // of its area.
    if (m_shown && locked)
        InvalidateRect();
}

void CMMObj::MoveTo(platform::Point point)
{
    // The size is kept and no repaint is requested: (10, 20, 40, 50) moved to (0, 0) becomes (0,
    // 0, 30, 30).
    m_rect = platform::Rect{point.x, point.y, point.x + m_rect.width(), point.y + m_rect.height()};
}

bool CMMObj::HitMouseMove(platform::Point point, bool leftButtonHeld, bool handled)
{
    if (!m_active)
        return false;
    const bool inside = m_rect.contains(point);
    if (inside && !handled) {
        // A pointer dragged in with the button held does not start the hover unless the press
        // began on this object.
        if (!m_pointerOver && (!leftButtonHeld || m_leftPressed)) {
            m_pointerOver = true;
            OnFlyOverEnter();
        }
        OnMouseMove(point);
    } else if (!inside && m_pointerOver) {
        m_pointerOver = false;
        OnFlyOverLeave();
    }
    // The answer is true even when an object above took the move; in that case the hover flag
    // stays as it was.
    return inside;
}

bool CMMObj::HitLButtonDown(platform::Point point, bool handled)
{
    if (!m_active)
        return false;
    if (m_rect.contains(point) && !handled) {
        m_leftPressed = true;
        OnLButtonDown(point);
    } else {
        // A press elsewhere, or one taken above, drops an old press, so a later release here is no
        // click.
        m_leftPressed = false;
    }
    return m_leftPressed;
}

bool CMMObj::HitLButtonUp(platform::Point point, bool handled)
{
    if (!m_active)
        return false;
    const bool wasPressed = m_leftPressed;
    // Cleared before the click runs, so its actions already see the button as released.
    m_leftPressed = false;
    const bool inside = m_rect.contains(point);
    if (inside && wasPressed && !handled)
        OnLButtonClick(point);
    // A release inside counts as taken even without a press, which keeps objects below from
    // clicking.
    return inside;
}

bool CMMObj::HitLButtonDblClk(platform::Point point, bool handled)
{
    if (!m_active)
        return false;
    const bool inside = m_rect.contains(point);
    if (inside && !handled)
        OnLButtonDblClk(point);
    return inside;
}

bool CMMObj::HitRButtonDown(platform::Point point, bool handled)
{
    if (!m_active)
        return false;
    if (m_rect.contains(point) && !handled) {
        m_rightPressed = true;
        OnRButtonDown(point);
    } else {
        m_rightPressed = false;
    }
    return m_rightPressed;
}

bool CMMObj::HitRButtonUp(platform::Point point, bool handled)
{
    if (!m_active)
        return false;
    const bool wasPressed = m_rightPressed;
    m_rightPressed = false;
    const bool inside = m_rect.contains(point);
    if (inside && wasPressed && !handled)
        OnRButtonClick(point);
    return inside;
}

bool CMMObj::AddClickAction(std::unique_ptr<CMMAction> action)
{
    return m_click.Add(std::move(action));
}

bool CMMObj::AddDblClickAction(std::unique_ptr<CMMAction> action)
{
    return m_doubleClick.Add(std::move(action));
}

bool CMMObj::AddRightClickAction(std::unique_ptr<CMMAction> action)
{
    return m_rightClick.Add(std::move(action));
}

bool CMMObj::AddFlyOverAction(std::unique_ptr<CMMAction> action)
{
    return m_flyOver.Add(std::move(action));
}

bool CMMObj::AddActivateAction(std::unique_ptr<CMMAction> action)
{
    return m_activate.Add(std::move(action));
}

void CMMObj::RedrawInPlace()
{
    if (!m_window)
        return;
    std::unique_ptr<platform::DeviceContext> dc = m_window->BeginImmediateDraw();
    if (!dc)
        return;
    // Clipping comes before Draw, or the object would paint over visible objects that lie above
    // it.
    if (m_screen)
        m_screen->ClipToUncovered(this, *dc);
    Draw(*dc);
    // The device context is handed back to the window together with the area drawn.
    m_window->EndImmediateDraw(std::move(dc), m_rect);
}

void CMMObj::InvalidateRect()
{
    if (m_window)
        m_window->InvalidateArea(m_rect);
}

void CMMObj::InvalidateAndUpdate()
{
    if (!m_window)
        return;
    m_window->InvalidateArea(m_rect);
    m_window->updateNow();
}

} // namespace shell
