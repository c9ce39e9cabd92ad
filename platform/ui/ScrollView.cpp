// Scrolling views over a toolkit scroll area: the viewport paints through
// the view with the origin at the scroll position.

#include "platform/ui/ScrollView.h"
#include "platform/ui/WindowBridge.h"

#include "platform/ui/FrameWindow.h"
#include "platform/paint/PainterDeviceContextPrivate.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

namespace platform {

namespace {

// Connects a ScrollView to a Qt scroll area whose two bars hold the scroll position, so the view
// itself stores only the total, page and line sizes. A change of a bar's value schedules a repaint
// and then calls onScrolled. A paint goes through onPaint, which lets onPrepareDC shift the origin
// before onDraw runs. Each resize works out the bars' ranges again, because they depend on the
// visible size. Without a widget, sizes are only remembered and positions read as a default Point.
class ScrollArea : public QAbstractScrollArea {
public:
    explicit ScrollArea(ScrollView& view) : m_view(view)
    {
        setFrameShape(QFrame::NoFrame);
        // Qt fills the viewport with the palette's Window colour before a paint event, so drawing
        // starts on white.
        viewport()->setAutoFillBackground(true);
        QPalette palette = viewport()->palette();
        palette.setColor(QPalette::Window, Qt::white);
        viewport()->setPalette(palette);
        viewport()->setMouseTracking(false);
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(); });
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { scrolled(); });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(viewport());
        PainterDeviceContext dc(viewport(), &painter);
        m_view.onPaint(dc);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        // Page and line are left out, which keeps the steps set earlier; only the ranges change
        // with the new viewport size.
        m_view.setScrollSizes(m_view.totalSize());
    }

private:
    void scrolled()
    {
        viewport()->update();
        m_view.onScrolled(m_view.scrollPosition());
    }
    ScrollView& m_view;
};

} // namespace

ScrollView::ScrollView() = default;

ScrollView::~ScrollView()
{
    // The scroll area holds a reference to this view and calls its virtual methods, so the window
    // is ended while the ScrollView part still exists.
    destroy();
}

bool ScrollView::createViewWindow(FrameWindow* frame)
{
    auto* area = new ScrollArea(*this);
    area->setFocusPolicy(Qt::StrongFocus);
    attachWidget(*this, area, frame);
    // Mouse events arrive at the viewport: they reach the view too.
    watchChildWidget(*this, area->viewport());
    return true;
}

bool ScrollView::createChild(Window* parent, const Rect& rect, bool bordered)
{
    if (!parent || !widgetOf(*parent))
        return false;
    auto* area = new ScrollArea(*this);
    area->setParent(widgetOf(*parent));
    area->setFocusPolicy(Qt::NoFocus);
    if (bordered) {
        // Replaces the NoFrame shape set by the area's constructor; the border takes its pixel
        // from inside rect, so the viewport is slightly smaller.
        area->setFrameShape(QFrame::Box);
        area->setLineWidth(1);
    }
    area->setGeometry(rect.left, rect.top, rect.width(), rect.height());
    attachWidget(*this, area, parent);
    watchChildWidget(*this, area->viewport());
    // A child widget stays hidden until it is shown. Showing it last means its first resize and
    // paint find the view already attached.
    area->show();
    return true;
}

void ScrollView::scrollVertically(int code)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widgetOf(*this));
    if (!area)
        return;
    QScrollBar* bar = area->verticalScrollBar();
    // The bar clamps each step to its range, and the step lengths are those set by updateBars.
    switch (code) {
    case 0:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case 1:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case 2:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case 3:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    default:
        break;
    }
}

void ScrollView::setScrollSizes(Size total, Size page, Size line)
{
    m_total = total;
    // A size counts as given when either side is positive, and then replaces both sides: a page of
    // 0 by 50 puts the horizontal step back to a tenth of the total.
    if (page.width > 0 || page.height > 0)
        m_page = page;
    if (line.width > 0 || line.height > 0)
        m_line = line;
    updateBars();
}

void ScrollView::updateBars()
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widgetOf(*this));
    if (!area)
        return;
    QSize visible = area->viewport()->size();
    auto set = [](QScrollBar* bar, int total, int visibleLength, int page, int line) {
        // A total of 1000 with 300 visible gives positions 0 to 700, with default steps of 100 and
        // 10. When everything fits, the range is 0 to 0. Narrowing the range can move the bar's
        // value and so lead to onScrolled.
        bar->setRange(0, std::max(0, total - visibleLength));
        bar->setPageStep(page > 0 ? page : std::max(1, total / 10));
        bar->setSingleStep(line > 0 ? line : std::max(1, total / 100));
    };
    set(area->horizontalScrollBar(), m_total.width, visible.width(), m_page.width, m_line.width);
    set(area->verticalScrollBar(), m_total.height, visible.height(), m_page.height, m_line.height);
}

Point ScrollView::scrollPosition() const
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widgetOf(*this));
    if (!area)
        return Point{};
    return Point{area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
}

void ScrollView::scrollToPosition(Point position)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widgetOf(*this));
    if (!area)
        return;
    // The bars move one after the other, so a change in both directions calls onScrolled twice,
    // the first time with the old vertical position. Values outside the range are clamped.
    area->horizontalScrollBar()->setValue(position.x);
    area->verticalScrollBar()->setValue(position.y);
}

Size ScrollView::viewportSize() const
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widgetOf(*this));
    if (!area)
        return Size{};
    return Size{area->viewport()->width(), area->viewport()->height()};
}

void ScrollView::onPrepareDC(DeviceContext& dc)
{
    Point position = scrollPosition();
    // At position (0, 120) the origin becomes (0, -120), so document row 120 lands on the
    // viewport's top row.
    dc.setViewportOrigin(Point{-position.x, -position.y});
}

std::unique_ptr<DeviceContext> ScrollView::preparedInformationContext()
{
    std::unique_ptr<DeviceContext> dc = DeviceContext::createForDisplay();
    // The call is virtual, so a subclass's mapping applies here as in painting. Without a display
    // context the caller gets null.
    if (dc)
        onPrepareDC(*dc);
    return dc;
}

void ScrollView::onPaint(DeviceContext& dc)
{
    onPrepareDC(dc);
    onDraw(dc);
}

} // namespace platform
