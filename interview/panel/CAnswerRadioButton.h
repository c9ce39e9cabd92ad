// The option buttons of a question screen (and of the checklist and verify
// offers) and the panel's own five push buttons. A click on a checked
// option tells the main window of the change; focus tells it too.
#pragma once

#include "interview/panel/AnswerControl.h"

#include "platform/ui/ButtonControl.h"

class CAnswerRadioButton : public platform::ButtonControl, public AnswerControl {
public:
    CAnswerRadioButton() = default;
    ~CAnswerRadioButton() override;

    platform::ChildControl& window() override { return *this; }
    AnswerControlKind answerKind() const override { return AnswerControlKind::OptionButton; }

    void onClicked() override;
    void onFocusGained() override;

    bool m_bFirstOfGroup = false;
    bool m_bOption = false;
    int m_nLastState = 0;
    bool m_bCheckedByTyping = false;
};
