// A tool bar docked in a frame: a row of buttons whose pictures are cut from
// one bitmap strip (one image per button, left to right), with separators
// between groups. A button sends its command id to the frame; the frame's
// update handlers enable the buttons. Mouse moves over the bar and its
// buttons reach onMouseMove in the bar's client coordinates, so that a
// subclass can follow the mouse (tips).
#pragma once

#include "platform/paint/Bitmap.h"
#include "platform/ui/Window.h"

#include <vector>

namespace platform {

class FrameWindow;

namespace BarId {
inline constexpr int ToolBar = 0xE800;
inline constexpr int StatusBar = 0xE801;
} // namespace BarId

// A separator in a button table.
inline constexpr int SeparatorId = 0;

class ToolBar : public Window {
public:
    ToolBar();
    ~ToolBar() override;

    // Makes the bar at the top of the frame; hidden unless visible.
    bool create(FrameWindow* frame, int barId = BarId::ToolBar, bool visible = true);
    int barId() const { return m_barId; }
    FrameWindow* frame() const { return m_frame; }

    void setSizes(Size button, Size image);
    Size buttonSize() const { return m_buttonSize; }
    Size imageSize() const { return m_imageSize; }
    // The strip of the resources with that number; false when there is none.
    bool loadBitmap(int resourceId);
    bool setBitmap(const Bitmap& strip);
    // The entries, SeparatorId for a separator. False when the strip holds
    // fewer images than the table has buttons.
    bool setButtons(const std::vector<int>& commandIds);

    int buttonCount() const { return static_cast<int>(m_commands.size()); }
    int commandId(int index) const;
    // The index of the button (not a separator) at the point, -1 for none.
    int hitTest(Point clientPoint) const;
    Rect itemRect(int index) const;

    // Asks the frame's update handlers which buttons are enabled and checked.
    void updateButtons();

private:
    FrameWindow* m_frame = nullptr;
    int m_barId = 0;
    Size m_buttonSize{23, 22};
    Size m_imageSize{16, 15};
    Bitmap m_strip;
    std::vector<int> m_commands;
    // The entries' widgets (ToolBarBridge.h).
    struct Items;
    std::unique_ptr<Items> m_items;
    friend class ToolBarBridge;
};

} // namespace platform
