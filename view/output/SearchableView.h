// What Find and the spelling check ask of the document view: the layout
// whose lines they read, the view's three positions (caret, selection
// anchor, mouse track), and the few things only the view can do: select a
// span of a line's columns and bring it into sight, remove the selection's
// highlight, replace text at a column, lay the changed paragraphs out
// again, and run the Spell Check dialog over it. The engines (FindText.h,
// SpellCheck.h) know nothing else of the view, so that they run and are
// tested over a layout without a window, and the view implements this
// when its editor can select.
//
// Lines and columns are those of the layout index (CDocLayout): a line's
// columns are the characters of its line text. The positions name places
// in the text, not lines, so that they outlive a re-layout; the layout
// maps them to lines and columns and back.
#pragma once

#include "view/layout/CDocPosition.h"

#include <string>

class CDocLayout;

namespace platform {
class SpellChecker;
struct SpellWordRecord;
class Window;
} // namespace platform

class SearchableView {
public:
    virtual ~SearchableView() = default;

    // The layout the lines are read from; null while nothing is laid out.
    virtual CDocLayout* GetLayout() const = 0;
    virtual const CDocPosition& GetCaretPosition() const = 0;
    virtual const CDocPosition& GetAnchorPosition() const = 0;
    virtual const CDocPosition& GetTrackPosition() const = 0;

    // Selects `length` columns of the line from `column` and scrolls the
    // line into sight. Forward, the anchor is at the column and the caret
    // at its end; backward, the anchor at the end and the caret at the
    // column. A column past the line's end means the line's end; a line
    // past the last one puts the caret at the document's start.
    virtual void SelectColumnSpan(int line, int column, int length, bool backward) = 0;
    // Removes the selection's highlight (the positions stay).
    virtual void ClearSelectionHighlight() = 0;
    // The `length` characters of the line from `column` become `text` in
    // the document: in the fragments that show them, as many as they span
    // (a word partly bold is replaced whole, each fragment keeping its own
    // style), in the line's repetition. The paragraphs are marked for
    // layout; the caller lays them out (RelayoutChanged).
    virtual void ReplaceTextAt(int line, int column, int length, const std::string& text) = 0;
    // Lays out again what was marked, rebuilds the line tables and
    // repaints from there.
    virtual void RelayoutChanged() = 0;

    // Runs the Spell Check dialog for the word (the dialog of the program
    // unless the view has another way): true when it ended with OK, the
    // answer in the record.
    virtual bool RunSpellCheckDialog(const std::string& word, platform::SpellWordRecord& record,
                                     platform::SpellChecker& speller);
    // The window the dialogs are owned by; null for the main window.
    virtual platform::Window* DialogParent() const { return nullptr; }

    // A position's line and column in the layout; (0, 0) when it is not
    // set or nothing laid out shows it.
    void GetPositionLineColumn(const CDocPosition& position, int& line, int& column) const;
    // The position at a line's column (a column past the line's end: its
    // end); not set when the line is not laid out or shows nothing.
    CDocPosition PositionAtLineColumn(int line, int column) const;
    // Exchanges the two when the second lies before the first (an earlier
    // line, or the same line and a smaller column); equal ones stay.
    void OrderSelection(CDocPosition& first, CDocPosition& second) const;
};
