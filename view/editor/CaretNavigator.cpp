// Caret placement and movement over the screen's layout (see
// CaretNavigator.h). The caret's truth is its place in the text
// (Editor::m_posCaret); lines and columns are taken from the layout each
// time, so a movement after a re-layout starts from where the text is now.
#include "view/editor/CaretNavigator.h"

#include "view/editor/Editor.h"
#include "view/editor/EditorHost.h"

#include "view/layout/CDocLayout.h"
#include "view/layout/CParaMetrics.h"

#include "model/CcsiFragment.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiSection.h"

#include <algorithm>

namespace {

// The piece of the line that holds the column: the first whose running sum
// of columns passes it, else the last.
int pieceAtColumn(const CParaMetrics& line, int column)
{
    int sum = 0;
    for (int i = 0; i < line.GetPieceCount(); ++i) {
        sum += line.GetPieceColumns(i);
        if (sum > column)
            return i;
    }
    return line.GetPieceCount() - 1;
}

bool isTab(const CcsiFragment* fragment)
{
    return fragment && fragment->GetType() == CcsiFragment::Tab;
}

} // namespace

void CaretNavigator::SetCaret(LineColumn at)
{
    CDocLayout* layout = m_editor.Layout();
    if (!layout || !at.IsValid())
        return;
    const CParaMetrics* line = layout->GetLine(at.line);
    if (!line)
        return;
    at.column = std::clamp(at.column, 0, line->GetColumnCount());
    CDocPosition position = layout->PositionAt(at);
    if (position.m_bValid) {
        // Keep the line the caret was put on where a piece's end is also
        // the next line's start.
        position.m_bLineEnd = at.column >= line->GetColumnCount();
        m_editor.m_posCaret = position;
    }
    m_editor.m_posCaret.m_bValid = true;
    const platform::Point point = layout->PointAt(at);
    m_editor.SetCaretPoint(point);
    EditorHost& host = m_editor.Host();
    host.DestroyCaret();
    host.PlaceCaret(point, std::max(1, line->m_height));
}

void CaretNavigator::PlaceCaretAt(platform::Point point)
{
    CDocLayout* layout = m_editor.Layout();
    if (!layout)
        return;
    const PageMetrics& metrics = layout->Metrics();
    if (layout->GetLineCount() == 0 && !m_editor.GiveEmptyLayoutALine()) {
        // Nothing to stand on: the caret waits at the text's top left.
        m_editor.m_posCaret = CDocPosition();
        m_editor.SetCaretPoint(platform::Point{metrics.leftMargin, metrics.topMargin});
        m_editor.Host().DestroyCaret();
        m_editor.Host().PlaceCaret(m_editor.CaretPoint(), std::max(1, metrics.unitsPerInchY / 6));
        return;
    }
    point.x = std::max(point.x, metrics.leftMargin);
    point.y = std::max(point.y, metrics.topMargin);
    const int last = layout->GetLineCount() - 1;
    point.y = std::min(point.y, layout->GetLineRange(last).end);
    LineColumn at = layout->LineColumnAt(point.x, point.y);
    if (!at.IsValid()) {
        // Between lines (a paragraph's spacing): the next line down.
        for (int n = 0; n <= last; ++n) {
            if (layout->GetLineRange(n).start >= point.y) {
                at = layout->LineColumnAt(point.x, layout->GetLineRange(n).start);
                break;
            }
        }
        if (!at.IsValid())
            at = layout->LineColumnAt(point.x, layout->GetLineRange(last).end);
    }
    SetCaret(at);
}

void CaretNavigator::PlaceCaretAtLine(LineColumn at)
{
    CDocLayout* layout = m_editor.Layout();
    // A place no line shows (a position in struck-out text) moves nothing.
    if (!layout || layout->GetLineCount() == 0 || !at.IsValid())
        return;
    if (at.line >= layout->GetLineCount()) {
        CaretToDocStart();
        return;
    }
    SetCaret(at);
}

bool CaretNavigator::IsOnTab() const
{
    const CParaMetrics* line = m_editor.CaretLine();
    const LineColumn at = m_editor.CaretLineColumn();
    if (!line || line->GetPieceCount() == 0)
        return false;
    return isTab(line->m_fragments[static_cast<std::size_t>(pieceAtColumn(*line, at.column))]);
}

bool CaretNavigator::IsCaretAtLineEnd() const
{
    const CParaMetrics* line = m_editor.CaretLine();
    if (!line)
        return true;
    const LineColumn at = m_editor.CaretLineColumn();
    return line->GetColumnCount() == 0 || at.column >= line->GetColumnCount();
}

bool CaretNavigator::IsParaAlignZero() const
{
    const CDocLayout* layout = m_editor.Layout();
    const CDocPosition& caret = m_editor.m_posCaret;
    if (!layout || !caret.m_pFragment)
        return true;
    const auto* paragraph = dynamic_cast<const CcsiParagraph*>(caret.m_pFragment->GetParent());
    const CcsiParaStyle* style = paragraph ? layout->ParaStyleFor(paragraph, caret.m_nRepetition) : nullptr;
    return !style || style->GetAlignment() == CcsiParaStyle::Left;
}

void CaretNavigator::SettleCaret()
{
    if (IsOnTab())
        CaretRight(true);
    const CParaMetrics* line = m_editor.CaretLine();
    if (!IsParaAlignZero() && line && line->GetColumnCount() > 0 && m_editor.CaretLineColumn().column == 0)
        CaretRight(true);
}

// One step right; false when the caret is at the document's end.
bool CaretNavigator::StepRight()
{
    CDocLayout* layout = m_editor.Layout();
    const LineColumn at = m_editor.CaretLineColumn();
    const CParaMetrics* line = m_editor.CaretLine();
    if (!layout || !line)
        return false;
    if (IsCaretAtLineEnd()) {
        // The document's end stays where it is: no step back to the start
        // of the last line.
        if (at.line + 1 >= layout->GetLineCount()) {
            m_editor.Host().Beep();
            return false;
        }
        SetCaret(LineColumn{at.line + 1, 0});
        return true;
    }
    SetCaret(LineColumn{at.line, at.column + 1});
    return true;
}

bool CaretNavigator::StepLeft()
{
    const LineColumn at = m_editor.CaretLineColumn();
    const CDocLayout* layout = m_editor.Layout();
    if (!layout || !at.IsValid())
        return false;
    if (at.column <= 0) {
        // The document's start stays where it is.
        if (at.line == 0) {
            m_editor.Host().Beep();
            return false;
        }
        const CParaMetrics* above = layout->GetLine(at.line - 1);
        SetCaret(LineColumn{at.line - 1, above ? above->GetColumnCount() : 0});
        return true;
    }
    SetCaret(LineColumn{at.line, at.column - 1});
    return true;
}

void CaretNavigator::CaretRight(bool skip)
{
    // Each pass moves the caret; a pass that cannot move ends the walk, so
    // a last line of nothing but a tab cannot loop.
    const int limit = m_editor.Layout() ? m_editor.Layout()->GetLineCount() * 2 + 4 : 0;
    for (int pass = 0; pass < limit; ++pass) {
        if (!StepRight())
            return;
        if (!skip || !IsOnTab())
            return;
        // On a tab: step over it (at a line end, to the next line).
    }
}

void CaretNavigator::CaretLeft(bool skip)
{
    const int limit = m_editor.Layout() ? m_editor.Layout()->GetLineCount() * 2 + 4 : 0;
    for (int pass = 0; pass < limit; ++pass) {
        if (!StepLeft())
            return;
        // Stepped onto a tab at a line's start: over it to the line above.
        if (!skip || !IsOnTab() || m_editor.CaretLineColumn().column != 0)
            return;
    }
}

void CaretNavigator::CaretLineUp(bool skip)
{
    CDocLayout* layout = m_editor.Layout();
    const LineColumn at = m_editor.CaretLineColumn();
    if (!layout || !at.IsValid())
        return;
    if (at.line == 0) {
        m_editor.Host().Beep();
        return;
    }
    const platform::Point point = m_editor.CaretPoint();
    // Inside the character cell, so that the column whose left edge the
    // caret stands on is the one found.
    LineColumn up = layout->LineColumnAt(std::max(point.x + 1, layout->Metrics().leftMargin),
                                         layout->GetLineRange(at.line - 1).end);
    if (!up.IsValid())
        up = LineColumn{at.line - 1, 0};
    SetCaret(up);
    if (skip && IsOnTab()) {
        CaretToLineEnd(false);
        CaretLeft(true);
    }
    const CParaMetrics* line = m_editor.CaretLine();
    if (m_editor.CaretLineColumn().column == 0 && !IsParaAlignZero() && line && line->GetColumnCount() > 0)
        CaretRight(true);
}

void CaretNavigator::CaretLineDown(bool skip)
{
    CDocLayout* layout = m_editor.Layout();
    const LineColumn at = m_editor.CaretLineColumn();
    if (!layout || !at.IsValid())
        return;
    if (at.line + 1 >= layout->GetLineCount()) {
        m_editor.Host().Beep();
        return;
    }
    const platform::Point point = m_editor.CaretPoint();
    LineColumn down = layout->LineColumnAt(std::max(point.x + 1, layout->Metrics().leftMargin),
                                           layout->GetLineRange(at.line + 1).end);
    if (!down.IsValid())
        down = LineColumn{at.line + 1, 0};
    SetCaret(down);
    if (skip && IsOnTab())
        CaretRight(true);
    const CParaMetrics* line = m_editor.CaretLine();
    if (m_editor.CaretLineColumn().column == 0 && !IsParaAlignZero() && line && line->GetColumnCount() > 0)
        CaretRight(true);
}

void CaretNavigator::CaretToLineStart(bool skip)
{
    const LineColumn at = m_editor.CaretLineColumn();
    if (!at.IsValid())
        return;
    SetCaret(LineColumn{at.line, 0});
    if (skip && IsOnTab()) {
        // Over the tab, staying on this line.
        const CParaMetrics* line = m_editor.CaretLine();
        if (line && line->GetColumnCount() > 1)
            SetCaret(LineColumn{at.line, 1});
    }
    const CParaMetrics* line = m_editor.CaretLine();
    if (!IsParaAlignZero() && line && line->GetColumnCount() > 0 && m_editor.CaretLineColumn().column == 0)
        CaretRight(true);
}

void CaretNavigator::CaretToLineEnd(bool skip)
{
    const LineColumn at = m_editor.CaretLineColumn();
    const CParaMetrics* line = m_editor.CaretLine();
    if (!at.IsValid() || !line)
        return;
    SetCaret(LineColumn{at.line, line->GetColumnCount()});
    (void)skip; // the line's end is after any tab already
}

void CaretNavigator::CaretToDocStart()
{
    const CDocLayout* layout = m_editor.Layout();
    if (!layout || layout->GetLineCount() == 0)
        return;
    SetCaret(LineColumn{0, 0});
}

void CaretNavigator::CaretToDocEnd()
{
    const CDocLayout* layout = m_editor.Layout();
    if (!layout || layout->GetLineCount() == 0)
        return;
    const int last = layout->GetLineCount() - 1;
    SetCaret(LineColumn{last, layout->GetLine(last)->GetColumnCount()});
}

void CaretNavigator::CaretPageUp()
{
    CDocLayout* layout = m_editor.Layout();
    const LineColumn at = m_editor.CaretLineColumn();
    if (!layout || !at.IsValid())
        return;
    if (at.line == 0) {
        m_editor.Host().Beep();
        return;
    }
    EditorHost& host = m_editor.Host();
    const platform::Rect visible = host.GetVisibleRect();
    const int h = visible.height();
    if (visible.top > h) {
        host.ScrollTo(platform::Point{0, visible.top - h});
        PlaceCaretAt(OffsetCaretPoint(platform::Point{layout->Metrics().leftMargin, visible.top - h}));
    } else {
        host.ScrollTo(platform::Point{0, 0});
        CaretToDocStart();
    }
    if (m_editor.m_posAnchor.m_bValid)
        m_editor.DrawSelectionTo(m_editor.m_posCaret);
}

void CaretNavigator::CaretPageDown()
{
    CDocLayout* layout = m_editor.Layout();
    const LineColumn at = m_editor.CaretLineColumn();
    if (!layout || !at.IsValid())
        return;
    const int last = layout->GetLineCount() - 1;
    if (at.line >= last) {
        m_editor.Host().Beep();
        return;
    }
    EditorHost& host = m_editor.Host();
    const platform::Rect visible = host.GetVisibleRect();
    const int h = visible.height();
    const int bottom = layout->GetLineRange(last).end;
    if (visible.bottom + h <= bottom) {
        host.ScrollTo(platform::Point{0, visible.top + h});
        PlaceCaretAt(OffsetCaretPoint(platform::Point{layout->Metrics().leftMargin, visible.bottom + h - 2}));
    } else {
        CaretToDocEnd();
        m_editor.ScrollLineIntoView(last);
    }
    if (m_editor.m_posAnchor.m_bValid)
        m_editor.DrawSelectionTo(m_editor.m_posCaret);
}

int CaretNavigator::FindPrevWordStart(const std::string& text, int index)
{
    if (index <= 0 || text.empty())
        return 0;
    int i = std::min(index, static_cast<int>(text.size()) - 1);
    while (i > 0 && text[static_cast<std::size_t>(i)] == ' ')
        --i;
    while (i > 0 && text[static_cast<std::size_t>(i)] != ' ')
        --i;
    return i;
}

int CaretNavigator::FindNextWordStart(const std::string& text, int index)
{
    const int length = static_cast<int>(text.size());
    if (index < 0 || index >= length)
        return 0;
    int i = index;
    while (i < length && text[static_cast<std::size_t>(i)] != ' ')
        ++i;
    while (i < length && text[static_cast<std::size_t>(i)] == ' ')
        ++i;
    return i;
}

void CaretNavigator::CaretWordLeft(bool skip)
{
    const CDocLayout* layout = m_editor.Layout();
    const LineColumn at = m_editor.CaretLineColumn();
    if (!layout || !at.IsValid())
        return;
    const std::string text = layout->GetLineText(at.line);
    const int c = at.column;
    int n = 1;
    if (!text.empty()) {
        const int p = FindPrevWordStart(text, c - 1);
        n = p == 0 ? c : c - p - 1;
        if (n <= 0)
            n = 1;
    }
    for (int i = 0; i < n; ++i)
        CaretLeft(skip);
}

void CaretNavigator::CaretWordRight(bool skip)
{
    const CDocLayout* layout = m_editor.Layout();
    const LineColumn at = m_editor.CaretLineColumn();
    if (!layout || !at.IsValid())
        return;
    const std::string text = layout->GetLineText(at.line);
    const int c = at.column;
    // At the line's end the next word is on the next line: going to the
    // line's end again would keep the caret there for good.
    if (IsCaretAtLineEnd()) {
        CaretRight(skip);
        return;
    }
    int n = 1;
    if (!text.empty()) {
        const int p = FindNextWordStart(text, c);
        n = p - c;
        if (n <= 0)
            n = 1;
        if (c + n >= static_cast<int>(text.size())) {
            CaretToLineEnd(skip);
            return;
        }
    }
    for (int i = 0; i < n; ++i)
        CaretRight(skip);
}
