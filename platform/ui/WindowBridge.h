// The toolkit side of a Window: holds its widget, receives its posted
// messages and timers, watches the widget for closing, painting and mouse
// events, and forgets the widget when the toolkit deletes it. Internal to
// the layer; the shell and tests reach a window's widget through it where
// they must drive the toolkit directly.
#pragma once

#include "platform/ui/Messages.h"

#include <QEvent>
#include <QObject>

class QWidget;

namespace platform {

class Window;

// The window's widget; nullptr before create or after destroy.
QWidget* widgetOf(const Window& window);
// The window whose widget is this one or holds it (the nearest); nullptr
// when none does.
Window* windowContaining(const QWidget* widget);
// Adopts the widget (owned from now on) with an optional parent window.
void attachWidget(Window& window, QWidget* widget, Window* parent);
// Also feeds mouse events of this child widget (a button of a bar, say) to
// the window, in the window's coordinates.
void watchChildWidget(Window& window, QWidget* child);

// The virtual-key number of a toolkit key; 0 for keys the program never names.
int virtualKeyOfQt(int key);

class PostedMessageEvent : public QEvent {
public:
    static QEvent::Type eventType();
    PostedMessageEvent(unsigned message, WParam wParam, LParam lParam)
        : QEvent(eventType()), message(message), wParam(wParam), lParam(lParam)
    {}
    unsigned message;
    WParam wParam;
    LParam lParam;
};

class WindowBridge : public QObject {
    Q_OBJECT
public:
    explicit WindowBridge(Window& window) : m_window(window) {}
    static WindowBridge& of(const Window& window);

    QWidget* widget() const { return m_widget; }
    void forgetWidget() { m_widget = nullptr; }
    void attach(QWidget* widget, Window* parent);
    void watchChild(QWidget* child);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void widgetDestroyed();
    // Keeps a top-level window on the frame rectangle its placement asked
    // for while the window system frames it (Window::m_placedFrame).
    void followPlacedFrame(QEvent::Type type);

private:
    Window& m_window;
    QWidget* m_widget = nullptr;
};

} // namespace platform
