// Child controls made at run time: id, placement in parent coordinates,
// fonts with pinned pixel sizes and their metrics.

#include "platform/ui/ChildControl.h"
#include "platform/ui/ChildControlBridge.h"

#include "platform/ui/ControlSupportPrivate.h"

#include "platform/paint/PainterDeviceContextPrivate.h"
#include "platform/text/Cp1252.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QWidget>

namespace platform {

// The second argument is the font's own height, which for controls is already in pixels.
QFont toolkitFont(const FontDescription& font)
{
    return realizeFont(font, font.height);
}

// Control texts are Windows-1252 bytes and Qt holds Unicode, so text crosses by way of UTF-8 here
// and comes back through fromQtText.
QString toQtText(const std::string& text)
{
    return QString::fromStdString(cp1252ToUtf8(text));
}

std::string fromQtText(const QString& text)
{
    return utf8ToCp1252(text.toStdString());
}

unsigned keyFlagsOf(const QKeyEvent* event)
{
    unsigned flags = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        flags |= KeyFlag::Shift;
    if (event->modifiers() & Qt::ControlModifier)
        flags |= KeyFlag::Control;
    if (event->modifiers() & Qt::AltModifier)
        flags |= KeyFlag::Alt;
    if (event->isAutoRepeat())
        flags |= KeyFlag::AutoRepeat;
    return flags;
}

// Gives the character a key types as a Windows-1252 code, or -1 when it types none. Combinations
// with Control or Alt count as commands, so they give -1 even when Qt supplies a text for them.
int typedCharacterOf(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return -1;
    // These keys are settled by key code, so both Enter keys give '\r' whatever text Qt attaches
    // to the event.
    switch (event->key()) {
    case Qt::Key_Backspace:
        return '\b';
    case Qt::Key_Tab:
        return '\t';
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return '\r';
    case Qt::Key_Escape:
        return 0x1B;
    default:
        break;
    }
    std::string typed = utf8ToCp1252(event->text().toStdString());
    // Just one printable byte passes; control codes, DEL and texts of several characters give -1.
    if (typed.size() == 1 && static_cast<unsigned char>(typed[0]) >= 0x20 && typed[0] != 0x7F)
        return static_cast<unsigned char>(typed[0]);
    return -1;
}

ChildControl::~ChildControl()
{
    destroy();
}

// Shared last step of making a control: the concrete class builds the widget, and this sets the id
// and place before attaching it. The geometry is relative to the parent widget, so the widget must
// already have been made as its child.
void ChildControlBridge::adopt(ChildControl& control, QWidget* widget, Window* parent, const Rect& rect, int id)
{
    control.m_controlId = id;
    // An empty or inverted rectangle becomes one pixel in size, and rectInParent then reports that
    // size, not the one asked for.
    widget->setGeometry(rect.left, rect.top, std::max(1, rect.width()), std::max(1, rect.height()));
    attachWidget(control, widget, parent);
}

// Without a widget the result is an empty Rect. The size is read from the widget, so it includes
// any limit Qt has put on it.
Rect ChildControl::rectInParent() const
{
    QWidget* w = widgetOf(*this);
    if (!w)
        return Rect{};
    QRect g = w->geometry();
    return Rect::fromPositionAndSize(g.x(), g.y(), g.width(), g.height());
}

void ChildControl::moveInParent(const Rect& rect)
{
    if (QWidget* w = widgetOf(*this))
        w->setGeometry(rect.left, rect.top, std::max(1, rect.width()), std::max(1, rect.height()));
}

// The description is kept even without a widget, so fontMetrics and textWidth can already measure
// with it.
void ChildControl::setFont(const FontDescription& font)
{
    m_font = font;
    if (QWidget* w = widgetOf(*this))
        w->setFont(toolkitFont(font));
}

TextMetrics ChildControl::fontMetrics() const
{
    // Measures with the font the widget really has, and with the stored description only while
    // there is no widget.
    QFontMetrics metrics(widgetOf(*this) ? widgetOf(*this)->font() : toolkitFont(m_font));
    TextMetrics result;
    result.height = metrics.height();
    result.ascent = metrics.ascent();
    result.descent = metrics.descent();
    // Qt can report a negative leading for some fonts; 0 keeps line spacing from falling below the
    // height.
    result.externalLeading = std::max(0, metrics.leading());
    result.averageCharWidth = metrics.averageCharWidth();
    result.maxCharWidth = metrics.maxWidth();
    return result;
}

int ChildControl::textWidth(std::string_view text) const
{
    QFontMetrics metrics(widgetOf(*this) ? widgetOf(*this)->font() : toolkitFont(m_font));
    return metrics.horizontalAdvance(QString::fromStdString(cp1252ToUtf8(std::string(text))));
}

// Without the tab stop a click can still focus the control.
void ChildControl::setTabStop(bool tabStop)
{
    if (QWidget* w = widgetOf(*this))
        w->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace platform
