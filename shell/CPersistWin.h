// The main frame's base: remembers the frame's normal rectangle, its
// minimised and maximised state and the status bar's visibility in "Persist
// Desktop" of the program's INI file, and restores them the first time the
// frame is shown.
#pragma once

#include "platform/ui/FrameWindow.h"

#include <cstdint>

class CPersistWin : public platform::FrameWindow {
public:
    CPersistWin();
    ~CPersistWin() override;

    // Writes "Persist Desktop"; the frame calls it when it is destroyed.
    void SavePlacement();
    // On the first showing: restores the placement and chooses the show
    // command (maximised or normal), stored and given back in showCommand.
    void RestorePlacement(int& showCommand);

    bool IsFirstShow() const { return m_firstShow != 0; }
    int GetShowCommand() const { return m_showCommand; }

private:
    std::uint16_t m_firstShow = 1;
    std::uint16_t m_showCommand = 1;
};
