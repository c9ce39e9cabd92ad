// The text answer of a question screen: an edit that corrects a few common
// typing slips while the preference "AutoCorrect" is on, cuts, copies and
// pastes by its own character rules, checks the option button its field
// belongs to when typed into, and tells the main window of focus and
// change.
#pragma once

#include "interview/panel/AnswerControl.h"

#include "platform/ui/EditControl.h"

class CHXEdit : public platform::EditControl, public AnswerControl {
public:
    static constexpr int MaximumText = 2048;
    // The character class of the interview: letters, digits, punctuation
    // and the blank.
    static constexpr int InterviewCharacters = 8;

    CHXEdit() = default;
    ~CHXEdit() override;

    platform::ChildControl& window() override { return *this; }
    AnswerControlKind answerKind() const override { return AnswerControlKind::Text; }

    bool onEditKeyDown(int virtualKey, unsigned flags) override;
    bool onEditCharacter(unsigned char character) override;
    bool onEditCopy() override;
    bool onEditCut() override;
    bool onEditPaste() override;
    void onEditDoubleClick(platform::Point point) override;
    void onFocusGained() override;
    void onFocusLost() override;

    bool m_bStandardEditing = false;
    int m_nCharClass = 0;
    int m_nTextLength = 0;
    bool m_bCorrecting = false;

private:
    void autoCorrect(unsigned char character);
    bool copySelection(bool cut);
    bool admits(unsigned char character) const;
};
