// The bitmap menu's popup (see CBitmapMenu.h).

#include "shell/screens/CBitmapMenu.h"

#include "platform/paint/DeviceContext.h"
#include "platform/ui/OwnerDrawPopup.h"
#include "shell/screens/CMMMenu.h"
#include "shell/screens/CMMWnd.h"
#include "shell/screens/MenuAnchor.h"
#include "shell/screens/ScreenDrawing.h"
#include "shell/screens/ScreenMessages.h"

namespace shell {

// Shows a menu object's items as a popup of pictures and reports the choice to the screen window.
// Popup converts the rectangles to screen pixels, has Place choose the position and MeasureItem
// the sizes, then tracks the popup with DrawItem as its painter. The choice travels in two parts:
// the shared menu anchor record names the item, and a posted command says that one was chosen.
CBitmapMenu::Placement CBitmapMenu::Place(const platform::Rect& menu, const platform::Rect& anchor,
                                          platform::Size screen)
{
    // A menu that would run off the bottom of the screen is treated like one that covers the
    // anchor.
    const bool covers = menu.intersects(anchor) || menu.bottom > screen.height;
    Placement placement;
    placement.y = menu.top;
    if (covers) {
        // Compares the room on either side. On a screen 640 wide, an anchor from 500 to 600 has
        // 500 on its left and 40 on its right, so the popup ends at x 500; an anchor from 20 to
        // 120 makes it start at 120.
        if (anchor.left > screen.width - anchor.right) {
            placement.x = anchor.left;
            placement.rightAligned = true;
        } else {
            placement.x = anchor.right;
        }
    } else {
        placement.x = anchor.left;
    }
    return placement;
}

platform::Size CBitmapMenu::MeasureItem(int index) const
{
    CMenuAction* item = m_owner ? m_owner->GetItem(index) : nullptr;
    if (!item)
        return platform::Size{};
    int width = item->GetImageInfo().width;
    // With a room of 14, a picture 100 wide gives 86, while one of 14 or less keeps its width, so
    // the result never drops to zero or below through the subtraction.
    if (width > platform::OwnerDrawPopup::CheckMarkRoom)
        width -= platform::OwnerDrawPopup::CheckMarkRoom;
    return platform::Size{width, item->GetImageInfo().height};
}

void CBitmapMenu::DrawItem(platform::DeviceContext& dc, int index, const platform::Rect& rect, bool selected) const
{
    CMenuAction* item = m_owner ? m_owner->GetItem(index) : nullptr;
    if (!item)
        return;
    const DibInfo& picture = item->GetImageInfo();
    platform::Rect whole{0, 0, picture.width, picture.height};
    DrawDib(dc, picture, rect, &whole);
    if (selected) {
        // Drawing has a side effect here: the shared record follows the highlight while the popup
        // is open.
        SetMenuAnchor(m_owner, index);
        platform::Rect frame{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
        // The frame takes its width from the picture, not the row: in a row starting at 0, a
        // picture 100 wide is framed from 1 to 99.
        frame.right = frame.left + picture.width - 2;
        frame.bottom = frame.top + picture.height;
        DrawFrameRect(dc, frame.left, frame.top, frame.right, frame.bottom, 2, platform::Color::black());
    }
}

void CBitmapMenu::Popup()
{
    CMMWnd* window = m_owner ? m_owner->GetWindow() : nullptr;
    CMMObj* anchor = m_owner ? m_owner->GetAnchor() : nullptr;
    // The item count is read last, since a window and an anchor are found only when the owner is
    // not null.
    if (!window || !anchor || m_owner->GetItemCount() == 0)
        return;
    auto toScreen = [window](const platform::Rect& rect) {
        platform::Point topLeft = window->clientToScreen(platform::Point{rect.left, rect.top});
        return platform::Rect::fromPositionAndSize(topLeft.x, topLeft.y, rect.width(), rect.height());
    };
    const platform::Rect menu = toScreen(m_owner->GetRect());
    const platform::Rect anchorRect = toScreen(anchor->GetRect());
    const Placement placement = Place(menu, anchorRect, platform::Window::screenSize());

    platform::OwnerDrawPopup::Request request;
    request.position = platform::Point{placement.x, placement.y};
    request.rightAligned = placement.rightAligned;
    request.keepOpenArea = anchorRect;
    // Sizes are added in item order, so the popup's indices are the owner's item indices.
    for (int i = 0; i < m_owner->GetItemCount(); ++i)
        request.itemSizes.push_back(MeasureItem(i));
    const int chosen = platform::OwnerDrawPopup::track(
        window, request, [this](platform::DeviceContext& dc, int index, const platform::Rect& rect, bool selected) {
            DrawItem(dc, index, rect, selected);
        });
    // The chosen item is the one last drawn selected; the command arrives
    // after the popup has closed, as a menu's command does.
    if (chosen >= 0) {
        // Recorded before posting, because the command number is the same for every item and the
        // record alone tells them apart. A negative result posts nothing.
        SetMenuAnchor(m_owner, chosen);
        window->postMessage(platform::Message::Command, BitmapMenuCommand, 0);
    }
}

} // namespace shell
