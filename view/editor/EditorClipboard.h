// Copy, Cut and Paste in the editor, through the system clipboard: the
// selection goes out both in the program's own format (ClipboardContent,
// which keeps texts, tabs, paragraph starts and styles, per repetition)
// and as plain text (the selection's line texts, a tab as a tab), and
// comes back from either, the program's own preferred. Also the commands
// that work on the selection as a whole: Select All, the double click's
// word, the context menu, the auto-scroll tick while a selection is
// dragged past the window's edge, and the paste at a drag-move's drop.
//
// The caret and the selection are the editor's (Editor.h); the body is
// edited through the editor's primitives: the strike-out of the format
// commands, the fragment split and insertion, and the paragraph split of
// Enter.
#pragma once

#include "view/editor/ClipboardContent.h"
#include "view/editor/FormatCommands.h"
#include "view/editor/FragmentEditor.h"
#include "view/editor/ParagraphSplitter.h"
#include "view/layout/CDocPosition.h"

#include "platform/paint/Geometry.h"
#include "platform/ui/MenuTemplate.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDocLayout;
class CcsiFragment;
class CcsiParaStyle;
class CcsiParagraph;
class Editor;
class EditorHost;

class EditorClipboard {
public:
    // The system clipboard's number for the program's own format.
    static unsigned ContentFormat();

    static constexpr const char* PasteFailedText = "Paste data failed.";

    explicit EditorClipboard(Editor& editor);
    ~EditorClipboard();
    EditorClipboard(const EditorClipboard&) = delete;
    EditorClipboard& operator=(const EditorClipboard&) = delete;

    // --- The commands on the editor's selection ---------------------------
    // Cut and Copy: enabled in the editor state with a selection; nothing
    // otherwise.
    bool CanCutOrCopy() const;
    void OnEditCopy();
    void OnEditCut();
    // Paste: the caret (the anchor when the caret is not set) is where the
    // clipboard's contents go, over the selection; afterwards the caret
    // stands where it stood. A failure shows "Paste data failed.".
    void OnEditPaste();
    void OnSelectAll();
    // A double click at the caret: the word there is selected (none on a
    // blank or a tab). True when a word was selected.
    bool OnDoubleClick();
    // The right button in the editor state: without a selection the
    // anchor goes; the answer is the menu to track: Cut and Copy (greyed
    // without a selection), Paste, a separator, Find... and Spell Check.
    // Empty outside the editor state.
    std::vector<platform::MenuItem> OnContextMenu();
    // One tick of the auto-scroll timer.
    void OnAutoScrollTimer();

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
    // The strike-out's outcome (where the caret goes) in `struck`.
    bool Cut(const CDocPosition& start, const CDocPosition& end, FormatCommands::Outcome* struck = nullptr);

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
    PasteResult PasteData(const CDocPosition& at, const CDocPosition& selectionStart, const CDocPosition& selectionEnd);
    // The drag-move: the selection is cut and pasted at the drop, a
    // position taken before the cut, so that it names the place the user
    // dropped on whatever the cut changes in the layout.
    PasteResult MoveSelection(const CDocPosition& start, const CDocPosition& end, const CDocPosition& drop);

    // Select All: the document's first and last places.
    static bool DocumentRange(const CDocLayout& layout, LineColumn& start, LineColumn& end);
    // The word at the line and column, from its start to the next word's
    // start (a tab ends it); false on a blank, a tab or past the line.
    static bool WordAt(const CDocLayout& layout, LineColumn at, LineColumn& start, LineColumn& end);

    // One step of the auto-scroll (EditorInput starts and stops its
    // timer): the selection end's line moves one line down (or up) while
    // it is not the last line (or line 0); the line it moves to and the
    // distance the view scrolls, the line's whole height. False when it
    // stays.
    static bool AutoScrollStep(const CDocLayout& layout, int line, bool down, int& newLine, int& scrollBy);

private:
    // The pooled paragraph style that a paragraph-start piece names, null
    // when it names none of this document's pool.
    const CcsiParaStyle* PastedParaStyle(std::uint32_t identity) const;
    // A drop position taken before a cut, on the fragment that holds its
    // character after the cut's strike-out split the fragments.
    CDocPosition DropAfterCut(CDocPosition drop) const;

    // The pieces read from the clipboard, pasted at the position over the
    // selection.
    PasteResult InsertPieces(const CDocPosition& at, const CDocPosition& selectionStart,
                             const CDocPosition& selectionEnd, std::vector<ClipboardPiece>& pieces, bool fromText);
    // Links a new fragment for the piece after `after` (before `before`
    // when `after` is null) with the piece's text or count and style in
    // the repetition.
    CcsiFragment* InsertPiece(const ClipboardPiece& piece, CcsiFragment* after, CcsiFragment* before,
                              CcsiParagraph* paragraph, std::uint16_t repetition);

    // The ordered selection of the editor; false when there is none.
    bool GetSelection(CDocPosition& start, CDocPosition& end) const;

    Editor& m_editor;
    EditorHost& m_host;
    FragmentEditor m_fragments;
    ParagraphSplitter m_paragraphs;
    FormatCommands m_formats;
    // The paragraph styles of the last copy, by the identity written for
    // them, so that a paste can tell its own document's styles.
    struct CopiedParaStyle;
    std::vector<std::unique_ptr<CopiedParaStyle>> m_copiedParaStyles;
};
