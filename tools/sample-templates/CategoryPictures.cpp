// Category pictures (see CategoryPictures.h).
#include "tools/sample-templates/CategoryPictures.h"

#include <QFont>
#include <QPainter>

namespace CategoryPictures {

namespace {

// Draws both kinds of picture: the ground, the bevel if raised, then the text on top. Despite its
// name, points is a height in pixels, so the text does not change with the screen's resolution.
QImage plate(int width, int height, const QString& text, const QColor& colour, int points, bool raised)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, width, height, colour);
    if (raised) {
        // A two-pixel bevel, light above and left, dark below and right.
        painter.setPen(colour.lighter(170));
        painter.drawLine(0, 0, width - 1, 0);
        painter.drawLine(0, 0, 0, height - 1);
        painter.drawLine(1, 1, width - 2, 1);
        painter.drawLine(1, 1, 1, height - 2);
        painter.setPen(colour.darker(200));
        // The dark lines come after the light ones and so win the corners they share, at the lower
        // left and upper right.
        painter.drawLine(0, height - 1, width - 1, height - 1);
        painter.drawLine(width - 1, 0, width - 1, height - 1);
        painter.drawLine(1, height - 2, width - 2, height - 2);
        painter.drawLine(width - 2, 1, width - 2, height - 2);
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(points);
    font.setBold(true);
    painter.setFont(font);
    // The pen still has the bevel's dark colour if the plate is raised, so it must be set again
    // for the text.
    painter.setPen(Qt::white);
    // The margins of 4 pixels at the sides and 2 above and below keep the text's area inside the
    // two-pixel bevel. Long titles wrap at words.
    painter.drawText(QRect(4, 2, width - 8, height - 4), Qt::AlignCenter | Qt::TextWordWrap, text);
    return image;
}

} // namespace

QImage button(const QString& text, const QColor& colour)
{
    return plate(ButtonWidth, ButtonHeight, text, colour, 15, true);
}

QImage gotoItem(const QString& text, const QColor& colour)
{
    return plate(GotoWidth, GotoHeight, text, colour, 12, false);
}

} // namespace CategoryPictures
