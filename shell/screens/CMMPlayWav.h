// The action that asks the screen window to play a wave file; the window
// answers and plays nothing.
#pragma once

#include "shell/screens/CMMAction.h"
#include "platform/ui/MessageText.h"

#include <string>

namespace platform {
class Window;
}

namespace shell {

class CMMPlayWav : public CMMAction {
public:
    CMMPlayWav(const std::string& fileName, platform::Window* window);
    // Sends WM_PLAYWAVE with the file name's message-text id.
    void Do() override;
    void Undo() override {}
    const std::string& GetFileName() const { return m_fileName.text(); }

private:
    platform::Window* m_window;
    platform::MessageText m_fileName;
};

} // namespace shell
