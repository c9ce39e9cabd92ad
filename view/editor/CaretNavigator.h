// Where the caret stands and how it moves: placing it at a point (the hit
// test of the screen's layout) or at a line and column, the settling rule
// after every placement, and every movement the keys ask for (characters,
// words, lines, line ends, pages, the document's ends), each with the
// option of stepping over tab pieces.
//
// Movements that cannot go further (up from the first line, down from the
// last, left at the document's start, right at its end) beep and leave the
// caret where it was. Only the caret moves here; the selection's highlight
// is the editor's (Editor.h).
#pragma once

#include "view/layout/CDocPosition.h"

#include "platform/paint/Geometry.h"

#include <string>

class CParaMetrics;
class Editor;

class CaretNavigator {
public:
    explicit CaretNavigator(Editor& editor) : m_editor(editor) {}

    // Makes the caret the position hit at the point (clamped into the
    // text) and shows the system caret there. An empty layout (an empty
    // body, everything struck out) first gets an empty text piece so that
    // the caret has a line.
    void PlaceCaretAt(platform::Point point);
    // The caret at a line's column (the left x of the column; past the
    // line's end, the line's end); a line past the last one puts it at the
    // document's start.
    void PlaceCaretAtLine(LineColumn at);
    // The inside of the character cell at a caret point.
    static platform::Point OffsetCaretPoint(platform::Point point) { return platform::Point{point.x + 3, point.y + 1}; }
    // Off a tab piece, and one column in on a centred or right-aligned line.
    void SettleCaret();

    void CaretLeft(bool skip);
    void CaretRight(bool skip);
    void CaretLineUp(bool skip);
    void CaretLineDown(bool skip);
    void CaretToLineStart(bool skip);
    void CaretToLineEnd(bool skip);
    void CaretToDocStart();
    void CaretToDocEnd();
    void CaretPageUp();
    void CaretPageDown();
    void CaretWordLeft(bool skip);
    void CaretWordRight(bool skip);

    // The caret's line has no columns, or the caret stands after its last.
    bool IsCaretAtLineEnd() const;
    // The caret paragraph is left-aligned (in the caret's repetition).
    bool IsParaAlignZero() const;
    // The caret stands on a tab piece.
    bool IsOnTab() const;

    // Word starts in a line's text; blanks are the only separators.
    static int FindPrevWordStart(const std::string& text, int index);
    static int FindNextWordStart(const std::string& text, int index);

private:
    // The caret at the line and column, the system caret shown there.
    void SetCaret(LineColumn at);
    bool StepRight();
    bool StepLeft();

    Editor& m_editor;
};
