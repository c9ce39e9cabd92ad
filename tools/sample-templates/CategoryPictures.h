// The pictures of a category: its button on the category page and its item
// in the go-to menu of the document page, drawn as a coloured plate with
// the category's description. Drawing text needs a Qt GUI application.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

namespace CategoryPictures {

inline constexpr int ButtonWidth = 180;
inline constexpr int ButtonHeight = 48;
inline constexpr int GotoWidth = 150;
inline constexpr int GotoHeight = 20;

QImage button(const QString& text, const QColor& colour);
QImage gotoItem(const QString& text, const QColor& colour);

} // namespace CategoryPictures
