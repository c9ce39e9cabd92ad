// Posting a message to the screen window (see CMMPostMsg.h).

#include "shell/screens/CMMPostMsg.h"

#include "platform/ui/Window.h"

namespace shell {

CMMPostMsg::CMMPostMsg(platform::Window* window, std::uint16_t message, std::uint16_t wParam, std::int32_t lParam)
    : m_window(window), m_message(message), m_wParam(wParam), m_lParam(lParam)
{}

void CMMPostMsg::Do()
{
    if (m_window)
        m_window->postMessage(m_message, m_wParam, m_lParam);
}

} // namespace shell
