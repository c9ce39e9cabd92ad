// The pictures that present the program (see ProgramPictures.h).

#include "tools/program-pictures/ProgramPictures.h"

#include "tools/screen-clips/MotionJpegAvi.h"

#include <QBuffer>
#include <QFont>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <vector>

namespace ProgramPictures {

namespace {

constexpr int SplashWidth = 520;
constexpr int SplashHeight = 315;

const QColor Night(8, 18, 52);
const QColor Navy(22, 48, 104);
const QColor Sky(52, 98, 160);
const QColor Gold(232, 186, 64);
const QColor DeepGold(170, 120, 24);
const QColor Cream(252, 248, 236);
const QColor PaperLine(178, 184, 200);
const QColor Wine(150, 32, 40);

// The sixteen colours of a 16-colour display.
const QList<QRgb>& vgaColours()
{
    static const QList<QRgb> colours = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    return colours;
}

QColor vga(int index)
{
    return QColor(vgaColours()[index]);
}

QFont face(const char* family, int pixels, bool bold, bool smooth = true)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    if (!smooth)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The emblem: a page of a document behind a seal that holds a house and the
// section sign. `box` is the square it fills; `flat` draws it in the sixteen
// colours, without shading.
void drawEmblem(QPainter& p, const QRectF& box, bool flat)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, !flat);
    const double s = box.width();
    const QRectF page(box.left() + 0.12 * s, box.top() + 0.04 * s, 0.6 * s, 0.78 * s);
    const double fold = 0.14 * s;
    QPainterPath sheet;
    sheet.moveTo(page.topLeft());
    sheet.lineTo(page.right() - fold, page.top());
    sheet.lineTo(page.right(), page.top() + fold);
    sheet.lineTo(page.bottomRight());
    sheet.lineTo(page.bottomLeft());
    sheet.closeSubpath();
    if (!flat) {
        // A soft shadow under the page.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawPath(sheet.translated(0.025 * s, 0.03 * s));
    }
    p.setPen(QPen(flat ? vga(0) : QColor(120, 120, 130), flat ? 1 : std::max(1.0, s / 160)));
    p.setBrush(flat ? vga(15) : Cream);
    p.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(page.right() - fold, page.top());
    corner.lineTo(page.right() - fold, page.top() + fold);
    corner.lineTo(page.right(), page.top() + fold);
    corner.closeSubpath();
    p.setBrush(flat ? vga(7) : QColor(222, 218, 204));
    p.drawPath(corner);
    // The lines of the text.
    p.setPen(QPen(flat ? vga(8) : PaperLine, std::max(1.0, s / 70)));
    for (int line = 0; line < 7; ++line) {
        const double y = page.top() + 0.2 * s + line * 0.072 * s;
        const double right = line == 0 ? page.right() - fold - 0.04 * s : page.right() - 0.06 * s;
        const double left = page.left() + 0.06 * s;
        p.drawLine(QPointF(left, y), QPointF(line == 6 ? left + 0.25 * s : right, y));
    }
    // The ribbons and the seal.
    const QPointF centre(box.left() + 0.66 * s, box.top() + 0.7 * s);
    const double radius = 0.2 * s;
    p.setPen(flat ? QPen(vga(0), 1) : Qt::NoPen);
    p.setBrush(flat ? vga(1) : Wine);
    for (int side : {-1, 1}) {
        QPainterPath tail;
        tail.moveTo(centre + QPointF(side * 0.05 * s, 0));
        tail.lineTo(centre + QPointF(side * 0.16 * s, 0.3 * s));
        tail.lineTo(centre + QPointF(side * 0.09 * s, 0.25 * s));
        tail.lineTo(centre + QPointF(side * 0.04 * s, 0.3 * s));
        tail.lineTo(centre + QPointF(side * 0.0 * s, 0.04 * s));
        tail.closeSubpath();
        p.drawPath(tail);
    }
    if (flat) {
        p.setBrush(vga(11));
        p.setPen(QPen(vga(0), 1));
    } else {
        QRadialGradient shine(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
        shine.setColorAt(0, QColor(255, 230, 140));
        shine.setColorAt(0.55, Gold);
        shine.setColorAt(1, DeepGold);
        p.setBrush(shine);
        p.setPen(QPen(DeepGold, std::max(1.0, s / 90)));
    }
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(flat ? vga(0) : DeepGold, std::max(1.0, s / 150)));
    p.drawEllipse(centre, radius * 0.82, radius * 0.82);
    // The house: its roof and its walls, the section sign inside.
    const QColor ink = flat ? vga(4) : Navy;
    p.setPen(QPen(ink, std::max(1.0, s / 60), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath roof;
    roof.moveTo(centre + QPointF(-0.12 * s, -0.01 * s));
    roof.lineTo(centre + QPointF(0, -0.12 * s));
    roof.lineTo(centre + QPointF(0.12 * s, -0.01 * s));
    p.drawPath(roof);
    p.drawLine(centre + QPointF(-0.085 * s, -0.03 * s), centre + QPointF(-0.085 * s, 0.1 * s));
    p.drawLine(centre + QPointF(0.085 * s, -0.03 * s), centre + QPointF(0.085 * s, 0.1 * s));
    p.drawLine(centre + QPointF(-0.085 * s, 0.1 * s), centre + QPointF(0.085 * s, 0.1 * s));
    p.setFont(face("Liberation Serif", std::max(8, int(0.13 * s)), true, !flat));
    p.setPen(ink);
    p.drawText(QRectF(centre.x() - 0.08 * s, centre.y() - 0.045 * s, 0.16 * s, 0.15 * s), Qt::AlignCenter,
               QString(QChar(0x00A7)));
    p.restore();
}

// The colours a picture uses most, in bins of 5 bits a channel, as its
// palette of at most 256 entries.
QList<QRgb> paletteOf(const QImage& image)
{
    std::map<int, std::pair<long, std::array<long, 3>>> bins;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            const int key = (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3);
            auto& bin = bins[key];
            ++bin.first;
            bin.second[0] += qRed(c);
            bin.second[1] += qGreen(c);
            bin.second[2] += qBlue(c);
        }
    std::vector<std::pair<long, QRgb>> ranked;
    for (const auto& [key, bin] : bins)
        ranked.push_back(
            {bin.first,
             qRgb(int(bin.second[0] / bin.first), int(bin.second[1] / bin.first), int(bin.second[2] / bin.first))});
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QList<QRgb> palette;
    for (const auto& entry : ranked) {
        if (palette.size() == 256)
            break;
        palette.push_back(entry.second);
    }
    return palette;
}

QImage framedSplashBackground()
{
    QImage image(SplashWidth, SplashHeight, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, SplashHeight);
    sky.setColorAt(0, Night);
    sky.setColorAt(0.6, Navy);
    sky.setColorAt(1, Sky);
    p.fillRect(image.rect(), sky);
    QRadialGradient glow(QPointF(140, 150), 190);
    glow.setColorAt(0, QColor(120, 160, 220, 120));
    glow.setColorAt(1, QColor(120, 160, 220, 0));
    p.fillRect(image.rect(), glow);
    return image;
}

bool writeFile(const std::filesystem::path& target, const QByteArray& bytes, std::string* error)
{
    const std::filesystem::path partial = target.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.constData(), bytes.size());
        if (!out) {
            if (error)
                *error = "cannot write " + partial.string();
            return false;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(partial, target, renamed);
    if (renamed && error)
        *error = "cannot write " + target.string() + ": " + renamed.message();
    return !renamed;
}

bool writeImage(const std::filesystem::path& target, const QImage& image, const char* format, std::string* error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) {
        if (error)
            *error = "cannot encode " + target.string();
        return false;
    }
    return writeFile(target, bytes, error);
}

// The credits' roles and names, as the credits text of the program's
// strings has them.
const std::vector<std::pair<const char*, QStringList>>& credits()
{
    static const std::vector<std::pair<const char*, QStringList>> roles = {
        {"Product Design", {"Margaret Ellery", "Thomas Okafor"}},
        {"Legal Content", {"Judith Van Horne, J.D.", "Raymond Castellano, J.D.", "Priya Natarajan, J.D."}},
        {"Programming", {"Daniel Whitcombe", "Susan Tremblay", "Kenji Morita", "Leonard Ashby"}},
        {"Interview Writing", {"Carol Lindqvist", "Anthony Reyes"}},
        {"Art and Multimedia", {"Nina Abernathy", "Gabriel Fontaine"}},
        {"Quality Assurance", {"Robert Kessler", "Angela Moreau", "William Osei"}},
        {"Documentation", {"Eleanor Pryce"}},
        {"Technical Support", {"Michael Durant", "Teresa Calloway"}},
        {"Producer", {"Harold Bennington"}},
    };
    return roles;
}

} // namespace

QImage splash256()
{
    QImage image = framedSplashBackground();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawEmblem(p, QRectF(30, 55, 210, 210), false);
    // The name with its shadow, a gold rule, and what the program is.
    p.setFont(face("Liberation Serif", 62, true));
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(QPointF(250 + 3, 150 + 3), QStringLiteral("Homelex"));
    p.setPen(QColor(255, 255, 255));
    p.drawText(QPointF(250, 150), QStringLiteral("Homelex"));
    QLinearGradient rule(252, 0, 500, 0);
    rule.setColorAt(0, Gold);
    rule.setColorAt(1, QColor(232, 186, 64, 0));
    p.fillRect(QRectF(252, 166, 248, 3), rule);
    p.setFont(face("Liberation Sans", 17, false));
    p.setPen(QColor(240, 222, 170));
    p.drawText(QRectF(254, 180, 250, 50), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Legal documents for your family,\nhome and business"));
    p.setFont(face("Liberation Sans", 12, true));
    p.setPen(QColor(200, 214, 236));
    p.drawText(QRectF(254, 270, 250, 20), Qt::AlignLeft, QStringLiteral("CORVALE TECHNOLOGY"));
    // The frame.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0, 0, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, SplashWidth - 1, SplashHeight - 1);
    p.setPen(QColor(232, 186, 64, 160));
    p.drawRect(3, 3, SplashWidth - 7, SplashHeight - 7);
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8, paletteOf(image), Qt::DiffuseDither);
}

QImage splash16()
{
    QImage image(SplashWidth, SplashHeight, QImage::Format_RGB32);
    image.fill(vga(4));
    QPainter p(&image);
    // A band along the bottom, under the maker's name.
    p.fillRect(QRect(0, SplashHeight - 64, SplashWidth, 64), vga(6));
    p.fillRect(QRect(0, SplashHeight - 64, SplashWidth, 2), vga(14));
    drawEmblem(p, QRectF(30, 55, 210, 210), true);
    p.setFont(face("Liberation Serif", 62, true, false));
    p.setPen(vga(0));
    p.drawText(QPoint(253, 153), QStringLiteral("Homelex"));
    p.setPen(vga(15));
    p.drawText(QPoint(250, 150), QStringLiteral("Homelex"));
    p.fillRect(QRect(252, 166, 236, 3), vga(11));
    p.setFont(face("Liberation Sans", 17, false, false));
    p.setPen(vga(14));
    p.drawText(QRect(254, 180, 250, 50), Qt::AlignLeft,
               QStringLiteral("Legal documents for your family,\nhome and business"));
    p.setFont(face("Liberation Sans", 12, true, false));
    p.setPen(vga(15));
    p.drawText(QRect(254, 270, 250, 20), Qt::AlignLeft, QStringLiteral("CORVALE TECHNOLOGY"));
    p.setPen(vga(0));
    p.drawRect(0, 0, SplashWidth - 1, SplashHeight - 1);
    p.setPen(vga(11));
    p.drawRect(3, 3, SplashWidth - 7, SplashHeight - 7);
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8, vgaColours(), Qt::ThresholdDither);
}

QImage creditsLogo()
{
    QImage image(240, 250, QImage::Format_RGB32);
    image.fill(vga(7));
    QPainter p(&image);
    drawEmblem(p, QRectF(30, 0, 176, 176), true);
    p.setFont(face("Liberation Serif", 38, true, false));
    p.setPen(vga(15));
    p.drawText(QRect(2, 202, 240, 46), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Homelex"));
    p.setPen(vga(4));
    p.drawText(QRect(0, 200, 240, 46), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Homelex"));
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8, vgaColours(), Qt::ThresholdDither);
}

QImage icon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    drawEmblem(p, QRectF(0, 0, 32, 32), false);
    return image;
}

std::vector<QImage> creditsFrames()
{
    constexpr int Width = 320;
    constexpr int Height = 240;
    constexpr int Step = 4;
    // The roll: the emblem and the name, then each role and its people,
    // between a screen's height of nothing at each end.
    int rollHeight = Height + 170;
    struct Line {
        QString text;
        bool heading;
        int y;
    };
    std::vector<Line> roll;
    for (const auto& [role, names] : credits()) {
        roll.push_back({QString::fromLatin1(role).toUpper(), true, rollHeight});
        rollHeight += 24;
        for (const QString& name : names) {
            roll.push_back({name, false, rollHeight});
            rollHeight += 22;
        }
        rollHeight += 22;
    }
    roll.push_back({QStringLiteral("Corvale Technology"), true, rollHeight + 20});
    rollHeight += 60 + Height;
    QImage strip(Width, rollHeight, QImage::Format_ARGB32);
    strip.fill(Qt::transparent);
    {
        QPainter p(&strip);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        drawEmblem(p, QRectF((Width - 110) / 2.0, Height + 6, 110, 110), false);
        p.setFont(face("Liberation Serif", 34, true));
        p.setPen(QColor(255, 255, 255));
        p.drawText(QRect(0, Height + 118, Width, 44), Qt::AlignCenter, QStringLiteral("Homelex"));
        for (const Line& line : roll) {
            p.setFont(line.heading ? face("Liberation Sans", 13, true) : face("Liberation Sans", 17, false));
            p.setPen(line.heading ? Gold : QColor(255, 255, 255));
            p.drawText(QRect(0, line.y, Width, 22), Qt::AlignCenter, line.text);
        }
    }
    QImage backdrop(Width, Height, QImage::Format_RGB32);
    {
        QPainter p(&backdrop);
        QLinearGradient sky(0, 0, 0, Height);
        sky.setColorAt(0, Night);
        sky.setColorAt(1, Navy);
        p.fillRect(backdrop.rect(), sky);
    }
    std::vector<QImage> frames;
    for (int offset = 0; offset + Height <= rollHeight; offset += Step) {
        QImage frame = backdrop.copy();
        QPainter p(&frame);
        p.drawImage(QPoint(0, 0), strip, QRect(0, offset, Width, Height));
        frames.push_back(frame);
    }
    return frames;
}

bool writePictures(const std::filesystem::path& folder, std::string* error)
{
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    return writeImage(folder / "123.bmp", splash256(), "BMP", error)
        && writeImage(folder / "184.bmp", splash16(), "BMP", error)
        && writeImage(folder / "152.bmp", creditsLogo(), "BMP", error)
        && writeImage(folder / "2.png", icon(), "PNG", error);
}

bool writeCreditsClip(const std::filesystem::path& folder, std::string* error)
{
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    return MotionJpegAvi::write(folder / "CREDITS.AVI", creditsFrames(), 10, error);
}

} // namespace ProgramPictures
