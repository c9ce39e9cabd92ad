// Bitmaps over QImage: made, loaded from files, bytes or the program's
// resources, copied and saved. A file that does not decode gives an empty
// bitmap; the decoder's own checks bound what it reads.

#include "platform/paint/Bitmap.h"
#include "platform/paint/BitmapPrivate.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <map>

namespace platform {

// Wraps a QImage in a value type whose private part is made by each constructor, so that members
// use it without a null check and an empty bitmap is simply a null image. The loaders start from
// an empty bitmap and fill it only when decoding succeeds and neither side exceeds 16384,
// converting to Format_RGB32.
Bitmap::Bitmap() : m_data(std::make_unique<BitmapPrivate>()) {}

Bitmap::Bitmap(int width, int height, Color fill) : m_data(std::make_unique<BitmapPrivate>())
{
    // Bounded so a hostile size cannot ask for gigabytes.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return;
    m_data->image = QImage(width, height, QImage::Format_RGB32);
    // 3780 dots per metre is 96 per inch (3780 x 0.0254 is about 96), as for the display context.
    m_data->image.setDotsPerMeterX(3780);
    m_data->image.setDotsPerMeterY(3780);
    m_data->image.fill(QColor(fill.red, fill.green, fill.blue));
}

// The copied QImage shares its pixels until one side is changed, so later drawing into one leaves
// the other alone.
Bitmap::Bitmap(const Bitmap& other) : m_data(std::make_unique<BitmapPrivate>(*other.m_data)) {}

Bitmap& Bitmap::operator=(const Bitmap& other)
{
    if (this != &other)
        m_data->image = other.m_data->image;
    return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept : m_data(std::make_unique<BitmapPrivate>())
{
    // Swapping the images instead of taking the pointer leaves the source an empty but usable
    // bitmap.
    m_data->image.swap(other.m_data->image);
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept
{
    // The source ends up holding this bitmap's former picture, not an empty one.
    m_data->image.swap(other.m_data->image);
    return *this;
}

Bitmap::~Bitmap() = default;

Bitmap Bitmap::fromFile(const std::string& path)
{
    Bitmap bitmap;
    QImage image;
    if (image.load(QString::fromStdString(path)) && image.width() <= 16384 && image.height() <= 16384)
        bitmap.m_data->image = image.convertToFormat(QImage::Format_RGB32);
    return bitmap;
}

Bitmap Bitmap::fromBytes(const std::uint8_t* data, std::size_t size)
{
    Bitmap bitmap;
    // The upper limit keeps the size within int for the cast below.
    if (!data || size == 0 || size > (1u << 30))
        return bitmap;
    QImage image;
    if (image.loadFromData(data, static_cast<int>(size)) && image.width() <= 16384 && image.height() <= 16384)
        bitmap.m_data->image = image.convertToFormat(QImage::Format_RGB32);
    return bitmap;
}

Bitmap Bitmap::fromResource(int id)
{
    // A PNG wins over a BMP of the same number; the :/ prefix addresses Qt's resources.
    QString path = QStringLiteral(":/bitmaps/%1.png").arg(id);
    if (!QFile::exists(path))
        path = QStringLiteral(":/bitmaps/%1.bmp").arg(id);
    if (!QFile::exists(path))
        return Bitmap();
    return fromFile(path.toStdString());
}

bool Bitmap::isNull() const
{
    return m_data->image.isNull();
}
int Bitmap::width() const
{
    return m_data->image.width();
}
int Bitmap::height() const
{
    return m_data->image.height();
}

Color Bitmap::pixel(int x, int y) const
{
    if (!m_data->image.valid(x, y))
        return Color::black();
    QRgb rgb = m_data->image.pixel(x, y);
    return Color{static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
                 static_cast<std::uint8_t>(qBlue(rgb))};
}

Bitmap Bitmap::copy(const Rect& area) const
{
    Bitmap result;
    result.m_data->image = m_data->image.copy(area.left, area.top, area.width(), area.height());
    return result;
}

bool Bitmap::saveAsPng(const std::string& path) const
{
    return m_data->image.save(QString::fromStdString(path), "PNG");
}

QImage& imageOf(Bitmap& bitmap)
{
    // The reference is into the bitmap itself: it must not outlive it, and writes through it
    // change the picture.
    return BitmapPrivate::of(bitmap).image;
}
const QImage& imageOf(const Bitmap& bitmap)
{
    return BitmapPrivate::of(bitmap).image;
}

} // namespace platform
