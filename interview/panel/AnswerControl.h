// What every answer control of a question screen carries for the interview
// panel (its slot, the layout line it was made on, the red-frame flag, its
// label and the option button its field belongs to), and the notices it
// sends to the main window. The concrete controls derive from a window
// class of the layer and from this; the panel keeps them through it.
#pragma once

#include "platform/ui/ChildControl.h"

#include <cstdint>

class CAnswerRadioButton;
class CQuestionLabel;

enum class AnswerControlKind { Text, Date, Amount, Masked, PickList, OptionButton, CheckList };

class AnswerControl {
public:
    virtual ~AnswerControl();

    virtual platform::ChildControl& window() = 0;
    const platform::ChildControl& window() const { return const_cast<AnswerControl*>(this)->window(); }
    virtual AnswerControlKind answerKind() const = 0;

    std::int16_t m_nSlot = -1;
    std::uint16_t m_nLayoutLine = 0;
    bool m_bFlagged = false;
    CQuestionLabel* m_pLabel = nullptr;
    CAnswerRadioButton* m_pOptionButton = nullptr;

    // The focus and change notices to the main window, wParam the slot and
    // lParam the control id; sent, or posted.
    void notifyFocus(bool post = false);
    void notifyChanged(bool post = false);
    // The rule of a field that belongs to an option: the first character
    // typed into it while its option button is unchecked checks the button
    // and tells the main window of the button's change.
    void checkOwnOption(bool post = false);
    // Asks the parent to draw the control's frame again (grey, or red while
    // flagged).
    void redrawFrame();
};

// Sends (or posts) a notice to the application's main window; nothing when
// there is none.
void sendToMainWindow(unsigned message, platform::WParam wParam, platform::LParam lParam);
void postToMainWindow(unsigned message, platform::WParam wParam, platform::LParam lParam);
