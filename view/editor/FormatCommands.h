// The editor's format commands over a selection: Bold, Italic, Underline,
// Font, the three alignments and Clear, their ticks and enables for the
// Format menu and the tool bar, and the strike-out that deletion of a
// selection is (Delete, Backspace and typing over a selection, Cut, Clear,
// a paste over a selection).
//
// A character format splits the fragments at the selection's ends, so the
// selected text is whole fragments, and gives each piece a changed pooled
// style in the repetition its line shows (CDocLayout::ApplyCharFormat); a
// paragraph format does the same with the style of each selected line's
// paragraph. Struck-out text stays in the body but is not laid out, so it
// is not drawn, printed, searched or exported; Format > Restore and the
// return to the interview bring it back.
//
// The selection comes as two positions in any order (no selection when
// they are equal or one is not valid); the commands answer the selection
// and the caret after the edit, which the caller takes over.
#pragma once

#include "view/layout/CDocPosition.h"

#include "model/CcsiCharStyle.h"

#include <cstdint>
#include <optional>

class CDocLayout;
class EditorHost;
class FragmentEditor;

namespace platform {
class Window;
}

class FormatCommands {
public:
    FormatCommands(EditorHost& host, FragmentEditor& fragments);

    // What a command left: the selection (now on fragment boundaries) and
    // where the caret goes. done is false when the command did nothing.
    struct Outcome {
        bool done = false;
        CDocPosition start;
        CDocPosition end;
        CDocPosition caret;
    };

    // A selection exists between the two positions.
    static bool HasSelection(const CDocPosition& anchor, const CDocPosition& end);

    // Every piece of the selection has the character attribute of the code
    // (pieces without text count as having it); false when the selection
    // has no piece.
    bool TestCharFormat(const CDocPosition& anchor, const CDocPosition& end, int code,
                        const CLogFont* font = nullptr) const;
    // The code applied to every piece of the selection, each in the
    // repetition its line shows, and the changed paragraphs laid out again.
    Outcome ApplyCharFormat(const CDocPosition& anchor, const CDocPosition& end, int code,
                            const CLogFont* font = nullptr);
    // The paragraph of every selected line has the alignment of the code.
    bool TestParaFormat(const CDocPosition& anchor, const CDocPosition& end, int code) const;
    // The code applied to the paragraph of every selected line.
    bool ApplyParaFormat(const CDocPosition& anchor, const CDocPosition& end, int code);
    // Strikes the selection out (nothing without a selection); the caret
    // goes where the struck text was.
    Outcome StrikeSelection(const CDocPosition& anchor, const CDocPosition& end);

    // --- The commands (in the editor state, with a selection) ----------
    // Toggles: the whole selection has it, so it is taken off; else it is
    // given to all of it. Each sets the document's modified flag.
    Outcome OnBold(const CDocPosition& anchor, const CDocPosition& end);
    Outcome OnItalic(const CDocPosition& anchor, const CDocPosition& end);
    Outcome OnUnderline(const CDocPosition& anchor, const CDocPosition& end);
    // Code 7, 8 or 9; the caret stays at the line and column it had.
    Outcome OnAlign(int code, const CDocPosition& anchor, const CDocPosition& end, const CDocPosition& caret);
    // Strikes the selection out.
    Outcome OnClear(const CDocPosition& anchor, const CDocPosition& end);
    // The font dialog, started from the selection's font when all of it
    // has one; on OK the whole selection gets the chosen font.
    Outcome OnFont(platform::Window* owner, const CDocPosition& anchor, const CDocPosition& end);

    // --- Ticks ---------------------------------------------------------
    // The tick of Bold (code 0), Italic (2), Underline (1) and of the
    // alignments (7, 8, 9): the whole selection has it, or, without a
    // selection, the style at the caret has it.
    bool IsTicked(int code, const CDocPosition& anchor, const CDocPosition& end, const CDocPosition& caret) const;

    // The font of the style at the position in its repetition.
    std::optional<CLogFont> FontAt(const CDocPosition& position) const;

private:
    Outcome Toggle(int onCode, int offCode, const CDocPosition& anchor, const CDocPosition& end);

    EditorHost& m_host;
    FragmentEditor& m_fragments;
};
