// Run-time list boxes over the toolkit's list widget: owner-drawn items
// through a delegate, the program's hooks in front of the list's own key
// and mouse handling, and the pop-up form that watches for presses outside.

#include "platform/ui/ListBoxControl.h"
#include "platform/ui/ChildControlBridge.h"

#include "platform/paint/PainterDeviceContextPrivate.h"
#include "platform/ui/ControlSupportPrivate.h"
#include "platform/ui/WindowBridge.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace platform {

// Puts a toolkit list widget behind a control object that exists before its widget does. Key
// presses, left presses, double-clicks and moves are offered to the owner's hooks first, and a
// true result keeps them from the list; releases, focus changes and scrolling go to the list first
// and are reported afterwards. Both creation paths store the list here and its destroyed signal
// clears the pointer, so the item methods test it and fall back to a neutral result. A pop-up also
// installs this object as an event filter on the application, to learn of presses outside its
// rectangle.
struct ListBoxControl::Impl : public QObject {
    ListBoxControl& owner;
    QListWidget* list = nullptr;
    explicit Impl(ListBoxControl& control) : owner(control) {}

    // The pop-up's watch over the application's mouse presses.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (list && owner.m_popup
            && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::NonClientAreaMouseButtonPress)) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            QPoint global = mouse->globalPosition().toPoint();
            const QRect onScreen(list->mapToGlobal(QPoint(0, 0)), list->size());
            if (!onScreen.contains(global) && watched->isWidgetType()) {
                // Once per press: only the widget that receives it first.
                if (static_cast<QWidget*>(watched)->isWindow() || !m_seen) {
                    m_seen = true;
                    // Queued, so the press finishes its own delivery before the owner reacts, for
                    // instance by closing the pop-up. With the list as context object, the call is
                    // dropped if the list is destroyed first.
                    QMetaObject::invokeMethod(
                        list,
                        [this, global] {
                            m_seen = false;
                            owner.onOutsideButtonDown(Point{global.x(), global.y()});
                        },
                        Qt::QueuedConnection);
                }
            }
        }
        // The press is only watched: returning false lets it go on to the widget it was meant for.
        return false;
    }
    bool m_seen = false;
};

namespace {

Point pointOf(const QMouseEvent* event)
{
    return Point{event->position().toPoint().x(), event->position().toPoint().y()};
}

class ListWidget : public QListWidget {
public:
    ListWidget(ListBoxControl::Impl& impl, QWidget* parent) : QListWidget(parent), m_impl(impl) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        int virtualKey = virtualKeyOfQt(event->key());
        if (virtualKey && m_impl.owner.onListKeyDown(virtualKey, keyFlagsOf(event)))
            return;
        // Reached when the key hook declined or the key has no virtual code, so one press can be
        // offered twice, as a key and then as a character. A negative value means there is no
        // character to offer.
        int character = typedCharacterOf(event);
        if (character >= 0 && m_impl.owner.onListCharacter(static_cast<unsigned char>(character)))
            return;
        QListWidget::keyPressEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && m_impl.owner.onListButtonDown(viewportPoint(event)))
            return;
        QListWidget::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && m_impl.owner.onListDoubleClick(viewportPoint(event)))
            return;
        QListWidget::mouseDoubleClickEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (m_impl.owner.onListMouseMove(event->buttons() & Qt::LeftButton ? 1u : 0u, viewportPoint(event)))
            return;
        QListWidget::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The list gets the release even when a hook took the press, and the owner's hook then
        // runs after the list has finished with it.
        QListWidget::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton)
            m_impl.owner.onListButtonUp(viewportPoint(event));
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QListWidget::focusInEvent(event);
        m_impl.owner.onFocusGained();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QListWidget::focusOutEvent(event);
        m_impl.owner.onFocusLost();
    }
    void scrollContentsBy(int dx, int dy) override
    {
        QListWidget::scrollContentsBy(dx, dy);
        m_impl.owner.onListScrolled();
    }

private:
    // Points are in the list's client area, which is its viewport.
    Point viewportPoint(const QMouseEvent* event) const { return pointOf(event); }
    ListBoxControl::Impl& m_impl;
};

class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    OwnerDrawDelegate(ListBoxControl& owner, QObject* parent) : QStyledItemDelegate(parent), m_owner(owner) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The same painter draws the other items too, so a pen, font or clip changed by the owner
        // must not carry over to the next one.
        painter->save();
        PainterDeviceContext dc(painter->device(), painter);
        QRect r = option.rect;
        m_owner.onDrawItem(dc, index.row(), Rect::fromPositionAndSize(r.x(), r.y(), r.width(), r.height()),
                           option.state & QStyle::State_Selected, option.state & QStyle::State_HasFocus);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Takes the height from the owner and bypasses the hint stored in each item; those hints
        // serve the default delegate.
        return QSize(option.rect.width(), m_owner.itemHeight());
    }

private:
    ListBoxControl& m_owner;
};

} // namespace

ListBoxControl::ListBoxControl() : m_impl(std::make_unique<Impl>(*this)) {}

ListBoxControl::~ListBoxControl()
{
    // The filter is installed by createPopup alone. The widget is destroyed while m_impl is still
    // alive, because the list's event handlers and its destroyed handler reach through it.
    if (m_popup)
        qApp->removeEventFilter(m_impl.get());
    destroy();
}

bool ListBoxControl::create(Window* parent, const Rect& rect, int id, unsigned style)
{
    if (exists() || !parent || !widgetOf(*parent))
        return false;
    m_style = style;
    auto* list = new ListWidget(*m_impl, widgetOf(*parent));
    m_impl->list = list;
    list->setVerticalScrollBarPolicy((style & ListStyle::VScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view may measure one item and reuse the size, which holds because setItemHeight gives
    // every item the same height.
    list->setUniformItemSizes(true);
    list->setFrameShape(QFrame::NoFrame);
    list->setFocusPolicy((style & ListStyle::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    if (style & ListStyle::OwnerDraw)
        list->setItemDelegate(new OwnerDrawDelegate(*this, list));
    // The parent widget may delete the list before this control goes; clearing the pointer turns
    // later calls into no-ops.
    QObject::connect(list, &QObject::destroyed, list, [this] { m_impl->list = nullptr; });
    ChildControlBridge::adopt(*this, list, parent, rect, id);
    list->show();
    return true;
}

// Of the style bits only HScroll is consulted here. Fails when the control already has a widget or
// the owner has none to supply a top-level window.
bool ListBoxControl::createPopup(Window* owner, const Rect& screenRect, unsigned style)
{
    if (exists())
        return false;
    QWidget* top = owner && widgetOf(*owner) ? widgetOf(*owner)->window() : nullptr;
    if (!top)
        return false;
    m_style = style;
    m_popup = true;
    // A child of the owner's top-level window, raised over its other
    // children: it shows over them and never takes the activation (or the
    // focus) from the window that opened it.
    auto* list = new ListWidget(*m_impl, top);
    m_impl->list = list;
    list->setFocusPolicy(Qt::NoFocus);
    list->setFrameShape(QFrame::Box);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy((style & ListStyle::HScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    QObject::connect(list, &QObject::destroyed, list, [this] { m_impl->list = nullptr; });
    attachWidget(*this, list, owner);
    // The list is a child widget, so the screen position is made relative to the top-level window:
    // with that window's client origin at (100, 50), a rectangle starting at (130, 90) is placed
    // at (30, 40).
    QPoint topLeft = top->mapFromGlobal(QPoint(screenRect.left, screenRect.top));
    list->setGeometry(topLeft.x(), topLeft.y(), std::max(1, screenRect.width()), std::max(1, screenRect.height()));
    qApp->installEventFilter(m_impl.get());
    list->raise();
    list->show();
    return true;
}

int ListBoxControl::addItem(const std::string& text)
{
    if (!m_impl->list)
        return -1;
    // Constructing the item with the list as parent appends it and gives the list ownership, so
    // the new index is count - 1: the third item returns 2.
    auto* item = new QListWidgetItem(toQtText(text), m_impl->list);
    item->setSizeHint(QSize(0, m_itemHeight));
    return m_impl->list->count() - 1;
}

void ListBoxControl::clear()
{
    if (m_impl->list)
        m_impl->list->clear();
}

int ListBoxControl::count() const
{
    return m_impl->list ? m_impl->list->count() : 0;
}

std::string ListBoxControl::itemText(int index) const
{
    if (!m_impl->list || index < 0 || index >= m_impl->list->count())
        return std::string();
    return fromQtText(m_impl->list->item(index)->text());
}

int ListBoxControl::selection() const
{
    return m_impl->list ? m_impl->list->currentRow() : -1;
}

void ListBoxControl::setSelection(int index)
{
    if (!m_impl->list)
        return;
    m_impl->list->setCurrentRow(index);
    // An index outside the list, such as -1, still reaches setCurrentRow but has no item to scroll
    // to.
    if (index >= 0 && index < m_impl->list->count())
        m_impl->list->scrollToItem(m_impl->list->item(index));
}

int ListBoxControl::topIndex() const
{
    if (!m_impl->list || m_impl->list->count() == 0)
        return 0;
    // Looks up the item under a point just inside the viewport's top left corner. The result 0
    // stands for an empty list as well as for the first item.
    QListWidgetItem* item = m_impl->list->itemAt(1, 1);
    return item ? m_impl->list->row(item) : 0;
}

// The scroll range still limits the result: with 10 items and room for exactly 4, asking for 8
// leaves item 6 at the top.
void ListBoxControl::setTopIndex(int index)
{
    if (m_impl->list && index >= 0 && index < m_impl->list->count())
        m_impl->list->scrollToItem(m_impl->list->item(index), QAbstractItemView::PositionAtTop);
}

void ListBoxControl::setItemHeight(int height)
{
    // At least 1, because visibleCount divides by it. Without a list the height is just kept, and
    // addItem applies it later.
    m_itemHeight = std::max(1, height);
    if (!m_impl->list)
        return;
    for (int i = 0; i < m_impl->list->count(); ++i)
        m_impl->list->item(i)->setSizeHint(QSize(0, m_itemHeight));
}

int ListBoxControl::visibleCount() const
{
    if (!m_impl->list)
        return 0;
    // Counts whole rows: a viewport 100 high with items of 16 gives 6, and one lower than a single
    // item still gives 1.
    return std::max(1, m_impl->list->viewport()->height() / m_itemHeight);
}

// Returns the first match, ignoring case for A to Z only; other bytes must be equal. With "Alpha",
// "Bet" and "Bell", the prefix "be" gives 1. An empty prefix matches item 0 if there is one.
int ListBoxControl::findPrefix(const std::string& prefix) const
{
    auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
    for (int i = 0; i < count(); ++i) {
        std::string item = itemText(i);
        if (item.size() < prefix.size())
            continue;
        bool match = true;
        for (std::size_t k = 0; k < prefix.size() && match; ++k)
            match = lower(static_cast<unsigned char>(item[k])) == lower(static_cast<unsigned char>(prefix[k]));
        if (match)
            return i;
    }
    return -1;
}

void ListBoxControl::redraw()
{
    // Items are painted on the viewport, so that is the widget to invalidate; the repaint comes
    // later from the event loop.
    if (m_impl->list)
        m_impl->list->viewport()->update();
}

} // namespace platform
