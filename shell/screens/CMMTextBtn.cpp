// Text buttons (see CMMTextBtn.h).

#include "shell/screens/CMMTextBtn.h"

#include "platform/paint/DeviceContext.h"
#include "shell/screens/CMMWnd.h"
#include "shell/screens/ScreenDrawing.h"

namespace shell {

// Measures its word-wrapped text once, when built, and from then on draws that text inside the
// resulting rectangle. The base class handles hover and button events first; the overrides then
// ask for a redraw, and Draw picks a raised, sunken or flat look from the hover and press flags.
CMMTextBtn::CMMTextBtn(CMMWnd* window, CMMScreen* screen, int top, int left, int width, platform::Color textColour,
                       const std::string& text, const platform::FontDescription* font)
    : CMMObj(window, screen), m_text(text), m_font(font), m_textColour(textColour)
{
    // An empty rectangle at the given corner, which stays if there is no display context or font.
    m_rect = platform::Rect{left, top, left, top};
    std::unique_ptr<platform::DeviceContext> display = platform::DeviceContext::createForDisplay();
    if (!display || !m_font)
        return;
    display->selectFont(*m_font);
    platform::Rect measured{left, top, left + width - 8, top};
    display->drawText(m_text, measured, platform::DrawTextFormat::CalculateRect | platform::DrawTextFormat::WordBreak);
    // With left 10, top 20 and width 200 the text wraps at 202. If it measures to right 150 and
    // bottom 52, the button ends at 158 and 56.
    m_rect = platform::Rect{measured.left, measured.top, measured.right + 8, measured.bottom + 4};
}

void CMMTextBtn::Draw(platform::DeviceContext& dc)
{
    if (!IsVisible() || !m_font)
        return;
    dc.saveState();
    dc.selectFont(*m_font);
    dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    platform::Rect textRect = m_rect;
    if (m_pointerOver && m_leftPressed) {
        DrawBevel(dc, m_rect, 2, platform::Color::black(), platform::Color::white());
        // Pressing moves the text 2 pixels right and down. The 8 spare pixels exceed this indent,
        // so the lines break as they were measured.
        textRect.left += 4;
        textRect.top += 2;
    } else if (m_pointerOver) {
        DrawBevel(dc, m_rect, 2, platform::Color::white(), platform::Color::black());
        textRect.left += 2;
    } else {
        textRect.left += 2;
    }
    dc.setTextColor(m_textColour);
    dc.drawText(m_text, textRect, platform::DrawTextFormat::WordBreak);
    dc.restoreState();
}

void CMMTextBtn::OnFlyOverEnter()
{
    CMMObj::OnFlyOverEnter();
    InvalidateAndUpdate();
}

void CMMTextBtn::OnFlyOverLeave()
{
    CMMObj::OnFlyOverLeave();
    InvalidateAndUpdate();
}

bool CMMTextBtn::HitLButtonDown(platform::Point point, bool handled)
{
    bool result = CMMObj::HitLButtonDown(point, handled);
    // Tested after the base call, so the redraw shows the state that call left behind.
    if (m_rect.contains(point))
        InvalidateAndUpdate();
    return result;
}

bool CMMTextBtn::HitLButtonUp(platform::Point point, bool handled)
{
    bool result = CMMObj::HitLButtonUp(point, handled);
    if (m_rect.contains(point))
        InvalidateAndUpdate();
    return result;
}

} // namespace shell
