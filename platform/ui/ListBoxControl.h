// A list box made at run time: a child list of texts with one current item
// (the selection), a top index and fixed item heights; optionally drawn by
// its owner item by item. It can also be made as a pop-up list that does
// not take the focus from the window that opened it (a drop-down), and then
// tells its owner about mouse presses anywhere outside it.
//
// A subclass sees key, character and mouse actions before the list's own
// handling and may take them (return true).
#pragma once

#include "platform/ui/ChildControl.h"

#include <memory>
#include <string>

namespace platform {

class DeviceContext;

namespace ListStyle {
inline constexpr unsigned TabStop = 0x1;
inline constexpr unsigned VScroll = 0x2;
inline constexpr unsigned OwnerDraw = 0x4;
inline constexpr unsigned HScroll = 0x8;
} // namespace ListStyle

class ListBoxControl : public ChildControl {
public:
    ListBoxControl();
    ~ListBoxControl() override;

    bool create(Window* parent, const Rect& rect, int id, unsigned style);
    // A pop-up list owned by owner, at a rectangle in screen coordinates;
    // shown without taking the focus.
    bool createPopup(Window* owner, const Rect& screenRect, unsigned style);
    bool isPopup() const { return m_popup; }
    bool hasVerticalScrollBar() const { return (m_style & ListStyle::VScroll) != 0; }

    int addItem(const std::string& text);
    void clear();
    int count() const;
    std::string itemText(int index) const;
    // -1 when no item is current.
    int selection() const;
    void setSelection(int index);
    int topIndex() const;
    void setTopIndex(int index);
    void setItemHeight(int height);
    int itemHeight() const { return m_itemHeight; }
    // The number of whole items in sight.
    int visibleCount() const;
    // The first item (from 0) whose text begins with the prefix, letters
    // compared without regard to case; -1 when none.
    int findPrefix(const std::string& prefix) const;
    void redraw();

    // Owner drawing of one item in the list's client coordinates.
    virtual void onDrawItem(DeviceContext& dc, int index, const Rect& itemRect, bool selected, bool focused) {}
    // Hooks; true means handled.
    virtual bool onListButtonDown(Point point) { return false; }
    virtual bool onListDoubleClick(Point point) { return false; }
    virtual bool onListMouseMove(unsigned flags, Point point) { return false; }
    virtual void onListButtonUp(Point point) {}
    virtual bool onListKeyDown(int virtualKey, unsigned flags) { return false; }
    virtual bool onListCharacter(unsigned char character) { return false; }
    virtual void onListScrolled() {}
    virtual void onFocusGained() {}
    virtual void onFocusLost() {}
    // Pop-up lists: a mouse press outside the list (screen coordinates).
    virtual void onOutsideButtonDown(Point screenPoint) {}

    struct Impl;

private:
    std::unique_ptr<Impl> m_impl;
    unsigned m_style = 0;
    int m_itemHeight = 17;
    bool m_popup = false;
};

} // namespace platform
