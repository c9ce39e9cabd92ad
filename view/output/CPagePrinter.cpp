// The page printer (see CPagePrinter.h).
#include "view/output/CPagePrinter.h"

#include "view/layout/CDocLayout.h"
#include "view/layout/CParaLayout.h"
#include "view/layout/CParaMetrics.h"

#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"
#include "model/ErrorReporter.h"

#include "platform/paint/DeviceContext.h"

#include <string>

using platform::DeviceCapability;
using platform::DeviceContext;
using platform::FontDescription;

namespace {

// The lines of a paragraph entry, in order.
std::vector<const CParaMetrics*> linesOf(const CParaLayout& layout)
{
    std::vector<const CParaMetrics*> lines;
    for (const CParaMetrics* line = layout.GetFirstLine(); line; line = layout.GetNextLine(line))
        lines.push_back(line);
    return lines;
}

// Sums the half-open range from first up to, not including, end, so equal bounds give 0. Both
// bounds must lie within the vector.
int heightOf(const std::vector<const CParaMetrics*>& lines, int first, int end)
{
    int height = 0;
    for (int i = first; i < end; ++i)
        height += lines[static_cast<std::size_t>(i)]->m_height;
    return height;
}

// A zeroed font description with a cell height and a face.
FontDescription printerFont(const char* face, int cellHeight)
{
    FontDescription font;
    font.height = cellHeight;
    font.faceName = face;
    return font;
}

} // namespace

CPagePrinter::CPagePrinter(CDocLayout& layout) : m_layout(layout) {}

CPagePrinter::~CPagePrinter() = default;

// Must run before Paginate(), which reads both heights set here; they are 0 until then.
void CPagePrinter::InitPageMetrics(DeviceContext& dc)
{
    // The view measures a printed page from the paper's corner, so the page
    // ends at the paper's bottom edge, wherever the printable area ends.
    const int physical = dc.deviceCapability(DeviceCapability::PhysicalHeight);
    const int offset = dc.deviceCapability(DeviceCapability::PhysicalOffsetY);
    // Device y counts from the top of the printable area, so the unprintable strip above it is
    // taken off: a paper height of 6600 with an offset of 100 gives 6500. A device that reports no
    // physical height uses its vertical resolution.
    const int bottom = physical > 0 ? physical - offset : dc.deviceCapability(DeviceCapability::VerticalResolution);
    m_nPageHeight = dc.deviceToLogical(platform::Point{0, bottom}).y;
    m_nMarginHeight = m_layout.Metrics().topMargin + m_layout.Metrics().bottomMargin;
}

void CPagePrinter::MakeFonts(DeviceContext& dc)
{
    // The factors are single-precision, as the fonts were always made.
    const float pixels = static_cast<float>(dc.deviceCapability(DeviceCapability::LogicalPixelsY));
    // A sixth of an inch is 12 points, and the initials factor below gives 10. At 600 pixels per
    // inch the heights are 100 and 83, the fraction being cut off.
    const int sixth = static_cast<int>(pixels * 0.16666667f);
    m_pageNumberFont = printerFont("Times New Roman", sixth);
    m_draftFont = printerFont("Arial", sixth);
    m_initialsFont = printerFont("Times New Roman", static_cast<int>(pixels * 0.1388889f));
}

// Adds up heights from the entry on and stops at another section, another repetition, or after a
// paragraph that does not keep with the next. That last paragraph still counts: heights 200 and
// 300 that keep, then 400 that does not, give 900. An entry without a layout or paragraph gives 0.
int CPagePrinter::KeepWithNextHeight(int entry) const
{
    const CDocLayout& index = m_layout;
    const CParaLayout* first = index.GetParagraphEntry(entry);
    const CcsiParagraph* paragraph = first ? first->GetParagraph() : nullptr;
    const CTnode* section = paragraph ? paragraph->GetParent() : nullptr;
    const std::uint16_t repetition = index.GetParagraphRepetition(entry);
    int height = 0;
    for (int e = entry; e < index.GetParagraphCount(); ++e) {
        const CParaLayout* layout = index.GetParagraphEntry(e);
        const CcsiParagraph* current = layout ? layout->GetParagraph() : nullptr;
        if (!current || current->GetParent() != section || index.GetParagraphRepetition(e) != repetition)
            break;
        if (e > entry) {
            // The entry before passed the null check in the previous round, so it can be used here
            // without another.
            const CcsiParaStyle* before =
                m_layout.ParaStyleFor(index.GetParagraphEntry(e - 1)->GetParagraph(), repetition);
            if (!before || before->GetKeepWithNext() != 1)
                break;
        }
        height += layout->GetHeight();
    }
    return height;
}

// Rebuilds the page table from nothing, so it can be run again with other preferences. The
// preferences are copied because PrintPage() follows them later.
void CPagePrinter::Paginate(DeviceContext& dc, const PrintPreferences& preferences)
{
    MakeFonts(dc);
    m_preferences = preferences;
    m_pages.clear();
    const CDocLayout* index = &m_layout;
    const int count = index->GetParagraphCount();
    const int contentHeight = m_nPageHeight - m_nMarginHeight;

    // The margins count as used from the start, so sums are compared with the full page height.
    // With a page of 6600 and margins of 1200, lines may fill 5400 before the page closes.
    int used = m_nMarginHeight;
    int number = 1;
    bool pageHasLines = false;
    Page page;
    // One position serves as the end of the closed page and the start of the next, so no line is
    // lost or printed twice. The number is stamped when a page closes, not when it starts.
    auto closePageAt = [&](LinePosition at) {
        page.end = at;
        page.number = number;
        m_pages.push_back(page);
        ++number;
        page = Page{at, at, 1};
        used = m_nMarginHeight;
        pageHasLines = false;
    };

    // Entries without a layout or without lines are passed over before their style is read, so
    // their break settings have no effect.
    for (int entry = 0; entry < count; ++entry) {
        const CParaLayout* layout = index->GetParagraphEntry(entry);
        if (!layout)
            continue;
        const std::vector<const CParaMetrics*> lines = linesOf(*layout);
        if (lines.empty())
            continue;
        const int lineCount = static_cast<int>(lines.size());
        const int height = heightOf(lines, 0, lineCount);
        const CcsiParaStyle* style =
            m_layout.ParaStyleFor(layout->GetParagraph(), index->GetParagraphRepetition(entry));
        const LinePosition start{entry, 0};

        // The paragraph's own breaks, where it starts.
        if (style && style->GetPageBreakBefore() == 1 && pageHasLines)
            closePageAt(start);
        // If the break above has just closed the page, pageHasLines is false and this test is
        // skipped, so no empty page arises. A chain taller than the content height fits on no
        // page, so moving it would gain nothing.
        if (style && style->GetKeepWithNext() == 1 && pageHasLines) {
            const int chain = KeepWithNextHeight(entry);
            if (chain != 0 && chain <= contentHeight && used + chain > m_nPageHeight)
                closePageAt(start);
        }
        // A paragraph that is too tall is reported but not moved: it starts on the current page
        // and the line loop below breaks it.
        if (style && style->GetKeepTogether() == 1) {
            if (height > contentHeight)
                ShowErrorText(KeepTogetherTooLongText);
            else if (pageHasLines && used + height > m_nPageHeight)
                closePageAt(start);
        }
        if (style && style->GetRestartNumbering() == 1)
            number = 1;

        for (int line = 0; line < lineCount; ++line) {
            const int lineHeight = lines[static_cast<std::size_t>(line)]->m_height;
            // With 6500 of 6600 used, a line of 120 closes the page and becomes the first line of
            // the next. On an empty page the height is not tested.
            if (pageHasLines && used + lineHeight > m_nPageHeight)
                closePageAt(LinePosition{entry, line});
            used += lineHeight;
            pageHasLines = true;
        }
    }
    // The last page is still open after the loop. Closing it without a test also gives a document
    // without lines one page, whose start and end are equal when the index is empty.
    closePageAt(LinePosition{count, 0});
}

// Relies on the page table, fonts and preferences that Paginate() left behind.
void CPagePrinter::PrintPage(DeviceContext& dc, int pageNumber)
{
    if (pageNumber < 1 || pageNumber > GetPageCount())
        return;
    const Page& page = m_pages[static_cast<std::size_t>(pageNumber - 1)];
    if (m_preferences.draft)
        DrawDraftLine(dc);

    DrawingState& drawing = m_layout.Drawing();
    const PageMetrics& metrics = m_layout.Metrics();
    drawing.printLetterhead = m_preferences.letterhead;
    drawing.position = platform::Point{metrics.leftMargin, metrics.topMargin};
    const int count = m_layout.GetParagraphCount();
    // The end entry is included because a page may stop in the middle of it; the count guards the
    // last page, whose end lies past the last entry.
    for (int entry = page.start.paragraph; entry < count && entry <= page.end.paragraph; ++entry) {
        CParaLayout* layout = m_layout.GetParagraphEntry(entry);
        if (!layout)
            continue;
        const std::vector<const CParaMetrics*> lines = linesOf(*layout);
        const int lineCount = static_cast<int>(lines.size());
        const int first = entry == page.start.paragraph ? page.start.line : 0;
        const int end = entry == page.end.paragraph ? page.end.line : lineCount;
        if (first >= end)
            continue;
        const std::uint16_t repetition = m_layout.GetParagraphRepetition(entry);
        drawing.position.x = metrics.leftMargin;
        const CcsiParaStyle* style = m_layout.ParaStyleFor(layout->GetParagraph(), repetition);
        // The position has to be moved by hand here because Draw() is not called; otherwise the
        // next paragraph would land in the letterhead's space.
        if (m_preferences.letterhead && style && style->GetLetterhead() != 0) {
            // The paper carries its own letterhead there: only the space.
            drawing.position.y += heightOf(lines, first, end);
            continue;
        }
        // Set only for a paragraph split across pages. The stop line is the first one not to draw,
        // and null means the paragraph runs to its end. The range is reset after Draw() so that it
        // cannot cut the next paragraph.
        if (first > 0 || end < lineCount) {
            PrintedParagraphRange& range = drawing.printRange;
            range.pending = true;
            range.startLine = lines[static_cast<std::size_t>(first)];
            range.stopLine = end < lineCount ? lines[static_cast<std::size_t>(end)] : nullptr;
            range.restFits = end == lineCount;
        }
        layout->Draw(dc, repetition);
        drawing.printRange = PrintedParagraphRange();
    }

    // The page's own number is printed, not its place in the table; the two differ once numbering
    // restarts.
    if (m_bNumbering)
        DrawPageNumber(dc, page.number);
    if (m_preferences.initials)
        DrawInitialsLine(dc);
}

// The font is selected before measuring, since the width depends on it, and the previous one is
// put back at the end. With Bottom alignment, y is the lower edge of the text. A width of 401
// around centre 2550 starts at 2350.
void CPagePrinter::DrawCentred(DeviceContext& dc, const FontDescription& font, const char* text, int centre, int y)
{
    const FontDescription previous = dc.selectFont(font);
    const int width = dc.textExtent(text).width;
    dc.setTextAlign(platform::TextAlign::Bottom | platform::TextAlign::Left);
    dc.textOut(centre - static_cast<int>(width / 2.0), y, text);
    dc.selectFont(previous);
}

void CPagePrinter::DrawDraftLine(DeviceContext& dc)
{
    DrawCentred(dc, m_draftFont, DraftText, static_cast<int>(m_layout.Metrics().pageWidth / 2.0),
                static_cast<int>(m_layout.Metrics().topMargin / 2.0));
}

// The test is on the number, so each page where numbering restarts at 1 goes without one too.
void CPagePrinter::DrawPageNumber(DeviceContext& dc, int number)
{
    // The first page of a numbering is never numbered.
    if (number == 1)
        return;
    const FontDescription previous = dc.selectFont(m_pageNumberFont);
    dc.setTextAlign(platform::TextAlign::Bottom | platform::TextAlign::Left);
    // The number starts at the middle of the page and is not centred on it. Its lower edge lies
    // halfway into the bottom margin: 6300 for a height of 6600 and a margin of 600.
    dc.textOut(static_cast<int>(m_layout.Metrics().pageWidth / 2.0),
               static_cast<int>(m_nPageHeight - m_layout.Metrics().bottomMargin / 2.0), std::to_string(number));
    dc.selectFont(previous);
}

void CPagePrinter::DrawInitialsLine(DeviceContext& dc)
{
    // Centred three quarters of the way across: at 3825 on a page 5100 wide.
    DrawCentred(dc, m_initialsFont, InitialsText, static_cast<int>(m_layout.Metrics().pageWidth * 3 / 4.0),
                static_cast<int>(m_nPageHeight - m_layout.Metrics().bottomMargin / 2.0));
}
