// Internal to the layer: what the run-time child controls share on the
// toolkit side (fonts, text conversion, the key numbers of a key event).
#pragma once

#include "platform/paint/FontDescription.h"

#include <QFont>
#include <QString>

#include <string>

class QKeyEvent;

namespace platform {

// The toolkit font for a logical font whose height is in pixels, with the
// face substitution and unhinted metrics of the device contexts.
QFont toolkitFont(const FontDescription& font);
QString toQtText(const std::string& text);
std::string fromQtText(const QString& text);
// KeyFlag bits of the event.
unsigned keyFlagsOf(const QKeyEvent* event);
// The character a key event types (Backspace 8, Tab 9, Enter 13, Escape 27,
// Windows-1252 otherwise), or -1 for a key that types nothing.
int typedCharacterOf(const QKeyEvent* event);

} // namespace platform
