// Menu objects (see CMMMenu.h).

#include "shell/screens/CMMMenu.h"

#include "shell/screens/CBitmapMenu.h"
#include "shell/screens/CMMActivateObj.h"
#include "shell/screens/ScreenDrawing.h"

namespace shell {

// Lays picture items out in a growing rectangle and runs their actions, in one of two modes chosen
// by the anchor. Without an anchor, Draw paints the items and a press runs item 0. With one,
// SetActive(true) opens a popup, and CMMScreen::OnMenuCommand passes the chosen index to RunItem.
// RunItem and OnMouseMove share m_lastActivation, so each undoes the earlier activation before
// doing the next.
CMMMenu::CMMMenu(CMMWnd* window, CMMScreen* screen, platform::Point point, int orientation)
    : CMMDIBitmap(window, screen, platform::Rect{point.x, point.y, point.x, point.y}), m_orientation(orientation)
{
    m_tabStop = false;
}

CMenuAction* CMMMenu::GetItem(int index) const
{
    return static_cast<CMenuAction*>(m_items.GetAt(index));
}

bool CMMMenu::AddItem(std::unique_ptr<CMenuAction> item)
{
    if (!item)
        return false;
    // The size is read first, because item is empty once it has been moved into the list.
    const int width = item->GetWidth();
    const int height = item->GetHeight();
    if (!m_items.Add(std::move(item)))
        return false;
    // The rectangle adds up along the row or column and takes the largest size across it. Starting
    // empty at (10, 20), items of 30x12 and 40x16 side by side give right 80 and bottom 36.
    if (m_orientation == 0) {
        m_rect.right += width;
        if (height > m_rect.height())
            m_rect.bottom = m_rect.top + height;
    } else {
        m_rect.bottom += height;
        if (width > m_rect.width())
            m_rect.right = m_rect.left + width;
    }
    return true;
}

void CMMMenu::Draw(platform::DeviceContext& dc)
{
    if (m_anchor || !IsVisible())
        return;
    int x = m_rect.left;
    int y = m_rect.top;
    for (int i = 0; i < m_items.GetCount(); ++i) {
        CMenuAction* item = GetItem(i);
        platform::Rect itemRect{x, y, x + item->GetWidth(), y + item->GetHeight()};
        // Each picture is drawn whole, stretched to its item.
        if (item->GetImageInfo().IsPresent()) {
            platform::Rect whole{0, 0, item->GetImageInfo().width, item->GetImageInfo().height};
            DrawDib(dc, item->GetImageInfo(), itemRect, &whole);
        }
        if (m_orientation == 0)
            x = itemRect.right;
        else
            y = itemRect.bottom;
    }
}

void CMMMenu::RunItem(int index)
{
    CMenuAction* item = GetItem(index);
    if (!item)
        return;
    if (m_lastActivation) {
        CMMActivateObj* last = m_lastActivation;
        // Cleared before Undo, so a call back into RunItem finds nothing to undo twice.
        m_lastActivation = nullptr;
        last->Undo();
    }
    // An item with another kind of target leaves no activation recorded.
    if (auto* activation = dynamic_cast<CMMActivateObj*>(item->GetTarget()))
        m_lastActivation = activation;
    item->Do();
}

void CMMMenu::RedrawHighlight()
{
    if (m_normal.IsPresent())
        RedrawInPlace();
    else
        InvalidateRect();
}

void CMMMenu::OnLButtonDown(platform::Point)
{
    if (m_active)
        RunItem(0);
}

void CMMMenu::OnMouseMove(platform::Point)
{
    // A highlight of 0 marks the hover as handled, so further moves do nothing until
    // OnFlyOverLeave sets it to -1.
    if (!m_active || m_highlight == 0)
        return;
    m_highlight = 0;
    RedrawHighlight();
    CMenuAction* first = GetItem(0);
    if (m_anchor && first) {
        if (auto* activation = dynamic_cast<CMMActivateObj*>(first->GetTarget())) {
            if (m_lastActivation)
                m_lastActivation->Undo();
            m_lastActivation = activation;
            activation->Do();
        }
    }
}

void CMMMenu::OnFlyOverLeave()
{
    if (m_active) {
        m_highlight = -1;
        RedrawHighlight();
    }
    CMMDIBitmap::OnFlyOverLeave();
}

bool CMMMenu::HitLButtonDown(platform::Point point, bool handled)
{
    // Deactivating first makes the base hit test answer false, so the press stays free for the
    // objects below.
    if (m_anchor && m_active && !m_rect.contains(point))
        SetActive(false);
    return CMMObj::HitLButtonDown(point, handled);
}

void CMMMenu::SetActive(bool active)
{
    CMMObj::SetActive(active);
    // Activating a popup menu opens its popup; the popup's close leaves it
    // inactive again, chosen or not. A popup already open is not opened a
    // second time from inside its own loop.
    if (m_anchor && m_active && !m_inPopup)
        OpenPopup();
}

void CMMMenu::OpenPopup()
{
    m_inPopup = true;
    {
        // The inner scope destroys the popup before m_inPopup is cleared and the menu is
        // deactivated.
        CBitmapMenu popup(this);
        popup.Popup();
    }
    m_inPopup = false;
    SetActive(false);
}

} // namespace shell
