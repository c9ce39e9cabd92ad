// The video request (see CMMPlayAvi.h).

#include "shell/screens/CMMPlayAvi.h"

#include "platform/ui/Window.h"
#include "shell/screens/ScreenMessages.h"

namespace shell {

// Do passes the clip's name as the id of m_fileName, a member rather than a temporary, and does
// nothing without a window.
CMMPlayAvi::CMMPlayAvi(const std::string& fileName, std::int16_t x, std::int16_t y, platform::Window* window)
    : m_window(window), m_x(x), m_y(y), m_fileName(fileName)
{}

void CMMPlayAvi::Do()
{
    if (m_window)
        m_window->sendMessage(WM_PLAYVIDEO, 0, m_fileName.id());
}

} // namespace shell
