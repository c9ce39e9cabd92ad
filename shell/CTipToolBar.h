// The main frame's tool bar with its own tips: once the mouse has rested
// on a button for the initial delay (800 ms) a tip names the button; while
// tips are up, each further button's tip follows after the short delay
// (150 ms); the status bar shows the command's prompt meanwhile. Leaving
// the bar, another window becoming active, or pressing a button ends the
// tips and brings the delay back to 800 ms.
#pragma once

#include "platform/paint/FontDescription.h"
#include "platform/ui/ToolBar.h"
#include "shell/CTipWnd.h"

#include <cstdint>
#include <memory>
#include <vector>

class CTipToolBar : public platform::ToolBar {
public:
    CTipToolBar();
    ~CTipToolBar() override;

    void EnableTips() { m_tipsOn = 1; }
    void DisableTips() { m_tipsOn = 0; }
    bool TipsEnabled() const { return m_tipsOn != 0; }
    bool SetTipIds(const std::uint16_t* ids, int count);

    void onMouseMove(unsigned flags, platform::Point point) override;
    void onLeftButtonDown(unsigned flags, platform::Point point) override;
    void onTimer(int id) override;
    // A dialog or message box came up over the frame (File New by its key
    // while a tip was up, say): the tips end as when the mouse leaves.
    void onCancelMode() override;

    // The tip shown now (nullptr when none) and the state, for tests.
    CTipWnd* TipWindow() const { return m_tipWindow.get(); }
    int ShownButton() const { return m_shownButton; }
    int CurrentDelay() const { return m_currentDelay; }
    bool InTipMode() const { return m_tipMode != 0; }
    bool TimerRunning() const { return m_timerRunning != 0; }
    const std::vector<std::uint16_t>& TipIds() const { return m_tipIds; }

    static constexpr int TipTimer = 2;

private:
    void UpdateTips();
    void StartTipTimer();
    void StopTipTimer();
    void HideTip();
    void DestroyTip();
    void CancelTips(unsigned flags);
    void ShowTip(platform::Point point, int button);
    void SendPrompt(int stringId);

    std::uint16_t m_initialDelay = 800;
    std::uint16_t m_shortDelay = 150;
    std::uint16_t m_currentDelay = 800;
    platform::Point m_lastPoint;
    int m_buttonUnderMouse = -1;
    int m_timedButton = -1;
    int m_shownButton = -1;
    std::uint16_t m_tipsOn = 0;
    std::uint16_t m_tipMode = 0;
    std::uint16_t m_timerRunning = 0;
    std::unique_ptr<CTipWnd> m_tipWindow;
    platform::FontDescription m_tipFont;
    std::vector<std::uint16_t> m_tipIds;
};
