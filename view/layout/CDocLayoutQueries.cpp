// The layout index's queries by line and column: line texts, fragments at
// columns and the selection walk (see CDocLayout.h).
#include "view/layout/CDocLayout.h"

#include "view/layout/CCyclicSection.h"
#include "view/layout/CParaLayout.h"
#include "view/layout/CParaMetrics.h"
#include "view/layout/CSectionLayout.h"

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
        const std::string* source = GetFragmentText(fragment, repetition);
        const LayoutRange range = line->m_pieceRanges[static_cast<std::size_t>(i)];
        if (!source || range.start < 0 || static_cast<std::size_t>(range.start) >= source->size())
            continue;
        const std::size_t end =
            std::min(source->size(), static_cast<std::size_t>(std::max(range.end, range.start)) + 1);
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
        const int columns = line->GetPieceColumns(i);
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
        const int columns = metrics.GetPieceColumns(piece);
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
        const int columns = metrics.GetPieceColumns(m_walk.piece);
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
