// The description pane (see CRichTextView.h).

#include "shell/screens/CRichTextView.h"

#include "model/ErrorReporter.h"
#include "platform/paint/DeviceContext.h"
#include "shell/screens/ScreenMessages.h"

#include <new>

namespace shell {

// Shows a CRichTextDoc in a scrolling window: SetText and Relayout have the document lay out its
// runs and turn the resulting height into the scroll range, and onDraw later walks those runs for
// the visible band. Create has to come before SetText, because it fixes m_layoutWidth, which is 0
// until then. The first SetText makes the document, so onSize, Relayout and onDraw test m_document
// before using it.
CRichTextView::CRichTextView()
{
    setMessageHandler(WM_VSCROLL, [this](platform::WParam code, platform::LParam) -> platform::LResult {
        scrollVertically(static_cast<int>(code & 0xFFFF));
        return 0;
    });
}

CRichTextView::~CRichTextView()
{
    // The window goes while m_document and this class's overrides still exist; members are
    // destroyed only after this body.
    destroy();
}

bool CRichTextView::Create(platform::Window* parent, const platform::Rect& rect)
{
    if (!createChild(parent, rect, true))
        return false;
    // A client width of 300 gives lines of 284, which keeps the scroll bar's strip free of text.
    m_layoutWidth = clientRect().width() - ScrollBarWidth;
    setScrollSizes(platform::Size{100, 100});
    return true;
}

bool CRichTextView::SetText(const std::string& text)
{
    if (!m_document) {
        try {
            m_document = std::make_unique<CRichTextDoc>();
        } catch (const std::bad_alloc&) {
            ReportError(ErrorKind::OutOfMemory, 0, "");
            return false;
        }
    }
    m_document->SetText(text);
    int height = 0;
    const bool laidOut = m_document->LayoutText(m_layoutWidth, height);
    // After a failed layout the old height and scroll range stay, while the repaint below still
    // draws the runs made before the failure.
    if (laidOut) {
        m_textHeight = height;
        setScrollSizes(platform::Size{0, height});
    }
    invalidate();
    return laidOut;
}

void CRichTextView::Relayout()
{
    if (!m_document)
        return;
    int height = 0;
    if (m_document->LayoutText(m_layoutWidth, height)) {
        m_textHeight = height;
        setScrollSizes(platform::Size{0, height});
    }
}

void CRichTextView::onSize(int type, int width, int height)
{
    // The layout keeps the width taken when the pane was made.
    if (m_document)
        Relayout();
}

void CRichTextView::onDraw(platform::DeviceContext& dc)
{
    if (!m_document)
        return;
    const platform::Point scroll = scrollPosition();
    const platform::Size visible = viewportSize();
    const int clipTop = scroll.y;
    const int clipBottom = scroll.y + visible.height;
    dc.fillRect(platform::Rect{0, clipTop, std::max(visible.width, m_layoutWidth + ScrollBarWidth), clipBottom},
                platform::Color::white());
    m_document->SeekFirstVisibleLine(clipTop);
    dc.saveState();
    dc.setTextAlign(platform::TextAlign::Left | platform::TextAlign::Bottom);
    dc.setBackgroundMode(platform::BackgroundMode::Opaque);
    const TextRun* previous = nullptr;
    bool pastBottom = false;
    int bottomY = 0;
    while (const TextRun* run = m_document->NextRun()) {
        // Runs stand on their bottom edge, so the first line with y past clipBottom may still show
        // its top. With clipBottom 100 and lines at 90, 110 and 130, the line at 110 is drawn
        // whole and the first run at 130 ends the loop.
        if (pastBottom && run->y > bottomY)
            break;
        if (!pastBottom && run->y > clipBottom) {
            pastBottom = true;
            bottomY = run->y;
        }
        if (!previous || previous->textColour != run->textColour)
            dc.setTextColor(run->textColour);
        if (!previous || previous->backgroundColour != run->backgroundColour)
            dc.setBackgroundColor(run->backgroundColour);
        if (!previous || previous->font != run->font)
            if (const platform::FontDescription* font = m_document->GetFonts().GetFont(run->font))
                dc.selectFont(*font);
        dc.textOut(run->x, run->y, m_document->RunText(*run));
        previous = run;
    }
    dc.restoreState();
}

} // namespace shell
