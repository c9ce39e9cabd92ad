// Tips of the tool bar: the timer, the tip window and the status prompt.

#include "shell/CTipToolBar.h"

#include "platform/ui/FrameWindow.h"
#include "platform/ui/StringTable.h"

namespace {
// Runs the tool bar's tips as a small state machine. onMouseMove records the point and the button
// under it, and UpdateTips decides whether to start the timer, show a tip or change it. onTimer
// turns tip mode on if the mouse is still over the button that was timed. CancelTips returns to
// the idle state and the long delay.
constexpr int IdleMessage = 0xE001;
}

CTipToolBar::CTipToolBar()
{
    m_tipFont.height = 8;
    m_tipFont.faceName = "MS Sans Serif";
}

CTipToolBar::~CTipToolBar()
{
    DestroyTip();
    destroy();
}

// With tips off the ids are dropped although the result is true, so EnableTips has to come first.
bool CTipToolBar::SetTipIds(const std::uint16_t* ids, int count)
{
    if (!m_tipsOn)
        return true;
    m_tipIds.assign(ids, ids + std::max(0, count));
    return true;
}

void CTipToolBar::SendPrompt(int stringId)
{
    if (frame())
        frame()->sendMessage(platform::Message::SetMessageString, static_cast<platform::WParam>(stringId), 0);
}

void CTipToolBar::onMouseMove(unsigned flags, platform::Point point)
{
    if (!m_tipsOn)
        return;
    m_lastPoint = point;
    m_buttonUnderMouse = hitTest(point);
    platform::Window* main = platform::Window::mainWindow();
    // StartTipTimer captures the mouse, so moves outside the bar arrive here too; the rectangle
    // test is what notices that the mouse has left.
    if (!main || !main->isActiveWindow() || !clientRect().contains(point)
        || (flags & platform::MouseFlag::LeftButton)) {
        CancelTips(flags);
        return;
    }
    if (m_buttonUnderMouse != -1) {
        // Comes before the prompt because it may end tip mode when the button has changed.
        UpdateTips();
        if (m_tipMode)
            SendPrompt(commandId(m_buttonUnderMouse));
    } else {
        // Tested before HideTip, which clears m_tipMode.
        if (m_tipMode)
            SendPrompt(IdleMessage);
        HideTip();
    }
}

void CTipToolBar::onLeftButtonDown(unsigned flags, platform::Point point)
{
    if (m_tipsOn)
        CancelTips(flags);
}

void CTipToolBar::onCancelMode()
{
    CancelTips(0);
    releaseMouse();
}

void CTipToolBar::onTimer(int id)
{
    if (!m_tipsOn)
        return;
    // Copied first, because StopTipTimer resets m_timedButton to -1.
    int timed = m_timedButton;
    StopTipTimer();
    if (m_buttonUnderMouse == timed && timed != -1) {
        m_tipMode = 1;
        UpdateTips();
        m_currentDelay = m_shortDelay;
    } else {
        m_tipMode = 0;
    }
}

// Moving from button 2 with its tip up to button 3 hides the tip and starts the timer, by then at
// 150 ms. Moving on to button 4 before it fires starts the wait again for 4.
void CTipToolBar::UpdateTips()
{
    if (!m_tipMode && !m_timerRunning) {
        StartTipTimer();
    } else if (m_tipMode && m_shownButton == -1) {
        m_shownButton = m_buttonUnderMouse;
        ShowTip(m_lastPoint, m_shownButton);
    } else if (m_tipMode && m_shownButton != m_buttonUnderMouse) {
        HideTip();
        StartTipTimer();
    } else if (m_timerRunning && m_timedButton != m_buttonUnderMouse) {
        StopTipTimer();
        StartTipTimer();
    }
}

void CTipToolBar::StartTipTimer()
{
    captureMouse();
    m_timerRunning = 1;
    m_tipMode = 0;
    m_timedButton = m_buttonUnderMouse;
    startTimer(TipTimer, m_currentDelay);
}

void CTipToolBar::StopTipTimer()
{
    killTimer(TipTimer);
    m_timedButton = -1;
    m_timerRunning = 0;
}

void CTipToolBar::HideTip()
{
    m_tipMode = 0;
    if (m_tipWindow) {
        DestroyTip();
        m_shownButton = -1;
    }
}

void CTipToolBar::DestroyTip()
{
    if (m_tipWindow) {
        m_tipWindow->destroy();
        m_tipWindow.reset();
    }
}

void CTipToolBar::CancelTips(unsigned flags)
{
    if (m_timerRunning)
        StopTipTimer();
    HideTip();
    m_tipMode = 0;
    m_currentDelay = m_initialDelay;
    // While a mouse button is held, the capture and the status text stay as they are.
    if (!(flags & (platform::MouseFlag::LeftButton | platform::MouseFlag::RightButton))) {
        releaseMouse();
        SendPrompt(IdleMessage);
    }
}

void CTipToolBar::ShowTip(platform::Point point, int button)
{
    platform::Point screen = clientToScreen(point);
    std::string text;
    // A button without an id gets an empty text instead of a read past the end of the list.
    if (button >= 0 && button < static_cast<int>(m_tipIds.size()))
        text = platform::loadString(m_tipIds[static_cast<std::size_t>(button)]);
    m_tipWindow = std::make_unique<CTipWnd>();
    if (!m_tipWindow->Create(text, platform::Rect{screen.x, screen.y, screen.x, screen.y}, &m_tipFont)) {
        m_tipWindow.reset();
        return;
    }
    m_tipWindow->show();
}
