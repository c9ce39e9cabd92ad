// The mapping helpers every device context shares, and the factories of the
// display information context and of memory-bitmap contexts.

#include "platform/paint/DeviceContext.h"
#include "platform/paint/BitmapPrivate.h"

#include "platform/paint/Bitmap.h"
#include "platform/paint/PainterDeviceContextPrivate.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QPainter>

namespace platform {

Rect DeviceContext::logicalToDevice(const Rect& r) const
{
    Point a = logicalToDevice(Point{r.left, r.top});
    Point b = logicalToDevice(Point{r.right, r.bottom});
    return Rect{a.x, a.y, b.x, b.y};
}

Rect DeviceContext::deviceToLogical(const Rect& r) const
{
    Point a = deviceToLogical(Point{r.left, r.top});
    Point b = deviceToLogical(Point{r.right, r.bottom});
    return Rect{a.x, a.y, b.x, b.y};
}

Size DeviceContext::logicalToDevice(Size s) const
{
    Point origin = logicalToDevice(Point{0, 0});
    Point end = logicalToDevice(Point{s.width, s.height});
    return Size{end.x - origin.x, end.y - origin.y};
}

Size DeviceContext::deviceToLogical(Size s) const
{
    Point origin = deviceToLogical(Point{0, 0});
    Point end = deviceToLogical(Point{s.width, s.height});
    return Size{end.x - origin.x, end.y - origin.y};
}

std::vector<int> DeviceContext::prefixExtents(std::string_view text) const
{
    std::vector<int> widths;
    prefixExtents(text, widths);
    return widths;
}

void DeviceContext::prefixExtents(std::string_view text, std::vector<int>& widths) const
{
    widths.clear();
    widths.reserve(text.size());
    for (std::size_t n = 1; n <= text.size(); ++n)
        widths.push_back(textExtent(text.substr(0, n)).width);
}

namespace {

// A context that owns its painter (and, for the display, its image).
class OwningDeviceContext : public PainterDeviceContext {
public:
    explicit OwningDeviceContext(QImage* image, std::unique_ptr<QImage> owned = nullptr)
        : PainterDeviceContext(image, nullptr), m_owned(std::move(owned))
    {
        if (image && m_painter.begin(image))
            setPainter(&m_painter);
    }
    ~OwningDeviceContext() override
    {
        setPainter(nullptr);
        m_painter.end();
    }

private:
    std::unique_ptr<QImage> m_owned;
    QPainter m_painter;
};

// The display as the screen reports it: 96 pixels per inch, the primary
// screen's size. Offscreen runs report the same values, so measurements made
// on it are repeatable.
class DisplayDeviceContext : public PainterDeviceContext {
public:
    DisplayDeviceContext() : PainterDeviceContext(&m_image, nullptr), m_image(1, 1, QImage::Format_RGB32)
    {
        m_image.setDotsPerMeterX(3780);
        m_image.setDotsPerMeterY(3780);
        Size size{1024, 768};
        if (QGuiApplication::instance() && QGuiApplication::primaryScreen()) {
            QSize screen = QGuiApplication::primaryScreen()->size();
            size = Size{screen.width(), screen.height()};
        }
        setPageGeometry(size, Point{0, 0}, size);
    }

private:
    QImage m_image;
};

} // namespace

std::unique_ptr<DeviceContext> DeviceContext::createForDisplay()
{
    return std::make_unique<DisplayDeviceContext>();
}

std::unique_ptr<DeviceContext> DeviceContext::createForBitmap(Bitmap& bitmap)
{
    if (bitmap.isNull())
        return std::make_unique<OwningDeviceContext>(nullptr, nullptr);
    return std::make_unique<OwningDeviceContext>(&imageOf(bitmap));
}

} // namespace platform
