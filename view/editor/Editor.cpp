// The editor's positions, flags and selection (see Editor.h); its parts
// live in files of their own.
#include "view/editor/Editor.h"

#include "view/editor/EditorHost.h"

#include "view/layout/CDocLayout.h"
#include "view/layout/CParaMetrics.h"
#include "view/layout/CSectionLayout.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CcsiFragment.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiSection.h"

#include <algorithm>

// Keeps the caret, anchor and tracking positions as places in document fragments, turns them into
// lines and columns through the host's screen layout, and shows the selection as a region between
// anchor and caret. The layout is asked for anew by each operation, and most operations do nothing
// when there is none. Editing is delegated to the fragment, format and splitter helpers;
// afterwards the caret is placed again by looking its position up in the layout, so changed text
// has to be laid out before that lookup. A selection exists only while the region is not empty and
// both end positions are valid, which is why operations drop it by invalidating the anchor.
Editor::Editor(EditorHost& host)
    : m_host(host),
      m_caret(*this),
      m_input(*this),
      m_typing(*this),
      m_fragments(host),
      m_formats(host, m_fragments),
      m_splitter(host, m_fragments),
      m_clipboard(*this)
{}

CDocLayout* Editor::Layout() const
{
    return m_host.GetScreenLayout();
}

ViewLayoutState& Editor::State() const
{
    return m_host.GetLayoutState();
}

bool Editor::IsEditing() const
{
    return m_host.GetViewState() == ViewLayoutState::StateEditor && Layout() != nullptr;
}

// With no layout or an invalid position the result is a default LineColumn, so callers test
// IsValid() before using it.
LineColumn Editor::LineColumnOf(const CDocPosition& position) const
{
    const CDocLayout* layout = Layout();
    return layout && position.m_bValid ? layout->LineColumnOf(position) : LineColumn{};
}

CParaMetrics* Editor::CaretLine() const
{
    const CDocLayout* layout = Layout();
    const LineColumn at = CaretLineColumn();
    return layout && at.IsValid() ? layout->GetLine(at.line) : nullptr;
}

// The region is cleared directly rather than through ShowRegion, so the host's highlight is not
// updated from here.
void Editor::Reset()
{
    m_posCaret = CDocPosition();
    m_posAnchor = CDocPosition();
    m_posTrack = CDocPosition();
    m_ptCaret = platform::Point{};
    m_bButtonDown = m_bDragMove = m_bSelecting = m_bWordSelected = false;
    m_bMouseCaptured = m_bAutoScrolling = m_bAutoScrollDown = false;
    m_bAcceptChar = true;
    m_bCaretSaved = false;
    m_selection.clear();
}

// --- The selection ----------------------------------------------------------

bool Editor::HasSelection() const
{
    return !m_selection.isEmpty() && m_posAnchor.m_bValid && m_posCaret.m_bValid;
}

bool Editor::GetSelectionRange(LineColumn& first, LineColumn& last) const
{
    if (!HasSelection())
        return false;
    first = LineColumnOf(m_posAnchor);
    last = LineColumnOf(SelectionEnd());
    if (!first.IsValid() || !last.IsValid())
        return false;
    if (last.line < first.line || (last.line == first.line && last.column < first.column))
        std::swap(first, last);
    return true;
}

// Builds up to three rectangles: the part of the anchor's line, the whole lines between, and the
// part of the target's line. The caller must pass the direction that matches the positions; on a
// single line the wrong one gives a rectangle of negative width, which is dropped, and so an empty
// region.
platform::Region Editor::BuildFrame(const CDocPosition& to, bool forward) const
{
    platform::Region region;
    const CDocLayout* layout = Layout();
    if (!layout)
        return region;
    const LineColumn a = LineColumnOf(m_posAnchor);
    const LineColumn p = LineColumnOf(to);
    if (!a.IsValid() || !p.IsValid())
        return region;
    const PageMetrics& metrics = layout->Metrics();
    const int left = metrics.leftMargin;
    const int right = metrics.rightEdge;
    const platform::Point ax = layout->PointAt(a);
    const platform::Point px = layout->PointAt(p);
    // A line's band runs from its top to one below its bottom, so that the
    // bands of adjacent lines meet without a gap.
    auto top = [&](int line) { return layout->GetLineRange(line).start; };
    auto bottom = [&](int line) { return layout->GetLineRange(line).end + 1; };
    // Rectangles without width or height are left out, for instance when the target stands at the
    // left margin of its line.
    auto add = [&](int l, int t, int r, int b) {
        if (r > l && b > t)
            region = region.united(platform::Region(platform::Rect{l, t, r, b}));
    };
    if (forward) {
        if (p.line == a.line) {
            add(ax.x, top(a.line), std::min(right, px.x), bottom(a.line));
        } else {
            add(ax.x, top(a.line), right, bottom(a.line));
            if (p.line > a.line + 1)
                add(left, bottom(a.line), right, bottom(p.line - 1));
            add(left, top(p.line), std::min(right, px.x), bottom(p.line));
        }
    } else {
        if (p.line == a.line) {
            add(std::max(left, px.x), top(a.line), ax.x, bottom(a.line));
        } else {
            add(left, top(a.line), ax.x, bottom(a.line));
            if (a.line > p.line + 1)
                add(left, top(p.line + 1), right, top(a.line));
            add(std::max(left, px.x), top(p.line), right, bottom(p.line));
        }
    }
    return region;
}

// Keeps the stored region and the host's highlight in step. HasSelection judges by the stored one,
// so changing only one of them would let the screen and the commands disagree.
void Editor::ShowRegion(const platform::Region& region)
{
    m_selection = region;
    m_host.SetHighlight(region);
}

void Editor::DrawSelectionFrame(const CDocPosition& to)
{
    ShowRegion(BuildFrame(to, true));
}

void Editor::DrawSelectionFrame2(const CDocPosition& to)
{
    ShowRegion(BuildFrame(to, false));
}

// Chooses the direction by comparing line first, then column. Equal positions show an empty
// region, which also ends the selection; a position that is not in the layout leaves the present
// highlight as it is.
void Editor::DrawSelectionTo(const CDocPosition& to)
{
    const LineColumn a = LineColumnOf(m_posAnchor);
    const LineColumn p = LineColumnOf(to);
    if (!a.IsValid() || !p.IsValid())
        return;
    if (p.line > a.line || (p.line == a.line && p.column > a.column))
        DrawSelectionFrame(to);
    else if (p.line < a.line || p.column < a.column)
        DrawSelectionFrame2(to);
    else
        ShowRegion(platform::Region());
}

void Editor::ClearSelectionHighlight()
{
    if (!m_selection.isEmpty())
        ShowRegion(platform::Region());
}

// Both ends go through the caret placement, so the anchor is a copy of the position the caret
// really took at the first end. The order matters: the second placement leaves the caret at the
// far end, where the highlight is then drawn to.
void Editor::SelectRange(LineColumn from, LineColumn to)
{
    const CDocLayout* layout = Layout();
    if (!layout || !from.IsValid() || !to.IsValid())
        return;
    m_posTrack.m_bValid = false;
    m_caret.PlaceCaretAtLine(from);
    m_posAnchor = m_posCaret;
    m_caret.PlaceCaretAtLine(to);
    DrawSelectionTo(m_posCaret);
}

void Editor::ScrollLineIntoView(int line)
{
    const CDocLayout* layout = Layout();
    if (!layout || line < 0 || line >= layout->GetLineCount())
        return;
    // Scrolls no further than needed: a line below the window is brought to its bottom edge, one
    // above it to its top edge. A line range of 480 to 499 in a window 300 high scrolls to 500 -
    // 300 = 200. The horizontal position goes to 0 in both cases.
    const LayoutRange range = layout->GetLineRange(line);
    const platform::Rect visible = m_host.GetVisibleRect();
    // Everything here is in the layout's own units: the window's rectangle
    // as the host converts it, so no scale enters twice.
    if (range.end + 1 > visible.bottom)
        m_host.ScrollTo(platform::Point{0, std::max(0, range.end + 1 - visible.height())});
    else if (range.start < visible.top)
        m_host.ScrollTo(platform::Point{0, range.start});
}

void Editor::SelectColumnSpan(int line, int column, int length, bool backward)
{
    CDocLayout* layout = Layout();
    if (!layout)
        return;
    // A line outside the layout drops the selection and sends view and caret to the document's
    // start.
    if (line < 0 || line >= layout->GetLineCount()) {
        m_host.ScrollTo(platform::Point{0, 0});
        m_posTrack.m_bValid = false;
        m_posAnchor.m_bValid = false;
        ClearSelectionHighlight();
        m_caret.CaretToDocStart();
        return;
    }
    ScrollLineIntoView(line);
    m_posTrack.m_bValid = false;
    // A negative length counts as zero, which leaves just a caret. With column 10 and length 3, a
    // forward span puts the anchor at 10 and the caret at 13; a backward one puts the anchor at 13
    // and the caret at 10.
    const int end = column + std::max(0, length);
    const LineColumn from{line, backward ? end : column};
    const LineColumn to{line, backward ? column : end};
    SelectRange(from, to);
}

// --- The editing operations ------------------------------------------------

void Editor::PlaceCaretAtPosition(const CDocPosition& position)
{
    // A position that the layout does not show leaves the caret where it was.
    const LineColumn at = LineColumnOf(position);
    if (at.IsValid())
        m_caret.PlaceCaretAtLine(at);
}

// An outcome that is not done changes nothing, not even the highlight. Otherwise the selection is
// rebuilt from the outcome's own positions, looked up in the layout as it now stands, or the caret
// alone is placed.
void Editor::TakeFormatOutcome(const FormatCommands::Outcome& outcome)
{
    if (!outcome.done)
        return;
    ClearSelectionHighlight();
    m_posTrack.m_bValid = false;
    if (FormatCommands::HasSelection(outcome.start, outcome.end)) {
        SelectRange(LineColumnOf(outcome.start), LineColumnOf(outcome.end));
        return;
    }
    m_posAnchor.m_bValid = false;
    PlaceCaretAtPosition(outcome.caret);
}

void Editor::StrikeOutSelection()
{
    LineColumn first;
    LineColumn last;
    // The first end is taken as line and column before striking, because afterwards the positions
    // may no longer be found in the layout.
    if (!GetSelectionRange(first, last))
        return;
    const FormatCommands::Outcome struck = m_formats.StrikeSelection(m_posAnchor, SelectionEnd());
    TakeFormatOutcome(struck);
    // The struck text is laid out no more: a caret left inside it stands
    // where the selection began, which now shows what followed it.
    if (!CaretLineColumn().IsValid())
        m_caret.PlaceCaretAtLine(first);
}

void Editor::InsertTabAtCaret()
{
    const CDocPosition after = m_splitter.InsertTabAtCaret(m_posCaret);
    if (!after.m_bValid) {
        m_host.Beep();
        return;
    }
    PlaceCaretAtPosition(after);
}

void Editor::SplitParagraphAtCaret()
{
    const CDocPosition after = m_splitter.OnEnterKey(m_posCaret);
    if (!after.m_bValid) {
        m_host.Beep();
        return;
    }
    // Invalidating the anchor ends any selection before the caret moves. Scrolling comes last
    // because it reads the line the caret has reached.
    m_posAnchor.m_bValid = false;
    m_posTrack.m_bValid = false;
    PlaceCaretAtPosition(after);
    ScrollLineIntoView(CaretLineColumn().line);
}

void Editor::InsertTextBesideTab(char character)
{
    auto* tab = const_cast<CcsiFragment*>(m_posCaret.m_pFragment);
    auto* paragraph = tab ? dynamic_cast<CcsiParagraph*>(tab->GetParent()) : nullptr;
    if (!paragraph)
        return;
    const std::uint16_t repetition = m_posCaret.m_nRepetition;
    // Asked before the insertion, while the layout still matches the caret. At the line's end the
    // character goes after the tab, elsewhere before it.
    const bool atEnd = m_caret.IsCaretAtLineEnd();
    CcsiFragment* text =
        m_fragments.InsertFragment(paragraph, tab, std::string(1, character), repetition,
                                   atEnd ? FragmentEditor::After : FragmentEditor::Before, FragmentEditor::TextKind);
    m_fragments.SetParagraphDirty(paragraph, repetition);
    // The new fragment has no line or column until it is laid out, so this must come before the
    // caret is placed. Offset 1 is the place just behind the single inserted character.
    m_host.RelayoutChanged();
    CDocPosition after;
    after.m_pFragment = text;
    after.m_nRepetition = repetition;
    after.m_nOffset = 1;
    after.m_bValid = text != nullptr;
    PlaceCaretAtPosition(after);
}

bool Editor::RemoveTabFragment(const CcsiFragment* tab)
{
    auto* fragment = const_cast<CcsiFragment*>(tab);
    if (!fragment || fragment->GetType() != CcsiFragment::Tab)
        return false;
    if (m_fragments.IsNamedByField(fragment)) {
        // A field's range starts or ends at the tab: it stays, hidden.
        static_cast<CcsiTabFragment*>(fragment)->SetTabCount(0);
        m_fragments.SetParagraphDirty(fragment, m_posCaret.m_nRepetition);
        return true;
    }
    // No position may name the tab once it is gone.
    CDocPosition replacement;
    // The neighbour has to be found while the tab is still in the document. If there is none, the
    // replacement stays invalid and so does a caret that stood on the tab.
    if (CcsiFragment* next = m_fragments.GetAdjacentFragment(m_posCaret, FragmentEditor::Next); next && next != tab) {
        replacement = m_posCaret;
        replacement.m_pFragment = next;
        replacement.m_nOffset = 0;
        replacement.m_bLineEnd = false;
    }
    // Only positions that name this very tab are changed: the caret moves to the start of the next
    // fragment, the anchor and the tracking position become invalid.
    for (CDocPosition* position : {&m_posCaret, &m_posAnchor, &m_posTrack}) {
        if (position->m_pFragment == tab)
            *position = position == &m_posCaret ? replacement : CDocPosition{};
    }
    // Marked before the deletion, since the fragment is the argument and may not be used once
    // deleted.
    m_fragments.SetParagraphDirty(fragment, m_posCaret.m_nRepetition);
    return m_fragments.DeleteFragment(fragment);
}

void Editor::RemoveEmptyParagraphAtCaret()
{
    const LineColumn at = CaretLineColumn();
    if (!at.IsValid())
        return;
    // The copy serves as the argument while the member is emptied, and restores the caret if
    // nothing was removed.
    const CDocPosition caret = m_posCaret;
    m_posAnchor.m_bValid = false;
    m_posTrack.m_bValid = false;
    ClearSelectionHighlight();
    // The paragraph may be deleted: the caret names nothing of it after.
    m_posCaret = CDocPosition{};
    if (!m_fragments.RemoveEmptyParagraph(caret, caret.m_nRepetition))
        m_posCaret = caret;
    // Either way the caret goes to the end of the line above.
    const CParaMetrics* above = Layout() ? Layout()->GetLine(at.line - 1) : nullptr;
    m_caret.PlaceCaretAtLine(LineColumn{at.line - 1, above ? above->GetColumnCount() : 0});
}

void Editor::RemoveIndentAtCaret()
{
    CDocLayout* layout = Layout();
    auto* paragraph =
        m_posCaret.m_pFragment ? dynamic_cast<CcsiParagraph*>(m_posCaret.m_pFragment->GetParent()) : nullptr;
    if (!layout || !paragraph)
        return;
    const std::uint16_t repetition = m_posCaret.m_nRepetition;
    const CcsiParaStyle* style = layout->ParaStyleFor(paragraph, repetition);
    if (!style)
        return;
    const CParaFormat& format = style->GetFormat();
    // -1 stands for no indent to remove and ends the method without a new layout. The first-line
    // word is tested before the left indent, and the indent's points are cut to a whole number, so
    // a left indent of 0.5 points counts as none.
    int code = -1;
    if (format.firstLineWord >= 1 && format.firstLineWord <= 3)
        code = CDocLayout::RemoveIndent;
    else if (format.firstLineWord == 4)
        code = CDocLayout::RemoveIndentKeepKind;
    else if (static_cast<int>(format.leftIndent.GetPoints()) > 0)
        code = CDocLayout::RemoveIndent;
    if (code < 0)
        return;
    layout->ApplyParaFormat(code, repetition, paragraph);
    m_fragments.SetParagraphDirty(paragraph, repetition);
    m_host.RelayoutChanged();
    m_caret.CaretToLineStart(false);
}

// Acts only when there are sections but no lines, and needs a paragraph at the head of the first
// section with a fragment at its own head. Returns true only if the layout has a line afterwards.
bool Editor::GiveEmptyLayoutALine()
{
    CDocLayout* layout = Layout();
    if (!layout || layout->GetLineCount() > 0 || layout->GetSectionCount() == 0)
        return false;
    const CSectionLayout* first = layout->GetSectionLayout(0);
    CcsiSection* section = first ? first->GetSection() : nullptr;
    auto* paragraph = section ? dynamic_cast<CcsiParagraph*>(section->GetHead()) : nullptr;
    auto* fragment = paragraph ? dynamic_cast<CcsiFragment*>(paragraph->GetHead()) : nullptr;
    if (!fragment)
        return false;
    CcsiFragment* empty = m_fragments.InsertFragment(paragraph, fragment, std::string(), 0, FragmentEditor::Before,
                                                     FragmentEditor::TextKind);
    if (!empty)
        return false;
    // The first fragment's style may be struck out; the new piece must show.
    layout->ApplyCharFormat(empty, 0, 13);
    m_fragments.SetParagraphDirty(paragraph, 0);
    m_host.RelayoutChanged();
    // The count is read from the same layout object after the relayout, so this relies on the host
    // refreshing that object rather than replacing it.
    return layout->GetLineCount() > 0;
}
