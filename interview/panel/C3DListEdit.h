// The answer of a field with a pick list, and of a person field bound to
// the address store: an edit that completes what is typed from its list,
// steps through the list with Up and Down, and opens a drop-down list
// (CHXComboList) from the arrow button (CDropButton) at its right end or
// with Alt+Up and Alt+Down. An item's text up to its first colon is what
// goes into the field. A pick list's first string is its caption, not an
// item; a person list uses every string. A person field tells the main
// window which person was picked, or that its typed text changed.
#pragma once

#include "interview/panel/AnswerControl.h"

#include "platform/paint/TextMetrics.h"
#include "platform/ui/EditControl.h"

#include <memory>
#include <string>
#include <vector>

class CDropButton;
class CHXComboList;

class C3DListEdit : public platform::EditControl, public AnswerControl {
public:
    static constexpr int ArrowWidth = 19;
    static constexpr int DropHeightLimit = 140;

    C3DListEdit();
    ~C3DListEdit() override;

    platform::ChildControl& window() override { return *this; }
    AnswerControlKind answerKind() const override { return AnswerControlKind::PickList; }

    // The edit in rect without its right 19 pixels, the arrow button there.
    bool Create(unsigned style, const platform::Rect& rect, platform::Window* parent, int id,
                const platform::TextMetrics& metrics);

    // The list's items as the field offers them.
    int ItemCount() const;
    std::string ItemText(int item) const; // the full text
    static std::string ShownPart(const std::string& item); // up to the colon
    void AutoComplete();
    void StepItem(int direction);
    void UpdateList();
    void ShowDropList();
    void CloseDropList();
    bool IsDropListOpen() const { return m_pDropList != nullptr; }
    CHXComboList* DropList() const { return m_pDropList; }
    CDropButton* DropButton() const { return m_pDropButton.get(); }
    // The field's rectangle with its arrow, in screen coordinates.
    platform::Rect FieldScreenRect() const;
    void moveInParent(const platform::Rect& rect) override;

    bool onEditKeyDown(int virtualKey, unsigned flags) override;
    bool onEditCharacter(unsigned char character) override;
    void onEditKeyUp(int virtualKey, unsigned flags) override;
    void onEditDoubleClick(platform::Point point) override;
    void onFocusGained() override;
    void onFocusLost() override;

    const std::vector<std::string>* m_pList = nullptr;
    bool m_bPersonList = false;
    bool m_bDropOnly = false;
    int m_nLineHeight = 16;
    bool m_bListEnabled = true;

private:
    friend class CHXComboList;
    void destroyClosedList();
    int currentItem() const;

    std::unique_ptr<CDropButton> m_pDropButton;
    CHXComboList* m_pDropList = nullptr;
    std::unique_ptr<CHXComboList> m_closing;
};
