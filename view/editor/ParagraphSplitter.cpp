// Enter and Tab (see ParagraphSplitter.h).
#include "view/editor/ParagraphSplitter.h"

#include "view/editor/EditorHost.h"
#include "view/editor/FragmentEditor.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CTstorage.h"
#include "model/CcsiCharStyle.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParaStyle.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiSection.h"

#include <vector>

namespace {

// Cuts a paragraph in two at the caret, and puts a tab at the caret or raises the count of one
// beside it. For a paragraph break, OnEnterKey asks the layout about the caret, has FragmentEditor
// split the text there and hands the place to SplitParagraph, which links the new paragraph and
// moves or copies what follows. Values of repetition 0 are written to the nodes themselves, those
// of higher repetitions to the CCyclicEditor, hence the branches on r. The layout is redone at the
// end of each edit, and a line of the new layout can be asked for only then.
CcsiParagraph* paragraphOf(const CcsiFragment* fragment)
{
    return fragment ? dynamic_cast<CcsiParagraph*>(fragment->GetParent()) : nullptr;
}

CcsiSection* sectionOf(const CcsiParagraph* paragraph)
{
    return paragraph ? dynamic_cast<CcsiSection*>(paragraph->GetParent()) : nullptr;
}

// A fragment the split made shows its text in the repetition even when its
// style hides empty runs: a run that hides when empty shows only when an
// entry of it has an answer, and the split's empty first fragment and its
// copies of a tail (an entry's text among them) are no entries.
void showEvenWhenEmpty(ViewLayoutState& state, const CDocLayout* layout, CcsiFragment* fragment, std::uint16_t r)
{
    const CcsiCharStyle* style = layout ? layout->CharStyleFor(fragment, r) : fragment->GetCharStyle();
    if (!fragment || !style || style->GetHideWhenEmpty() == 0)
        return;
    CcsiCharStyle shown;
    // The style may be shared through the pool, so the flag is cleared on a private copy; clearing
    // it in place would change all other holders too.
    style->CopyTo(shown);
    shown.SetHideWhenEmpty(0);
    CCyclicEditor* editor = state.GetCyclicEditor();
    if (r > 0) {
        if (editor)
            editor->SetFragmentStyle(shown, r, fragment);
        return;
    }
    // Repetition 0 takes its style from the fragment itself. FindOrAdd answers a pooled style
    // equal to the changed copy; without a document root or a pool the fragment keeps the style it
    // has.
    CcsiDocInfo* root = state.GetDocInfo();
    if (CTstorage* pool = root ? root->GetCharStylePool() : nullptr)
        fragment->SetCharStyle(static_cast<CcsiCharStyle*>(CTstorage::FindOrAdd(pool, shown)));
}

} // namespace

ParagraphSplitter::ParagraphSplitter(EditorHost& host, FragmentEditor& fragments) : m_host(host), m_fragments(fragments)
{}

// Answers an empty position, with nothing changed, when there is no layout, the caret is not valid
// on it or its fragment is not inside a section's paragraph.
CDocPosition ParagraphSplitter::OnEnterKey(const CDocPosition& caret)
{
    CDocLayout* layout = m_host.GetScreenLayout();
    auto* fragment = const_cast<CcsiFragment*>(caret.m_pFragment);
    CcsiParagraph* paragraph = paragraphOf(fragment);
    CcsiSection* section = sectionOf(paragraph);
    if (!layout || !caret.m_bValid || !section)
        return CDocPosition{};
    const LineColumn at = layout->LineColumnOf(caret);
    if (!at.IsValid())
        return CDocPosition{};
    // The place is recorded before any edit because these tests ask about the caret's fragment and
    // offset, which the freeze and the split below change.
    SplitPlace place;
    place.fragment = fragment;
    place.paragraph = paragraph;
    place.section = section;
    place.column = at.column;
    place.repetition = caret.m_nRepetition;
    place.atLineEnd = m_fragments.IsAtLineEnd(caret);
    place.atFragmentStart = m_fragments.IsAtFragmentStart(caret);
    place.atParagraphStart = m_fragments.IsAtParagraphStart(caret);
    // An answer cut in two keeps what it showed after Save and Open: its
    // shown text becomes a text of the body first, as before a format that
    // splits it, and that text is what is cut.
    CDocPosition cut = caret;
    if (fragment->GetType() == CcsiFragment::Entry) {
        if (CcsiFragment* frozen = m_fragments.FreezeEntryText(caret)) {
            cut.m_pFragment = frozen;
            place.fragment = frozen;
        }
    }
    // NewAfter keeps the left part in the fragment that place already names, so the tail begins
    // right after it: "abcd" cut at 2 leaves "ab" there and "cd" in the next fragment. At a
    // fragment's start or end nothing is split, which SplitParagraph handles through
    // atFragmentStart.
    m_fragments.SplitFragmentAt(cut, FragmentEditor::NewAfter);
    CcsiParagraph* last = SplitParagraph(place, nullptr);
    if (!last)
        return CDocPosition{};
    // The caret goes to the start of the line below the one it was on.
    return m_fragments.PositionAtLine(at.line + 1, 0);
}

// Expects the text to be split at the place already. A null style means that each new paragraph
// takes the style of the one it is made from. Returns the last paragraph made, which after two
// passes is the empty one in the middle, or null when the paragraph is not the section's.
CcsiParagraph* ParagraphSplitter::SplitParagraph(const SplitPlace& place, const CcsiParaStyle* style)
{
    CcsiSection* section = place.section;
    if (!section || !place.paragraph || place.paragraph->GetParent() != section)
        return nullptr;
    ViewLayoutState& state = m_host.GetLayoutState();
    CDocLayout* layout = m_host.GetScreenLayout();
    CCyclicEditor* editor = state.GetCyclicEditor();
    const std::uint16_t r = place.repetition;
    const bool repeating = section->IsRepeating() && editor;

    const int count = place.column == 0 && !place.atParagraphStart ? 2 : 1;
    CcsiParagraph* cur = place.paragraph;
    CcsiFragment* frag = place.fragment;
    bool before = place.atParagraphStart;
    CcsiParagraph* made = nullptr;
    for (int pass = 0; pass < count; ++pass) {
        auto* paragraph = new CcsiParagraph();
        // Records that the paragraph belongs to repetition r. The FindAddedParagraph test below
        // relies on this when such a paragraph is itself split later.
        if (repeating)
            editor->AddParagraph(paragraph, r);
        const CcsiParaStyle* given = style ? style : cur->GetStyle();
        // The pooled style gets one more holder.
        if (auto* pooled = const_cast<CcsiParaStyle*>(given)) {
            pooled->AddRef();
            FragmentEditor::GiveStyle(paragraph, pooled);
        }
        // Repetition r may show another paragraph style than the node holds, so the style it shows
        // is copied for it as well.
        if (r >= 1 && editor) {
            if (const CcsiParaStyle* shown = layout ? layout->ParaStyleFor(cur, r) : cur->GetStyle())
                editor->SetParaStyle(paragraph, r, style ? *style : *shown);
        }
        if (before)
            section->InsertBefore(cur, paragraph);
        else
            section->InsertAfter(cur, paragraph);
        // Gives the paragraph a fragment even when no tail follows, styled like the one at the
        // caret. It is also the style reference for a second pass.
        CcsiFragment* empty = m_fragments.InsertFragment(paragraph, frag, std::string(), r, FragmentEditor::First,
                                                         FragmentEditor::TextKind);
        // The fragments this pass makes (not the ones it moves).
        std::vector<CcsiFragment*> madeHere{empty};
        if (!before && !place.atLineEnd) {
            // With the caret at a fragment's start nothing was split, so that whole fragment
            // belongs to the tail; otherwise the tail starts with the one after it.
            CTleaf* first = place.atFragmentStart ? frag : (frag ? cur->GetNext(frag) : nullptr);
            // The tail is listed before anything moves, because GetNext on the old paragraph
            // cannot be followed from a fragment already taken out of it.
            std::vector<CcsiFragment*> tail;
            for (CTleaf* f = first; f; f = cur->GetNext(f))
                tail.push_back(static_cast<CcsiFragment*>(f));
            std::uint16_t addedIn = 0;
            // A paragraph made in r itself is shown by no other repetition, so its fragments can
            // simply be moved.
            const bool curShared = repeating && !(editor->FindAddedParagraph(cur, addedIn) && addedIn == r);
            if (curShared) {
                // The tail is the template's, shown by every repetition;
                // the new paragraph shows in r only. Moving the tail would
                // take it from every other repetition: r gets copies in
                // the new paragraph instead, and r's copy of the old
                // paragraph stops showing it.
                for (CcsiFragment* fragment : tail) {
                    const std::uint16_t type = fragment->GetType();
                    if (type == CcsiFragment::Tab) {
                        CcsiFragment* copy = m_fragments.InsertFragment(paragraph, fragment, std::string(), r,
                                                                        FragmentEditor::Last, FragmentEditor::TabKind);
                        madeHere.push_back(copy);
                        // InsertFragment makes a tab of count 1, so the count r shows is carried
                        // over: a tab of 3 is copied as 1 and then set to 3.
                        const std::uint16_t tabs =
                            layout ? layout->TabCountFor(static_cast<CcsiTabFragment*>(fragment), r) : 1;
                        if (r == 0)
                            static_cast<CcsiTabFragment*>(copy)->SetTabCount(tabs);
                        else
                            editor->SetTabCount(static_cast<CcsiTabFragment*>(copy), r, tabs);
                    } else if (type == CcsiFragment::Text || type == CcsiFragment::Entry) {
                        const std::string* text = m_fragments.GetFragmentText(fragment, r);
                        madeHere.push_back(m_fragments.InsertFragment(paragraph, fragment, text ? *text : std::string(),
                                                                      r, FragmentEditor::Last,
                                                                      FragmentEditor::TextKind));
                    } else {
                        // Fragments of other types are not copied, and skipping the hiding below
                        // keeps them showing in the old paragraph.
                        continue;
                    }
                    // Must come after the copy is filled: hiding empties the text or sets the
                    // count to 0 in r, and the copy would then be empty too.
                    m_fragments.HideInRepetition(fragment, r);
                }
            } else {
                for (CcsiFragment* fragment : tail) {
                    cur->Remove(fragment);
                    paragraph->AddTail(fragment);
                }
                cur->Recount();
                paragraph->Recount();
            }
        }
        for (CcsiFragment* fragment : madeHere)
            showEvenWhenEmpty(state, layout, fragment, r);
        m_fragments.SetParagraphDirty(cur, r);
        m_fragments.SetParagraphDirty(paragraph, r);
        made = paragraph;
        frag = empty;
        cur = paragraph;
        // A second pass links its paragraph before the one just made and so never touches the tail
        // again.
        before = true;
    }
    if (layout) {
        layout->InvalidateObject(section);
        layout->SetDirty(true);
    }
    // Has to run before the caller asks for a position by line, as the new paragraphs have no
    // lines until then.
    m_host.RelayoutFrom(r);
    return made;
}

CDocPosition ParagraphSplitter::InsertTabAtCaret(const CDocPosition& place)
{
    CDocLayout* layout = m_host.GetScreenLayout();
    if (!layout)
        return CDocPosition{};
    // The caret as the layout names its column: after a tab is before
    // what follows it.
    CDocPosition caret = layout->PositionAt(layout->LineColumnOf(place));
    if (!caret.m_bValid)
        caret = place;
    auto* fragment = const_cast<CcsiFragment*>(caret.m_pFragment);
    CcsiParagraph* paragraph = paragraphOf(fragment);
    if (!layout || !caret.m_bValid || !paragraph)
        return CDocPosition{};
    // At a line's end, an empty line included, no tab is inserted and an empty position is
    // returned.
    if (m_fragments.IsAtLineEnd(caret))
        return CDocPosition{};
    const LineColumn at = layout->LineColumnOf(caret);
    const std::uint16_t r = caret.m_nRepetition;
    // Falls back to the caret's own fragment when the layout finds none at the column.
    auto fragmentAt = [&](int column) {
        CcsiFragment* found = nullptr;
        int offset = 0;
        return layout->FindFragmentAt(at.line, column, found, offset) && found ? found : fragment;
    };
    CcsiFragment* a = fragmentAt(at.column);
    CcsiFragment* b = fragmentAt(at.column + 1);
    CcsiFragment* third = a;
    // At a fragment's start a tab may also end just before the caret, where the two column lookups
    // do not see it.
    if (m_fragments.IsAtFragmentStart(caret)) {
        CcsiFragment* previous = m_fragments.GetAdjacentFragment(caret, FragmentEditor::Previous);
        third = previous && previous->GetType() == CcsiFragment::Tab ? previous : fragment;
    }
    CcsiFragment* adjacent = nullptr;
    // The first tab found wins, and its count is raised instead of linking a second tab fragment
    // beside it.
    for (CcsiFragment* candidate : {a, b, third}) {
        if (candidate && candidate->GetType() == CcsiFragment::Tab) {
            adjacent = candidate;
            break;
        }
    }
    CDocPosition after = caret;
    if (!adjacent) {
        CcsiFragment* tab = nullptr;
        // At a fragment's start the tab goes in front of it and no split is needed.
        if (m_fragments.IsAtFragmentStart(caret)) {
            tab = m_fragments.InsertFragment(paragraph, fragment, std::string(), r, FragmentEditor::Before,
                                             FragmentEditor::TabKind);
        } else {
            // Inside "abcd" at 2 the result is "ab", tab, "cd". At the text's end the split does
            // nothing and left is null, so the tab follows the whole fragment.
            const FragmentEditor::Split split = m_fragments.SplitFragmentAt(caret, FragmentEditor::NewAfter);
            tab = m_fragments.InsertFragment(paragraph, split.IsDone() ? split.left : fragment, std::string(), r,
                                             FragmentEditor::After, FragmentEditor::TabKind);
        }
        // Offset 1 in the new tab stands behind its single count, so typing goes on after it.
        after.m_pFragment = tab;
        after.m_nOffset = 1;
        after.m_bLineEnd = false;
    } else {
        auto* tab = static_cast<CcsiTabFragment*>(adjacent);
        CCyclicEditor* editor = m_host.GetLayoutState().GetCyclicEditor();
        if (r >= 1 && editor) {
            const std::uint16_t count = layout->TabCountFor(tab, r);
            editor->SetTabCount(tab, r, static_cast<std::uint16_t>(count + 1));
        } else {
            // Must precede the change: repetitions without a copy of their own show the node's
            // count and would rise with it, for example from 2 to 3.
            m_fragments.KeepRepetitionCopies(tab);
            tab->SetTabCount(static_cast<std::uint16_t>(tab->GetTabCount() + 1));
        }
    }
    // Puts the section on the change list that RelayoutChanged works through, so it has to come
    // first.
    m_fragments.SetParagraphDirty(fragment, r);
    m_host.RelayoutChanged();
    return after;
}
