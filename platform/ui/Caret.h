// The blinking text caret of a window: made at a size, moved in client
// pixels, shown and hidden with a count as the system caret is (each hide
// needs a show). One window at a time owns it.
#pragma once

#include "platform/paint/Geometry.h"

#include <memory>

namespace platform {

class Window;

class Caret {
public:
    // Makes the caret in the window (hidden), replacing any other window's.
    static void create(Window& owner, Size size);
    static void destroy();
    static void show();
    static void hide();
    static void setPosition(Point clientPoint);
    static Point position();
    static bool isVisible(); // shown (whatever the blink phase)
    static Window* owner();

    struct Parts;
};

} // namespace platform
