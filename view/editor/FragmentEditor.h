// The small edits every editing command is built from: a text fragment
// split at a position, a new text or tab fragment linked in, a paragraph
// deleted, a tab's count lowered, what must be laid out again flagged, and
// the tests and queries the commands ask of a position.
//
// They change the template's body tree at once and keep the values of
// every repetition of a repeating section consistent (the repeating-
// section editor, CCyclicEditor): a node of such a section is shared by
// all its repetitions, so an edit made in repetition r changes what
// repetition r shows and nothing that any other repetition shows. A node
// deleted here leaves no key behind: the repeating-section editor's slots,
// the kept entry texts and the layout's records forget it before it is
// freed. Laying out again is the caller's (EditorHost's re-layouts), once
// the command is done.
//
// Not the caret: the operations answer positions (CDocPosition) and the
// commands place the caret with them.
#pragma once

#include "view/layout/CDocPosition.h"

#include <cstdint>
#include <string>

class CDocLayout;
class CParaLayout;
class CTnode;
class CcsiCharStyle;
class CcsiParaStyle;
class CcsiFragment;
class CcsiParagraph;
class CcsiSection;
class EditorHost;
class ViewLayoutState;

class FragmentEditor {
public:
    // Where SplitFragmentAt puts the new fragment.
    enum Side : int { NewBefore = 1, NewAfter = 2 };
    // Where InsertFragment links the new fragment.
    enum Placement : int { Before = 1, After = 2, First = 3, Last = 4 };
    // What InsertFragment makes (the fragment types).
    enum Kind : int { TextKind = 1, TabKind = 2 };
    // What GetAdjacentFragment answers.
    enum Which : int { Own = 5, Next = 6, Previous = 7 };

    explicit FragmentEditor(EditorHost& host);

    // The screen's layout, null while nothing is laid out.
    CDocLayout* GetLayout() const;
    ViewLayoutState& GetState() const;

    // The fragment's text as that repetition shows it (see
    // CDocLayout::GetFragmentText); callers change it in place.
    std::string* GetFragmentText(const CcsiFragment* fragment, std::uint16_t repetition) const;

    // What a split did: the fragment that holds the left part, the one that
    // holds the right part, and the length of the left part. Both null
    // when nothing was split.
    struct Split {
        CcsiFragment* left = nullptr;
        CcsiFragment* right = nullptr;
        int leftLength = 0;
        // The repetition whose text was split: the only one whose
        // positions move.
        std::uint16_t repetition = 0;
        bool IsDone() const { return left != nullptr; }
    };
    // Splits the text fragment of the position before the position's
    // character; nothing at offset 0, at a text's end or in a fragment that
    // is no text. In the position's repetition the halves show the two
    // parts; every other repetition (the section's own copy included)
    // shows what it showed, the new half empty there.
    Split SplitFragmentAt(const CDocPosition& position, int side);
    // An answer entry's text is taken afresh from its answer whenever it
    // is laid out outside the editor, and in repetition 0 whenever the
    // document is opened: a format over part of it would show the whole
    // answer again there, with the split-off part as text beside it.
    // Before such a split the entry's shown text becomes a new text
    // fragment before it, in the position's repetition only (styled as the
    // entry), and the entry itself is struck out in that repetition, so
    // that both are saved and come back as they were; every other
    // repetition keeps its own text and style of the entry. The new
    // fragment, null when the position is not strictly inside an entry's
    // text (anywhere in it, its ends included, for `anyOffset`: typing
    // freezes the whole entry before it changes its text).
    CcsiFragment* FreezeEntryText(const CDocPosition& position, bool anyOffset = false);
    // The position moved onto the half of the split that now holds its
    // character (unchanged when the split did not touch its fragment or
    // repetition).
    static CDocPosition PositionAfterSplit(const CDocPosition& position, const Split& split);

    // A new text (with the text) or tab (count 1) fragment linked into the
    // paragraph by the placement, with the reference fragment's style in
    // every repetition; null for another kind. In a repeating section the
    // text or tab shows in the given repetition only: every other
    // repetition, the section's own copy for a repetition above 0
    // included, gets an empty text or a hidden tab (count 0).
    CcsiFragment* InsertFragment(CcsiParagraph* paragraph, CcsiFragment* reference, const std::string& text,
                                 std::uint16_t repetition, int placement, int kind);

    // The fragment's paragraph must be laid out again in the repetition:
    // marked in the layout, the root dirty, the section appended to the
    // edit change list that EditorHost::RelayoutChanged consumes.
    void SetParagraphDirty(const CcsiFragment* fragment, std::uint16_t repetition);
    void SetParagraphDirty(const CcsiParagraph* paragraph, std::uint16_t repetition);

    // Exchanges the two when the second lies before the first on the laid-
    // out lines; equal ones stay.
    void OrderSelection(CDocPosition& first, CDocPosition& second) const;

    // Takes the paragraph out of the layout's records, the repeating-section
    // editor and the section, and deletes it; the section too (and its
    // layout) when it was its only paragraph. False when the paragraph is
    // not the section's, or when a field names one of its fragments.
    bool DeleteParagraph(CcsiSection* section, CcsiParagraph* paragraph);
    // Deletes a fragment of a paragraph, forgetting it everywhere first.
    // A fragment that a field names (a control field's range start or end,
    // an entry field's place in the body) is not deleted: the field tree
    // would point at freed memory. False then.
    bool DeleteFragment(CcsiFragment* fragment);
    // A field of the document names the fragment.
    bool IsNamedByField(const CcsiFragment* fragment) const;

    // A new node's pooled style (one reference already taken for it): the
    // private default style every new node starts with is freed.
    static void GiveStyle(CcsiFragment* fragment, CcsiCharStyle* pooled);
    static void GiveStyle(CcsiParagraph* paragraph, CcsiParaStyle* pooled);

    // Repetition 0's values of a repeating section's node are about to
    // change: every further repetition that shows them (it has no copy of
    // its own) gets its own copy first, so that it keeps what it shows.
    void KeepRepetitionCopies(CcsiFragment* fragment);
    // The fragment shows nothing in the repetition (an empty text, a tab
    // of count 0) and stays what it is in every other.
    void HideInRepetition(CcsiFragment* fragment, std::uint16_t repetition);

    // Backspace on an empty paragraph in the repetition: removes the
    // paragraph of the position's line and lays the section out again.
    // Inside a repeating section, a paragraph is removed only from the
    // repetition it was made in; a paragraph of the template that every
    // repetition shares is never deleted from a repetition above 0 (the
    // others would lose it). True when a paragraph was removed; the caller
    // moves the caret up to the end of the line before.
    bool RemoveEmptyParagraph(const CDocPosition& position, std::uint16_t repetition);

    // Backspace after a tab: the tab's count (in the repetition) goes down
    // by one above 1; at 1 or less it is removed outside a repeating
    // section and hidden (count 0) inside one. A fragment that is no tab
    // (an embedded object above all, whose words are its rectangle) is
    // left alone.
    enum class TabDecrement { NotATab, Lowered, Hidden, Removed };
    TabDecrement DecrementTabCount(CcsiFragment* fragment, std::uint16_t repetition);

    // --- Position tests and queries -----------------------------------
    // The position is before its fragment's first character (or names no
    // fragment on the layout).
    bool IsAtFragmentStart(const CDocPosition& position) const;
    // The position is before the first character of its paragraph.
    bool IsAtParagraphStart(const CDocPosition& position) const;
    // The position is at column 0 of its line and its fragment's piece
    // there starts at the fragment's first character.
    bool IsAtFragmentLineStart(const CDocPosition& position) const;
    // The position's line has no columns.
    bool IsLineEmpty(const CDocPosition& position) const;
    // The position's line is empty, or the position stands after the
    // line's last column.
    bool IsAtLineEnd(const CDocPosition& position) const;
    // Own: the position's fragment; Next: the next fragment on the line,
    // else the first of the next line; Previous: the previous fragment on
    // the line, else the last of the line before. Null past either end or
    // when that line has no fragments.
    CcsiFragment* GetAdjacentFragment(const CDocPosition& position, int which) const;
    // The repetition number (from 1) of a repetition's paragraph node of
    // the layout, 0 for any other node.
    std::uint16_t GetRepeatIndexOf(const CParaLayout* node) const;
    // The position at a line and column of the screen's layout: at that
    // column, at the line's end when the line is shorter, at the document's
    // start when there is no such line.
    CDocPosition PositionAtLine(int line, int column) const;

private:
    // Forgets the node and everything below it in the editor's values and
    // the layout's records.
    void ForgetNode(const CTnode* node);
    void ForgetFragment(const CcsiFragment* fragment);
    // The number of repetitions laid out for the section (0 for a section
    // that does not repeat).
    int RepetitionCountOf(const CcsiSection* section) const;

    EditorHost& m_host;
};
