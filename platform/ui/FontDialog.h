// The font dialog: the user picks a face, size and style; the result is a
// font description whose height is the character height (negative, as
// stored descriptions hold it) in the given pixels per inch. Tests install
// a handler that stands in for the dialog.
#pragma once

#include "platform/paint/FontDescription.h"

#include <functional>
#include <optional>

namespace platform {

class Window;

// nullopt when cancelled.
std::optional<FontDescription> runFontDialog(Window* owner, const FontDescription& initial, int pixelsPerInch);

using FontDialogHandler = std::function<std::optional<FontDescription>(const FontDescription& initial)>;
FontDialogHandler setFontDialogHandler(FontDialogHandler handler);

} // namespace platform
