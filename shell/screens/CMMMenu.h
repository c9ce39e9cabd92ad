// A menu object: a row or a column of picture items, each with an action.
// Drawn in place, pressing it runs its first item; with an anchor (another
// object of the screen) it is a popup: never drawn in place, and
// activating it opens its items in an owner-drawn popup beside the anchor.
// Items whose action activates an object behave like radio buttons: running
// one undoes the one that ran before.
#pragma once

#include "shell/screens/CMMDIBitmap.h"
#include "shell/screens/CMenuAction.h"

#include <memory>

namespace shell {

class CMMActivateObj;

class CMMMenu : public CMMDIBitmap {
public:
    // orientation 0: items side by side; any other value: stacked. Starts
    // with an empty rectangle at the point and is no tab stop.
    CMMMenu(CMMWnd* window, CMMScreen* screen, platform::Point point, int orientation);

    void OnFlyOverLeave() override;
    void OnMouseMove(platform::Point point) override;
    void OnLButtonDown(platform::Point point) override;
    void SetActive(bool active) override;
    void Draw(platform::DeviceContext& dc) override;
    bool HitLButtonDown(platform::Point point, bool handled) override;

    // Appends the item and grows the rectangle; FALSE when the list cannot
    // grow (the item is deleted, the rectangle unchanged).
    bool AddItem(std::unique_ptr<CMenuAction> item);
    void SetData(CMMObj* anchor) { m_anchor = anchor; }
    // Runs item index; nothing for an index outside the list.
    void RunItem(int index);

    int GetOrientation() const { return m_orientation; }
    int GetHighlight() const { return m_highlight; }
    int GetItemCount() const { return m_items.GetCount(); }
    CMenuAction* GetItem(int index) const;
    CMMObj* GetAnchor() const { return m_anchor; }

private:
    void RedrawHighlight();
    void OpenPopup();

    int m_orientation;
    int m_highlight = -1;
    CMMActionList m_items;
    CMMObj* m_anchor = nullptr;
    CMMActivateObj* m_lastActivation = nullptr;
    bool m_inPopup = false;
};

} // namespace shell
