// The preview title bar.

#include "shell/CPreviewTitleBar.h"

#include "platform/ui/Application.h"
#include "platform/ui/FrameWindow.h"
#include "resources/ResourceIds.h"
#include "platform/ui/WindowBridge.h"

#include <QWidget>

namespace {

// Shows the template's title in a narrow bar attached to the frame. The title is either handed to
// UpdateTitle or fetched from the function installed by SetTemplateTitleSource, which all bars
// share. The text goes into a control of the dialog template, so create must come before the first
// update.
constexpr int TitleText = 1027;

// The static inside the function is built on first use, so a source can be installed without
// regard to the order of static initialisation.
CPreviewTitleBar::TemplateTitleSource& titleSource()
{
    static CPreviewTitleBar::TemplateTitleSource source;
    return source;
}

} // namespace

CPreviewTitleBar::CPreviewTitleBar()
{
    auto help = [](platform::WParam, platform::LParam context) -> platform::LResult {
        // A context of 0 falls back to the bar's own topic.
        if (auto* application = platform::Application::instance())
            application->showHelp(
                static_cast<unsigned>(context ? context : 0x20000 + resources::DialogId::PreviewTitleBar), 0);
        return 1;
    };
    setMessageHandler(platform::Message::HelpRequest, help);
    setMessageHandler(platform::Message::HelpHitTest, [](platform::WParam, platform::LParam) -> platform::LResult {
        return 0x20000 + resources::DialogId::PreviewTitleBar;
    });
}

void CPreviewTitleBar::SetTemplateTitleSource(TemplateTitleSource source)
{
    titleSource() = std::move(source);
}

bool CPreviewTitleBar::create(platform::FrameWindow* frame, int templateId, platform::BarAlign align, int barId)
{
    if (!platform::DialogBar::create(frame, templateId, align, barId))
        return false;
    // The bar is 20 pixels high; its text runs across the screen's width,
    // 5 pixels in from the left.
    int width = platform::Window::screenSize().width;
    platform::widgetOf(*this)->setMinimumHeight(20);
    platform::widgetOf(*this)->setMaximumHeight(20);
    moveControl(TitleText, platform::Rect{5, 3, width - 20, 17});
    return true;
}

void CPreviewTitleBar::UpdateTitle()
{
    // Without a source the title is empty and the bar shows only the fixed words.
    UpdateTitle(titleSource() ? titleSource()() : std::string());
}

void CPreviewTitleBar::UpdateTitle(const std::string& templateTitle)
{
    invalidate();
    m_title = templateTitle;
    std::size_t standard = m_title.find("- Standard");
    // Cuts from the mark onwards: "Simple Will - Standard" has it at 12 and keeps "Simple Will "
    // with its last space. A title that begins with the mark stays whole, as the cut would empty
    // it.
    if (standard != std::string::npos && standard > 0)
        m_title.resize(standard);
    setControlText(TitleText, "A preview of your " + m_title);
}
