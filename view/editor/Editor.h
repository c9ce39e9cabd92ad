// The editor of the assembled document, as the document view holds it: the
// caret, the selection's two other positions (anchor and mouse track), the
// selection's highlight, the flags the mouse and keys leave for each other,
// and the parts that act on them (caret movements, mouse and keys, typing,
// and the formatting, editing and clipboard commands).
//
// Every position is a CDocPosition (a place in the text, not a layout
// record), so the caret and the selection outlive every re-layout and
// every print; the editor maps them to lines, columns and points through
// the screen's layout whenever it needs one. It reaches the window only
// through its host (EditorHost.h): it never includes the view.
//
// The editor acts in the view's editor state (1) only; outside it every
// input handler answers false, so that the view passes the message on.
#pragma once

#include "view/editor/CaretNavigator.h"
#include "view/editor/EditorClipboard.h"
#include "view/editor/EditorInput.h"
#include "view/editor/FormatCommands.h"
#include "view/editor/FragmentEditor.h"
#include "view/editor/ParagraphSplitter.h"
#include "view/editor/Typing.h"

#include "view/layout/CDocPosition.h"

#include "platform/paint/Geometry.h"
#include "platform/paint/Region.h"

#include <cstdint>

class CDocLayout;
class CcsiFragment;
class CParaMetrics;
class EditorHost;
class ViewLayoutState;

class Editor {
public:
    explicit Editor(EditorHost& host);
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    EditorHost& Host() const { return m_host; }
    // The screen's layout; null while nothing is laid out.
    CDocLayout* Layout() const;
    ViewLayoutState& State() const;
    // The view is in its editor state.
    bool IsEditing() const;

    // --- The three positions --------------------------------------------
    CDocPosition m_posCaret;
    CDocPosition m_posAnchor;
    CDocPosition m_posTrack;
    // The caret's point (logical units: its x and its line's top), as it
    // was last placed.
    platform::Point CaretPoint() const { return m_ptCaret; }
    void SetCaretPoint(platform::Point point) { m_ptCaret = point; }
    // A position's line and column in the screen's layout; invalid when it
    // is not set or nothing laid out shows it.
    LineColumn LineColumnOf(const CDocPosition& position) const;
    LineColumn CaretLineColumn() const { return LineColumnOf(m_posCaret); }
    // The caret's line record; null when the caret is on no line.
    CParaMetrics* CaretLine() const;
    // The repetition a position shows in (0 outside a repeating section).
    static std::uint16_t GetSiblingIndex(const CDocPosition& position) { return position.m_nRepetition; }

    // --- The flags of the mouse and keys ---------------------------------
    bool m_bButtonDown = false;
    bool m_bDragMove = false;
    bool m_bSelecting = false;
    bool m_bWordSelected = false;
    bool m_bMouseCaptured = false;
    bool m_bAutoScrolling = false;
    bool m_bAutoScrollDown = false;
    bool m_bAcceptChar = true;
    bool m_bCaretSaved = false;

    // --- The selection ----------------------------------------------------
    // There is a highlighted selection and its caret and anchor are set.
    bool HasSelection() const;
    // The selection's other end: the track after a mouse selection, else
    // the caret.
    const CDocPosition& SelectionEnd() const { return m_posTrack.m_bValid ? m_posTrack : m_posCaret; }
    // The selection from its first to its last place (line, column), in
    // document order; false when there is none.
    bool GetSelectionRange(LineColumn& first, LineColumn& last) const;
    const platform::Region& SelectionRegion() const { return m_selection; }
    // The highlight from the anchor forward (DrawSelectionFrame) or
    // backward (DrawSelectionFrame2) to the position; only the part that
    // changed is painted again.
    void DrawSelectionFrame(const CDocPosition& to);
    void DrawSelectionFrame2(const CDocPosition& to);
    // Draws the highlight from the anchor to the position in whichever
    // direction it lies.
    void DrawSelectionTo(const CDocPosition& to);
    // Removes the highlight; the positions stay.
    void ClearSelectionHighlight();
    // Selects from one place to another (anchor at `from`, caret at `to`)
    // and highlights it; used by Select All and the word a double click
    // selects.
    void SelectRange(LineColumn from, LineColumn to);
    // `length` columns of the line from `column`, scrolled into sight
    // (Find and the spelling check).
    void SelectColumnSpan(int line, int column, int length, bool backward);
    // Scrolls so that the line shows in the window: a line below the
    // window's bottom comes to its bottom, one above its top to its top.
    void ScrollLineIntoView(int line);

    // --- The editing operations the keys and typing call -----------------
    // These hand over to the paragraph, tab, fragment and format
    // operations of the editing part; where that part is not there yet
    // they beep and change nothing.
    // Strikes the selection out (typing over it, Delete and Backspace on it).
    void StrikeOutSelection();
    // Tab and Enter at the caret.
    void InsertTabAtCaret();
    void SplitParagraphAtCaret();
    // A character typed on a tab with no text beside it: a new text piece
    // after the tab at the line's end, else before it.
    void InsertTextBesideTab(char character);
    // A tab whose last count went: out of its paragraph.
    bool RemoveTabFragment(const CcsiFragment* tab);
    // Backspace on an empty line, and at the start of an indented paragraph.
    void RemoveEmptyParagraphAtCaret();
    void RemoveIndentAtCaret();

    // --- Parts -------------------------------------------------------------
    CaretNavigator& Caret() { return m_caret; }
    EditorInput& Input() { return m_input; }
    Typing& Typist() { return m_typing; }
    FragmentEditor& Fragments() { return m_fragments; }
    FormatCommands& Formats() { return m_formats; }
    ParagraphSplitter& Splitter() { return m_splitter; }
    // The caret at a place in the text, settled as every placement is;
    // nothing when no line shows the place.
    void PlaceCaretAtPosition(const CDocPosition& position);
    // A layout with no line at all (everything struck out) gets an empty
    // text piece before the body's first fragment, so that the caret has
    // a line; false when there is no fragment to put it beside (an empty
    // body), and the caret then waits at the margins.
    bool GiveEmptyLayoutALine();
    // After a format command: its selection kept (highlighted again), or
    // the caret alone where the command put it.
    void TakeFormatOutcome(const FormatCommands::Outcome& outcome);
    EditorClipboard& Clipboard() { return m_clipboard; }

    // The view entered or left the editor state, or its document changed:
    // every position and flag starts afresh.
    void Reset();

private:
    platform::Region BuildFrame(const CDocPosition& to, bool forward) const;
    void ShowRegion(const platform::Region& region);

    EditorHost& m_host;
    platform::Point m_ptCaret;
    platform::Region m_selection;

    CaretNavigator m_caret;
    EditorInput m_input;
    Typing m_typing;
    FragmentEditor m_fragments;
    FormatCommands m_formats;
    ParagraphSplitter m_splitter;
    EditorClipboard m_clipboard;
};
