// The drop-down of a pick-list field: a pop-up list under (or above) the
// field that never takes the focus from it. A click picks the item under
// the pointer; Enter and Tab in the field pick the current item, Escape
// closes; so do a press anywhere outside it and the field moving away.
// Only one is open at a time.
#pragma once

#include "platform/ui/ListBoxControl.h"

class C3DListEdit;

class CHXComboList : public platform::ListBoxControl {
public:
    explicit CHXComboList(C3DListEdit& edit);
    ~CHXComboList() override;

    static CHXComboList* OpenList() { return s_open; }

    bool open(const platform::Rect& screenRect);
    void PickSelected();
    // Moves the current item one up or down, stopping at the ends.
    void MoveSelection(int direction);
    // Selects the item that best matches the field's text: the longest
    // prefix of it that some item begins with (the first item otherwise).
    void SelectBestMatch(const std::string& text);

    bool onListButtonDown(platform::Point point) override;
    bool onListMouseMove(unsigned flags, platform::Point point) override;
    void onListButtonUp(platform::Point point) override;
    void onListScrolled() override;
    void onOutsideButtonDown(platform::Point screenPoint) override;
    void onTimer(int id) override;

    bool m_bMouseDown = false;
    platform::Rect m_rcButton;

private:
    int itemAt(platform::Point point) const;
    C3DListEdit& m_edit;
    static CHXComboList* s_open;
};
