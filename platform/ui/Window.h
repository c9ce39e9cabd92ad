// A window of the program: receives messages by number (sent directly or
// posted into the queue in order), runs timers by id, handles and routes
// commands, and is shown, moved, closed and destroyed. Subclasses register
// handlers for the messages they take; a message without handler gives 0.
//
// The toolkit's widget behind a window stays inside the platform layer
// (WindowBridge.h); program code uses this interface.
#pragma once

#include "platform/ui/CommandTarget.h"
#include "platform/paint/Geometry.h"
#include "platform/ui/Messages.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Bitmap;
class DeviceContext;
class WindowBridge;

// Where a top-level window stands: its show state and its normal (restored)
// rectangle, as saved between runs.
struct WindowPlacement {
    int showCommand = 1; // ShowCommand
    unsigned flags = 0; // PlacementFlag
    Point minimizedPosition;
    Point maximizedPosition;
    Rect normalRect; // screen pixels
};

namespace PlacementFlag {
inline constexpr unsigned RestoreToMaximized = 0x0002;
}

// Size types of onSize.
namespace SizeType {
inline constexpr int Restored = 0;
inline constexpr int Minimized = 1;
inline constexpr int Maximized = 2;
} // namespace SizeType

enum class CursorShape { Arrow, IBeam, Wait, Cross, SizeAll, Forbidden, Hand, DragMove };

namespace KeyFlag {
inline constexpr unsigned Shift = 0x04;
inline constexpr unsigned Control = 0x08;
inline constexpr unsigned Alt = 0x10;
inline constexpr unsigned AutoRepeat = 0x4000;
} // namespace KeyFlag

namespace MouseFlag {
inline constexpr unsigned LeftButton = 0x0001;
inline constexpr unsigned RightButton = 0x0002;
inline constexpr unsigned Shift = 0x0004;
inline constexpr unsigned Control = 0x0008;
inline constexpr unsigned MiddleButton = 0x0010;
} // namespace MouseFlag

class Window : public CommandTarget {
public:
    using MessageHandler = std::function<LResult(WParam, LParam)>;

    Window();
    ~Window() override;

    // The window has its widget: made by create, not yet destroyed.
    bool exists() const;
    Window* parentWindow() const { return m_parent; }

    // Messages
    void setMessageHandler(unsigned message, MessageHandler handler);
    LResult sendMessage(unsigned message, WParam wParam = 0, LParam lParam = 0);
    // Queued behind every message already posted; dropped when the window is
    // destroyed first.
    void postMessage(unsigned message, WParam wParam = 0, LParam lParam = 0);

    // Queries whose answer is a record rather than a number: the record is
    // copied out by value (an empty one when nothing answers), so a reader
    // of the answer never holds a pointer into the window's memory.
    using QueryHandler = std::function<std::vector<std::uint8_t>(WParam, LParam)>;
    void setQueryHandler(unsigned message, QueryHandler handler);
    std::vector<std::uint8_t> sendQuery(unsigned message, WParam wParam = 0, LParam lParam = 0);

    // Timers: one per id; starting an id again restarts it.
    void startTimer(int id, int milliseconds);
    void killTimer(int id);
    bool isTimerRunning(int id) const;
    virtual void onTimer(int id) {}

    // Commands arrive here from menus, accelerators, bars and buttons.
    virtual void onCommandMessage(int id) { routeCommand(id); }

    // Text, Windows-1252: the caption, or a control's own text.
    virtual void setText(const std::string& text);
    virtual std::string text() const;

    // Geometry in pixels: the window's rectangle on the screen and its
    // client area.
    Rect windowRect() const;
    Rect clientRect() const;
    void moveWindow(const Rect& screenRect);
    void centerOn(const Window* owner);

    void show();
    void hide();
    // ShowCommand: Hide, Normal, Minimized or Maximized.
    void showWindow(int showCommand);
    bool isMinimized() const;
    // The window (or the top-level window it lies in) is the active one.
    bool isActiveWindow() const;
    bool isMaximized() const;
    // Top-level windows; false when the window does not exist. The normal
    // rectangle is the whole window's, frame and title bar included.
    bool getWindowPlacement(WindowPlacement& placement) const;
    bool setWindowPlacement(const WindowPlacement& placement);
    // The primary screen's size in pixels.
    static Size screenSize();
    bool isVisible() const;
    // The window itself is shown, whether or not the window it lies in is
    // (a bar of a frame that is closing keeps it).
    bool isShown() const;
    void setEnabled(bool enabled);
    bool isEnabled() const;
    void invalidate();
    void updateNow();
    // Off: the window is not painted (invalidations are kept) until it is
    // switched on again.
    void setRedraw(bool on);
    // Only that part of the client area (client pixels) is painted next, or
    // at once.
    void invalidateRect(const Rect& rect);
    void updateRectNow(const Rect& rect);
    // Mouse moves reach onMouseMove with no button held, too.
    void setMouseTracking(bool tracking);
    // Tab, Shift+Tab, Enter, Escape and the arrows stay with this window
    // instead of moving the focus or closing the dialog it lies in.
    void setWantsAllKeys(bool wants) { m_wantsAllKeys = wants; }
    bool wantsAllKeys() const { return m_wantsAllKeys; }
    // What the window shows now, painted into a picture of its size.
    Bitmap grabPicture() const;
    void setFocus();

    // Mouse capture: while captured the window gets every mouse move.
    void captureMouse();
    void releaseMouse();
    bool hasMouseCapture() const;
    static Window* mouseCaptureWindow();
    // A modal window (a dialog, a message box) came up over the window that
    // holds the capture: whatever the capture was for is over, since the
    // mouse now belongs to the modal window. The default releases it.
    virtual void onCancelMode() { releaseMouse(); }

    // Closing asks (onClose may refuse); destroying removes the widget.
    void close();
    void destroy();
    virtual bool onClose() { return true; }
    virtual void onDestroy() {}

    // The client area changed size (SizeType, client pixels).
    virtual void onSize(int type, int width, int height) {}

    // Painting: override to draw; the context is in MM_TEXT on the client area.
    virtual void onPaint(DeviceContext& dc) {}

    // Mouse, in client pixels; flags hold MouseFlag bits.
    virtual void onMouseMove(unsigned flags, Point point) {}
    virtual void onLeftButtonDown(unsigned flags, Point point) {}
    virtual void onLeftButtonUp(unsigned flags, Point point) {}
    virtual void onLeftButtonDoubleClick(unsigned flags, Point point) {}
    virtual void onRightButtonDown(unsigned flags, Point point) {}
    virtual void onRightButtonUp(unsigned flags, Point point) {}
    // Keys: the virtual-key number (MenuTemplate.h's VirtualKey, letters
    // and digits as their capitals) and KeyFlag bits; onChar gets the typed
    // character in Windows-1252 (keys that type nothing give none).
    virtual void onKeyDown(int virtualKey, unsigned flags) {}
    virtual void onKeyUp(int virtualKey, unsigned flags) {}
    virtual void onChar(unsigned char character) {}
    virtual void onSetFocus() {}
    virtual void onKillFocus() {}
    bool hasFocus() const;
    // The state of Shift, Ctrl or Alt (VirtualKey::Shift, Control, Menu) now.
    static bool isKeyDown(int virtualKey);
    static void beep();
    // The beeps of the program's run so far (a test listens for them).
    static unsigned beepCount();

    void setCursorShape(CursorShape shape);
    Point screenToClient(Point screen) const;
    Point clientToScreen(Point client) const;

    // Program-wide: the window the user works in, and the main window.
    static Window* mainWindow();
    static void setMainWindow(Window* window);

    // Makes a plain window that paints through onPaint: a child of parent,
    // or a top-level window when parent is null or topLevel is set.
    bool createPlainWindow(Window* parent, bool topLevel = false);

    // For the platform layer: the widget is being deleted by its owner.
    void detachWidget();
    LResult dispatchMessage(unsigned message, WParam wParam, LParam lParam);

private:
    Window* m_parent = nullptr;
    // The toolkit side: the widget, its events, posted messages and timers.
    std::unique_ptr<WindowBridge> m_bridge;
    std::map<unsigned, MessageHandler> m_messageHandlers;
    std::map<unsigned, QueryHandler> m_queryHandlers;
    std::map<int, int> m_timers; // id -> toolkit timer id
    bool m_wantsAllKeys = false;
    // The frame rectangle a placement asked for, kept until the user moves
    // or sizes the window: the frame's edges are known only once the window
    // system has framed the window (and they change when a maximised window
    // is restored), so for a moment after the window is shown or restored
    // it is fitted to the rectangle again as they become known. A move
    // outside that moment is the user's, and ends the placement's hold.
    std::optional<Rect> m_placedFrame;
    std::int64_t m_fitUntil = 0; // milliseconds of a steady clock
    void fitPlacedFrame();
    friend class WindowBridge;
};

// Wait cursor for the length of a scope.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace platform
