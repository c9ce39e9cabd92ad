// The toolkit side of a Window: receives its posted messages and timers,
// watches its widget for closing, painting and mouse events, and forgets
// the widget when the toolkit deletes it. Internal to the layer.
#pragma once

#include "platform/ui/Messages.h"

#include <QEvent>
#include <QObject>

namespace platform {

class Window;

// The virtual-key number of a toolkit key; 0 for keys the program never names.
int virtualKeyOfQt(int key);

class PostedMessageEvent : public QEvent {
public:
    static QEvent::Type eventType();
    PostedMessageEvent(unsigned message, WParam wParam, LParam lParam)
        : QEvent(eventType()), message(message), wParam(wParam), lParam(lParam) {}
    unsigned message;
    WParam wParam;
    LParam lParam;
};

class WindowBridge : public QObject {
    Q_OBJECT
public:
    explicit WindowBridge(Window& window) : m_window(window) {}

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void widgetDestroyed();
    // Keeps a top-level window on the frame rectangle its placement asked
    // for while the window system frames it (Window::m_placedFrame).
    void followPlacedFrame(QEvent::Type type);

private:
    Window& m_window;
};

} // namespace platform
