// The layout index's queries by line and column: line texts, fragments at
// columns, the hit test from a point and the selection walk (see
// CDocLayout.h).
#include "view/layout/CDocLayout.h"

#include "view/layout/CCyclicSection.h"
#include "view/layout/CParaLayout.h"
#include "view/layout/CParaMetrics.h"
#include "view/layout/CSectionLayout.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CcsiFragment.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiSection.h"

#include <algorithm>

std::uint16_t CDocLayout::GetRepeatIndex(int number) const
{
    if (number == -1)
        number = m_walk.line;
    return GetParagraphRepetition(GetLineParagraph(number));
}

std::uint16_t CDocLayout::GetFragmentSectionWord(const CcsiFragment* fragment) const
{
    const CTnode* paragraph = fragment ? fragment->GetParent() : nullptr;
    const auto* section = paragraph ? dynamic_cast<const CcsiSection*>(paragraph->GetParent()) : nullptr;
    return section ? section->GetRepeatWord() : 0;
}

int CDocLayout::FindFragmentIndex(int number, const CcsiFragment* fragment) const
{
    const CParaMetrics* line = GetLine(number);
    if (!line)
        return -1;
    for (int i = line->GetPieceCount() - 1; i >= 0; --i) {
        if (line->m_fragments[static_cast<std::size_t>(i)] == fragment)
            return i;
    }
    return -1;
}

int CDocLayout::ColumnsOfPiece(const CParaMetrics& line, int piece) const
{
    const LayoutRange range = line.m_pieceRanges[static_cast<std::size_t>(piece)];
    return std::max(1, range.end - range.start + 1);
}

std::string CDocLayout::GetLineText(int number) const
{
    std::string text;
    const CParaMetrics* line = GetLine(number);
    if (!line)
        return text;
    const std::uint16_t repetition = GetRepeatIndex(number);
    for (int i = 0; i < line->GetPieceCount(); ++i) {
        CcsiFragment* fragment = line->m_fragments[static_cast<std::size_t>(i)];
        if (fragment->GetType() == CcsiFragment::Tab) {
            text += ' ';
            continue;
        }
        const std::string* source = m_view.GetFragmentText(fragment, repetition);
        const LayoutRange range = line->m_pieceRanges[static_cast<std::size_t>(i)];
        if (!source || range.start < 0 || static_cast<std::size_t>(range.start) >= source->size())
            continue;
        const std::size_t end = std::min(source->size(), static_cast<std::size_t>(std::max(range.end, range.start)) + 1);
        text.append(*source, static_cast<std::size_t>(range.start), end - static_cast<std::size_t>(range.start));
    }
    return text;
}

std::string CDocLayout::SliceLineText(const std::string& text, int first, int last)
{
    if (text.empty())
        return std::string();
    if (first < 0 || last < first || static_cast<std::size_t>(last) >= text.size())
        return text;
    return text.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(last - first + 1));
}

bool CDocLayout::FindFragmentAt(int number, int column, CcsiFragment*& fragment, int& characterIndex) const
{
    const CParaMetrics* line = GetLine(number);
    if (!line || column < 0)
        return false;
    int columnOfPiece = 0;
    for (int i = 0; i < line->GetPieceCount(); ++i) {
        const int columns = ColumnsOfPiece(*line, i);
        if (column < columnOfPiece + columns) {
            fragment = line->m_fragments[static_cast<std::size_t>(i)];
            characterIndex = column - columnOfPiece + line->m_pieceRanges[static_cast<std::size_t>(i)].start;
            return true;
        }
        columnOfPiece += columns;
    }
    return false;
}

void CDocLayout::CollectLineFragments(int number, std::vector<CcsiFragment*>& fragments,
                                      std::vector<std::uint16_t>& repetitions, std::vector<int>& firsts,
                                      std::vector<int>& lasts) const
{
    const CParaMetrics* line = GetLine(number);
    if (!line)
        return;
    const std::uint16_t repetition = GetRepeatIndex(number);
    for (int i = 0; i < line->GetPieceCount(); ++i) {
        fragments.push_back(line->m_fragments[static_cast<std::size_t>(i)]);
        repetitions.push_back(repetition);
        firsts.push_back(line->m_pieceRanges[static_cast<std::size_t>(i)].start);
        lasts.push_back(line->m_pieceRanges[static_cast<std::size_t>(i)].end);
    }
}

bool CDocLayout::HitTest(int x, int y, CDocPosition& position) const
{
    int node = -1;
    for (int i = 0; i < GetNodeCount(); ++i) {
        if (m_nodeRanges[static_cast<std::size_t>(i)].contains(y)) {
            node = i;
            break;
        }
    }
    if (node < 0)
        return false;
    CTnode* hit = m_nodes[static_cast<std::size_t>(node)];
    if (auto* section = dynamic_cast<CSectionLayout*>(hit)) {
        position.m_pSectionLayout = section;
        position.m_pRepetition = nullptr;
        position.m_nRepeatOrdinal = 0;
    } else {
        auto* repetition = static_cast<CCyclicSection*>(hit);
        position.m_pSectionLayout = nullptr;
        position.m_pRepetition = repetition;
        int ordinal = 0;
        if (CTnode* parent = repetition->GetParent()) {
            for (CTleaf* r = parent->GetHead(); r && r != repetition; r = parent->GetNext(r))
                ++ordinal;
        }
        position.m_nRepeatOrdinal = static_cast<std::uint16_t>(ordinal);
    }
    position.m_nSection = static_cast<std::uint16_t>(node);

    const LayoutRange paragraphs = m_nodeParagraphRanges[static_cast<std::size_t>(node)];
    int paragraph = -1;
    for (int p = paragraphs.start; p <= paragraphs.end; ++p) {
        if (m_paragraphRanges[static_cast<std::size_t>(p)].contains(y)) {
            paragraph = p;
            break;
        }
    }
    if (paragraph < 0)
        return false;
    position.m_pParaLayout = m_paragraphs[static_cast<std::size_t>(paragraph)];
    position.m_nParagraph = static_cast<std::uint16_t>(paragraph);

    const LayoutRange lines = m_paragraphLineRanges[static_cast<std::size_t>(paragraph)];
    int number = -1;
    for (int l = lines.start; l <= lines.end; ++l) {
        if (m_lineRanges[static_cast<std::size_t>(l)].contains(y)) {
            number = l;
            break;
        }
    }
    if (number < 0)
        return false;
    CParaMetrics* line = m_lines[static_cast<std::size_t>(number)];
    position.m_pLine = line;
    position.m_nLine = static_cast<std::uint16_t>(number);
    position.m_pt = platform::Point{x, m_lineRanges[static_cast<std::size_t>(number)].start};
    const std::uint16_t repetition = m_paragraphRepetitions[static_cast<std::size_t>(paragraph)];

    if (line->m_totalWidth == 0 || line->GetPieceCount() == 0) {
        position.m_nFragment = 0;
        position.m_pFragment = line->m_fragments.empty() ? nullptr : line->m_fragments.front();
        position.m_pCharStyle = position.m_pFragment ? m_view.CharStyleFor(position.m_pFragment, repetition) : nullptr;
        position.m_nColumn = 0;
        return true;
    }
    int right = m_view.m_nLeftMargin + line->m_startOffset;
    int piece = -1;
    for (int i = 0; i < line->GetPieceCount(); ++i) {
        right += line->m_pieceWidths[static_cast<std::size_t>(i)];
        if (right > x) {
            piece = i;
            break;
        }
    }
    const bool pastEnd = piece < 0;
    if (pastEnd)
        piece = line->GetPieceCount() - 1;
    position.m_pFragment = line->m_fragments[static_cast<std::size_t>(piece)];
    position.m_nFragment = static_cast<std::uint16_t>(piece);
    position.m_pCharStyle = m_view.CharStyleFor(position.m_pFragment, repetition);
    if (pastEnd) {
        position.m_nColumn = static_cast<std::uint16_t>(line->GetColumnCount());
        return true;
    }
    position.m_nColumn = 0;
    for (int c = 0; c < line->GetColumnCount(); ++c) {
        if (line->m_charPositions[static_cast<std::size_t>(c)].contains(x)) {
            position.m_nColumn = static_cast<std::uint16_t>(c);
            break;
        }
    }
    return true;
}

// --- The selection walk -----------------------------------------------------

bool CDocLayout::BeginRangeWalk(int startLine, int startColumn, int endLine, int endColumn, CcsiFragment*& fragment,
                                int& first, int& last)
{
    if (startLine < 0 || startLine >= GetLineCount() || m_walk.active) {
        m_walk = Walk();
        return false;
    }
    int line = startLine;
    int column = startColumn;
    CcsiFragment* found = nullptr;
    int character = 0;
    // From a column past the end of its line the walk starts on the next
    // line, up to the end line.
    while (!FindFragmentAt(line, column, found, character)) {
        ++line;
        column = 0;
        if (line > endLine || line >= GetLineCount())
            return false;
    }
    const CParaMetrics& metrics = *m_lines[static_cast<std::size_t>(line)];
    int columnsBefore = 0;
    int piece = 0;
    for (; piece < metrics.GetPieceCount(); ++piece) {
        const int columns = ColumnsOfPiece(metrics, piece);
        if (column < columnsBefore + columns)
            break;
        columnsBefore += columns;
    }
    m_walk = Walk();
    m_walk.active = true;
    m_walk.line = line;
    m_walk.endLine = endLine;
    m_walk.pieceCount = metrics.GetPieceCount();
    m_walk.piece = piece;
    m_walk.repetition = GetRepeatIndex(line);
    m_walk.startCharacter = character;

    const LayoutRange range = metrics.m_pieceRanges[static_cast<std::size_t>(piece)];
    fragment = found;
    first = character;
    if (line != endLine) {
        last = range.end + 1;
        m_walk.endColumnsLeft = endColumn;
    } else {
        const int wanted = endColumn - column;
        const int restOfPiece = range.end - character + 1;
        if (restOfPiece < wanted) {
            last = range.end + 1;
            m_walk.endColumnsLeft = wanted - restOfPiece;
        } else {
            last = endColumn - columnsBefore + range.start;
            m_walk.active = false;
        }
    }
    m_walk.lastEnd = last;
    return true;
}

bool CDocLayout::NextRangePiece(CcsiFragment*& fragment, int& first, int& last)
{
    if (!m_walk.active)
        return false;
    ++m_walk.piece;
    while (m_walk.piece >= m_walk.pieceCount) {
        const int previousLine = m_walk.line;
        ++m_walk.line;
        m_walk.piece = 0;
        if (m_walk.line >= GetLineCount() || m_walk.line > m_walk.endLine) {
            m_walk.active = false;
            m_walk.lastEnd = static_cast<int>(GetLineText(previousLine).size());
            return false;
        }
        m_walk.pieceCount = m_lines[static_cast<std::size_t>(m_walk.line)]->GetPieceCount();
        m_walk.repetition = GetRepeatIndex(m_walk.line);
    }
    if (m_walk.line == m_walk.endLine && m_walk.endColumnsLeft <= 0) {
        m_walk.active = false;
        m_walk.lastEnd = static_cast<int>(GetLineText(m_walk.line - 1).size());
        return false;
    }
    const CParaMetrics& metrics = *m_lines[static_cast<std::size_t>(m_walk.line)];
    const LayoutRange range = metrics.m_pieceRanges[static_cast<std::size_t>(m_walk.piece)];
    fragment = metrics.m_fragments[static_cast<std::size_t>(m_walk.piece)];
    first = range.start;
    last = range.end + 1;
    if (m_walk.line == m_walk.endLine) {
        const int columns = ColumnsOfPiece(metrics, m_walk.piece);
        if (columns < m_walk.endColumnsLeft) {
            m_walk.endColumnsLeft -= columns;
        } else {
            last = range.start + m_walk.endColumnsLeft;
            m_walk.active = false;
        }
    }
    m_walk.lastEnd = last;
    return true;
}
