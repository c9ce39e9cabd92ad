// The font dialog over the toolkit's font dialog.

#include "platform/ui/FontDialog.h"
#include "platform/ui/WindowBridge.h"

#include "platform/text/Cp1252.h"
#include "platform/ui/Window.h"

#include <QFontDialog>

#include <cmath>

namespace platform {

namespace {
FontDialogHandler& handler()
{
    static FontDialogHandler current;
    return current;
}
} // namespace

FontDialogHandler setFontDialogHandler(FontDialogHandler replacement)
{
    FontDialogHandler previous = std::move(handler());
    handler() = std::move(replacement);
    return previous;
}

std::optional<FontDescription> runFontDialog(Window* owner, const FontDescription& initial, int pixelsPerInch)
{
    if (handler())
        return handler()(initial);
    int perInch = pixelsPerInch > 0 ? pixelsPerInch : 96;
    QFont font(QString::fromStdString(cp1252ToUtf8(substituteFontFace(initial.faceName, initial.pitchAndFamily))));
    if (initial.height != 0)
        font.setPointSizeF(std::max(1.0, std::abs(initial.height) * 72.0 / perInch));
    font.setWeight(initial.weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(initial.italic);
    font.setUnderline(initial.underline);
    font.setStrikeOut(initial.strikeOut);
    bool accepted = false;
    QWidget* parent = owner ? widgetOf(*owner) : (Window::mainWindow() ? widgetOf(*Window::mainWindow()) : nullptr);
    QFont chosen = QFontDialog::getFont(&accepted, font, parent);
    if (!accepted)
        return std::nullopt;
    FontDescription result = initial;
    result.faceName = utf8ToCp1252(chosen.family().toStdString());
    result.height = -static_cast<int>(std::lround(chosen.pointSizeF() * perInch / 72.0));
    result.weight = chosen.bold() ? FontWeight::Bold : FontWeight::Normal;
    result.italic = chosen.italic();
    result.underline = chosen.underline();
    result.strikeOut = chosen.strikeOut();
    return result;
}

} // namespace platform
