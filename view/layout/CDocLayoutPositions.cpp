// The layout index between points, lines and columns, and positions in the
// text (see CDocLayout.h): the hit test, the point of a line and column,
// and a position's line and column and back.
#include "view/layout/CDocLayout.h"

#include "view/layout/CParaLayout.h"
#include "view/layout/CParaMetrics.h"

#include "model/CcsiFragment.h"
#include "model/CcsiParagraph.h"

#include <algorithm>

namespace {

bool isCharacterPiece(const CcsiFragment* fragment)
{
    const std::uint16_t type = fragment ? fragment->GetType() : std::uint16_t(CcsiFragment::Plain);
    return type == CcsiFragment::Text || type == CcsiFragment::Entry;
}

} // namespace

LineColumn CDocLayout::LineColumnAt(int x, int y) const
{
    // The first line whose range holds y (ranges hold both their ends).
    auto after = std::lower_bound(m_lineRanges.begin(), m_lineRanges.end(), y,
                                  [](const LayoutRange& range, int value) { return range.end < value; });
    if (after == m_lineRanges.end() || !after->contains(y))
        return LineColumn{};
    const int number = static_cast<int>(after - m_lineRanges.begin());
    const CParaMetrics& line = *m_lines[static_cast<std::size_t>(number)];
    LineColumn at{number, 0};
    if (line.m_totalWidth == 0 || line.GetPieceCount() == 0)
        return at;
    int right = m_metrics.leftMargin + line.m_startOffset;
    for (int i = 0; i < line.GetPieceCount(); ++i)
        right += line.m_pieceWidths[static_cast<std::size_t>(i)];
    if (x >= right) {
        // Past the last piece: after the line's last column.
        at.column = line.GetColumnCount();
        return at;
    }
    for (int c = 0; c < line.GetColumnCount(); ++c) {
        if (line.m_charPositions[static_cast<std::size_t>(c)].contains(x)) {
            at.column = c;
            break;
        }
    }
    return at;
}

platform::Point CDocLayout::PointAt(LineColumn at) const
{
    const CParaMetrics* line = GetLine(at.line);
    if (!line)
        return platform::Point{0, 0};
    const int top = GetLineRange(at.line).start;
    const int columns = line->GetColumnCount();
    if (columns == 0)
        return platform::Point{m_metrics.leftMargin + line->m_startOffset, top};
    if (at.column >= columns)
        return platform::Point{line->m_charPositions.back().end, top};
    const int column = std::max(0, at.column);
    return platform::Point{line->m_charPositions[static_cast<std::size_t>(column)].start, top};
}

CDocPosition CDocLayout::PositionAt(LineColumn at) const
{
    CDocPosition position;
    const CParaMetrics* line = GetLine(at.line);
    if (!line || line->GetPieceCount() == 0)
        return position;
    position.m_nRepetition = GetRepeatIndex(at.line);
    position.m_bValid = true;
    int before = 0;
    for (int i = 0; i < line->GetPieceCount(); ++i) {
        const int columns = line->GetPieceColumns(i);
        if (columns > 0 && at.column >= before && at.column < before + columns) {
            const CcsiFragment* fragment = line->m_fragments[static_cast<std::size_t>(i)];
            position.m_pFragment = fragment;
            position.m_nOffset = isCharacterPiece(fragment)
                ? line->m_pieceRanges[static_cast<std::size_t>(i)].start + (at.column - before)
                : 0;
            return position;
        }
        before += columns;
    }
    // At (or past) the line's end: after its last piece.
    const int last = line->GetPieceCount() - 1;
    const CcsiFragment* fragment = line->m_fragments[static_cast<std::size_t>(last)];
    position.m_pFragment = fragment;
    position.m_bLineEnd = true;
    if (isCharacterPiece(fragment)) {
        const LayoutRange range = line->m_pieceRanges[static_cast<std::size_t>(last)];
        position.m_nOffset = line->GetPieceColumns(last) > 0 ? range.end + 1 : range.start;
    } else {
        position.m_nOffset = 1;
    }
    return position;
}

LineColumn CDocLayout::LineColumnOf(const CDocPosition& position) const
{
    if (!position.m_bValid || !position.m_pFragment)
        return LineColumn{};
    return FindPosition(position);
}

LineColumn CDocLayout::FindPosition(const CDocPosition& position) const
{
    const CcsiFragment* fragment = position.m_pFragment;
    const auto* paragraph = dynamic_cast<const CcsiParagraph*>(fragment->GetParent());
    const CParaLayout* layout = paragraph ? ParagraphLayoutOf(paragraph, position.m_nRepetition) : nullptr;
    if (!layout)
        return LineColumn{};
    const bool characters = isCharacterPiece(fragment);
    // Where the offset stands at a piece's end: kept while a later line
    // may still start at it.
    LineColumn atEnd;
    for (const CParaMetrics* line = layout->GetFirstLine(); line; line = layout->GetNextLine(line)) {
        const int number = GetLineNumber(line);
        if (number < 0)
            continue;
        int before = 0;
        for (int i = 0; i < line->GetPieceCount(); ++i) {
            const int columns = line->GetPieceColumns(i);
            if (line->m_fragments[static_cast<std::size_t>(i)] != fragment) {
                before += columns;
                continue;
            }
            const LayoutRange range = line->m_pieceRanges[static_cast<std::size_t>(i)];
            const bool lineEnd = i == line->GetPieceCount() - 1;
            if (!characters) {
                if (position.m_nOffset <= 0)
                    return LineColumn{number, before};
                if (!lineEnd || position.m_bLineEnd)
                    return LineColumn{number, before + columns};
                atEnd = LineColumn{number, before + columns};
            } else if (columns == 0) {
                if (atEnd.IsValid() && !position.m_bLineEnd)
                    return LineColumn{number, before};
                if (!atEnd.IsValid())
                    atEnd = LineColumn{number, before};
            } else if (position.m_nOffset < range.start) {
                // Before this piece: at the end of the line above (the
                // blanks between them are not shown), or at its start.
                return atEnd.IsValid() ? atEnd : LineColumn{number, before};
            } else if (position.m_nOffset <= range.end) {
                return LineColumn{number, before + position.m_nOffset - range.start};
            } else if (position.m_nOffset == range.end + 1) {
                if (!lineEnd || position.m_bLineEnd)
                    return LineColumn{number, before + columns};
                atEnd = LineColumn{number, before + columns};
            } else {
                atEnd = LineColumn{number, before + columns};
            }
            before += columns;
        }
    }
    return atEnd;
}

bool CDocLayout::HitTest(int x, int y, CDocPosition& position) const
{
    const LineColumn at = LineColumnAt(x, y);
    if (!at.IsValid())
        return false;
    const CDocPosition hit = PositionAt(at);
    if (!hit.m_bValid)
        return false;
    position = hit;
    return true;
}
