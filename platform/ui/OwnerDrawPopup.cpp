// The owner-drawn popup over a toolkit popup widget with a local event loop.

#include "platform/ui/OwnerDrawPopup.h"
#include "platform/ui/WindowBridge.h"

#include "platform/paint/PainterDeviceContextPrivate.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// Shows a column of caller-drawn items and waits in a local event loop until one is chosen or the
// popup closes. track builds the widget, hands it the loop and runs it; the widget's input
// handlers record a choice and hide it, and hiding ends the loop. A hook, when set, replaces all
// of this.
OwnerDrawPopup::TrackHook& trackHook()
{
    static OwnerDrawPopup::TrackHook hook;
    return hook;
}

class PopupWidget : public QWidget {
public:
    PopupWidget(QWidget* parent, const OwnerDrawPopup::Request& request, const OwnerDrawPopup::DrawItem& drawItem)
        : QWidget(parent, Qt::Popup), m_request(request), m_drawItem(drawItem)
    {
        // Without tracking, moves arrive only while a button is down, and the selection would not
        // follow the pointer.
        setMouseTracking(true);
        int width = 0;
        int y = 0;
        for (const Size& size : request.itemSizes) {
            int itemWidth = std::max(0, size.width) + OwnerDrawPopup::CheckMarkRoom;
            // The right edge waits until the widest item is known. Sizes 100x20 and 80x16 give
            // rows 0-20 and 20-36, both 114 wide with the check mark room of 14. A height below 1
            // becomes 1, so the row still takes up space.
            m_itemRects.push_back(Rect{0, y, 0, y + std::max(1, size.height)});
            width = std::max(width, itemWidth);
            y += std::max(1, size.height);
        }
        for (Rect& rect : m_itemRects)
            rect.right = width;
        resize(std::max(width, 1), std::max(y, 1));
        // Needs the width set by resize: right-aligned at x 500, a popup 114 wide starts at 386.
        int left = request.rightAligned ? request.position.x - this->width() : request.position.x;
        move(left, request.position.y);
    }

    int chosen() const { return m_chosen; }
    void setLoop(QEventLoop* loop) { m_loop = loop; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PainterDeviceContext dc(this, &painter);
        for (int i = 0; i < static_cast<int>(m_itemRects.size()); ++i)
            m_drawItem(dc, i, m_itemRects[static_cast<std::size_t>(i)], i == m_selected);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        int item = itemAt(event->position().toPoint());
        if (item != m_selected) {
            m_selected = item;
            update();
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // A popup also receives presses outside itself. The keep-open area is in screen pixels,
        // hence the global position. The base handler is not called, as it would close the popup
        // on an outside press.
        const QPoint global = event->globalPosition().toPoint();
        if (!rect().contains(event->position().toPoint())) {
            const Rect& keep = m_request.keepOpenArea;
            if (keep.contains(Point{global.x(), global.y()}))
                return;
            finish(-1);
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Only the release matters, so press, drag and release over an item chooses it. A release
        // off the items leaves the popup open.
        int item = itemAt(event->position().toPoint());
        if (item >= 0)
            finish(item);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            finish(-1);
        else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_selected >= 0)
            finish(m_selected);
        else if (event->key() == Qt::Key_Down && !m_itemRects.empty()) {
            m_selected = (m_selected + 1) % static_cast<int>(m_itemRects.size());
            update();
        } else if (event->key() == Qt::Key_Up && !m_itemRects.empty()) {
            // Covers both no selection (-1) and the first item: with three items either goes to 2.
            // Down goes from -1 to 0 and from 2 back to 0.
            m_selected = m_selected <= 0 ? static_cast<int>(m_itemRects.size()) - 1 : m_selected - 1;
            update();
        }
    }
    void hideEvent(QHideEvent*) override
    {
        // Every way of closing passes here, also when the toolkit hides the popup itself; m_chosen
        // is then still -1.
        if (m_loop)
            m_loop->quit();
    }

private:
    int itemAt(QPoint point) const
    {
        for (int i = 0; i < static_cast<int>(m_itemRects.size()); ++i)
            if (m_itemRects[static_cast<std::size_t>(i)].contains(Point{point.x(), point.y()}))
                return i;
        return -1;
    }
    void finish(int chosen)
    {
        // Set before hide(), which ends the loop that track waits in.
        m_chosen = chosen;
        hide();
    }

    OwnerDrawPopup::Request m_request;
    // A reference to the caller's function, which must outlive the widget; track's does, since it
    // returns only after the popup is done.
    const OwnerDrawPopup::DrawItem& m_drawItem;
    std::vector<Rect> m_itemRects;
    int m_selected = -1;
    int m_chosen = -1;
    QEventLoop* m_loop = nullptr;
};

} // namespace

OwnerDrawPopup::TrackHook OwnerDrawPopup::setTrackHook(TrackHook hook)
{
    TrackHook previous = std::move(trackHook());
    trackHook() = std::move(hook);
    return previous;
}

int OwnerDrawPopup::track(Window* owner, const Request& request, const DrawItem& drawItem)
{
    if (trackHook())
        return trackHook()(request, drawItem);
    if (request.itemSizes.empty())
        return -1;
    QWidget* parent = owner ? widgetOf(*owner) : nullptr;
    PopupWidget popup(parent, request, drawItem);
    QEventLoop loop;
    popup.setLoop(&loop);
    popup.show();
    // If the popup is already hidden, its quit came before the loop ran, and exec would wait for
    // one that never comes.
    if (popup.isVisible())
        loop.exec();
    return popup.chosen();
}

} // namespace platform
