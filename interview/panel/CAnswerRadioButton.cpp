// Option buttons of the interview panel (see CAnswerRadioButton.h).

#include "interview/panel/CAnswerRadioButton.h"

CAnswerRadioButton::~CAnswerRadioButton()
{
    destroy();
}

void CAnswerRadioButton::onClicked()
{
    // The panel's push buttons carry their command ids (above 100) and
    // report nothing here.
    if (m_nSlot < 100 && checkState()) {
        m_nLastState = checkState();
        notifyChanged();
    }
}

void CAnswerRadioButton::onFocusGained()
{
    notifyFocus();
}
