// Sizing and placing the screen dialogs (see ScreenDialogPlacement.h).

#include "shell/screens/ScreenDialogPlacement.h"

#include "platform/ui/Dialog.h"
#include "shell/screens/ScreenShell.h"

namespace shell {

platform::Rect SubtractBand(const platform::Rect& a, const platform::Rect& b)
{
    if (a.isEmpty() || b.isEmpty() || !a.intersects(b))
        return a;
    platform::Rect result = a;
    if (b.left <= a.left && b.right >= a.right) {
        if (b.top <= a.top && b.bottom < a.bottom)
            result.top = b.bottom;
        else if (b.bottom >= a.bottom && b.top > a.top)
            result.bottom = b.top;
    } else if (b.top <= a.top && b.bottom >= a.bottom) {
        if (b.left <= a.left && b.right < a.right)
            result.left = b.right;
        else if (b.right >= a.right && b.left > a.left)
            result.right = b.left;
    }
    return result;
}

platform::Rect FreeFrameArea(const platform::Rect& client, const platform::Rect& statusBar,
                             const platform::Rect& toolBar)
{
    platform::Rect area = SubtractBand(client, statusBar);
    platform::Rect band = toolBar;
    if (band.width() > band.height()) {
        band.left = area.left;
        band.right = area.right;
    } else {
        band.top = area.top;
        band.bottom = area.bottom;
    }
    return SubtractBand(area, band);
}

platform::Rect PlaceAround(const platform::Rect& area, platform::Size screenWindowSize, platform::Size borders)
{
    const int width = screenWindowSize.width + borders.width;
    const int height = screenWindowSize.height + borders.height;
    const int x = width < area.width() ? area.left + (area.width() - width) / 2 : area.left;
    const int y = height < area.height() ? area.top + (area.height() - height) / 2 : area.top;
    return platform::Rect::fromPositionAndSize(x, y, width, height);
}

void PlaceDialogAroundScreen(platform::Dialog& dialog, const platform::Window& screenWindow)
{
    const platform::Rect window = dialog.windowRect();
    const platform::Rect client = dialog.clientRect();
    const platform::Size borders{window.width() - client.width(), window.height() - client.height()};
    const platform::Size screenSize = screenWindow.windowRect().size();
    platform::Rect frameClient;
    platform::Rect statusBar;
    platform::Rect toolBar;
    platform::Rect area;
    if (screenShell().GetMainFrameRects(frameClient, statusBar, toolBar))
        area = FreeFrameArea(frameClient, statusBar, toolBar);
    else
        area = platform::Rect::fromPositionAndSize(0, 0, platform::Window::screenSize().width,
                                                   platform::Window::screenSize().height);
    const platform::Rect placed = PlaceAround(area, screenSize, borders);
    // The dialog's client area is the screen window's; its frame lies around.
    dialog.setClientSize(screenSize);
    dialog.moveWindow(
        platform::Rect::fromPositionAndSize(placed.left, placed.top, screenSize.width, screenSize.height));
}

} // namespace shell
