// The check list of a question screen: one item per field of a run of
// choice fields, each with a check box drawn from the two images of bitmap
// 143. A click on the box (or a double click anywhere on the item, or the
// space bar) toggles the item; the main window hears which item is in use
// and that the answers changed.
#pragma once

#include "interview/panel/AnswerControl.h"

#include "platform/paint/Bitmap.h"
#include "platform/ui/ListBoxControl.h"

#include <cstdint>
#include <vector>

class CChoiceListBox : public platform::ListBoxControl, public AnswerControl {
public:
    static constexpr int CheckBitmap = 143;
    static constexpr int ItemHeight = 17;
    static constexpr int CheckArea = 16;

    CChoiceListBox();
    ~CChoiceListBox() override;

    platform::ChildControl& window() override { return *this; }
    AnswerControlKind answerKind() const override { return AnswerControlKind::CheckList; }

    void SetCheckMode(std::uint16_t mode);
    void SetCheck(int item, int state);
    bool GetCheck(int item) const;

    void onDrawItem(platform::DeviceContext& dc, int index, const platform::Rect& itemRect, bool selected,
                    bool focused) override;
    bool onListButtonDown(platform::Point point) override;
    bool onListDoubleClick(platform::Point point) override;
    bool onListKeyDown(int virtualKey, unsigned flags) override;
    bool onListCharacter(unsigned char character) override;
    void onListScrolled() override { redraw(); }
    void onFocusGained() override;
    void onFocusLost() override;

private:
    void toggle(int item);
    void tellItem(int item);
    void tellChanged();
    int itemAtPoint(platform::Point point) const;
    const platform::Bitmap& checkImages();

    platform::Bitmap m_checkBitmap;
    bool m_bitmapLoaded = false;
    std::uint16_t m_checkMode = 0;
    std::vector<std::uint16_t> m_checks;
};
