// Measuring a laid-out line and the line queries (see CParaMetrics.h).
#include "view/layout/CParaMetrics.h"

#include "view/layout/CDocLayout.h"

#include "model/CcsiFragment.h"

#include "platform/paint/DeviceContext.h"

#include <algorithm>
#include <string_view>

// Measures a finished line piece by piece from left to right, giving each character, tab or object
// a column with its left and right x, and answers where the line lies. A running x starts at the
// left margin plus the start offset and is carried from piece to piece, so a wrong width shifts
// everything after it. The working record shared through the layout supplies tab and object widths
// and lends the buffer for the extents. The rectangle takes its top and bottom from the layout
// index by way of the line's number.
void CParaMetrics::Measure(CDocLayout& layout, platform::DeviceContext& dc, std::uint16_t repetition)
{
    // Set before the early return, so that a line of no width answers 0 columns for its pieces.
    m_pieceColumns.assign(m_pieceRanges.size(), 0);
    if (m_totalWidth == 0)
        return;
    CLayoutContext& context = layout.Context();
    const PageMetrics& metrics = layout.Metrics();
    m_totalWidth = 0;
    m_charPositions.clear();
    m_positionCounts.clear();
    int x = metrics.leftMargin + m_startOffset;
    for (std::size_t i = 0; i < m_pieceRanges.size(); ++i) {
        CcsiFragment* fragment = i < m_fragments.size() ? m_fragments[i] : nullptr;
        int width = 0;
        const std::uint16_t type = fragment ? fragment->GetType() : std::uint16_t(CcsiFragment::Plain);
        if (type == CcsiFragment::Tab || type == CcsiFragment::Ole) {
            // There is no text to measure here: the width comes from the working record or, where
            // that has no element for this piece, from the one already stored.
            width = i < context.linePieceWidths.size() ? context.linePieceWidths[i] : m_pieceWidths[i];
            m_charPositions.push_back(LayoutRange{x, x + width});
            x += width;
            m_positionCounts.push_back(1);
            m_pieceColumns[i] = 1;
            if (type == CcsiFragment::Tab && context.format.firstLineWord == 2) {
                int before = 0;
                for (std::size_t j = 0; j < i; ++j)
                    before += m_pieceWidths[j];
                // The widths before i are already measured ones, since the loop replaces them in
                // order. Left indent 20, 30 of text and a tab of 10 give 60; a later tab on the
                // line overwrites it.
                context.hangingPosition = context.leftIndent + before + width;
            }
        } else if (type == CcsiFragment::Text || type == CcsiFragment::Entry) {
            const std::string* text = layout.GetFragmentText(fragment, repetition);
            const std::string_view source = text ? std::string_view(*text) : std::string_view();
            // Counts the fragment's whole display text, while m_pieceColumns counts only what lies
            // on this line.
            m_positionCounts.push_back(static_cast<int>(source.size()));
            const LayoutRange range = m_pieceRanges[i];
            if (!source.empty() && range.start >= 0 && static_cast<std::size_t>(range.start) < source.size()) {
                // The range's end is its last character: 3 to 5 takes three characters, so end
                // becomes 6, at most the text's size.
                const std::size_t end =
                    std::min(source.size(), static_cast<std::size_t>(std::max(range.end, range.start)) + 1);
                const std::string_view piece =
                    source.substr(static_cast<std::size_t>(range.start), end - static_cast<std::size_t>(range.start));
                const platform::FontDescription previous = dc.selectFont(layout.FontFor(fragment, repetition));
                // Each character is as wide as the prefix that ends with it
                // is wider than the one before.
                std::vector<int>& prefixes = context.measuredPrefixes;
                dc.prefixExtents(piece, prefixes);
                dc.selectFont(previous);
                m_charPositions.reserve(m_charPositions.size() + prefixes.size());
                int before = 0;
                for (int prefix : prefixes) {
                    // Extents of 7, 12 and 20 give widths of 7, 5 and 8, which add up to the last
                    // extent.
                    const int characterWidth = prefix - before;
                    m_charPositions.push_back(LayoutRange{x, x + characterWidth});
                    x += characterWidth;
                    width += characterWidth;
                    before = prefix;
                }
                m_pieceColumns[i] = static_cast<int>(prefixes.size());
            }
        } else {
            // A piece without a fragment comes here too: it keeps its element in the counts but
            // gets no column, and its width becomes 0.
            m_positionCounts.push_back(0);
        }
        m_pieceWidths[i] = width;
        m_totalWidth += width;
    }
}

bool CParaMetrics::HasFragment(const CcsiFragment* fragment) const
{
    return std::find(m_fragments.begin(), m_fragments.end(), fragment) != m_fragments.end();
}

platform::Rect CParaMetrics::GetRect(const CDocLayout& layout) const
{
    const int left = layout.Metrics().leftMargin;
    platform::Rect rect{left, 0, left + m_totalWidth, 0};
    const LayoutRange range = layout.GetLineRange(layout.GetLineNumber(this));
    rect.top = range.start;
    rect.bottom = range.end;
    return rect;
}
