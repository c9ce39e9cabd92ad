// Copy, Cut and Paste in the editor, through the system clipboard: the
// selection goes out both in the program's own format (ClipboardContent,
// which keeps texts, tabs, paragraph starts and styles, per repetition)
// and as plain text (the selection's line texts, a tab as a tab), and
// comes back from either, the program's own preferred. Also the small
// operations that work on the selection as a whole: Select All's range,
// the double click's word, the auto-scroll while a selection is dragged
// past the window's edge, and the drag-move (Cut at the source, Paste at
// the drop).
//
// The caret and the selection are not kept here: the editor passes the
// selection and the insertion position in, and places the caret after
// the last pasted fragment. The body is edited through the editor's
// primitives: the strike-out of the format commands, the fragment split
// and insertion, and the paragraph split of Enter.
#pragma once

#include "view/editor/ClipboardContent.h"
#include "view/layout/CDocPosition.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDocLayout;
class CcsiFragment;
class CcsiParaStyle;
class CcsiParagraph;
class EditorHost;
class FormatCommands;
class FragmentEditor;
class ParagraphSplitter;

class EditorClipboard {
public:
    // The system clipboard's number for the program's own format.
    static unsigned ContentFormat();

    EditorClipboard(EditorHost& host, FragmentEditor& fragments, ParagraphSplitter& paragraphs,
                    FormatCommands& formats);
    ~EditorClipboard();

    // What a copy of the ordered selection from start to end puts on the
    // clipboard: the pieces of the program's format and the plain text.
    struct Copied {
        std::vector<ClipboardPiece> pieces;
        std::string plainText;
    };
    Copied CopySelection(const CDocPosition& start, const CDocPosition& end);

    // In the editor state with a selection (start before end): puts the
    // selection on the system clipboard; Cut then strikes it out and marks
    // the document modified. False (nothing done) otherwise.
    bool Copy(const CDocPosition& start, const CDocPosition& end);
    bool Cut(const CDocPosition& start, const CDocPosition& end);

    // The paste command's enable test: the editor state and a clipboard
    // offering the program's format or plain text.
    bool CanPaste() const;
    // Pastes at the position (the caret, or the anchor when the caret is
    // not valid); a selection (start before end, both valid) is struck out
    // first. The clipboard's data is read and checked whole before the
    // body changes: with no position or unusable data the paste failed
    // and nothing changed; with nothing on the clipboard (or an empty
    // text) there is nothing to paste, nothing changes and nothing is to
    // be reported.
    enum class PasteResult { Pasted, NothingToPaste, Failed };
    PasteResult PasteData(const CDocPosition& at, const CDocPosition& selectionStart,
                          const CDocPosition& selectionEnd);
    // The drag-move: the selection is cut and pasted at the drop, a
    // position taken before the cut, so that it names the place the user
    // dropped on whatever the cut changes in the layout.
    PasteResult MoveSelection(const CDocPosition& start, const CDocPosition& end, const CDocPosition& drop);
    // The fragment the last paste inserted last (the caret goes after it),
    // null when none.
    const CcsiFragment* GetLastPasted() const { return m_lastPasted; }
    std::uint16_t GetLastPastedRepetition() const { return m_lastPastedRepetition; }

    // Select All: the document's first and last places.
    static bool DocumentRange(const CDocLayout& layout, LineColumn& start, LineColumn& end);
    // The double click: the word at the line and column, from its start
    // to the next word's start; false on a blank, a tab or past the line.
    static bool WordAt(const CDocLayout& layout, LineColumn at, LineColumn& start, LineColumn& end);

    // The auto-scroll timer (id 4660, 100 ms) while a selection is dragged
    // past the window's edge; the mouse is captured while it runs.
    static constexpr int AutoScrollTimer = 0x1234;
    static constexpr int AutoScrollMilliseconds = 100;
    void StartAutoScroll();
    void StopAutoScroll();
    bool IsAutoScrolling() const { return m_autoScrolling; }
    // One tick: the selection end's line moves one line down (or up) while
    // it is not the last line (or line 0); the line it moves to and the
    // distance the view scrolls. False when it stays.
    static bool AutoScrollStep(const CDocLayout& layout, int line, bool down, int& newLine, int& scrollBy);

private:
    // The pooled paragraph style that a paragraph-start piece names, null
    // when it names none of this document's pool.
    const CcsiParaStyle* PastedParaStyle(std::uint32_t identity) const;
    // A drop position taken before a cut, on the fragment that holds its
    // character after the cut's strike-out split the fragments.
    CDocPosition DropAfterCut(CDocPosition drop) const;

    // Links a new fragment for the piece after `after` (before `before`
    // when `after` is null) with the piece's text or count and style in
    // the repetition.
    CcsiFragment* InsertPiece(const ClipboardPiece& piece, CcsiFragment* after, CcsiFragment* before,
                              CcsiParagraph* paragraph, std::uint16_t repetition);

    EditorHost& m_host;
    FragmentEditor& m_fragments;
    ParagraphSplitter& m_paragraphs;
    FormatCommands& m_formats;
    bool m_autoScrolling = false;
    const CcsiFragment* m_lastPasted = nullptr;
    std::uint16_t m_lastPastedRepetition = 0;
    // The paragraph styles of the last copy, by the identity written for
    // them, so that a paste can tell its own document's styles.
    struct CopiedParaStyle;
    std::vector<std::unique_ptr<CopiedParaStyle>> m_copiedParaStyles;
};
