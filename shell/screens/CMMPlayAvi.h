// The action that asks the screen window to play a video clip at the
// window's own video position. The place written with the action is kept
// but not sent.
#pragma once

#include "shell/screens/CMMAction.h"
#include "platform/ui/MessageText.h"

#include <cstdint>
#include <string>

namespace platform {
class Window;
}

namespace shell {

class CMMPlayAvi : public CMMAction {
public:
    CMMPlayAvi(const std::string& fileName, std::int16_t x, std::int16_t y, platform::Window* window);
    // Sends WM_PLAYVIDEO with the file name's message-text id.
    void Do() override;
    void Undo() override {}
    const std::string& GetFileName() const { return m_fileName.text(); }
    std::int16_t GetX() const { return m_x; }
    std::int16_t GetY() const { return m_y; }

private:
    platform::Window* m_window;
    std::int16_t m_x;
    std::int16_t m_y;
    platform::MessageText m_fileName;
};

} // namespace shell
