// The mouse and keys in the editor state (see EditorInput.h).
#include "view/editor/EditorInput.h"

#include "view/editor/Editor.h"
#include "view/editor/EditorHost.h"

#include "view/layout/CDocLayout.h"
#include "view/layout/CParaMetrics.h"

#include "resources/ResourceIds.h"

#include "platform/ui/MenuTemplate.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace VirtualKey = platform::VirtualKey;
using platform::CursorShape;
namespace KeyFlag = platform::KeyFlag;
namespace MouseFlag = platform::MouseFlag;

namespace {

// The selection's line height, or a line's at the position; 0 off every line.
int lineHeightAt(const Editor& editor, const CDocPosition& position)
{
    // A result of 0 covers three cases: no layout, a position on no line, or no metrics for that
    // line. The edge tests read it as "there is no line to judge", not as a flat line.
    const CDocLayout* layout = editor.Layout();
    const LineColumn at = editor.LineColumnOf(position);
    const CParaMetrics* line = layout && at.IsValid() ? layout->GetLine(at.line) : nullptr;
    return line ? line->m_height : 0;
}

int lineTopAt(const Editor& editor, const CDocPosition& position)
{
    // The 0 for a missing line can't be told from a real line at the top of the layout, so callers
    // check lineHeightAt for 0 before they rely on this value.
    const CDocLayout* layout = editor.Layout();
    const LineColumn at = editor.LineColumnOf(position);
    return layout && at.IsValid() ? layout->GetLineRange(at.line).start : 0;
}

} // namespace

// --- Mouse ------------------------------------------------------------------

void EditorInput::OnLButtonDown(unsigned, platform::Point point)
{
    // A press inside the selection only arms the drag-move; caret, anchor and highlight stay,
    // because OnLButtonUp still needs them to tell a drop from a plain click. A press elsewhere
    // drops the old selection and settles the caret at the point, which OnMouseMove later takes as
    // the anchor.
    Editor& e = m_editor;
    if (e.IsEditing()) {
        // Embedded objects are not shown on this system, so a press never
        // hits one.
        if (e.HasSelection() && e.SelectionRegion().contains(point)) {
            e.Host().SetCursorShape(CursorShape::Arrow);
            e.m_bDragMove = true;
        }
        if (!e.m_bDragMove) {
            e.m_posTrack.m_bValid = false;
            e.m_posAnchor.m_bValid = false;
            e.ClearSelectionHighlight();
            e.Caret().PlaceCaretAt(point);
            e.Caret().SettleCaret();
        }
    }
    e.m_bWordSelected = false;
    // Set outside the editor state too. OnMouseMove wants this flag as well as the button's own
    // bit, so a move with the button held selects nothing unless the press came through here.
    e.m_bButtonDown = true;
}

// Runs in three stages: the cursor shape, then the track position under the mouse with the
// auto-scroll that follows from it, then the selection drawn from the caret to the track. A
// drag-move goes through the first two only, leaving the selection as it was while the track
// follows the possible drop.
void EditorInput::OnMouseMove(unsigned flags, platform::Point point)
{
    Editor& e = m_editor;
    if (!e.IsEditing())
        return;
    EditorHost& host = e.Host();
    if (e.HasSelection() && !e.m_bDragMove && flags != MouseFlag::LeftButton)
        host.SetCursorShape(e.SelectionRegion().contains(point) ? CursorShape::Arrow : CursorShape::IBeam);
    if (e.m_bDragMove)
        host.SetCursorShape(IsOutsideText(point) ? CursorShape::DragMove : CursorShape::Arrow);
    e.m_bCaretSaved = false;
    if (flags != MouseFlag::LeftButton || !e.m_bButtonDown)
        return;
    CDocLayout* layout = e.Layout();
    // Clamped into the text, as a press is, so that a drag past the
    // text's edges keeps selecting to the nearest line.
    const PageMetrics& metrics = layout->Metrics();
    // With no lines, last is -1 and GetLineRange below would have no line to answer for.
    const int last = layout->GetLineCount() - 1;
    if (last < 0)
        return;
    // With a left margin of 100, a point at x 40 is tested at 100. The right side is not clamped
    // here; y is held between the top margin and the last line's end.
    platform::Point clamped{std::max(point.x, metrics.leftMargin), std::max(point.y, metrics.topMargin)};
    clamped.y = std::min(clamped.y, layout->GetLineRange(last).end);
    CDocPosition track;
    if (!layout->HitTest(clamped.x, clamped.y, track))
        return;
    // The old track survives when the hit test fails, since it is replaced only after a hit. The
    // edge tests below read m_posTrack, so it must be set before them.
    e.m_posTrack = track;
    e.m_posTrack.m_bValid = true;

    const platform::Rect client = host.GetVisibleRect();
    // m_bAutoScrolling keeps the timer from being started again on each move. The direction is
    // remembered because only the edge that started the scroll may stop it: a downward scroll ends
    // once the track's line fits above the bottom again.
    if (!e.m_bAutoScrolling) {
        if (!IsLineAboveBottom(client)) {
            e.m_bAutoScrolling = true;
            e.m_bAutoScrollDown = true;
            host.StartTimer(AutoScrollTimer, AutoScrollMilliseconds);
        } else if (!IsLineBelowTop(client)) {
            e.m_bAutoScrolling = true;
            e.m_bAutoScrollDown = false;
            host.StartTimer(AutoScrollTimer, AutoScrollMilliseconds);
        }
    } else if ((e.m_bAutoScrollDown && IsLineAboveBottom(client)) || (!e.m_bAutoScrollDown && IsLineBelowTop(client))) {
        e.m_bAutoScrolling = false;
        host.StopTimer(AutoScrollTimer);
    }
    // The capture was taken by OnSetCursor when a drag-move left the client area; it is given back
    // once the track is clear of the right edge, so that a release can count as a drop again.
    if (IsLeftOfRightEdge(client) && e.m_bMouseCaptured) {
        host.CaptureMouse(false);
        e.m_bMouseCaptured = false;
        host.SetCursorShape(CursorShape::Arrow);
    }
    if (!e.m_bDragMove) {
        // The anchor is where the button went down (the caret stays there
        // while the selection is drawn out).
        e.m_posAnchor = e.m_posCaret;
        // The copy brings the caret's own valid flag with it, so the flag is set explicitly.
        // Taking the anchor afresh on each move works only while nothing here moves the caret;
        // OnLButtonUp moves it at the end.
        e.m_posAnchor.m_bValid = true;
        e.m_bSelecting = true;
        e.DrawSelectionTo(e.m_posTrack);
    }
}

// The release ends in one of four ways: a drag-move still captured outside the window is given up,
// a drawn selection moves the caret to its end, a drag-move over the text drops, and a click
// inside the selection clears it. The mode flags are reset last because these tests read them.
void EditorInput::OnLButtonUp(unsigned, platform::Point point)
{
    Editor& e = m_editor;
    EditorHost& host = e.Host();
    if (e.m_bMouseCaptured) {
        host.CaptureMouse(false);
        e.m_bMouseCaptured = e.m_bDragMove = e.m_bSelecting = e.m_bButtonDown = false;
        e.ClearSelectionHighlight();
        host.SetCursorShape(CursorShape::IBeam);
        return;
    }
    if (e.m_bAutoScrolling) {
        e.m_bAutoScrolling = false;
        host.StopTimer(AutoScrollTimer);
    }
    if (e.IsEditing()) {
        // The caret stood at the press during the whole drag, serving as the anchor's source; only
        // now does it go to the end the mouse reached.
        if (!e.m_bDragMove && e.HasSelection() && e.m_posTrack.m_bValid) {
            e.m_posCaret = e.m_posTrack;
            e.Caret().PlaceCaretAtLine(e.LineColumnOf(e.m_posCaret));
        } else if (e.m_bDragMove && e.m_posTrack.m_bValid && !e.SelectionRegion().contains(point)
                   && !IsOutsideText(point)) {
            // The drop: the selection is cut (struck out, and left on the
            // clipboard) and pasted where the mouse let go.
            const CDocPosition drop = e.m_posTrack;
            e.m_posTrack.m_bValid = false;
            host.RunCommand(resources::Command::Cut);
            e.m_posTrack = drop;
            // Paste goes to the caret when it is valid, and the drop is, having been copied from a
            // valid track. Anchor and track are made invalid first, so the old selection's ends no
            // longer count when Paste runs.
            e.m_posCaret = drop;
            e.m_posAnchor.m_bValid = false;
            e.m_posTrack.m_bValid = false;
            e.Caret().PlaceCaretAtLine(e.LineColumnOf(e.m_posCaret));
            host.RunCommand(resources::Command::Paste);
        } else if (e.HasSelection() && !e.m_bWordSelected && !e.m_bSelecting) {
            // A click and release inside the selection: it goes.
            e.ClearSelectionHighlight();
            e.m_posAnchor.m_bValid = false;
            e.m_posTrack.m_bValid = false;
            host.SetCursorShape(CursorShape::IBeam);
            e.Caret().PlaceCaretAt(point);
            e.Caret().SettleCaret();
        }
    }
    e.m_bDragMove = false;
    e.m_bSelecting = false;
    host.SetCursorShape(CursorShape::IBeam);
    e.m_bButtonDown = false;
}

void EditorInput::OnSetCursor(platform::Point point, bool inClientArea)
{
    Editor& e = m_editor;
    if (!e.IsEditing())
        return;
    EditorHost& host = e.Host();
    if (inClientArea) {
        if (e.m_bDragMove)
            host.SetCursorShape(IsOutsideText(point) ? CursorShape::DragMove : CursorShape::Arrow);
        else if (e.HasSelection() && e.SelectionRegion().contains(point))
            host.SetCursorShape(CursorShape::Arrow);
        else
            host.SetCursorShape(CursorShape::IBeam);
    } else if (e.m_bDragMove) {
        // Leaving the client area during a drag-move captures the mouse, so that its moves and its
        // release still reach the view. OnMouseMove or OnLButtonUp gives the capture back, guided
        // by m_bMouseCaptured.
        host.SetCursorShape(CursorShape::DragMove);
        e.m_bMouseCaptured = true;
        host.CaptureMouse(true);
    } else {
        host.SetCursorShape(CursorShape::Arrow);
    }
}

// --- Edge tests -------------------------------------------------------------

bool EditorInput::IsLineAboveBottom(const platform::Rect& rect) const
{
    // True when there is no line, so a track off the text neither starts a scroll nor keeps one
    // going. With a height of 20 and a bottom of 500, a top of 480 still fits; 481 starts the
    // downward scroll.
    const int height = lineHeightAt(m_editor, m_editor.m_posTrack);
    return height == 0 || lineTopAt(m_editor, m_editor.m_posTrack) + height <= rect.bottom;
}

bool EditorInput::IsLineBelowTop(const platform::Rect& rect) const
{
    // Asks for a whole line of room above the track's line, not just that it is visible: with the
    // window's top at 100 and a height of 20, a line at 120 passes, while one at 110 starts the
    // upward scroll.
    const int height = lineHeightAt(m_editor, m_editor.m_posTrack);
    return height == 0 || lineTopAt(m_editor, m_editor.m_posTrack) >= rect.top + height;
}

bool EditorInput::IsLeftOfRightEdge(const platform::Rect& rect) const
{
    // Keeps 10 units clear of the edge: with the right edge at 600, an x of 590 passes and 591
    // does not. A track with no place in the layout counts as clear, which lets the capture go.
    const CDocLayout* layout = m_editor.Layout();
    const LineColumn at = m_editor.LineColumnOf(m_editor.m_posTrack);
    if (!layout || !at.IsValid())
        return true;
    return layout->PointAt(at).x + 10 <= rect.right;
}

bool EditorInput::IsOutsideText(platform::Point point) const
{
    // The borders themselves count as text, since the comparisons are strict. A layout without
    // lines is outside everywhere, so nothing can be dropped on it.
    const CDocLayout* layout = m_editor.Layout();
    if (!layout || layout->GetLineCount() == 0)
        return true;
    const PageMetrics& metrics = layout->Metrics();
    return point.x < metrics.leftMargin || point.x > metrics.rightEdge || point.y < metrics.topMargin
        || point.y > layout->GetLineRange(layout->GetLineCount() - 1).end;
}

// --- Keys -------------------------------------------------------------------

bool EditorInput::IsExtendedKey(int key)
{
    // With Shift, these keys keep an anchor that is already set, so repeated presses extend one
    // selection; OnKeyDown moves the anchor to the caret for other keys.
    switch (key) {
    case VirtualKey::Prior:
    case VirtualKey::Next:
    case VirtualKey::End:
    case VirtualKey::Home:
    case VirtualKey::Left:
    case VirtualKey::Up:
    case VirtualKey::Right:
    case VirtualKey::Down:
    case VirtualKey::Insert:
    case VirtualKey::Delete:
        return true;
    default:
        return false;
    }
}

bool EditorInput::IsPrintableKey(int key, unsigned flags)
{
    // OnKeyDown strikes out the selection for a printable key, so a Control combination must not
    // count as one, or a shortcut would delete the selected text.
    if (flags & KeyFlag::Control)
        return false;
    if (key >= 0x60 && key <= 0x69)
        return true; // the keypad's digits
    // The key's unshifted character: letters and digits are their own
    // codes; the punctuation keys have the codes of the US layout.
    char c = 0;
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == ' ')
        c = static_cast<char>(key);
    else {
        switch (key) {
        case 0xBA:
            c = ';';
            break;
        case 0xBB:
            c = '=';
            break;
        case 0xBC:
            c = ',';
            break;
        case 0xBD:
            c = '-';
            break;
        case 0xBE:
            c = '.';
            break;
        case 0xBF:
            c = '/';
            break;
        case 0xC0:
            c = '`';
            break;
        case 0xDB:
            c = '[';
            break;
        case 0xDC:
            c = '\\';
            break;
        case 0xDD:
            c = ']';
            break;
        case 0xDE:
            c = '\'';
            break;
        default:
            return false;
        }
    }
    if (flags & KeyFlag::Shift) {
        static const std::string shifted = " ',-./0123456789;=ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]`";
        return shifted.find(c) != std::string::npos;
    }
    return (c >= 'A' && c <= 'Z') || c >= '1' || c == ' ';
}

void EditorInput::ScrollByLine(bool down)
{
    // The step is the height of the caret's line, and the view goes back to its left edge. The top
    // stops at 0: from 15, one step up of 20 gives 0, not -5.
    Editor& e = m_editor;
    const int height = lineHeightAt(e, e.m_posCaret);
    const platform::Rect visible = e.Host().GetVisibleRect();
    e.Host().ScrollTo(platform::Point{0, std::max(0, visible.top + (down ? height : -height))});
}

// Keys that replace or delete the selection are dealt with first and return early. The others
// settle the anchor, then move the caret or edit, and with Shift the movement cases redraw the
// selection from the anchor to the new caret.
void EditorInput::OnKeyDown(int key, unsigned flags)
{
    Editor& e = m_editor;
    const bool shift = (flags & KeyFlag::Shift) != 0;
    const bool control = (flags & KeyFlag::Control) != 0;
    // A modifier pressed alone must leave the selection as it is: going on, Control without Shift
    // would clear it, and Shift would move the anchor to the caret.
    if (key == VirtualKey::Control || (key == VirtualKey::Shift && e.HasSelection()))
        return;
    e.m_bAcceptChar = true;
    if (!e.IsEditing())
        return;
    EditorHost& host = e.Host();
    CaretNavigator& caret = e.Caret();

    // Only the deletion happens here. m_bAcceptChar stays true, so the character that belongs to
    // this key is still accepted and takes the selection's place.
    if (e.HasSelection() && IsPrintableKey(key, flags)) {
        e.StrikeOutSelection();
        return;
    }
    if (key == VirtualKey::Delete || key == VirtualKey::Back) {
        if (e.HasSelection()) {
            e.StrikeOutSelection();
            // The key has done its work by striking out the selection; accepting its character as
            // well would act on the text a second time.
            e.m_bAcceptChar = false;
        } else if (key == VirtualKey::Delete) {
            e.Typist().DeleteForward();
        }
        return;
    }

    e.m_posTrack.m_bValid = false;
    if (!shift) {
        e.ClearSelectionHighlight();
        e.m_posAnchor.m_bValid = false;
    } else if (!IsExtendedKey(key) || !e.m_posAnchor.m_bValid) {
        // Shift pressed alone already sets the anchor at the caret. A following Shift+Right finds
        // it valid and leaves it, so the selection grows from where Shift went down.
        e.m_posAnchor = e.m_posCaret;
        e.m_posAnchor.m_bValid = true;
    }
    // Has the same value as shift at this point: without Shift the anchor was just made invalid,
    // and with Shift it is valid on either path.
    const bool anchored = e.m_posAnchor.m_bValid;
    const CDocLayout* layout = e.Layout();

    switch (key) {
    case VirtualKey::Tab:
        if (caret.IsCaretAtLineEnd())
            host.Beep();
        else
            e.InsertTabAtCaret();
        break;
    case VirtualKey::Return:
        e.SplitParagraphAtCaret();
        break;
    case VirtualKey::Prior:
        caret.CaretPageUp();
        break;
    case VirtualKey::Next:
        caret.CaretPageDown();
        break;
    case VirtualKey::End:
        if (control) {
            caret.CaretToDocEnd();
            e.ScrollLineIntoView(e.CaretLineColumn().line);
        } else {
            caret.CaretToLineEnd(true);
        }
        if (anchored)
            e.DrawSelectionTo(e.m_posCaret);
        break;
    case VirtualKey::Home:
        if (control) {
            host.ScrollTo(platform::Point{0, 0});
            caret.CaretToDocStart();
        } else {
            caret.CaretToLineStart(true);
        }
        if (anchored)
            e.DrawSelectionTo(e.m_posCaret);
        break;
    case VirtualKey::Left:
        if (control)
            caret.CaretWordLeft(true);
        else
            caret.CaretLeft(true);
        if (anchored)
            e.DrawSelectionTo(e.m_posCaret);
        e.ScrollLineIntoView(e.CaretLineColumn().line);
        break;
    case VirtualKey::Right: {
        if (control)
            caret.CaretWordRight(true);
        else
            caret.CaretRight(true);
        if (anchored)
            e.DrawSelectionTo(e.m_posCaret);
        const LineColumn at = e.CaretLineColumn();
        // Tested after the caret has moved, so it is the new line that counts. With the window's
        // bottom at 600, a line ending at 600 scrolls one line on and one ending at 599 does not;
        // word moves use ScrollLineIntoView instead.
        if (!control && layout && at.IsValid() && layout->GetLineRange(at.line).end + 1 > host.GetVisibleRect().bottom)
            ScrollByLine(true);
        else
            e.ScrollLineIntoView(at.line);
        break;
    }
    case VirtualKey::Up: {
        caret.CaretLineUp(true);
        if (anchored)
            e.DrawSelectionTo(e.m_posCaret);
        const LineColumn at = e.CaretLineColumn();
        // The caret is already on the upper line, so ScrollByLine steps by that line's height.
        // With the window's top at 110 and a line of 20 starting at 100, the new top is 90 and the
        // line shows whole.
        if (layout && at.IsValid() && layout->GetLineRange(at.line).start < host.GetVisibleRect().top)
            ScrollByLine(false);
        break;
    }
    case VirtualKey::Down:
        caret.CaretLineDown(true);
        if (anchored)
            e.DrawSelectionTo(e.m_posCaret);
        e.ScrollLineIntoView(e.CaretLineColumn().line);
        break;
    case 'H':
    case 'K':
    case 'W':
    case 'Z':
        // Undoes the true set at the top of the method, so that these four letters pressed with
        // Control are not taken as typing; without Control they are typed as usual.
        if (control)
            e.m_bAcceptChar = false;
        break;
    default:
        break;
    }
}
