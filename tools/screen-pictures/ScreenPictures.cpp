// The picture screens' pictures (see ScreenPictures.h). Sizes follow the
// places the screen scripts and the program give them: backgrounds are
// 640 x 480, buttons sit where their script lines put them without
// covering their neighbours, and the expert topics hold their hot spots.

#include "tools/screen-pictures/ScreenPictures.h"

#include "tools/sample-templates/BmpImage.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <fstream>

namespace ScreenPictures {

namespace {

// The three looks of a button. plateButton turns them into face colour, bevel direction, frame and
// text offset, and drawAll writes each look it needs as a picture of its own.
enum class State { Normal, Hover, Pressed };
// None draws nothing. On a low plate it also centres the title instead of placing it to the right
// of an icon.
enum class Icon { None, Play, Document, Question, Compass, Door, Star, House, Folder, Plus };

// Colours of the 256-colour palette (steps of 51), so that the pictures
// keep their colours exactly when they are written with it.
const QColor Navy(0, 51, 102);
// Fills the bottom band of the backdrop and the play icons on the topic cards.
const QColor DeepTeal(0, 102, 102);
const QColor Gold(255, 204, 51);
const QColor Cream(255, 255, 204);
// Text colour on light ground: the gold captions and the cream topic cards.
const QColor Ink(0, 0, 51);
// Same value as Ink, but used for dark surfaces and shadow edges, so either one can change without
// the other.
const QColor Night(0, 0, 51);
const QColor PanelBlue(51, 102, 153);

// Lightens or darkens a colour by whole palette steps. The result stays on multiples of 51 as long
// as the input is on them, so plates derived from a palette colour need no colour matching.
QColor step(const QColor& colour, int steps)
{
    // Clamping keeps a channel in range at the ends of the scale: 204 raised by two steps would be
    // 306 and becomes 255, and 0 lowered by one step stays 0.
    auto channel = [steps](int value) { return std::clamp(value + 51 * steps, 0, 255); };
    return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
}

// Sizes are in pixels, not points, so the text keeps its size in the fixed-size pictures whatever
// resolution the platform reports. Where the family is not installed, Qt substitutes another font
// and text widths change with it.
QFont font(int pixels, bool bold = true, bool italic = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// A new QImage holds uninitialised pixels, so the fill is required even where the caller paints
// over the whole area. RGB32 has no transparency: corners left free by rounded shapes show the
// fill colour.
QImage canvas(int width, int height, const QColor& fill = Qt::black)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Draws one symbol scaled to the box. Shapes are given as fractions of r around the centre c, so
// the same code serves the 12-pixel marks of the topic cards and the 30-pixel icons of tall
// plates.
void drawIcon(QPainter& p, Icon icon, const QRectF& box, const QColor& colour)
{
    // The cases change pen, brush, font and antialiasing. Saving here and restoring after the
    // switch lets callers go on with their own settings, so a case must leave by break and not by
    // return.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The outline grows with the box but never drops below 1.5: a 30-pixel box gives about 2.1, a
    // 12-pixel box would give 0.86 and gets 1.5.
    QPen pen(colour, std::max(1.5, box.width() / 14));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF c = box.center();
    const double r = std::min(box.width(), box.height()) / 2;
    switch (icon) {
    // A filled disc with a navy triangle on top. The triangle reaches 0.65 r to the right but only
    // 0.45 r to the left, because its mass lies on the left and it would look off-centre
    // otherwise.
    case Icon::Play: {
        QPainterPath path;
        path.moveTo(c.x() - r * 0.45, c.y() - r * 0.6);
        path.lineTo(c.x() + r * 0.65, c.y());
        path.lineTo(c.x() - r * 0.45, c.y() + r * 0.6);
        path.closeSubpath();
        p.setBrush(colour);
        p.drawEllipse(c, r, r);
        p.setBrush(QColor(Navy));
        p.setPen(Qt::NoPen);
        p.drawPath(path);
        break;
    }
    // The page is cream whatever colour is passed; only its outline takes that colour, so on a
    // hovered plate the page stays cream with a gold edge.
    case Icon::Document: {
        QRectF page(c.x() - r * 0.6, c.y() - r * 0.85, r * 1.2, r * 1.7);
        p.setBrush(Cream);
        p.drawRect(page);
        p.setPen(QPen(Navy, std::max(1.0, r / 8)));
        // The text lines lie 0.4, 0.7, 1.0 and 1.3 r below the top of a page that is 1.7 r high,
        // which leaves 0.4 r free below the last one as above the first.
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(page.left() + r * 0.2, page.top() + r * (0.4 + 0.3 * i)),
                       QPointF(page.right() - r * 0.2, page.top() + r * (0.4 + 0.3 * i)));
        break;
    }
    case Icon::Question:
        p.drawEllipse(c, r * 0.9, r * 0.9);
        // The mark scales with the circle: a 30-pixel box has r = 15 and gives a 19-pixel font
        // after truncation.
        p.setFont(font(static_cast<int>(r * 1.3)));
        p.drawText(box, Qt::AlignCenter, QStringLiteral("?"));
        break;
    case Icon::Compass: {
        // The circle is drawn while the brush is still empty; the brush is set only afterwards, so
        // that just the needle is filled.
        p.drawEllipse(c, r * 0.9, r * 0.9);
        QPainterPath needle;
        needle.moveTo(c.x(), c.y() - r * 0.75);
        needle.lineTo(c.x() + r * 0.2, c.y());
        needle.lineTo(c.x(), c.y() + r * 0.75);
        needle.lineTo(c.x() - r * 0.2, c.y());
        needle.closeSubpath();
        p.setBrush(colour);
        p.drawPath(needle);
        break;
    }
    case Icon::Door:
        p.drawRect(QRectF(c.x() - r * 0.5, c.y() - r * 0.8, r, r * 1.6));
        // The short stroke at the right of the centre is the door handle.
        p.drawLine(QPointF(c.x() + r * 0.2, c.y()), QPointF(c.x() + r * 0.3, c.y()));
        break;
    case Icon::Star: {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double angle = -M_PI / 2 + i * M_PI / 5;
            const double radius = i % 2 == 0 ? r * 0.9 : r * 0.4;
            const QPointF point(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
            if (i == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        p.setBrush(colour);
        p.drawPath(star);
        break;
    }
    case Icon::House: {
        QPainterPath house;
        house.moveTo(c.x() - r * 0.8, c.y());
        house.lineTo(c.x(), c.y() - r * 0.8);
        house.lineTo(c.x() + r * 0.8, c.y());
        // The roof path is left open, because the top edge of the box drawn next closes it at the
        // same height.
        p.drawPath(house);
        p.drawRect(QRectF(c.x() - r * 0.55, c.y(), r * 1.1, r * 0.75));
        break;
    }
    case Icon::Folder:
        p.setBrush(colour);
        p.drawRect(QRectF(c.x() - r * 0.8, c.y() - r * 0.45, r * 1.6, r * 1.1));
        // The tab ends at 0.4 r above the centre while the body starts at 0.45 r above it. The
        // small overlap makes both read as one shape.
        p.drawRect(QRectF(c.x() - r * 0.8, c.y() - r * 0.65, r * 0.6, r * 0.25));
        break;
    case Icon::Plus:
        p.drawEllipse(c, r * 0.9, r * 0.9);
        p.drawLine(QPointF(c.x() - r * 0.5, c.y()), QPointF(c.x() + r * 0.5, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - r * 0.5), QPointF(c.x(), c.y() + r * 0.5));
        break;
    case Icon::None:
        break;
    }
    p.restore();
}

// A raised plate with a title (and a smaller line below it), lit and
// framed in gold while hovered, darker and moved while pressed. Tall plates
// stack icon, title and note; low ones put the icon at the left.
QImage plateButton(int width, int height, const QString& title, const QString& note, const QColor& base, State state,
                   Icon icon)
{
    // Everything below is laid out from width and height alone, so a new size needs no other
    // change. A height of 80 or more selects the stacked layout, anything less the single-line
    // one.
    QImage image = canvas(width, height, Navy);
    QPainter p(&image);
    // Smoothing stays off for the fills and bevel lines so that they cover whole pixels with pure
    // colours. It is switched on again below for icon and text.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Moves icon and text two pixels right and down while pressed. The plate itself keeps its
    // place, so the pictures of all states can replace each other.
    const int shift = state == State::Pressed ? 2 : 0;
    // With the ribbon's base (51, 51, 153), hover gives (102, 102, 204) and pressed gives (0, 0,
    // 102).
    const QColor face = state == State::Hover ? step(base, 1) : state == State::Pressed ? step(base, -1) : base;
    // The gloss brightens the upper two fifths of the plate. A pressed plate has none, which makes
    // it look flat and sunken.
    const QColor gloss = state == State::Pressed ? face : step(face, 1);
    p.fillRect(0, 0, width, height, face);
    if (state != State::Pressed)
        p.fillRect(2, 2, width - 4, height * 2 / 5, gloss);
    // Light comes from the top left. Swapping the two edge colours while pressed turns the raised
    // bevel into a sunken one.
    const QColor light = state == State::Pressed ? Night : step(face, 2);
    const QColor dark = state == State::Pressed ? step(face, 2) : Night;
    // Two nested rings, each one pixel further in, make a bevel two pixels wide. The dark lines
    // are drawn last and so own the corners where they meet the light ones.
    for (int i = 0; i < 2; ++i) {
        p.setPen(light);
        p.drawLine(i, i, width - 1 - i, i);
        p.drawLine(i, i, i, height - 1 - i);
        p.setPen(dark);
        p.drawLine(i, height - 1 - i, width - 1 - i, height - 1 - i);
        p.drawLine(width - 1 - i, i, width - 1 - i, height - 1 - i);
    }
    if (state == State::Hover) {
        p.setPen(QPen(Gold, 2));
        // A rectangle drawn with a pen reaches one pixel beyond its given size, hence width - 7:
        // the right side falls at width - 4, as far from its edge as the left side at 3.
        p.drawRect(3, 3, width - 7, height - 7);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor iconColour = state == State::Hover ? Gold : Cream;
    // In this file the tall plates are 90 to 120 pixels high and take this branch; the 30 and 44
    // pixel buttons go on to the single-line layout below.
    if (height >= 80) {
        const int iconSize = 30;
        // y runs down the plate as parts are placed. With an icon, an unpressed plate has its
        // title at 8 + 30 + 4 = 42; without one the title moves up to 8.
        int y = 8 + shift;
        if (icon != Icon::None) {
            drawIcon(p, icon, QRectF((width - iconSize) / 2.0 + shift, y, iconSize, iconSize), iconColour);
            y += iconSize + 4;
        }
        p.setPen(Qt::white);
        // The title shrinks until it fits the plate.
        int pixels = 16;
        // Five pixels stay free on each side, so a 130-pixel plate offers 120 for the title. The
        // loop ends at 9 pixels even if the title is still too wide, which keeps it readable and
        // the loop finite.
        while (pixels > 9 && QFontMetrics(font(pixels)).horizontalAdvance(title) > width - 10)
            --pixels;
        p.setFont(font(pixels));
        p.drawText(QRect(4 + shift, y, width - 8, 20), Qt::AlignHCenter | Qt::AlignTop, title);
        p.setPen(Cream);
        p.setFont(font(11, false));
        // The note gets whatever is left below the 20-pixel title row, down to two pixels above
        // the lower edge: on an unpressed 90-pixel plate with an icon that is 90 - 42 - 22 = 26
        // pixels. Check this space before lengthening a note, since the text wraps but does not
        // shrink.
        p.drawText(QRect(6 + shift, y + 20, width - 12, height - y - 22),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, note);
        return image;
    }
    int textLeft = 8;
    // Leaves six pixels above and below, up to 26 pixels: a 30-pixel button gets an 18-pixel icon,
    // a 44-pixel one gets the full 26.
    const int iconSize = std::min(height - 12, 26);
    // Plates lower than 24 pixels leave less than 12 for the icon and go without it.
    if (icon != Icon::None && iconSize >= 12) {
        drawIcon(p, icon, QRectF(8 + shift, (height - iconSize) / 2.0 + shift, iconSize, iconSize), iconColour);
        // The icon starts at 8, so 14 + iconSize leaves a gap of six pixels before the title.
        textLeft = 14 + iconSize;
    }
    p.setPen(Qt::white);
    p.setFont(font(std::min(18, height / 2)));
    QRect textBox(textLeft + shift, shift, width - textLeft - 6, height);
    // Without an icon the title is centred; beside an icon it starts at the left, next to it.
    // Titles do not shrink in this layout, so they must fit at the size chosen above.
    p.drawText(textBox, Qt::AlignVCenter | (icon == Icon::None ? Qt::AlignHCenter : Qt::AlignLeft), title);
    return image;
}

// The small buttons of the top ribbon.
QImage ribbonButton(int width, int height, const QString& title, State state, Icon icon)
{
    // The empty note is never drawn as long as ribbon buttons stay below 80 pixels in height.
    return plateButton(width, height, title, QString(), QColor(51, 51, 153), state, icon);
}

// A fly-over caption: a gold speech plate with dark text.
QImage caption(int width, int height, const QString& text)
{
    // The corners outside the rounded plate keep this navy, the ground colour of paintBackdrop, so
    // the caption does not show as a rectangle there.
    QImage image = canvas(width, height, Navy);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Gold);
    p.setPen(QPen(Gold.darker(150), 1.5));
    // The inset of one pixel keeps the 1.5-pixel outline inside the picture.
    p.drawRoundedRect(QRectF(1, 1, width - 2, height - 2), 8, 8);
    p.setPen(Ink);
    p.setFont(font(14));
    p.drawText(QRect(8, 2, width - 16, height - 4), Qt::AlignCenter | Qt::TextWordWrap, text);
    return image;
}

void paintBackdrop(QPainter& p, int width, int height)
{
    p.fillRect(0, 0, width, height, Navy);
    // Thin lines of a slightly lighter blue give the field some texture.
    for (int y = 60; y < height - 60; y += 6)
        p.fillRect(0, y, width, 1, QColor(0, 51, 153));
    // The ribbon along the top and a band along the bottom.
    p.fillRect(0, 0, width, 44, Night);
    p.fillRect(0, 44, width, 2, Gold);
    p.fillRect(0, height - 60, width, 60, DeepTeal);
    p.fillRect(0, height - 62, width, 2, Gold);
}

// Writes into the ribbon that paintBackdrop has painted, so it has to follow that call.
void paintTitle(QPainter& p, const QString& text, int x = 20)
{
    p.setPen(Gold);
    p.setFont(font(24));
    p.drawText(QRect(x, 4, 380, 38), Qt::AlignVCenter | Qt::AlignLeft, text);
}

QImage mainBackground()
{
    QImage image = canvas(640, 480);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    paintBackdrop(p, 640, 480);
    paintTitle(p, QStringLiteral("Homelex"));
    p.setPen(Cream);
    p.setFont(font(13, false, true));
    // This box begins inside the title's box, which runs from 20 to 400. It works because the
    // short title ends before 150; a longer one would run into this line.
    p.drawText(QRect(150, 10, 250, 30), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Personal legal documents"));
    // A panel behind the right-hand group.
    p.setBrush(PanelBlue);
    p.setPen(QPen(Gold, 1));
    // With smoothing on, a one-pixel pen centred on a half coordinate fills exactly one row or
    // column. On whole coordinates the line would blur over two.
    p.drawRect(QRectF(404.5, 94.5, 205, 276));
    p.setPen(Cream);
    p.setFont(font(15, false, true));
    p.drawText(QRect(20, 420, 600, 40), Qt::AlignCenter,
               QStringLiteral("Choose a button to begin. Press Tab to move between buttons."));
    return image;
}

QImage expertBackground()
{
    QImage image = canvas(640, 480);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    paintBackdrop(p, 640, 480);
    paintTitle(p, QStringLiteral("Ask the Expert"));
    // The eleven category tabs: the framed buttons show these parts.
    const QRect tabs[11] = {{11, 60, 129, 20},  {141, 60, 111, 20}, {254, 60, 74, 20}, {329, 60, 90, 20},
                            {424, 60, 108, 20}, {11, 85, 69, 20},   {82, 85, 60, 20},  {143, 85, 67, 20},
                            {211, 85, 124, 20}, {337, 85, 80, 20},  {419, 85, 122, 20}};
    // Matched with the tabs by index: name i is written into rectangle i, so both lists must
    // change together and keep the same order.
    const QString names[11] = {
        QStringLiteral("Common Questions"), QStringLiteral("Consumer Credit"), QStringLiteral("Business"),
        QStringLiteral("Employment"),       QStringLiteral("Estate Planning"), QStringLiteral("Finances"),
        QStringLiteral("Health"),           QStringLiteral("Family"),          QStringLiteral("Power of Attorney"),
        QStringLiteral("Property"),         QStringLiteral("About the Expert")};
    p.setFont(font(12));
    for (int i = 0; i < 11; ++i) {
        p.setBrush(QColor(51, 51, 153));
        p.setPen(QPen(Gold, 1));
        // Moves each edge half a pixel inwards, so the frame is sharp and stays inside the tab's
        // rectangle.
        p.drawRect(QRectF(tabs[i]).adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(Qt::white);
        p.drawText(tabs[i], Qt::AlignCenter, names[i]);
    }
    // The video's place and the topic's place.
    p.setBrush(Night);
    p.setPen(QPen(Cream, 1));
    p.drawRect(QRectF(13.5, 118.5, 250, 200));
    p.setPen(Cream);
    p.setFont(font(13, false, true));
    // This hint is part of the background and is visible as long as nothing covers the box.
    p.drawText(QRect(20, 125, 238, 188), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Choose a category above, then a question on the right: the expert answers here."));
    p.setBrush(PanelBlue);
    p.setPen(QPen(Gold, 1));
    // The topic cards must fit here. The largest that topicPicture makes from the list below is
    // PLANNING.BMP with 301 x 207.
    p.drawRect(QRectF(272.5, 129.5, 330, 222));
    return image;
}

QImage introBackground()
{
    QImage image = canvas(640, 480);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    paintBackdrop(p, 640, 480);
    paintTitle(p, QStringLiteral("Welcome to Homelex"));
    p.setBrush(Qt::black);
    p.setPen(QPen(Gold, 2));
    // The two-pixel pen lies half inside the rectangle, which leaves a clear area of 320 x 240
    // starting at (8, 60).
    p.drawRect(QRectF(7, 59, 322, 242));
    p.setPen(Cream);
    p.setFont(font(14, false, true));
    p.drawText(QRect(12, 64, 312, 232), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("The introduction plays here."));
    p.setPen(Qt::white);
    p.setFont(font(15, false));
    // The column ends at row 400, above the lower gold line at 418; longer text would need a
    // smaller font or a higher start.
    p.drawText(QRect(350, 70, 270, 330), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Homelex asks you a few plain questions, one screen at a time, and writes your "
                              "will, promissory note or other personal legal document from your answers.\n\n"
                              "You can change any answer later, edit the finished text, print it and save "
                              "it with all of your answers."));
    return image;
}

QImage browserBackground()
{
    QImage image = canvas(640, 480);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    paintBackdrop(p, 640, 480);
    // Light page behind the buttons and the description.
    p.setBrush(QColor(204, 204, 255));
    p.setPen(QPen(Gold, 1));
    // Drawn after the backdrop on purpose: the page starts at row 36 and covers the lower rows of
    // the ribbon together with its gold line.
    p.drawRect(QRectF(2.5, 36.5, 627, 316));
    p.setPen(Cream);
    p.setFont(font(14, false, true));
    // Fills the space between the page, which ends at row 352, and the lower gold line at 418.
    p.drawText(QRect(20, 356, 600, 58), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Choose a category, then a document. The description of the document under the "
                              "pointer appears beside the list."));
    return image;
}

// The expert topic pictures: a card with one question per hot spot.
struct Topic {
    // File name the picture is stored under. The two lists after it run in parallel: question i is
    // written into spot i, so there must be at least as many questions as spots.
    const char* name;
    std::vector<QRect> spots;
    std::vector<const char*> questions;
};

QImage topicPicture(const Topic& topic)
{
    int width = 0;
    int height = 0;
    for (const QRect& spot : topic.spots) {
        // QRect::right() is the last column inside the rectangle, so one is added to get the edge.
        // The same holds for bottom() below.
        width = std::max(width, spot.right() + 1);
        height = std::max(height, spot.bottom() + 1);
    }
    width = std::max(width + 12, 300);
    height = std::max(height + 12, 200);
    QImage image = canvas(width, height, Cream);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Gold.darker(130), 2));
    p.drawRect(QRectF(1, 1, width - 2, height - 2));
    p.setFont(font(12, false));
    for (std::size_t i = 0; i < topic.spots.size(); ++i) {
        QRect spot = topic.spots[i];
        // The mark takes 12 pixels from the second column of the spot, centred in height. The text
        // starts at 18, four pixels after it, and wraps inside the spot.
        drawIcon(p, Icon::Play, QRectF(spot.left() + 2, spot.center().y() - 6, 12, 12), DeepTeal);
        p.setPen(Ink);
        p.drawText(spot.adjusted(18, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
                   QString::fromLatin1(topic.questions[i]));
    }
    return image;
}

// The spots are the clickable places of the expert screen, so moving one here changes where its
// question is drawn and must go along with the place the screen uses.
std::vector<Topic> topics()
{
    // Takes right and bottom as exclusive edges, while QRect built from two points includes both.
    // r(11, 16, 271, 36) is therefore 260 x 20 pixels, with 270 as its last column.
    auto r = [](int l, int t, int right, int b) { return QRect(QPoint(l, t), QPoint(right - 1, b - 1)); };
    return {
        {"COMMON.BMP",
         {r(11, 16, 271, 36), r(11, 43, 217, 64), r(11, 71, 216, 92), r(11, 99, 277, 134)},
         {"Do I need a lawyer?", "What makes a document legal?", "Where do I keep my papers?",
          "When should I update my documents?"}},
        {"CREDIT.BMP",
         {r(8, 12, 180, 32), r(8, 40, 177, 60), r(8, 68, 256, 89), r(8, 96, 230, 116), r(8, 122, 263, 160)},
         {"What is a promissory note?", "How is interest figured?", "What if a payment is late?",
          "Can a loan be paid early?", "What happens when a borrower cannot pay?"}},
        {"CORPRATE.BMP",
         {r(9, 11, 250, 48), r(9, 53, 254, 90), r(9, 95, 283, 132), r(9, 137, 271, 174)},
         {"Which form of business suits me?", "What is a partnership agreement?",
          "How do I protect my personal property?", "What records must a company keep?"}},
        {"EMPLOYEE.BMP",
         {r(5, 14, 260, 34), r(5, 42, 254, 80), r(5, 84, 284, 119), r(5, 126, 269, 162), r(5, 169, 246, 189)},
         {"What belongs in a job offer?", "Is an employee a contractor?", "What must a pay slip show?",
          "How much notice must I give?", "What is a non-compete clause?"}},
        {"PLANNING.BMP",
         {r(4, 6, 179, 28), r(4, 34, 224, 56), r(4, 63, 227, 82), r(4, 90, 289, 110), r(4, 119, 228, 139),
          r(4, 147, 272, 166), r(4, 174, 236, 195)},
         {"Why make a will?", "Who can be my executor?", "What is a living will?", "Can I leave out a family member?",
          "What is a trust?", "How are debts paid after death?", "Where should my will be kept?"}},
        {"FINANCES.BMP",
         {r(8, 15, 225, 34), r(8, 42, 243, 78), r(8, 84, 247, 121)},
         {"How do I plan a budget?", "What should a loan agreement say?", "How long do I keep tax records?"}},
        {"HMEDICAL.BMP",
         {r(3, 5, 243, 39), r(3, 46, 216, 67), r(3, 73, 269, 109), r(3, 115, 244, 152), r(3, 158, 260, 193)},
         {"What is a health-care proxy?", "Who decides if I cannot?", "Can I refuse treatment in advance?",
          "Who sees my medical records?", "How do I make my wishes known?"}},
        {"PERSONAL.BMP",
         {r(3, 13, 192, 49), r(3, 54, 251, 91), r(3, 99, 270, 119), r(3, 124, 278, 161)},
         {"What is a prenuptial agreement?", "How do I name a guardian for my children?",
          "What does a separation agreement cover?", "How is property shared in a divorce?"}},
        {"ATTORNEY.BMP",
         {r(4, 14, 185, 35), r(4, 42, 222, 63), r(4, 69, 218, 107), r(4, 111, 265, 161)},
         {"What is a power of attorney?", "Whom should I choose as agent?", "What is a durable power of attorney?",
          "How do I end a power of attorney?"}},
        {"PROPERTY.BMP",
         {r(7, 10, 186, 31), r(7, 38, 225, 75), r(7, 80, 260, 115), r(7, 121, 263, 159), r(7, 164, 276, 186)},
         {"What belongs in a lease?", "Can a landlord keep my deposit?", "What is a bill of sale?",
          "How do I lend property safely?", "What if a tenant will not leave?"}},
        {"ABOUT.BMP",
         {r(1, 10, 271, 172)},
         {"About the expert: short answers to the questions people ask most often about their own legal "
          "papers. Choose a category above to see its questions; choose a question to hear the answer."}},
    };
}

// The 16-colour pictures use the sixteen standard colours only.
const QColor Grey16(192, 192, 192);
const QColor Navy16(0, 0, 128);
const QColor Teal16(0, 128, 128);
const QColor Yellow16(255, 255, 0);

// The counterpart of plateButton for sixteen colours: no shades can be derived, so the bevel uses
// plain black and white, and there is no hover look.
QImage button16(int width, int height, const QString& title, bool pressed, const QColor& face = Grey16,
                const QColor& text = Navy16)
{
    QImage image = canvas(width, height, face);
    QPainter p(&image);
    const QColor light = pressed ? Qt::black : Qt::white;
    const QColor dark = pressed ? Qt::white : Qt::black;
    for (int i = 0; i < 2; ++i) {
        p.setPen(light);
        p.drawLine(i, i, width - 1 - i, i);
        p.drawLine(i, i, i, height - 1 - i);
        p.setPen(dark);
        p.drawLine(i, height - 1 - i, width - 1 - i, height - 1 - i);
        p.drawLine(width - 1 - i, i, width - 1 - i, height - 1 - i);
    }
    p.setPen(QColor(128, 128, 128));
    // A grey line just inside the dark edges softens the raised look. It is left out while
    // pressed, where those edges are white.
    if (!pressed) {
        p.drawLine(2, height - 3, width - 3, height - 3);
        p.drawLine(width - 3, 2, width - 3, height - 3);
    }
    p.setPen(text);
    // Half the height, up to 17 pixels: a 26-pixel button gets 13, a 50-pixel one gets 17.
    p.setFont(font(std::min(17, height / 2)));
    const int shift = pressed ? 1 : 0;
    p.drawText(QRect(6 + shift, 2 + shift, width - 12, height - 4), Qt::AlignCenter | Qt::TextWordWrap, title);
    return image;
}

QImage caption16(int width, int height, const QString& text)
{
    QImage image = canvas(width, height, Yellow16);
    QPainter p(&image);
    p.setPen(Qt::black);
    // The pen adds one pixel to the given size, so width - 1 and height - 1 put the border on the
    // outermost pixels.
    p.drawRect(0, 0, width - 1, height - 1);
    p.setFont(font(13));
    p.drawText(QRect(6, 2, width - 12, height - 4), Qt::AlignCenter | Qt::TextWordWrap, text);
    return image;
}

// The top 40 rows stay plain teal, since the ribbon is a picture of its own. The hint goes into
// the navy bar near the bottom.
QImage background16(const QString& hint)
{
    QImage image = canvas(640, 480, Teal16);
    QPainter p(&image);
    // Lies directly below the 40 rows that the ribbon16 picture takes up.
    p.fillRect(0, 40, 640, 2, Qt::black);
    p.fillRect(20, 440, 600, 24, Navy16);
    p.setPen(Qt::white);
    p.setFont(font(13));
    p.drawText(QRect(20, 440, 600, 24), Qt::AlignCenter, hint);
    return image;
}

// Its height must match the start of the black line in background16: the yellow rows 38 and 39
// then meet the black rows 40 and 41.
QImage ribbon16()
{
    QImage image = canvas(640, 40, Navy16);
    QPainter p(&image);
    p.fillRect(0, 38, 640, 2, Yellow16);
    p.setPen(Qt::white);
    p.setFont(font(12, false));
    p.drawText(QRect(130, 4, 230, 32), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Homelex legal documents"));
    return image;
}

QImage arrow(bool up)
{
    QImage image = canvas(18, 18, Grey16);
    QPainter p(&image);
    // Without a pen and without smoothing the triangle is pure black on grey, so no blended
    // colours arise that the small palette lacks.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    QPolygon triangle;
    if (up)
        triangle << QPoint(9, 4) << QPoint(15, 12) << QPoint(3, 12);
    else
        triangle << QPoint(3, 6) << QPoint(15, 6) << QPoint(9, 14);
    p.drawPolygon(triangle);
    return image;
}

} // namespace

// Builds the complete set in memory, in the order in which writeAll writes it. The names are the
// file names and must be unique, or a later picture would replace an earlier one.
std::vector<Picture> drawAll()
{
    std::vector<Picture> pictures;
    // The last value is the number of bits per pixel that writeAll hands to the encoder: 8 here
    // for the 256-colour set, 4 in add4 for pictures of sixteen colours.
    auto add8 = [&](const char* name, QImage image) { pictures.push_back({QString::fromLatin1(name), image, 8}); };
    auto add4 = [&](const char* name, QImage image) { pictures.push_back({QString::fromLatin1(name), image, 4}); };
    // Three states of a button: normal, pressed, hover names.
    auto states8 = [&](const char* normal, const char* pressed, const char* hover, int w, int h, const QString& title,
                       const QString& note, const QColor& base, Icon icon) {
        add8(normal, plateButton(w, h, title, note, base, State::Normal, icon));
        add8(pressed, plateButton(w, h, title, note, base, State::Pressed, icon));
        // A button without a hover picture passes nullptr. The name check keeps a hover look from
        // overwriting the normal one when both share a file.
        if (hover && std::string(hover) != normal)
            add8(hover, plateButton(w, h, title, note, base, State::Hover, icon));
    };

    // The 256-colour main screen.
    add8("main3.bmp", mainBackground());
    // All channels are multiples of 51, as step needs to stay within the palette.
    const QColor Red(153, 0, 0), Green(0, 102, 51), Blue(51, 51, 153), Purple(102, 51, 153);
    // Normal and hover use the same picture in the script; the hover state
    // shows through the fly-over caption beside it.
    states8("intro_1.bmp", "intro_x.bmp", nullptr, 130, 100, QStringLiteral("Welcome"), QStringLiteral("Start here"),
            Purple, Icon::Play);
    add8("welcome2.bmp", caption(200, 40, QStringLiteral("See what Homelex can do for you")));
    states8("doc_btn2.bmp", "doc_btn.bmp", nullptr, 130, 90, QStringLiteral("Which Documents?"),
            QStringLiteral("Questionnaire"), Green, Icon::Question);
    add8("findout.bmp", caption(200, 40, QStringLiteral("Find out which documents you need")));
    states8("tour2_bt.bmp", "tour_btn.bmp", nullptr, 130, 90, QStringLiteral("Guided Tour"),
            QStringLiteral("A short look around"), Blue, Icon::Compass);
    add8("discover.bmp", caption(190, 40, QStringLiteral("Discover how Homelex works")));
    states8("create_a.bmp", "create_b.bmp", nullptr, 180, 120, QStringLiteral("Documents"),
            QStringLiteral("Create a new one or open one you saved"), Red, Icon::Document);
    add8("create2.bmp", caption(128, 40, QStringLiteral("Start or open a document")));
    states8("create_1.bmp", "create_2.bmp", "create_3.bmp", 200, 44, QStringLiteral("New Document"), QString(), Red,
            Icon::Plus);
    states8("open_btn.bmp", "opn_btn2.bmp", "opn_btn3.bmp", 200, 44, QStringLiteral("Open Document"), QString(), Red,
            Icon::Folder);
    states8("ask2_btn.bmp", "ask_btn.bmp", nullptr, 180, 100, QStringLiteral("Ask the Expert"),
            QStringLiteral("Answers to common legal questions"), Blue, Icon::Question);
    add8("ask.bmp", caption(155, 40, QStringLiteral("Plain answers from an expert")));
    add8("showcase.bmp", ribbonButton(95, 30, QStringLiteral("Showcase"), State::Normal, Icon::None));
    add8("showcas2.bmp", ribbonButton(95, 30, QStringLiteral("Showcase"), State::Pressed, Icon::None));
    add8("showcas3.bmp", ribbonButton(95, 30, QStringLiteral("Showcase"), State::Hover, Icon::None));
    add8("btn_exit.bmp", ribbonButton(95, 30, QStringLiteral("Exit"), State::Normal, Icon::Door));
    add8("btn_ex2.bmp", ribbonButton(95, 30, QStringLiteral("Exit"), State::Pressed, Icon::Door));
    add8("btn_ex3.bmp", ribbonButton(95, 30, QStringLiteral("Exit"), State::Hover, Icon::Door));
    add8("main_btn.bmp", ribbonButton(95, 30, QStringLiteral("Main"), State::Normal, Icon::House));
    add8("main_bt2.bmp", ribbonButton(95, 30, QStringLiteral("Main"), State::Pressed, Icon::House));
    add8("main_bt3.bmp", ribbonButton(95, 30, QStringLiteral("Main"), State::Hover, Icon::House));
    add8("expert.bmp", expertBackground());
    add8("intro.bmp", introBackground());
    // The topic names are upper case as listed and are used unchanged as file names.
    for (const Topic& topic : topics())
        add8(topic.name, topicPicture(topic));

    // The 256-colour category browser.
    add8("docbkgd.bmp", browserBackground());
    add8("show_cvl.bmp", ribbonButton(26, 30, QStringLiteral("?"), State::Normal, Icon::None));
    add8("show_cv2.bmp", ribbonButton(26, 30, QStringLiteral("?"), State::Pressed, Icon::None));
    {
        QImage categories = canvas(78, 18, QColor(51, 51, 153));
        QPainter p(&categories);
        p.setPen(Gold);
        p.drawRect(0, 0, 77, 17);
        p.setPen(Qt::white);
        p.setFont(font(11));
        p.drawText(QRect(0, 0, 78, 18), Qt::AlignCenter, QStringLiteral("Categories"));
        // Ends painting before the image is copied into add8, so that the copy is taken from a
        // finished picture that no painter still holds.
        p.end();
        add8("cat_btn.bmp", categories);
    }
    // The arrows use only black and grey, so four bits are enough for them.
    add4("up1.bmp", arrow(true));
    add4("down1.bmp", arrow(false));

    // The 16-colour main screen and browser.
    add4("bkgrnd16.bmp", background16(QStringLiteral("Choose a button to begin. Tab moves between buttons.")));
    add4("mainribn.bmp", ribbon16());
    const struct {
        const char* normal;
        const char* pressed;
        const char* roll;
        int y;
        const char* title;
        const char* note;
    } rows[] = {
        {"quiz1.bmp", "quiz2.bmp", "quizroll.bmp", 55, "Which Documents?", "Answer a questionnaire to find out"},
        {"docs1.bmp", "docs2.bmp", "docsroll.bmp", 125, "Documents", "Create a new document or open one"},
        {"ask1.bmp", "ask2.bmp", "askroll.bmp", 195, "Ask the Expert", "Answers to common legal questions"},
        {"tour1.bmp", "tour2.bmp", "tourroll.bmp", 265, "Guided Tour", "A short look around Homelex"},
    };
    // Each row yields three files: the raised and the pressed button at 190 x 50, and a 200 x 40
    // caption with the row's note.
    for (const auto& row : rows) {
        add4(row.normal, button16(190, 50, QString::fromLatin1(row.title), false));
        add4(row.pressed, button16(190, 50, QString::fromLatin1(row.title), true));
        add4(row.roll, caption16(200, 40, QString::fromLatin1(row.note)));
    }
    // Dark red text, also one of the sixteen colours, sets the two document buttons apart from the
    // navy ones.
    add4("newdoc1.bmp", button16(180, 40, QStringLiteral("New Document"), false, Grey16, QColor(128, 0, 0)));
    add4("newdoc2.bmp", button16(180, 40, QStringLiteral("New Document"), true, Grey16, QColor(128, 0, 0)));
    add4("opendoc1.bmp", button16(180, 40, QStringLiteral("Open Document"), false, Grey16, QColor(128, 0, 0)));
    add4("opendoc2.bmp", button16(180, 40, QStringLiteral("Open Document"), true, Grey16, QColor(128, 0, 0)));
    add4("corvale1.bmp", button16(130, 26, QStringLiteral("Showcase"), false));
    add4("corvale2.bmp", button16(130, 26, QStringLiteral("Showcase"), true));
    add4("exit1.bmp", button16(100, 26, QStringLiteral("Exit"), false));
    add4("exit2.bmp", button16(100, 26, QStringLiteral("Exit"), true));
    add4("main1.bmp", button16(76, 24, QStringLiteral("Main"), false));
    add4("main2.bmp", button16(76, 24, QStringLiteral("Main"), true));
    add4("related1.bmp", button16(130, 24, QStringLiteral("Related Topics"), false));
    add4("related2.bmp", button16(130, 24, QStringLiteral("Related Topics"), true));
    add4("goto1.bmp", button16(76, 20, QStringLiteral("Categories"), false));
    return pictures;
}

// Draws the whole set first and then writes it file by file, stopping at the first failure; files
// already renamed stay in place. The error pointer may be null if the caller needs no reason.
bool writeAll(const std::filesystem::path& folder, std::string* error)
{
    std::error_code made;
    // A folder that already exists is no error. The result is not looked at here: if the folder
    // could not be made, opening the first file in it fails and is reported there.
    std::filesystem::create_directories(folder, made);
    for (const Picture& picture : drawAll()) {
        const std::vector<std::uint8_t> bytes = BmpImage::encode(picture.image, picture.bitsPerPixel);
        const std::filesystem::path target = folder / picture.name.toStdString();
        // Each file is written under a temporary name and then renamed, so an interrupted write
        // does not leave a half-written picture under the real name.
        const std::filesystem::path partial = target.string() + ".part";
        {
            // The inner scope closes the stream before the rename. Truncating discards what an
            // earlier interrupted run may have left under this name.
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            // Covers a failed open as well as a failed write, since a stream that did not open
            // refuses the write and stays in the failed state.
            if (!out) {
                if (error)
                    *error = "cannot write " + partial.string();
                return false;
            }
        }
        // Replaces a picture from an earlier run. The call resets the error code when it succeeds,
        // so a value left by create_directories is not mistaken for a failed rename.
        std::filesystem::rename(partial, target, made);
        if (made) {
            if (error)
                *error = "cannot write " + target.string() + ": " + made.message();
            return false;
        }
    }
    return true;
}

} // namespace ScreenPictures
