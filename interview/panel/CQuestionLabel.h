// The text of a question on the interview panel: a static text that knows
// the answer control it stands before and whether it carries an option
// button's text (a click on such a label checks the option).
#pragma once

#include "platform/ui/StaticControl.h"

class AnswerControl;

class CQuestionLabel : public platform::StaticControl {
public:
    CQuestionLabel() = default;

    AnswerControl* m_pControl = nullptr;
    bool m_bOptionLabel = false;
};
