// Windows: messages sent and posted by number, timers by id, close and
// destroy, painting, mouse events and capture, and the wait cursor.

#include "platform/ui/Window.h"
#include "platform/paint/BitmapPrivate.h"

#include "platform/text/Cp1252.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/paint/Bitmap.h"
#include "platform/paint/PainterDeviceContextPrivate.h"
#include "platform/ui/WindowBridge.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <chrono>

namespace platform {

namespace {

// Neither pointer owns its window. ~Window clears both when they name the dying window, so no
// later lookup reaches a destroyed object.
Window* g_mainWindow = nullptr;
Window* g_captureWindow = nullptr;

// Qt's buttons() is the state after the event, so a release no longer counts the button that went
// up: letting go of the left button with Shift held gives Shift alone.
unsigned mouseFlags(const QMouseEvent* event)
{
    unsigned flags = 0;
    Qt::MouseButtons buttons = event->buttons();
    if (buttons & Qt::LeftButton)
        flags |= MouseFlag::LeftButton;
    if (buttons & Qt::RightButton)
        flags |= MouseFlag::RightButton;
    if (buttons & Qt::MiddleButton)
        flags |= MouseFlag::MiddleButton;
    if (event->modifiers() & Qt::ShiftModifier)
        flags |= MouseFlag::Shift;
    if (event->modifiers() & Qt::ControlModifier)
        flags |= MouseFlag::Control;
    return flags;
}

} // namespace

// Letters, digits and function keys are mapped by their distance from the first of their run:
// Key_C is 2 past Key_A and gives 'C', Key_F5 gives F1 + 4. Qt reports Shift+Tab as Key_Backtab,
// which maps to Tab too; the Shift is still found in the flags. 0 means no counterpart, and the
// event filter then skips onKeyDown and onKeyUp.
int virtualKeyOfQt(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VirtualKey::F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return VirtualKey::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return VirtualKey::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VirtualKey::Return;
    case Qt::Key_Escape:
        return VirtualKey::Escape;
    case Qt::Key_Space:
        return VirtualKey::Space;
    case Qt::Key_PageUp:
        return VirtualKey::Prior;
    case Qt::Key_PageDown:
        return VirtualKey::Next;
    case Qt::Key_End:
        return VirtualKey::End;
    case Qt::Key_Home:
        return VirtualKey::Home;
    case Qt::Key_Left:
        return VirtualKey::Left;
    case Qt::Key_Up:
        return VirtualKey::Up;
    case Qt::Key_Right:
        return VirtualKey::Right;
    case Qt::Key_Down:
        return VirtualKey::Down;
    case Qt::Key_Insert:
        return VirtualKey::Insert;
    case Qt::Key_Delete:
        return VirtualKey::Delete;
    case Qt::Key_Shift:
        return VirtualKey::Shift;
    case Qt::Key_Control:
        return VirtualKey::Control;
    case Qt::Key_Alt:
        return VirtualKey::Menu;
    default:
        return 0;
    }
}

// The number is registered on the first call and kept for the whole run, so that the events posted
// and the check in WindowBridge::event agree.
QEvent::Type PostedMessageEvent::eventType()
{
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool WindowBridge::event(QEvent* event)
{
    if (event->type() == PostedMessageEvent::eventType()) {
        auto* posted = static_cast<PostedMessageEvent*>(event);
        // A message that arrives after the widget is gone is dropped, but still counts as handled.
        if (m_window.exists())
            m_window.dispatchMessage(posted->message, posted->wParam, posted->lParam);
        return true;
    }
    return QObject::event(event);
}

void WindowBridge::timerEvent(QTimerEvent* event)
{
    for (const auto& [id, qtId] : m_window.m_timers) {
        if (qtId == event->timerId()) {
            // The id is copied and the loop left right after the call, because onTimer may start
            // or kill timers and so change m_timers during the walk.
            int windowTimer = id;
            m_window.onTimer(windowTimer);
            return;
        }
    }
}

// Runs before the widget handles the event: true swallows it, false lets it go on. Watched
// children come through here too, but only their mouse events are acted on; every other case asks
// for the window's own widget first.
bool WindowBridge::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* widget = widgetOf(m_window);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::Close:
        if (watched == widget) {
            // A refusal must both ignore the event and swallow it; otherwise the widget's own
            // close handling would still run.
            if (!m_window.onClose()) {
                event->ignore();
                return true;
            }
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (watched == widget) {
            // A window that wants every key keeps Tab and Escape from the
            // dialog's focus chain and default buttons.
            const bool keep = m_window.wantsAllKeys();
            auto* key = static_cast<QKeyEvent*>(event);
            int virtualKey = virtualKeyOfQt(key->key());
            unsigned flags = 0;
            if (key->modifiers() & Qt::ShiftModifier)
                flags |= KeyFlag::Shift;
            if (key->modifiers() & Qt::ControlModifier)
                flags |= KeyFlag::Control;
            if (key->modifiers() & Qt::AltModifier)
                flags |= KeyFlag::Alt;
            if (key->isAutoRepeat())
                flags |= KeyFlag::AutoRepeat;
            if (event->type() == QEvent::KeyRelease) {
                if (virtualKey)
                    m_window.onKeyUp(virtualKey, flags);
                if (keep)
                    return true;
                break;
            }
            if (virtualKey)
                m_window.onKeyDown(virtualKey, flags);
            // The character follows the key-down, as a separate call. An "é" is two bytes in UTF-8
            // but one in Windows-1252, 0xE9, and passes as onChar(0xE9); the cast to unsigned
            // matters there, since a signed char would be negative and fail the 0x20 test. Text
            // typed with Control is left out. Return, Tab and Backspace produce control codes
            // below 0x20, so the second branch sends them by their key.
            std::string typed = utf8ToCp1252(key->text().toStdString());
            if (typed.size() == 1 && !(key->modifiers() & Qt::ControlModifier)
                && static_cast<unsigned char>(typed[0]) >= 0x20 && typed[0] != 0x7F)
                m_window.onChar(static_cast<unsigned char>(typed[0]));
            else if (virtualKey == VirtualKey::Return || virtualKey == VirtualKey::Tab
                     || virtualKey == VirtualKey::Back)
                m_window.onChar(static_cast<unsigned char>(virtualKey == VirtualKey::Return    ? '\r'
                                                               : virtualKey == VirtualKey::Tab ? '\t'
                                                                                               : '\b'));
            if (keep)
                return true;
        }
        break;
    case QEvent::FocusIn:
        if (watched == widget)
            m_window.onSetFocus();
        break;
    case QEvent::FocusOut:
        if (watched == widget)
            m_window.onKillFocus();
        break;
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* source = qobject_cast<QWidget*>(watched);
        // A scroll area's mouse events come from its viewport, which is
        // watched itself; what reaches the area is the same event again.
        if (source == widget && qobject_cast<QAbstractScrollArea*>(widget))
            break;
        QPoint local = source
            ? source->mapTo(widget->window() == source ? source : widget->window(), mouse->position().toPoint())
            : mouse->position().toPoint();
        // A watched child reports positions in its own coordinates. Going through the screen turns
        // them into the window's: a child at (10, 20) hit at (3, 4) gives (13, 24).
        if (source && source != widget)
            local = widget->mapFromGlobal(source->mapToGlobal(mouse->position().toPoint()));
        else
            local = mouse->position().toPoint();
        Point point{local.x(), local.y()};
        unsigned flags = mouseFlags(mouse);
        // The order carries meaning: left presses and double clicks are taken first, so the bare
        // left-button test can only mean a release. A double click of the right button matches no
        // branch and reaches no handler.
        if (event->type() == QEvent::MouseMove)
            m_window.onMouseMove(flags, point);
        else if (event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton)
            m_window.onLeftButtonDoubleClick(flags, point);
        else if (mouse->button() == Qt::RightButton && event->type() == QEvent::MouseButtonPress)
            m_window.onRightButtonDown(flags, point);
        else if (mouse->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonPress)
            m_window.onLeftButtonDown(flags, point);
        else if (mouse->button() == Qt::LeftButton)
            m_window.onLeftButtonUp(flags, point);
        else if (mouse->button() == Qt::RightButton && event->type() == QEvent::MouseButtonRelease)
            m_window.onRightButtonUp(flags, point);
        break;
    }
    case QEvent::WindowBlocked:
        // A modal window over this one takes the mouse: a capture held
        // inside it would keep the pointer grabbed for a window that no
        // longer gets input, and with it the modal window from every click.
        if (watched == widget && widget->isWindow() && g_captureWindow) {
            // The capture is shared by all windows, so only one held inside the blocked top-level
            // window is cancelled.
            QWidget* captured = widgetOf(*g_captureWindow);
            if (captured && captured->window() == widget)
                g_captureWindow->onCancelMode();
        }
        break;
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowStateChange:
        if (watched == widget && widget->isWindow() && m_window.m_placedFrame)
            followPlacedFrame(event->type());
        break;
    case QEvent::Resize:
        if (watched == widget && widget->isWindow() && m_window.m_placedFrame)
            followPlacedFrame(event->type());
        if (watched == widget) {
            // Minimised is asked first, because a window minimised from the maximised state
            // carries both flags in Qt.
            int type = widget->isMinimized() ? SizeType::Minimized
                : widget->isMaximized()      ? SizeType::Maximized
                                             : SizeType::Restored;
            m_window.onSize(type, widget->width(), widget->height());
        }
        break;
    default:
        break;
    }
    return false;
}

namespace {

// The steady clock does not jump when the system time is changed, so a deadline made from it
// holds. Its values are only good for comparing with each other.
std::int64_t steadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool isNormalState(const QWidget& widget)
{
    return !(widget.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

} // namespace

// Decides whether a change of the window belongs to its being shown or to the user. Shown at 5000,
// the window has m_fitUntil at 6000: a move at 5300 asks for another fit, while one at 6500 drops
// m_placedFrame, and getWindowPlacement reports the live geometry from then on.
void WindowBridge::followPlacedFrame(QEvent::Type type)
{
    QWidget* widget = widgetOf(m_window);
    // A maximised or minimised window keeps the placement for its return;
    // the moves a window gets as it is being shown are its own.
    if (!isNormalState(*widget) || !widget->isVisible())
        return;
    const std::int64_t now = steadyMilliseconds();
    if (type == QEvent::Show || type == QEvent::WindowStateChange) {
        // Shown or restored: the window manager frames the window (or puts
        // back the frame of a restored one) and tells the frame's edges a
        // moment later, with no event of its own; the window is fitted now
        // and a few times while that moment lasts.
        m_window.m_fitUntil = now + 1000;
        // The last fit, at 900 ms, falls inside the 1000 ms, so the move and resize it causes are
        // not taken for the user's. With the bridge as context, a timer still pending when the
        // bridge dies is never run.
        for (int delay : {0, 150, 400, 900})
            QTimer::singleShot(delay, this, [this] { m_window.fitPlacedFrame(); });
        return;
    }
    if (now < m_window.m_fitUntil) {
        // Put off until the current move or resize has been dealt with. This does not go round
        // forever: fitPlacedFrame changes nothing once the geometry is right.
        QTimer::singleShot(0, this, [this] { m_window.fitPlacedFrame(); });
        return;
    }
    // Moved or sized later: the window is the user's now.
    m_window.m_placedFrame.reset();
}

// Reached when Qt deletes the widget itself, as a parent does with its children. destroy() cuts
// this connection first, so the two paths do not meet; on this one onDestroy is not called.
void WindowBridge::widgetDestroyed()
{
    m_window.detachWidget();
}

// A widget that hands its paint events to the window.
class PaintingWidget : public QWidget {
public:
    // The widget keeps a reference to its window and must not outlive it; ~Window sees to that by
    // deleting the widget through destroy().
    PaintingWidget(Window& window, QWidget* parent) : QWidget(parent), m_window(window) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PainterDeviceContext dc(this, &painter);
        m_window.onPaint(dc);
    }

private:
    Window& m_window;
};

// Calling it again is harmless: a window that already has a widget keeps it, and the new arguments
// are ignored. A top-level window with a parent is given it through setParent with Qt::Window,
// which makes it a window of its own that is still deleted along with the parent.
bool Window::createPlainWindow(Window* parent, bool topLevel)
{
    if (m_bridge->widget())
        return true;
    QWidget* parentWidget = parent ? widgetOf(*parent) : nullptr;
    auto* widget = new PaintingWidget(*this, topLevel ? nullptr : parentWidget);
    if (topLevel && parentWidget) {
        widget->setParent(parentWidget, Qt::Window);
    }
    attachWidget(*this, widget, parent);
    return true;
}

// The bridge lives as long as the window, with or without a widget, which is why the methods use
// m_bridge unchecked and test only its widget.
Window::Window() : m_bridge(std::make_unique<WindowBridge>(*this)) {}

Window::~Window()
{
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
    if (g_captureWindow == this)
        g_captureWindow = nullptr;
    // Derived parts are already gone here, so onDestroy reaches only Window's own version. A class
    // that needs its override called has to call destroy() in its own destructor, as View does.
    destroy();
}

bool Window::exists() const
{
    return m_bridge->widget() != nullptr;
}

namespace {
// The property that ties a widget to its window, for the lookup from a
// widget under the pointer back to the window that answers for it.
constexpr const char* WindowProperty = "homelexWindow";
} // namespace

WindowBridge& WindowBridge::of(const Window& window)
{
    return *window.m_bridge;
}

QWidget* widgetOf(const Window& window)
{
    return WindowBridge::of(window).widget();
}

// Starts at the widget itself and climbs its parents; the nearest tied one answers, so a scroll
// area's viewport leads to the area's window. A tie only counts while that window still names this
// very widget; otherwise the climb goes on.
Window* windowContaining(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant tie = w->property(WindowProperty);
        if (tie.isValid())
            if (auto* window = static_cast<Window*>(tie.value<void*>()); window && widgetOf(*window) == w)
                return window;
    }
    return nullptr;
}

void attachWidget(Window& window, QWidget* widget, Window* parent)
{
    WindowBridge::of(window).attach(widget, parent);
}

void watchChildWidget(Window& window, QWidget* child)
{
    WindowBridge::of(window).watchChild(child);
}

// Ties the widget and the window together; destroy() undoes each tie. An earlier widget is not
// released here, so the window should have none when this is called, as createPlainWindow makes
// sure.
void WindowBridge::attach(QWidget* widget, Window* parent)
{
    m_widget = widget;
    m_window.m_parent = parent;
    if (!widget)
        return;
    widget->setProperty(WindowProperty, QVariant::fromValue(static_cast<void*>(&m_window)));
    widget->installEventFilter(this);
    QObject::connect(widget, &QObject::destroyed, this, [this] { widgetDestroyed(); });
}

void WindowBridge::watchChild(QWidget* child)
{
    if (child)
        child->installEventFilter(this);
}

void Window::detachWidget()
{
    // The Qt timers belong to the bridge, not to the widget, and would keep firing after the
    // widget is gone. Message and query handlers stay registered for a widget attached later.
    for (const auto& [id, qtId] : m_timers)
        m_bridge->killTimer(qtId);
    m_timers.clear();
    m_bridge->forgetWidget();
}

void Window::setMessageHandler(unsigned message, MessageHandler handler)
{
    m_messageHandlers[message] = std::move(handler);
}

LResult Window::dispatchMessage(unsigned message, WParam wParam, LParam lParam)
{
    // Commands do not go through the handler table. Only the low 16 bits are the id: a wParam of
    // 0x18003 runs command 0x8003.
    if (message == Message::Command) {
        onCommandMessage(static_cast<int>(wParam & 0xFFFF));
        return 0;
    }
    auto it = m_messageHandlers.find(message);
    if (it == m_messageHandlers.end()) {
        // A posted close without a handler of its own closes the window as
        // its close box does.
        if (message == Message::Close)
            close();
        return 0;
    }
    MessageHandler handler = it->second; // the handler may replace itself
    return handler(wParam, lParam);
}

void Window::setQueryHandler(unsigned message, QueryHandler handler)
{
    m_queryHandlers[message] = std::move(handler);
}

// Without a handler the answer is an empty vector, which the caller cannot tell from a handler
// that returned nothing. The handler is copied before the call, so it may replace itself while it
// runs.
std::vector<std::uint8_t> Window::sendQuery(unsigned message, WParam wParam, LParam lParam)
{
    auto it = m_queryHandlers.find(message);
    if (it == m_queryHandlers.end())
        return {};
    QueryHandler handler = it->second;
    return handler(wParam, lParam);
}

// Runs the handler at once and returns its result. It does not ask for a widget, whereas a posted
// message is dropped if there is none on delivery.
LResult Window::sendMessage(unsigned message, WParam wParam, LParam lParam)
{
    return dispatchMessage(message, wParam, lParam);
}

void Window::postMessage(unsigned message, WParam wParam, LParam lParam)
{
    // Qt takes ownership of the event. The bridge is the receiver, so messages still waiting when
    // the window dies are discarded with it.
    QCoreApplication::postEvent(m_bridge.get(), new PostedMessageEvent(message, wParam, lParam));
}

// An id has at most one timer: starting it again replaces the running one. The timer repeats until
// killed. A negative time becomes 0, which Qt fires each time the event loop has nothing else to
// do. If Qt cannot start it, the id is not recorded and isTimerRunning stays false.
void Window::startTimer(int id, int milliseconds)
{
    killTimer(id);
    int qtId = m_bridge->startTimer(std::max(0, milliseconds));
    if (qtId != 0)
        m_timers[id] = qtId;
}

void Window::killTimer(int id)
{
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    m_bridge->killTimer(it->second);
    m_timers.erase(it);
}

bool Window::isTimerRunning(int id) const
{
    return m_timers.count(id) != 0;
}

// The title is kept by the widget alone, so a text set before the widget exists is lost, and
// text() is empty without one.
void Window::setText(const std::string& text)
{
    QWidget* widget = m_bridge->widget();
    if (widget)
        widget->setWindowTitle(QString::fromStdString(cp1252ToUtf8(text)));
}

std::string Window::text() const
{
    QWidget* widget = m_bridge->widget();
    return widget ? utf8ToCp1252(widget->windowTitle().toStdString()) : std::string();
}

Rect Window::windowRect() const
{
    QWidget* widget = m_bridge->widget();
    if (!widget)
        return Rect{};
    // A top-level window answers with its frame, a child with its own area moved to screen
    // coordinates. Position and size are passed on rather than edges, because QRect::right() is
    // left + width - 1: 109 for a width of 100 at 10.
    QRect frame =
        widget->isWindow() ? widget->frameGeometry() : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return Rect::fromPositionAndSize(frame.x(), frame.y(), frame.width(), frame.height());
}

Rect Window::clientRect() const
{
    QWidget* widget = m_bridge->widget();
    if (!widget)
        return Rect{};
    return Rect{0, 0, widget->width(), widget->height()};
}

void Window::moveWindow(const Rect& screenRect)
{
    QWidget* widget = m_bridge->widget();
    if (!widget)
        return;
    // An explicit move ends the earlier placement; otherwise a pending fit would pull the window
    // back and getWindowPlacement would report the old rectangle.
    m_placedFrame.reset();
    if (widget->isWindow()) {
        widget->move(screenRect.left, screenRect.top);
        widget->resize(std::max(1, screenRect.width()), std::max(1, screenRect.height()));
    } else {
        // A child is positioned relative to its parent: with the parent at (100, 50) on the
        // screen, a left edge of 130 becomes 30.
        QPoint topLeft = widget->parentWidget()
            ? widget->parentWidget()->mapFromGlobal(QPoint(screenRect.left, screenRect.top))
            : QPoint(screenRect.left, screenRect.top);
        widget->setGeometry(topLeft.x(), topLeft.y(), screenRect.width(), screenRect.height());
    }
}

void Window::centerOn(const Window* owner)
{
    QWidget* widget = m_bridge->widget();
    if (!widget)
        return;
    // An owner that is missing, has no widget or is this window itself gives way to the main
    // window. If that is this window too, or the chosen one is not visible, the primary screen's
    // free area is used.
    if (!owner || !widgetOf(*owner) || owner == this)
        owner = g_mainWindow != this ? g_mainWindow : nullptr;
    QRect area;
    if (owner && widgetOf(*owner) && widgetOf(*owner)->isVisible())
        area = widgetOf(*owner)->frameGeometry();
    else if (QGuiApplication::primaryScreen())
        area = QGuiApplication::primaryScreen()->availableGeometry();
    else
        return;
    QSize size = widget->frameGeometry().size();
    if (!widget->isVisible())
        size = widget->size();
    // For an owner 800 wide at x = 100, center() is 499, so a window 300 wide goes to 499 - 150 =
    // 349. The result is not held inside the screen.
    widget->move(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
}

void Window::setRedraw(bool on)
{
    QWidget* widget = m_bridge->widget();
    if (widget)
        widget->setUpdatesEnabled(on);
}

void Window::show()
{
    QWidget* widget = m_bridge->widget();
    if (widget)
        widget->show();
}

void Window::hide()
{
    QWidget* widget = m_bridge->widget();
    if (widget)
        widget->hide();
}

void Window::showWindow(int showCommand)
{
    QWidget* widget = m_bridge->widget();
    if (!widget)
        return;
    switch (showCommand) {
    case ShowCommand::Hide:
        widget->hide();
        break;
    case ShowCommand::Minimized:
        widget->showMinimized();
        break;
    case ShowCommand::Maximized:
        widget->showMaximized();
        break;
    // Any command other than the three above, Normal included, shows the window in its normal
    // state.
    default:
        widget->showNormal();
        break;
    }
}

bool Window::isActiveWindow() const
{
    QWidget* widget = m_bridge->widget();
    return widget && widget->window()->isActiveWindow();
}

bool Window::isMinimized() const
{
    QWidget* widget = m_bridge->widget();
    return widget && widget->isMinimized();
}

bool Window::isMaximized() const
{
    QWidget* widget = m_bridge->widget();
    return widget && widget->isMaximized();
}

namespace {

// The edges of a top-level widget's frame around its client area: known
// once the window system has framed the window, zero before (and where the
// window has no frame).
QMargins frameMarginsOf(const QWidget& widget)
{
    // The window's own answer is fresh; the widget's copy of it is updated
    // only now and then.
    if (const QWindow* window = widget.windowHandle(); window && window->handle())
        return window->frameMargins();
    // QRect's right and bottom edges lie one pixel inside, but the differences cancel that out: a
    // frame from 0 to 807 around a client area from 4 to 803 gives 4 on both sides.
    const QRect frame = widget.frameGeometry();
    const QRect client = widget.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

// Places a top-level widget so that its frame, title bar included, covers
// the rectangle: a window placed by its client area would have its title
// bar above the screen.
void placeFrame(QWidget& widget, const Rect& r, const QMargins& margins)
{
    // resize() takes the client size while move() takes the frame's corner, so only the size is
    // reduced. With margins of 8, 30, 8 and 8 (left, top, right, bottom), 800 x 600 becomes 784 x
    // 562.
    widget.resize(std::max(1, r.width() - margins.left() - margins.right()),
                  std::max(1, r.height() - margins.top() - margins.bottom()));
    widget.move(r.left, r.top);
}

} // namespace

bool Window::getWindowPlacement(WindowPlacement& placement) const
{
    QWidget* widget = m_bridge->widget();
    if (!widget || !widget->isWindow())
        return false;
    placement = WindowPlacement{};
    // The state counts, not the visibility: a frame that is being closed is
    // already hidden but keeps its maximised or minimised state.
    placement.showCommand = widget->isMinimized() ? ShowCommand::Minimized
        : widget->isMaximized()                   ? ShowCommand::Maximized
                                                  : ShowCommand::Normal;
    QRect normal = (widget->isMinimized() || widget->isMaximized()) && widget->normalGeometry().isValid()
        ? widget->normalGeometry()
        : widget->geometry();
    // Qt's geometry is the client area, but a placement speaks of the whole frame. While
    // m_placedFrame is set it is returned unchanged, so saving and restoring repeatedly does not
    // shift or grow the window.
    normal = normal.marginsAdded(frameMarginsOf(*widget));
    placement.normalRect = m_placedFrame
        ? *m_placedFrame
        : Rect::fromPositionAndSize(normal.x(), normal.y(), normal.width(), normal.height());
    if (widget->isMinimized() && (widget->windowState() & Qt::WindowMaximized))
        placement.flags |= PlacementFlag::RestoreToMaximized;
    return true;
}

bool Window::setWindowPlacement(const WindowPlacement& placement)
{
    QWidget* widget = m_bridge->widget();
    if (!widget || !widget->isWindow())
        return false;
    const Rect& r = placement.normalRect;
    // A hidden window only takes its rectangle; it is shown later with the
    // show command its owner chose.
    widget->setWindowState(widget->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    // Before the window has a frame its size is the client area's; it
    // shrinks by the frame once the frame is known (fitPlacedFrame).
    placeFrame(*widget, r, frameMarginsOf(*widget));
    // Stored only after placeFrame: on a visible window the moves and sizes that call causes could
    // make followPlacedFrame drop it again. A zero m_fitUntil leaves the settling time to start
    // with the next show or change of state.
    m_placedFrame = r;
    m_fitUntil = 0;
    if (widget->isVisible())
        showWindow(placement.showCommand);
    return true;
}

// Called from timers, so everything is checked anew: by now the placement may have been dropped,
// the widget destroyed or the window minimised.
void Window::fitPlacedFrame()
{
    QWidget* widget = m_bridge->widget();
    if (!m_placedFrame || !widget || !widget->isVisible() || !isNormalState(*widget))
        return;
    const QMargins margins = frameMarginsOf(*widget);
    // Zero margins mean that the frame is not known yet or that there is none; either way there is
    // nothing to subtract.
    if (margins.isNull())
        return;
    const QRect wanted = QRect(m_placedFrame->left, m_placedFrame->top, m_placedFrame->width(), m_placedFrame->height())
                             .marginsRemoved(margins);
    // A frame wanted at (100, 100) with 800 x 600 and margins of 8, 30, 8 and 8 means a client
    // area at (108, 130) with 784 x 562. Leaving a matching window alone is what ends the chain of
    // moves and new fits.
    if (widget->geometry() != wanted)
        placeFrame(*widget, *m_placedFrame, margins);
}

Size Window::screenSize()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return Size{640, 480};
    return Size{screen->geometry().width(), screen->geometry().height()};
}

// Tells whether the window itself was hidden, whatever its parents do: a shown child of a hidden
// window is shown here but not visible by isVisible.
bool Window::isShown() const
{
    QWidget* widget = m_bridge->widget();
    return widget && !widget->isHidden();
}

bool Window::isVisible() const
{
    QWidget* widget = m_bridge->widget();
    return widget && widget->isVisible();
}

void Window::setEnabled(bool enabled)
{
    QWidget* widget = m_bridge->widget();
    if (widget)
        widget->setEnabled(enabled);
}

bool Window::isEnabled() const
{
    QWidget* widget = m_bridge->widget();
    return widget && widget->isEnabled();
}

namespace {
// The widget that paints the window's client area: a scrolling window
// paints in its viewport, which the toolkit does not repaint when only the
// frame around it is updated.
QWidget* paintedWidget(QWidget* widget)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        return area->viewport();
    return widget;
}
} // namespace

// Only marks the area; Qt paints it later and merges several requests into one. updateNow paints
// before it returns.
void Window::invalidate()
{
    QWidget* widget = m_bridge->widget();
    if (widget)
        paintedWidget(widget)->update();
}

void Window::updateNow()
{
    QWidget* widget = m_bridge->widget();
    if (widget)
        paintedWidget(widget)->repaint();
}

void Window::invalidateRect(const Rect& rect)
{
    QWidget* widget = m_bridge->widget();
    if (widget && !rect.isEmpty())
        paintedWidget(widget)->update(QRect(rect.left, rect.top, rect.width(), rect.height()));
}

void Window::updateRectNow(const Rect& rect)
{
    QWidget* widget = m_bridge->widget();
    if (widget && !rect.isEmpty())
        paintedWidget(widget)->repaint(QRect(rect.left, rect.top, rect.width(), rect.height()));
}

void Window::setMouseTracking(bool tracking)
{
    QWidget* widget = m_bridge->widget();
    if (widget)
        widget->setMouseTracking(tracking);
}

Bitmap Window::grabPicture() const
{
    QWidget* widget = m_bridge->widget();
    Bitmap picture;
    // RGB32 has no transparency, so the picture is opaque. Without a widget the bitmap stays as
    // constructed.
    if (widget)
        imageOf(picture) = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return picture;
}

void Window::setFocus()
{
    QWidget* widget = m_bridge->widget();
    if (widget)
        widget->setFocus(Qt::OtherFocusReason);
}

bool Window::hasFocus() const
{
    QWidget* widget = m_bridge->widget();
    // Asks which widget holds the focus within its top-level window, so the answer can be true
    // while another window is active.
    return widget && widget->window()->focusWidget() == widget;
}

// Asks the system for the state at this moment, not the one of the last event handled. Only the
// three modifier keys can be answered; any other key gives false, even while it is held.
bool Window::isKeyDown(int virtualKey)
{
    Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    switch (virtualKey) {
    case VirtualKey::Shift:
        return modifiers & Qt::ShiftModifier;
    case VirtualKey::Control:
        return modifiers & Qt::ControlModifier;
    case VirtualKey::Menu:
        return modifiers & Qt::AltModifier;
    default:
        return false;
    }
}

namespace {
unsigned beeps = 0;
}

void Window::beep()
{
    // Counts the calls since the program started, whether or not a sound is heard.
    ++beeps;
    QApplication::beep();
}

unsigned Window::beepCount()
{
    return beeps;
}

void Window::setCursorShape(CursorShape shape)
{
    QWidget* widget = m_bridge->widget();
    if (!widget)
        return;
    Qt::CursorShape qt = Qt::ArrowCursor;
    switch (shape) {
    case CursorShape::Arrow:
        qt = Qt::ArrowCursor;
        break;
    case CursorShape::IBeam:
        qt = Qt::IBeamCursor;
        break;
    case CursorShape::Wait:
        qt = Qt::WaitCursor;
        break;
    case CursorShape::Cross:
        qt = Qt::CrossCursor;
        break;
    case CursorShape::SizeAll:
        qt = Qt::SizeAllCursor;
        break;
    case CursorShape::Forbidden:
        qt = Qt::ForbiddenCursor;
        break;
    case CursorShape::Hand:
        qt = Qt::PointingHandCursor;
        break;
    case CursorShape::DragMove:
        qt = Qt::DragMoveCursor;
        break;
    }
    // A scroll area shows its content in the viewport, so the cursor has to be set there to appear
    // over it.
    QWidget* target = widget;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        target = area->viewport();
    target->setCursor(qt);
}

void Window::captureMouse()
{
    QWidget* widget = m_bridge->widget();
    if (!widget)
        return;
    // At most one window holds the mouse; the earlier holder lets go of its grab before this one
    // takes over.
    if (g_captureWindow && g_captureWindow != this)
        g_captureWindow->releaseMouse();
    // With tracking on, moves arrive even when no button is held. releaseMouse does not switch it
    // off again.
    widget->setMouseTracking(true);
    widget->grabMouse();
    g_captureWindow = this;
}

void Window::releaseMouse()
{
    QWidget* widget = m_bridge->widget();
    // A window that does not hold the capture changes nothing, so destroy() can call this every
    // time without disturbing another holder.
    if (g_captureWindow != this)
        return;
    if (widget)
        widget->releaseMouse();
    g_captureWindow = nullptr;
}

bool Window::hasMouseCapture() const
{
    return g_captureWindow == this;
}

Window* Window::mouseCaptureWindow()
{
    return g_captureWindow;
}

Point Window::screenToClient(Point screen) const
{
    QWidget* widget = m_bridge->widget();
    // Without a widget there is no origin to convert from, so the point comes back unchanged;
    // clientToScreen does the same.
    if (!widget)
        return screen;
    QPoint p = widget->mapFromGlobal(QPoint(screen.x, screen.y));
    return Point{p.x(), p.y()};
}

Point Window::clientToScreen(Point client) const
{
    QWidget* widget = m_bridge->widget();
    if (!widget)
        return client;
    QPoint p = widget->mapToGlobal(QPoint(client.x, client.y));
    return Point{p.x(), p.y()};
}

// Goes through the close event, so onClose can refuse. destroy() does not ask.
void Window::close()
{
    if (m_bridge->widget())
        m_bridge->widget()->close();
}

void Window::destroy()
{
    if (!m_bridge->widget())
        return;
    // The capture is released and onDestroy called while the widget is still there to be used. The
    // window then forgets the widget before deleting it, so exists() is already false and a nested
    // destroy() returns at once. With the connection and the event filter removed, the deletion
    // reaches none of this window's hooks.
    releaseMouse();
    onDestroy();
    QWidget* widget = m_bridge->widget();
    detachWidget();
    widget->setProperty(WindowProperty, QVariant());
    QObject::disconnect(widget, nullptr, m_bridge.get(), nullptr);
    widget->removeEventFilter(m_bridge.get());
    delete widget;
}

Window* Window::mainWindow()
{
    return g_mainWindow;
}

void Window::setMainWindow(Window* window)
{
    g_mainWindow = window;
}

WaitCursor::WaitCursor()
{
    // Qt stacks override cursors, so each constructor here pairs with one restore in the
    // destructor, and nested objects keep the wait cursor until the outermost one ends. Without a
    // QApplication both do nothing.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::restoreOverrideCursor();
}

} // namespace platform
