// The state of one description layout: colours, centring, indents, the
// margin, whether a paragraph starts, and the font asked for. Reset when a
// layout starts.
#pragma once

#include "platform/paint/Color.h"
#include "shell/screens/FontDesc.h"

namespace shell {

struct RichTextState {
    platform::Color textColour = platform::Color::black();
    platform::Color backgroundColour = platform::Color::white();
    bool centring = false;
    int firstLineIndent = 0;
    int hangingIndent = 0;
    int leftMargin = 0; // also the right, top and bottom margin
    bool newParagraph = true;
    FontDesc font;
    int currentFont = -1;
};

} // namespace shell
