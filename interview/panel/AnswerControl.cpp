// Answer-control notices and the option rule (see AnswerControl.h).

#include "interview/panel/AnswerControl.h"

#include "interview/panel/CAnswerRadioButton.h"
#include "interview/panel/PanelMessages.h"

// Answer controls report focus and changes to the main window through two free functions, which
// either send and wait for the handling or post and return at once. Both look the main window up
// on each call and drop the notice when there is none.
AnswerControl::~AnswerControl() = default;

void sendToMainWindow(unsigned message, platform::WParam wParam, platform::LParam lParam)
{
    if (platform::Window* main = platform::Window::mainWindow())
        main->sendMessage(message, wParam, lParam);
}

void postToMainWindow(unsigned message, platform::WParam wParam, platform::LParam lParam)
{
    if (platform::Window* main = platform::Window::mainWindow())
        main->postMessage(message, wParam, lParam);
}

void AnswerControl::notifyFocus(bool post)
{
    // Going through 16 unsigned bits keeps the initial slot -1 as 0xFFFF instead of widening it
    // with its sign.
    auto wParam = static_cast<platform::WParam>(static_cast<std::uint16_t>(m_nSlot));
    if (post)
        postToMainWindow(PanelMessage::AnswerFocus, wParam, window().controlId());
    else
        sendToMainWindow(PanelMessage::AnswerFocus, wParam, window().controlId());
}

void AnswerControl::notifyChanged(bool post)
{
    auto wParam = static_cast<platform::WParam>(static_cast<std::uint16_t>(m_nSlot));
    if (post)
        postToMainWindow(PanelMessage::AnswerChanged, wParam, window().controlId());
    else
        sendToMainWindow(PanelMessage::AnswerChanged, wParam, window().controlId());
}

void AnswerControl::checkOwnOption(bool post)
{
    CAnswerRadioButton* button = m_pOptionButton;
    // Once the button is checked, further typing sends no more notices from here.
    if (!button || button->checkState())
        return;
    // Set before the check and the notice, so that whoever handles either already finds it.
    button->m_bCheckedByTyping = true;
    button->setCheck(1);
    // Called on the button, so the notice carries the button's slot and control id, not this
    // field's.
    button->notifyChanged(post);
}

void AnswerControl::redrawFrame()
{
    if (platform::Window* parent = window().parentWindow())
        parent->invalidate();
}
