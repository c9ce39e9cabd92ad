// A popup menu whose items the program measures and draws itself: the items
// stand in one column, each as large as its measured size plus the room a
// menu keeps for its check marks; the item under the pointer is drawn
// selected; a click on an item chooses it, Escape or a click outside
// closes the popup without a choice (a click inside the keep-open area
// does not close it). Tracking is modal: it returns when the popup closes.
// It knows nothing of what the items stand for.
#pragma once

#include "platform/paint/Geometry.h"

#include <functional>
#include <vector>

namespace platform {

class DeviceContext;
class Window;

class OwnerDrawPopup {
public:
    // Width a menu adds to every owner-drawn item for its check marks.
    static constexpr int CheckMarkRoom = 14;

    struct Request {
        Point position; // screen pixels: the popup's top and its left or right edge
        bool rightAligned = false;
        Rect keepOpenArea; // screen pixels
        std::vector<Size> itemSizes; // as measured
    };
    // Draws item index into rect (popup pixels); selected while the pointer
    // is on it.
    using DrawItem = std::function<void(DeviceContext& dc, int index, const Rect& rect, bool selected)>;

    // The chosen item's index, or -1 when the popup closed without a choice.
    static int track(Window* owner, const Request& request, const DrawItem& drawItem);

    // Tests answer instead of a person: while a hook is set, track calls it
    // and returns its answer. Returns the previous hook.
    using TrackHook = std::function<int(const Request&, const DrawItem&)>;
    static TrackHook setTrackHook(TrackHook hook);
};

} // namespace platform
