// Context help mode over the frame (see ContextHelpMode.h).

#include "platform/ui/ContextHelpMode.h"
#include "platform/ui/WindowBridge.h"

#include "platform/ui/Application.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolBar.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace platform {

namespace {

// The two bases keep commands and frame resources apart as long as the ids fit in 16 bits: command
// 57 becomes 0x10039, resource 128 becomes 0x20080.
constexpr unsigned long CommandHelpBase = 0x10000;
constexpr unsigned long ResourceHelpBase = 0x20000;

void openHelp(unsigned long context)
{
    if (Application* application = Application::instance())
        application->showHelp(static_cast<unsigned>(context), 0);
}

// The help context of what lies under the global point in the frame.
unsigned long contextAt(FrameWindow& frame, const QPoint& global)
{
    QWidget* target = QApplication::widgetAt(global);
    // Climbs from the innermost window under the pointer towards the frame and stops at the first
    // that has a context. The frame itself is not asked; its own help is the fallback after the
    // loop.
    for (Window* window = windowContaining(target); window && window != &frame;
         window = windowContaining(widgetOf(*window)->parentWidget())) {
        // The point is converted again for each window, since each one expects its own client
        // coordinates.
        const QPoint local = widgetOf(*window)->mapFromGlobal(global);
        if (auto* bar = dynamic_cast<ToolBar*>(window)) {
            const int button = bar->hitTest(Point{local.x(), local.y()});
            // A separator or a spot between buttons has no command; the tool bar is then asked by
            // message like other windows.
            if (button >= 0 && bar->commandId(button) != SeparatorId)
                return CommandHelpBase + static_cast<unsigned long>(bar->commandId(button));
        }
        // Packs the point into 16-bit halves: x 10 and y 20 give 0x0014000A.
        const LParam point = static_cast<LParam>((local.x() & 0xFFFF) | ((local.y() & 0xFFFF) << 16));
        if (const LResult context = window->sendMessage(Message::HelpHitTest, 0, point); context != 0)
            return static_cast<unsigned long>(context);
    }
    return ResourceHelpBase + static_cast<unsigned long>(frame.resourceId());
}

class ContextHelpFilter : public QObject {
public:
    explicit ContextHelpFilter(FrameWindow& frame) : m_frame(frame), m_frameWidget(widgetOf(frame)) {}

    FrameWindow& frame() const { return m_frame; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FrameWindow& m_frame;
    // Turns null when the frame's widget is destroyed; eventFilter tests it before it uses
    // m_frame.
    QPointer<QWidget> m_frameWidget;
};

// The mode is on exactly while this holder has a filter in it.
std::unique_ptr<ContextHelpFilter>& activeFilter()
{
    static std::unique_ptr<ContextHelpFilter> filter;
    return filter;
}

void leaveMode()
{
    // Emptying the holder first means the mode counts as off at once, and a second call finds
    // nothing to undo.
    std::unique_ptr<ContextHelpFilter> filter = std::move(activeFilter());
    if (!filter)
        return;
    qApp->removeEventFilter(filter.get());
    QGuiApplication::restoreOverrideCursor();
    // The filter may be in the middle of its own call: it goes when the
    // event loop next runs.
    filter.release()->deleteLater();
}

bool ContextHelpFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_frameWidget) {
        // The frame went away while the mode was on.
        leaveMode();
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            leaveMode();
            return true;
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // The toolkit hands a press to the native window object before the widget. That first
        // delivery passes through, and the press is handled when it reaches the widget.
        if (!widget)
            return false;
        if (mouse->button() != Qt::LeftButton) {
            leaveMode();
            return true;
        }
        // The menu bar opens its menus; a menu's item comes back as its
        // command through the frame's route.
        if (widget->window() != m_frameWidget || qobject_cast<QMenuBar*>(widget)) {
            // A press in an open menu keeps the mode on, so that the item chosen there can still
            // be turned into its help. A press in another window ends the mode and then takes its
            // usual effect.
            if (widget->window() != m_frameWidget && !widget->inherits("QMenu"))
                leaveMode();
            return false;
        }
        const unsigned long context = contextAt(m_frame, mouse->globalPosition().toPoint());
        // The mode ends before the help opens, so the help window gets the normal pointer and its
        // clicks are not caught.
        leaveMode();
        openHelp(context);
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void enterContextHelpMode(FrameWindow& frame)
{
    // A second entry while the mode is on is ignored, which keeps one filter and one override
    // cursor to match the single restore in leaveMode.
    if (activeFilter() || !widgetOf(frame) || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    activeFilter() = std::make_unique<ContextHelpFilter>(frame);
    qApp->installEventFilter(activeFilter().get());
    QGuiApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

bool isInContextHelpMode()
{
    return activeFilter() != nullptr;
}

bool contextHelpTakesCommand(FrameWindow& frame, int command)
{
    // A command routed through another frame runs as usual and leaves the mode on.
    if (!activeFilter() || &activeFilter()->frame() != &frame)
        return false;
    leaveMode();
    openHelp(CommandHelpBase + static_cast<unsigned long>(command));
    return true;
}

} // namespace platform
