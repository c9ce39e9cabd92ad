// The wave request (see CMMPlayWav.h).

#include "shell/screens/CMMPlayWav.h"

#include "platform/ui/Window.h"
#include "shell/screens/ScreenMessages.h"

namespace shell {

// Holds the wave's name as message text from construction on, so Do just sends its id, given a
// window.
CMMPlayWav::CMMPlayWav(const std::string& fileName, platform::Window* window) : m_window(window), m_fileName(fileName)
{}

void CMMPlayWav::Do()
{
    if (m_window)
        m_window->sendMessage(WM_PLAYWAVE, 0, m_fileName.id());
}

} // namespace shell
