// Tool bars over a plain toolkit bar: buttons with images from a strip,
// separators, clicks as commands to the frame, mouse moves to the bar.

#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolBarBridge.h"
#include "platform/paint/BitmapPrivate.h"

#include "platform/ui/DialogBar.h"
#include "platform/ui/FrameWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

namespace platform {

namespace {

// While the bar holds the mouse (a subclass following it), a press meant
// for a button reaches the bar; the capture ends and the button gets it.
class ToolBarWidget : public QToolBar {
public:
    explicit ToolBarWidget(ToolBar& bar) : m_bar(bar) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (QWidget::mouseGrabber() == this) {
            QWidget* child = childAt(event->position().toPoint());
            m_bar.releaseMouse();
            releaseMouse();
            // A press on the bare bar, outside any child, falls through to the normal tool bar
            // handling.
            if (child && child != this) {
                // The position is converted to the child's coordinates: a press at (30, 5) on a
                // button placed at (25, 2) arrives as (5, 3). sendEvent delivers before it
                // returns, so a copy on the stack is enough.
                QMouseEvent copy(event->type(), child->mapFrom(this, event->position()), event->globalPosition(),
                                 event->button(), event->buttons(), event->modifiers());
                QCoreApplication::sendEvent(child, &copy);
                return;
            }
        }
        QToolBar::mousePressEvent(event);
    }

private:
    ToolBar& m_bar;
};

} // namespace

// One widget per entry of m_commands, separators included, so the same index fits both lists.
struct ToolBar::Items {
    std::vector<QWidget*> widgets;
};

ToolBar::ToolBar() : m_items(std::make_unique<Items>()) {}

ToolBar::~ToolBar()
{
    // The widget refers back to this bar and the buttons' click handlers capture it, so the window
    // is ended before the members go.
    destroy();
}

bool ToolBar::create(FrameWindow* frame, int barId, bool visible)
{
    if (!frame || !frame->exists())
        return false;
    m_frame = frame;
    m_barId = barId;
    auto* bar = new ToolBarWidget(*this);
    bar->setMovable(false);
    bar->setFloatable(false);
    // Without tracking, Qt reports mouse moves only while a mouse button is held down.
    bar->setMouseTracking(true);
    attachWidget(*this, bar, frame);
    frame->addControlBar(this, barId, BarAlign::Top);
    if (!visible)
        hide();
    return true;
}

void ToolBar::setSizes(Size button, Size image)
{
    // The sizes are kept even before the bar exists. Buttons already made keep their old size
    // until setButtons runs again, since it reads both values.
    m_buttonSize = button;
    m_imageSize = image;
    if (auto* bar = qobject_cast<QToolBar*>(widgetOf(*this)))
        bar->setIconSize(QSize(image.width, image.height));
}

bool ToolBar::loadBitmap(int resourceId)
{
    Bitmap strip = Bitmap::fromResource(resourceId);
    if (strip.isNull())
        return false;
    return setBitmap(strip);
}

bool ToolBar::setBitmap(const Bitmap& strip)
{
    if (strip.isNull())
        return false;
    // Only stores the strip; the pictures are cut in setButtons, so the strip has to be set before
    // the buttons.
    m_strip = strip;
    return true;
}

bool ToolBar::setButtons(const std::vector<int>& commandIds)
{
    auto* bar = qobject_cast<QToolBar*>(widgetOf(*this));
    if (!bar)
        return false;
    // A strip 70 pixels wide with 16-pixel images holds 4, and the remainder is ignored. A zero
    // image width counts as no images, which also avoids dividing by zero.
    int images = m_imageSize.width > 0 ? m_strip.width() / m_imageSize.width : 0;
    int buttons = 0;
    for (int id : commandIds)
        if (id != SeparatorId)
            ++buttons;
    // Tested before anything is cleared, so a refused table leaves the existing buttons and
    // commands as they were.
    if (buttons > images)
        return false;
    bar->clear();
    m_items->widgets.clear();
    m_commands = commandIds;
    int image = 0;
    for (int id : commandIds) {
        if (id == SeparatorId) {
            QAction* separator = bar->addSeparator();
            m_items->widgets.push_back(bar->widgetForAction(separator));
            continue;
        }
        // The image number advances for buttons only. With 16-pixel images, the table button,
        // separator, button cuts its pictures at x = 0 and x = 16.
        Bitmap picture = m_strip.copy(
            Rect::fromPositionAndSize(image * m_imageSize.width, 0, m_imageSize.width, m_imageSize.height));
        ++image;
        auto* button = new QToolButton(bar);
        button->setIcon(QIcon(QPixmap::fromImage(imageOf(picture))));
        button->setIconSize(QSize(m_imageSize.width, m_imageSize.height));
        button->setFixedSize(m_buttonSize.width, m_buttonSize.height);
        button->setAutoRaise(false);
        button->setMouseTracking(true);
        button->setFocusPolicy(Qt::NoFocus);
        // The id is captured by value, so each button keeps its own command. With the bar as
        // context object, Qt drops the connection when the bar is deleted.
        QObject::connect(button, &QToolButton::clicked, bar, [this, id] {
            if (m_frame)
                m_frame->onCommandMessage(id);
        });
        bar->addWidget(button);
        watchChildWidget(*this, button);
        m_items->widgets.push_back(button);
    }
    bar->adjustSize();
    return true;
}

int ToolBar::commandId(int index) const
{
    // An index out of range answers like a separator, so code that skips separators skips it too.
    if (index < 0 || index >= buttonCount())
        return SeparatorId;
    return m_commands[static_cast<std::size_t>(index)];
}

QWidget* ToolBarBridge::buttonWidget(const ToolBar& bar, int index)
{
    const std::vector<QWidget*>& widgets = bar.m_items->widgets;
    // Before setButtons has run the list is empty, so every index gives nullptr and itemRect
    // returns a default Rect.
    if (index < 0 || index >= static_cast<int>(widgets.size()))
        return nullptr;
    return widgets[static_cast<std::size_t>(index)];
}

QWidget* buttonWidgetOf(const ToolBar& bar, int index)
{
    return ToolBarBridge::buttonWidget(bar, index);
}

Rect ToolBar::itemRect(int index) const
{
    QWidget* item = buttonWidgetOf(*this, index);
    if (!item)
        return Rect{};
    // Geometry is relative to the bar, the button's parent, so hitTest can compare it directly
    // with a client point.
    QRect g = item->geometry();
    return Rect::fromPositionAndSize(g.x(), g.y(), g.width(), g.height());
}

int ToolBar::hitTest(Point clientPoint) const
{
    for (int i = 0; i < buttonCount(); ++i)
        if (commandId(i) != SeparatorId && itemRect(i).contains(clientPoint))
            return i;
    return -1;
}

void ToolBar::updateButtons()
{
    if (!m_frame)
        return;
    for (int i = 0; i < buttonCount(); ++i) {
        int id = commandId(i);
        auto* button = qobject_cast<QToolButton*>(buttonWidgetOf(*this, i));
        if (id == SeparatorId || !button)
            continue;
        CommandState state = m_frame->commandState(id);
        button->setEnabled(state.enabled);
        // Qt ignores setChecked(true) on a button that is not checkable, so this comes first. An
        // unchecked command becomes a plain push button again, which a click does not leave
        // pressed.
        button->setCheckable(state.checked);
        button->setChecked(state.checked);
    }
}

} // namespace platform
