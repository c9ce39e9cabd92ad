// The tip window: measured with its font on creation, painted yellow with
// the text centred.

#include "shell/CTipWnd.h"

#include "platform/paint/DeviceContext.h"
#include "platform/ui/WindowBridge.h"

#include <QWidget>

CTipWnd::CTipWnd() = default;

CTipWnd::~CTipWnd()
{
    destroy();
}

bool CTipWnd::Create(const std::string& text, const platform::Rect& rectangle, const platform::FontDescription* font)
{
    m_font = font;
    m_text = text;
    if (!createPlainWindow(nullptr, true))
        return false;
    QWidget* w = platform::widgetOf(*this);
    w->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setEnabled(false);
    setText(text);
    // Creation measures the text: as wide as the text and one average
    // character, as high as the text and twice the internal leading.
    std::unique_ptr<platform::DeviceContext> dc = platform::DeviceContext::createForDisplay();
    if (m_font)
        dc->selectFont(*m_font);
    platform::Size extent = dc->textExtent(text);
    platform::TextMetrics metrics = dc->textMetrics();
    moveWindow(platform::Rect::fromPositionAndSize(rectangle.left - 18, rectangle.top + 12,
                                                   extent.width + metrics.averageCharWidth,
                                                   extent.height + 2 * metrics.internalLeading));
    return true;
}

void CTipWnd::onPaint(platform::DeviceContext& dc)
{
    platform::Rect client = clientRect();
    dc.fillRect(client, platform::Color{255, 255, 128});
    // The popup's border.
    dc.setPen(platform::PenStyle::Solid, 1, platform::Color::black());
    dc.setNullBrush();
    dc.rectangle(client);
    if (m_font)
        dc.selectFont(*m_font);
    dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    dc.setTextColor(platform::Color::black());
    dc.drawText(m_text, client,
                platform::DrawTextFormat::SingleLine | platform::DrawTextFormat::Center
                    | platform::DrawTextFormat::VerticalCenter);
}
