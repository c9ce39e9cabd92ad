// Enter and Tab in the editor: the keys that change the structure of the
// body rather than its text. Enter splits the caret's paragraph into new
// paragraphs (the paste of the program's own clipboard format splits its
// paragraph pieces the same way, with the copied paragraph's style); Tab
// inserts a tab fragment, or raises the count of the tab beside the caret.
//
// Inside a repeating section a paragraph made by Enter in repetition r is
// recorded for r only, so only r shows it; the fragments Enter moves into
// it are the template's, which every repetition shares, so a split in r
// moves nothing: the new paragraph gets copies of the tail for r, and r's
// copy of the old paragraph shows only the head.
//
// Not the caret: each answers where the caret goes, and the caller places
// it, scrolls it into view or beeps.
#pragma once

#include "view/layout/CDocPosition.h"

#include <cstdint>

class CcsiFragment;
class CcsiParaStyle;
class CcsiParagraph;
class CcsiSection;
class EditorHost;
class FragmentEditor;

class ParagraphSplitter {
public:
    ParagraphSplitter(EditorHost& host, FragmentEditor& fragments);

    // Enter at the caret: the paragraph split there, laid out again. The
    // answer is the caret after it: the start of the line below the one
    // the caret was on (the new paragraph's start). Invalid when nothing
    // was done.
    CDocPosition OnEnterKey(const CDocPosition& caret);

    // What SplitParagraph needs to know of the position, taken before
    // anything changes.
    struct SplitPlace {
        CcsiFragment* fragment = nullptr;
        CcsiParagraph* paragraph = nullptr;
        CcsiSection* section = nullptr;
        int column = 0;
        bool atParagraphStart = false;
        bool atLineEnd = false;
        bool atFragmentStart = false;
        std::uint16_t repetition = 0;
    };
    // Splits the paragraph at the place (its fragment already split there
    // with the new half after it); the new paragraphs take the style, or
    // the paragraph's own when it is null. Answers the last new paragraph.
    CcsiParagraph* SplitParagraph(const SplitPlace& place, const CcsiParaStyle* style);

    // Tab at the caret. The answer is the caret after it; invalid when the
    // caret is at its line's end (the caller beeps) or nothing was done.
    CDocPosition InsertTabAtCaret(const CDocPosition& caret);

private:
    EditorHost& m_host;
    FragmentEditor& m_fragments;
};
