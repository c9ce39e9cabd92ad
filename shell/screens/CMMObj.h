// A screen object: one element of a picture screen (the background, a
// picture button, an invisible hot area, a framed or text button, a menu).
// It has a rectangle in the window's client coordinates, state flags
// (pointer over, pressed, active, shown, locked invisible, tab stop), an
// accelerator letter, an optional parent whose click activates it, and five
// action lists (click, double click, right click, fly-over, activation)
// that its events run. The screen hands it the mouse as hit tests from the
// top-most object down; each kind draws itself.
#pragma once

#include "platform/paint/Geometry.h"
#include "shell/screens/CMMActionList.h"

#include <cstdint>
#include <memory>

namespace platform {
class DeviceContext;
}

namespace shell {

class CMMScreen;
class CMMWnd;

class CMMObj {
public:
    CMMObj(CMMWnd* window, CMMScreen* screen);
    CMMObj(const platform::Rect& rect, CMMWnd* window, CMMScreen* screen);
    virtual ~CMMObj();
    CMMObj(const CMMObj&) = delete;
    CMMObj& operator=(const CMMObj&) = delete;

    // Event hooks, in the order the screen's classes override them.
    virtual void OnFlyOverEnter();
    virtual void OnFlyOverLeave();
    virtual void OnMouseMove(platform::Point point) {}
    virtual void OnLButtonDown(platform::Point point) {}
    virtual void OnLButtonClick(platform::Point point);
    virtual void OnLButtonDblClk(platform::Point point);
    virtual void OnRButtonDown(platform::Point point) {}
    virtual void OnRButtonClick(platform::Point point);
    virtual void SetActive(bool active);
    virtual void Draw(platform::DeviceContext& dc) = 0;
    virtual bool HitLButtonDown(platform::Point point, bool handled);
    virtual bool HitLButtonUp(platform::Point point, bool handled);

    // Hit tests; handled is TRUE when an object above already took the event.
    bool HitMouseMove(platform::Point point, bool leftButtonHeld, bool handled);
    bool HitLButtonDblClk(platform::Point point, bool handled);
    bool HitRButtonDown(platform::Point point, bool handled);
    bool HitRButtonUp(platform::Point point, bool handled);

    // Each appends an action that the object then owns; FALSE when the list
    // cannot grow (the action is deleted).
    bool AddClickAction(std::unique_ptr<CMMAction> action);
    bool AddDblClickAction(std::unique_ptr<CMMAction> action);
    bool AddRightClickAction(std::unique_ptr<CMMAction> action);
    bool AddFlyOverAction(std::unique_ptr<CMMAction> action);
    bool AddActivateAction(std::unique_ptr<CMMAction> action);

    void Show(bool shown);
    void LockInvisible(bool locked);
    void SetTabStop(bool tabStop) { m_tabStop = tabStop; }
    void SetHotKey(char letter) { m_hotKey = letter; }
    void SetParent(CMMObj* parent) { m_parent = parent; }
    void SetRect(const platform::Rect& rect) { m_rect = rect; }
    void MoveTo(platform::Point point);

    const platform::Rect& GetRect() const { return m_rect; }
    bool IsPointerOver() const { return m_pointerOver; }
    bool IsLeftPressed() const { return m_leftPressed; }
    bool IsRightPressed() const { return m_rightPressed; }
    bool IsActivated() const { return m_active; }
    bool IsShown() const { return m_shown; }
    bool IsLockedInvisible() const { return m_lockedInvisible; }
    bool IsVisible() const { return m_shown && !m_lockedInvisible; }
    bool IsTabStop() const { return m_tabStop; }
    char GetHotKey() const { return m_hotKey; }
    CMMObj* GetParent() const { return m_parent; }
    CMMWnd* GetWindow() const { return m_window; }
    CMMScreen* GetScreen() const { return m_screen; }

    const CMMActionList& GetClickActions() const { return m_click; }
    const CMMActionList& GetDblClickActions() const { return m_doubleClick; }
    const CMMActionList& GetRightClickActions() const { return m_rightClick; }
    const CMMActionList& GetFlyOverActions() const { return m_flyOver; }
    const CMMActionList& GetActivateActions() const { return m_activate; }

protected:
    // Draws the object at once where no visible object above it lies;
    // skipped when the window has no drawing surface (the next paint draws
    // it).
    void RedrawInPlace();
    // The rectangle is painted anew at the next paint.
    void InvalidateRect();
    // Paints the rectangle anew at once.
    void InvalidateAndUpdate();

    platform::Rect m_rect;
    bool m_pointerOver = false;
    bool m_leftPressed = false;
    bool m_rightPressed = false;
    bool m_active = true;
    bool m_shown = true;
    bool m_lockedInvisible = false;
    bool m_tabStop = true;
    char m_hotKey = 0;
    CMMObj* m_parent = nullptr;
    CMMActionList m_click;
    CMMActionList m_doubleClick;
    CMMActionList m_rightClick;
    CMMActionList m_flyOver;
    CMMActionList m_activate;
    CMMWnd* m_window;
    CMMScreen* m_screen;
};

} // namespace shell
