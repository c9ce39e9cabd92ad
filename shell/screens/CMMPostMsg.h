// The action that posts a message to the screen window: a screen change, a
// step back, or any private message of the screen.
#pragma once

#include "shell/screens/CMMAction.h"

#include <cstdint>

namespace platform {
class Window;
}

namespace shell {

class CMMPostMsg : public CMMAction {
public:
    CMMPostMsg(platform::Window* window, std::uint16_t message, std::uint16_t wParam, std::int32_t lParam);
    void Do() override;
    void Undo() override {}

    std::uint16_t GetMessage() const { return m_message; }
    std::uint16_t GetWParam() const { return m_wParam; }
    std::int32_t GetLParam() const { return m_lParam; }

private:
    platform::Window* m_window;
    std::uint16_t m_message;
    std::uint16_t m_wParam;
    std::int32_t m_lParam;
};

} // namespace shell
