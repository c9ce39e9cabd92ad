// The fragment editing primitives (see FragmentEditor.h).
#include "view/editor/FragmentEditor.h"

#include "view/editor/EditorHost.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CCyclicParagraph.h"
#include "view/layout/CCyclicSection.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CParaMetrics.h"
#include "view/layout/CSectionLayout.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CTstorage.h"
#include "model/CcsiCharStyle.h"
#include "model/CcsiControlField.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiFields.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiSection.h"

#include <algorithm>

namespace {

// Null for a missing fragment, and also when the parent is not a paragraph, so callers can chain
// this with sectionOf and test the result once.
CcsiParagraph* paragraphOf(const CcsiFragment* fragment)
{
    return fragment ? dynamic_cast<CcsiParagraph*>(fragment->GetParent()) : nullptr;
}

CcsiSection* sectionOf(const CcsiParagraph* paragraph)
{
    return paragraph ? dynamic_cast<CcsiSection*>(paragraph->GetParent()) : nullptr;
}

// Text and entry fragments have characters that an offset can count. Tabs and objects fail this
// test and so cannot be split.
bool showsText(const CcsiFragment* fragment)
{
    return fragment && (fragment->GetType() == CcsiFragment::Text || fragment->GetType() == CcsiFragment::Entry);
}

} // namespace

FragmentEditor::FragmentEditor(EditorHost& host) : m_host(host) {}

// Asked of the host at each use and not stored. It may be null, which the callers test for.
CDocLayout* FragmentEditor::GetLayout() const
{
    return m_host.GetScreenLayout();
}

ViewLayoutState& FragmentEditor::GetState() const
{
    return m_host.GetLayoutState();
}

std::string* FragmentEditor::GetFragmentText(const CcsiFragment* fragment, std::uint16_t repetition) const
{
    CDocLayout* layout = GetLayout();
    return layout ? layout->GetFragmentText(fragment, repetition) : nullptr;
}

// Counts the further repetitions, without repetition 0. A count of 3 means 1, 2 and 3 beside it,
// which is why the loops here run from 1 up to and including the count. A section that does not
// repeat gives 0, and those loops do nothing.
int FragmentEditor::RepetitionCountOf(const CcsiSection* section) const
{
    if (!section || !section->IsRepeating())
        return 0;
    CDocLayout* layout = GetLayout();
    const CSectionLayout* sectionLayout = layout ? layout->SectionLayoutOf(section) : nullptr;
    return sectionLayout ? sectionLayout->GetRepetitionCount() : 0;
}

// --- Splitting and inserting -----------------------------------------------

namespace {

// Sets what a fragment shows in one repetition, without touching what any
// other repetition shows: repetition 0 the node's own text (an entry's
// kept text), a further repetition its own copy in the repeating-section
// editor (made when there was none, rather than the template's text
// changed in place).
void setShownText(ViewLayoutState& state, CcsiFragment* fragment, std::uint16_t repetition, std::string text)
{
    if (repetition > 0) {
        if (CCyclicEditor* editor = state.GetCyclicEditor())
            editor->SetFragmentText(fragment, std::move(text), repetition);
        // Returns even when there is no repeating-section editor: going on would write this
        // repetition's text into repetition 0.
        return;
    }
    if (fragment->GetType() == CcsiFragment::Text)
        static_cast<CcsiTextFragment*>(fragment)->SetText(std::move(text));
    else if (fragment->GetType() == CcsiFragment::Entry)
        state.KeptEntryTexts().Keep(fragment, 0) = std::move(text);
}

} // namespace

// Cuts the shown text in two and puts a new text fragment beside the old one. For "abcdef" at
// offset 2, NewAfter leaves "ab" in the old fragment and puts "cdef" in the new one; NewBefore
// puts "ab" in the new one and leaves "cdef". The caller lays out again and maps its positions
// with PositionAfterSplit.
FragmentEditor::Split FragmentEditor::SplitFragmentAt(const CDocPosition& position, int side)
{
    Split split;
    // Positions hold the fragment as const, while the edit has to change it.
    auto* fragment = const_cast<CcsiFragment*>(position.m_pFragment);
    CcsiParagraph* paragraph = paragraphOf(fragment);
    if (!position.m_bValid || !showsText(fragment) || !paragraph)
        return split;
    const std::uint16_t repetition = position.m_nRepetition;
    const std::string* shown = GetFragmentText(fragment, repetition);
    // An offset at either end would make an empty half, so it counts as no split. A text of 6
    // characters can be cut at 1 to 5.
    if (!shown || position.m_nOffset <= 0 || static_cast<std::size_t>(position.m_nOffset) >= shown->size())
        return split;
    // Copied, because shown points at the stored text that setShownText replaces further down.
    const std::string text = *shown;
    const auto cut = static_cast<std::size_t>(position.m_nOffset);
    const std::string left = text.substr(0, cut);
    const std::string right = text.substr(cut);

    ViewLayoutState& state = GetState();
    CcsiSection* section = sectionOf(paragraph);
    const int repetitions = RepetitionCountOf(section);
    CCyclicEditor* editor = state.GetCyclicEditor();
    (void)repetitions;
    (void)editor;
    // Further repetitions without a copy of their own show the node's text. They need their copies
    // before repetition 0's text is shortened, or they would lose the cut part too.
    if (repetition == 0)
        KeepRepetitionCopies(fragment);
    const bool newBefore = side == NewBefore;
    CcsiFragment* made =
        InsertFragment(paragraph, fragment, newBefore ? left : right, repetition, newBefore ? Before : After, TextKind);
    // The old text is shortened after the insertion has succeeded, so a failure here leaves the
    // shown text whole.
    if (!made)
        return split;
    setShownText(state, fragment, repetition, newBefore ? right : left);
    // Left and right are in reading order, whichever of the two is the new fragment.
    // PositionAfterSplit tells the old one by the pointer in the position it maps.
    split.left = newBefore ? made : fragment;
    split.right = newBefore ? fragment : made;
    split.leftLength = static_cast<int>(left.size());
    split.repetition = repetition;
    SetParagraphDirty(fragment, repetition);
    return split;
}

// Puts a text fragment with the entry's shown text before it, then strikes the entry out and
// empties it in this repetition. The entry node stays in the body, so a field that names it keeps
// a living node. Answers the new fragment, or null when nothing was frozen.
CcsiFragment* FragmentEditor::FreezeEntryText(const CDocPosition& position, bool anyOffset)
{
    auto* entry = const_cast<CcsiFragment*>(position.m_pFragment);
    CcsiParagraph* paragraph = paragraphOf(entry);
    CDocLayout* layout = GetLayout();
    const std::uint16_t repetition = position.m_nRepetition;
    if (!position.m_bValid || !entry || entry->GetType() != CcsiFragment::Entry || !paragraph || !layout)
        return nullptr;
    const std::string* shown = GetFragmentText(entry, repetition);
    if (!shown)
        return nullptr;
    // Unless any offset will do, the position must lie strictly inside: an entry showing 4
    // characters is frozen at 1 to 3, while at 0 or 4 no cut is needed.
    if (!anyOffset && (position.m_nOffset <= 0 || static_cast<std::size_t>(position.m_nOffset) >= shown->size()))
        return nullptr;
    // A copy, since the entry's own text is emptied below.
    const std::string text = *shown;

    // The further repetitions read the entry's style from their own slots:
    // each gets its copy before repetition 0's changes.
    CcsiSection* section = sectionOf(paragraph);
    CCyclicEditor* editor = GetState().GetCyclicEditor();
    // Styles that a repetition already has are kept; the loop fills the empty slots.
    if (repetition == 0 && editor && section && section->IsRepeating() && entry->GetCharStyle()) {
        for (int i = 1; i <= RepetitionCountOf(section); ++i) {
            const auto n = static_cast<std::uint16_t>(i);
            if (!editor->GetFragmentStyle(entry, n))
                editor->SetFragmentStyle(*entry->GetCharStyle(), n, entry);
        }
    }
    // The insertion comes before the strike-out because the new fragment takes over the entry's
    // style. In the other order it would take the struck style and not be laid out.
    CcsiFragment* made = InsertFragment(paragraph, entry, text, repetition, Before, TextKind);
    if (!made)
        return nullptr;
    layout->ApplyCharFormat(entry, repetition, CDocLayout::StrikeOutOn);
    setShownText(GetState(), entry, repetition, std::string());
    SetParagraphDirty(entry, repetition);
    return made;
}

// Maps a position that named the old fragment before the cut. With a left half of 5, offset 7
// becomes 2 in the right half and offset 3 stays in the left one. Offset 5 is on the seam: it
// becomes 0 in the right half, or stays 5 in the left one when the position is marked as a line
// end.
CDocPosition FragmentEditor::PositionAfterSplit(const CDocPosition& position, const Split& split)
{
    // In other repetitions the old fragment keeps its whole text and the new one shows nothing, so
    // their positions still hold.
    if (!split.IsDone() || !position.m_bValid || position.m_nRepetition != split.repetition)
        return position;
    const CcsiFragment* old =
        split.left == position.m_pFragment || split.right == position.m_pFragment ? position.m_pFragment : nullptr;
    if (!old)
        return position;
    CDocPosition moved = position;
    // Before the split the old fragment held the whole text; the offsets
    // of the right part now count in the right half.
    const bool oldIsLeft = old == split.left;
    if (oldIsLeft && position.m_nOffset > split.leftLength) {
        moved.m_pFragment = split.right;
        moved.m_nOffset = position.m_nOffset - split.leftLength;
    } else if (oldIsLeft && position.m_nOffset == split.leftLength && !position.m_bLineEnd) {
        moved.m_pFragment = split.right;
        moved.m_nOffset = 0;
    } else if (!oldIsLeft) {
        // Here the old fragment is now the right half, so offsets past the cut shrink, while those
        // before it keep their number and move to the new left fragment.
        if (position.m_nOffset >= split.leftLength
            && !(position.m_nOffset == split.leftLength && position.m_bLineEnd)) {
            moved.m_nOffset = position.m_nOffset - split.leftLength;
        } else {
            moved.m_pFragment = split.left;
        }
    }
    return moved;
}

// Makes one node, which every repetition of the section shares, but fills it in the asked
// repetition alone. It marks nothing as changed; the caller does that with SetParagraphDirty. A
// missing paragraph or an unknown kind gives null.
CcsiFragment* FragmentEditor::InsertFragment(CcsiParagraph* paragraph, CcsiFragment* reference, const std::string& text,
                                             std::uint16_t repetition, int placement, int kind)
{
    if (!paragraph || (kind != TextKind && kind != TabKind))
        return nullptr;
    CcsiSection* section = sectionOf(paragraph);
    const bool repeating = section && section->IsRepeating();
    // In a repeating section the node's own values are repetition 0's.
    const bool shownInOwn = !repeating || repetition == 0;
    CcsiFragment* made = nullptr;
    CcsiTabFragment* tab = nullptr;
    if (kind == TextKind) {
        made = new CcsiTextFragment(shownInOwn ? text : std::string());
    } else {
        tab = new CcsiTabFragment();
        tab->SetTabCount(shownInOwn ? 1 : 0);
        made = tab;
    }
    // Shares the reference's pooled style (one more holder of it); without
    // one, the pooled copy of the paragraph's character format.
    CcsiCharStyle* style = reference ? reference->GetCharStyle() : nullptr;
    if (style) {
        // The count is raised here because GiveStyle takes over a holder without adding one.
        style->AddRef();
    } else if (CcsiParaStyle* paraStyle = paragraph->GetStyle()) {
        CcsiDocInfo* root = GetState().GetDocInfo();
        if (CTstorage* pool = root ? root->GetCharStylePool() : nullptr)
            style = static_cast<CcsiCharStyle*>(CTstorage::FindOrAdd(pool, paraStyle->GetCharStyle()));
    }
    GiveStyle(made, style);

    CCyclicEditor* editor = GetState().GetCyclicEditor();
    const int repetitions = RepetitionCountOf(section);
    if (editor && repeating) {
        // Each further repetition gets a value of its own, even an empty one, so that none falls
        // back on the node's. For repetition 2 of 3, the node and slots 1 and 3 hold nothing and
        // slot 2 holds the text.
        for (int i = 1; i <= repetitions; ++i) {
            const auto n = static_cast<std::uint16_t>(i);
            // A repetition may have restyled the reference by itself; the new fragment follows
            // that style there.
            if (CcsiCharStyle* own = reference ? editor->GetFragmentStyle(reference, n) : nullptr)
                editor->SetFragmentStyle(*own, n, made);
            if (kind == TextKind)
                editor->SetFragmentText(made, n == repetition ? text : std::string(), n);
            else
                editor->SetTabCount(tab, n, n == repetition ? 1 : 0);
        }
    }

    switch (placement) {
    case Before:
        // A reference from another paragraph cannot mark a place in this one. Before then falls
        // through to the head of the paragraph, and After to its tail.
        if (reference && reference->GetParent() == paragraph) {
            paragraph->InsertBefore(reference, made);
            break;
        }
        [[fallthrough]];
    case First:
        paragraph->AddHead(made);
        break;
    case After:
        if (reference && reference->GetParent() == paragraph) {
            paragraph->InsertAfter(reference, made);
            break;
        }
        [[fallthrough]];
    default:
        paragraph->AddTail(made);
        break;
    }
    return made;
}

void FragmentEditor::SetParagraphDirty(const CcsiFragment* fragment, std::uint16_t repetition)
{
    SetParagraphDirty(paragraphOf(fragment), repetition);
}

// Records the change for the next relayout and lays out nothing itself, so several edits can be
// marked before the caller asks the host once. The section goes into the list of changed sections
// together with the repetition. Without a layout or a section nothing is recorded.
void FragmentEditor::SetParagraphDirty(const CcsiParagraph* paragraph, std::uint16_t repetition)
{
    CDocLayout* layout = GetLayout();
    CcsiSection* section = sectionOf(paragraph);
    if (!layout || !section)
        return;
    layout->MarkParagraphChanged(paragraph, repetition);
    layout->InvalidateObject(section);
    layout->SetDirty(true);
    GetState().Changes().AppendChangedSection(section, repetition);
}

void FragmentEditor::OrderSelection(CDocPosition& first, CDocPosition& second) const
{
    CDocLayout* layout = GetLayout();
    if (!layout)
        return;
    const LineColumn a = layout->LineColumnOf(first);
    const LineColumn b = layout->LineColumnOf(second);
    if (!a.IsValid() || !b.IsValid())
        return;
    if (b.line < a.line || (b.line == a.line && b.column < a.column))
        std::swap(first, second);
}

// --- Deleting ----------------------------------------------------------------

void FragmentEditor::ForgetFragment(const CcsiFragment* fragment)
{
    // These stores are asked by the fragment's pointer, so they have to let go of it while the
    // fragment still exists.
    ViewLayoutState& state = GetState();
    if (CCyclicEditor* editor = state.GetCyclicEditor())
        editor->ForgetNode(fragment);
    state.KeptEntryTexts().Forget(fragment);
    if (CDocLayout* layout = GetLayout())
        layout->ForgetFragment(fragment);
}

void FragmentEditor::ForgetNode(const CTnode* node)
{
    if (!node)
        return;
    // The children's records go before the node's own. Nothing is unlinked here, so the walk can
    // go on from the fragment just handled.
    for (CTleaf* f = node->GetHead(); f; f = node->GetNext(f)) {
        if (auto* fragment = dynamic_cast<CcsiFragment*>(f))
            ForgetFragment(fragment);
    }
    ViewLayoutState& state = GetState();
    if (CCyclicEditor* editor = state.GetCyclicEditor())
        editor->ForgetNode(node);
    if (CDocLayout* layout = GetLayout())
        layout->ForgetNode(node);
}

// Expects a pooled style that already counts this fragment as a holder. With a null style the
// fragment keeps what it has.
void FragmentEditor::GiveStyle(CcsiFragment* fragment, CcsiCharStyle* pooled)
{
    if (!fragment || !pooled)
        return;
    CcsiCharStyle* own = fragment->GetCharStyle();
    // A style without a parent is in no pool and belongs to this fragment, so it is deleted. A
    // pooled one may be shared, so only this fragment's hold on it is released.
    if (own && !own->GetParent())
        delete own;
    else
        CTstorage::Release(own);
    fragment->SetCharStyle(pooled);
}

// The same ownership rule as for a fragment's style: an unpooled style is deleted, a pooled one
// released, and the new one taken over without counting.
void FragmentEditor::GiveStyle(CcsiParagraph* paragraph, CcsiParaStyle* pooled)
{
    if (!paragraph || !pooled)
        return;
    CcsiParaStyle* own = paragraph->GetStyle();
    if (own && !own->GetParent())
        delete own;
    else
        CTstorage::Release(own);
    paragraph->SetStyle(pooled);
}

// Fields point at body fragments by plain pointers, as the ends of a control's range or as an
// entry's body node, so deleting a named fragment would leave such a pointer dangling. Each call
// may walk the whole field tree; without fields the answer is false.
bool FragmentEditor::IsNamedByField(const CcsiFragment* fragment) const
{
    const CcsiDocInfo* root = GetState().GetDocInfo();
    CcsiFields* fields = root ? root->GetFields() : nullptr;
    if (!fragment || !fields)
        return false;
    for (CTleaf* node = CTleaf::GetNextInTree(fields, fields); node; node = CTleaf::GetNextInTree(node, fields)) {
        if (const auto* control = dynamic_cast<const CcsiControlField*>(node)) {
            if (control->GetRangeStart() == fragment || control->GetRangeEnd() == fragment)
                return true;
        }
        if (const auto* entry = dynamic_cast<const CcsiEntryField*>(node)) {
            if (entry->GetBodyNode() == fragment)
                return true;
        }
    }
    return false;
}

// Refuses a fragment outside a paragraph and one that a field names. After true the pointer is
// dead. The paragraph is not marked as changed here, so a caller has to do that beforehand, while
// the fragment still leads to it.
bool FragmentEditor::DeleteFragment(CcsiFragment* fragment)
{
    CcsiParagraph* paragraph = paragraphOf(fragment);
    if (!paragraph || IsNamedByField(fragment))
        return false;
    // The records go first, then the link in the paragraph, and the node last, so that nothing is
    // left naming freed memory.
    ForgetFragment(fragment);
    paragraph->Remove(fragment);
    delete fragment;
    return true;
}

// Gives the further repetitions their own copy of what the node holds now, so that a change to the
// node stays in repetition 0. Copies already there are kept: if repetition 2 of 3 has its own
// text, 1 and 3 receive the node's and 2 is untouched. Calling it again changes nothing.
void FragmentEditor::KeepRepetitionCopies(CcsiFragment* fragment)
{
    CcsiSection* section = sectionOf(paragraphOf(fragment));
    CCyclicEditor* editor = GetState().GetCyclicEditor();
    if (!fragment || !editor || !section || !section->IsRepeating())
        return;
    const int repetitions = RepetitionCountOf(section);
    for (int i = 1; i <= repetitions; ++i) {
        const auto n = static_cast<std::uint16_t>(i);
        if (fragment->GetType() == CcsiFragment::Text && !editor->GetFragmentText(fragment, n))
            editor->SetFragmentText(fragment, static_cast<CcsiTextFragment*>(fragment)->GetText(), n);
        if (fragment->GetType() == CcsiFragment::Tab) {
            auto* tab = static_cast<CcsiTabFragment*>(fragment);
            if (!editor->HasTabCount(tab, n))
                editor->SetTabCount(tab, n, tab->GetTabCount());
        }
    }
}

// Empties the fragment in one repetition and leaves the node in place for the others. Fragments
// that are neither tabs nor text are left as they are, and marking the paragraph as changed is up
// to the caller.
void FragmentEditor::HideInRepetition(CcsiFragment* fragment, std::uint16_t repetition)
{
    if (!fragment)
        return;
    // Has to come before the node's own value is cleared, or repetitions without a copy would go
    // blank as well.
    if (repetition == 0)
        KeepRepetitionCopies(fragment);
    CCyclicEditor* editor = GetState().GetCyclicEditor();
    if (fragment->GetType() == CcsiFragment::Tab) {
        auto* tab = static_cast<CcsiTabFragment*>(fragment);
        if (repetition == 0)
            tab->SetTabCount(0);
        else if (editor)
            editor->SetTabCount(tab, repetition, 0);
        return;
    }
    if (showsText(fragment))
        setShownText(GetState(), fragment, repetition, std::string());
}

// Takes the paragraph away from all repetitions, and its section too when no paragraph is left in
// it. After true the paragraph is gone and the section may be, so the caller may use neither
// pointer without knowing which case it was.
bool FragmentEditor::DeleteParagraph(CcsiSection* section, CcsiParagraph* paragraph)
{
    if (!section || !paragraph || paragraph->GetParent() != section)
        return false;
    // All fragments are checked before anything is touched, so a refusal leaves the paragraph
    // whole.
    for (CTleaf* f = paragraph->GetHead(); f; f = paragraph->GetNext(f)) {
        if (IsNamedByField(static_cast<CcsiFragment*>(f)))
            return false;
    }
    CDocLayout* layout = GetLayout();
    CSectionLayout* sectionLayout = layout ? layout->SectionLayoutOf(section) : nullptr;
    // Runs while the paragraph and its fragments still exist, since it walks them to drop what is
    // recorded about them.
    ForgetNode(paragraph);
    if (sectionLayout) {
        // The repetitions' layouts of the paragraph go first: they and the
        // index name the paragraph until they are gone.
        for (int n = 1; n <= sectionLayout->GetRepetitionCount(); ++n) {
            if (CCyclicSection* node = sectionLayout->GetRepetition(n))
                node->RemoveParagraph(paragraph);
        }
        sectionLayout->RemoveParagraphLayout(paragraph);
    } else {
        section->Remove(paragraph);
        delete paragraph;
    }
    // Children of other kinds do not keep a section alive; it takes a paragraph.
    bool hasParagraph = false;
    for (CTleaf* p = section->GetHead(); p && !hasParagraph; p = section->GetNext(p))
        hasParagraph = dynamic_cast<CcsiParagraph*>(p) != nullptr;
    if (!hasParagraph) {
        auto* body = dynamic_cast<CTnode*>(section->GetParent());
        // The list of changed sections and the layout name the section by pointer, so both let go
        // of it before it is deleted.
        GetState().Changes().RemoveChangedSection(section);
        if (layout)
            layout->RemoveSectionLayout(section);
        if (body) {
            body->Remove(section);
            delete section;
        }
    } else if (layout) {
        layout->InvalidateObject(section);
        layout->SetDirty(true);
    }
    return true;
}

// The text is not looked at here; that the paragraph is empty is for the caller to make sure of.
// The relayout is done here too, unlike in the primitives that only mark a change.
bool FragmentEditor::RemoveEmptyParagraph(const CDocPosition& position, std::uint16_t repetition)
{
    CDocLayout* layout = GetLayout();
    CcsiParagraph* paragraph = paragraphOf(position.m_pFragment);
    CcsiSection* section = sectionOf(paragraph);
    if (!layout || !section || !layout->SectionLayoutOf(section))
        return false;
    if (section->IsRepeating()) {
        std::uint16_t addedIn = 0;
        CCyclicEditor* editor = GetState().GetCyclicEditor();
        // A paragraph added in one repetition can be removed from that one: if it was added in
        // repetition 2, a call for 2 goes on, and calls for 0, 1 or 3 answer false.
        const bool added = editor && editor->FindAddedParagraph(paragraph, addedIn);
        // The template's paragraph is every repetition's: removing it from
        // one would take it from all the others too.
        if (repetition > 0 && !(added && addedIn == repetition))
            return false;
        if (repetition == 0 && added && addedIn != 0)
            return false;
    }
    // Counted before the deletion, because DeleteParagraph deletes the section along with its last
    // paragraph and the pointer could not be used to find out afterwards.
    const bool sectionStays = [&] {
        int paragraphs = 0;
        for (CTleaf* p = section->GetHead(); p; p = section->GetNext(p))
            paragraphs += dynamic_cast<CcsiParagraph*>(p) != nullptr;
        return paragraphs > 1;
    }();
    if (!DeleteParagraph(section, paragraph))
        return false;
    if (sectionStays) {
        layout->InvalidateObject(section);
        layout->SetDirty(true);
    }
    m_host.RelayoutChangedSections();
    return true;
}

// One tab fragment stands for a run of tabs, so taking one away lowers a number: 3 becomes 2. At
// the last tab the fragment is deleted where that is allowed, and otherwise stays with a count of
// 0. After Removed the caller's pointer is dead.
FragmentEditor::TabDecrement FragmentEditor::DecrementTabCount(CcsiFragment* fragment, std::uint16_t repetition)
{
    // Only a tab has a count; an object's first word is its rectangle.
    if (!fragment || fragment->GetType() != CcsiFragment::Tab)
        return TabDecrement::NotATab;
    auto* tab = static_cast<CcsiTabFragment*>(fragment);
    CcsiSection* section = sectionOf(paragraphOf(fragment));
    const bool repeating = section && section->IsRepeating();
    CCyclicEditor* editor = GetState().GetCyclicEditor();
    const bool ownCount = repetition > 0 && editor;
    // A repetition without a count of its own reads the node's. The lowered number is then written
    // to its own slot, so the node keeps its count.
    const std::uint16_t count =
        ownCount && editor->HasTabCount(tab, repetition) ? editor->GetTabCount(tab, repetition) : tab->GetTabCount();
    TabDecrement done = TabDecrement::Lowered;
    // From a count of 0 this wraps to 65535, but the branch below takes in every count up to 1 and
    // replaces it with 0 or deletes the fragment.
    std::uint16_t lowered = static_cast<std::uint16_t>(count - 1);
    if (count <= 1) {
        // In a repeating section the node serves the other repetitions too, and a field may hold
        // its pointer; in both cases it is hidden instead.
        if (!repeating && !IsNamedByField(fragment)) {
            // Marked before the deletion, since the paragraph is found through the fragment.
            SetParagraphDirty(fragment, repetition);
            DeleteFragment(fragment);
            return TabDecrement::Removed;
        }
        lowered = 0;
        done = TabDecrement::Hidden;
    }
    if (ownCount)
        editor->SetTabCount(tab, repetition, lowered);
    else
        tab->SetTabCount(lowered);
    SetParagraphDirty(fragment, repetition);
    return done;
}

// --- Position tests and queries ----------------------------------------------

bool FragmentEditor::IsAtFragmentStart(const CDocPosition& position) const
{
    // An invalid position counts as a start here, while IsAtParagraphStart answers false for one.
    if (!position.m_bValid || !position.m_pFragment)
        return true;
    return position.m_nOffset == 0;
}

// Offset 0 is not enough: the fragments before it must show nothing in this repetition. After an
// empty text and a tab with count 0 the position is still at the start; after a text "a" it is
// not.
bool FragmentEditor::IsAtParagraphStart(const CDocPosition& position) const
{
    const CcsiParagraph* paragraph = paragraphOf(position.m_pFragment);
    if (!position.m_bValid || !paragraph || position.m_nOffset != 0)
        return false;
    // The fragments before it that show nothing in this repetition (empty
    // texts, hidden tabs) do not count.
    CDocLayout* layout = GetLayout();
    for (CTleaf* f = paragraph->GetHead(); f && f != position.m_pFragment; f = paragraph->GetNext(f)) {
        auto* fragment = static_cast<CcsiFragment*>(f);
        if (fragment->GetType() == CcsiFragment::Tab) {
            // Without a layout the tab's count is unknown, and the tab is taken as showing.
            if (!layout || layout->TabCountFor(static_cast<CcsiTabFragment*>(fragment), position.m_nRepetition) > 0)
                return false;
            continue;
        }
        const std::string* text = GetFragmentText(fragment, position.m_nRepetition);
        // A fragment without text to ask for, as opposed to one with empty text, counts as showing
        // something.
        if (!text || !text->empty())
            return false;
    }
    return true;
}

// Tells a line that begins a fragment from one where a fragment goes on after a wrap. If a
// fragment breaks at offset 50, the second line's first piece starts at 50 and the answer is
// false, though the column is 0. A line without pieces counts as a start.
bool FragmentEditor::IsAtFragmentLineStart(const CDocPosition& position) const
{
    CDocLayout* layout = GetLayout();
    if (!layout)
        return false;
    const LineColumn at = layout->LineColumnOf(position);
    if (!at.IsValid() || at.column != 0)
        return false;
    const CParaMetrics* line = layout->GetLine(at.line);
    if (!line || line->GetPieceCount() == 0)
        return true;
    return line->m_pieceRanges.front().start == 0;
}

// A position whose line cannot be found is answered as empty, so callers need no test of their own
// for a missing layout.
bool FragmentEditor::IsLineEmpty(const CDocPosition& position) const
{
    CDocLayout* layout = GetLayout();
    const LineColumn at = layout ? layout->LineColumnOf(position) : LineColumn{};
    const CParaMetrics* line = layout ? layout->GetLine(at.line) : nullptr;
    return !line || line->GetColumnCount() == 0;
}

bool FragmentEditor::IsAtLineEnd(const CDocPosition& position) const
{
    CDocLayout* layout = GetLayout();
    const LineColumn at = layout ? layout->LineColumnOf(position) : LineColumn{};
    const CParaMetrics* line = layout ? layout->GetLine(at.line) : nullptr;
    // Columns count the places between characters: in a line of 10 columns the last character is
    // at 9 and the end is 10. An empty or missing line is at its end too.
    return !line || line->GetColumnCount() == 0 || at.column >= line->GetColumnCount();
}

// Neighbours are taken from the laid-out lines and not from the body's tree, so fragments that are
// in no line are passed over. The search reaches at most one line further; if that line has no
// pieces, the answer is null.
CcsiFragment* FragmentEditor::GetAdjacentFragment(const CDocPosition& position, int which) const
{
    CDocLayout* layout = GetLayout();
    if (!layout || !position.m_bValid)
        return nullptr;
    if (which == Own)
        return const_cast<CcsiFragment*>(position.m_pFragment);
    const LineColumn at = layout->LineColumnOf(position);
    const CParaMetrics* line = layout->GetLine(at.line);
    if (!line)
        return nullptr;
    const int index = layout->FindFragmentIndex(at.line, position.m_pFragment);
    if (which == Next) {
        // An index below 0 means the fragment has no piece on this line; the first piece of the
        // next line is then the answer, as it is after the line's last piece.
        if (index >= 0 && index + 1 < line->GetPieceCount())
            return line->m_fragments[static_cast<std::size_t>(index + 1)];
        const CParaMetrics* next = layout->GetLine(at.line + 1);
        return next && next->GetPieceCount() > 0 ? next->m_fragments.front() : nullptr;
    }
    if (which == Previous) {
        // The first piece of the fragment on this line.
        int first = index;
        // A fragment may have several pieces in a row on the line. With pieces A, B, B and index 2
        // this steps back to 1, so that the answer is A and not B itself.
        while (first > 0 && line->m_fragments[static_cast<std::size_t>(first - 1)] == position.m_pFragment)
            --first;
        if (first > 0)
            return line->m_fragments[static_cast<std::size_t>(first - 1)];
        const CParaMetrics* previous = layout->GetLine(at.line - 1);
        return previous && previous->GetPieceCount() > 0 ? previous->m_fragments.back() : nullptr;
    }
    return nullptr;
}

// Nodes other than a repetition's paragraph layout, and those the index does not know, count as
// repetition 0.
std::uint16_t FragmentEditor::GetRepeatIndexOf(const CParaLayout* node) const
{
    const auto* paragraph = dynamic_cast<const CCyclicParagraph*>(node);
    CDocLayout* layout = GetLayout();
    if (!paragraph || !layout)
        return 0;
    // The index knows the repetition each paragraph entry is laid out for.
    const int index = layout->GetParagraphIndex(paragraph);
    return index < 0 ? 0 : layout->GetParagraphRepetition(index);
}

// Turns any pair of numbers into a position in the lines, so callers can pass a column that is too
// large to mean the line's end: 0x7FFF in a line of 12 columns gives 12.
CDocPosition FragmentEditor::PositionAtLine(int line, int column) const
{
    CDocLayout* layout = GetLayout();
    if (!layout || layout->GetLineCount() == 0)
        return CDocPosition{};
    if (line < 0 || line >= layout->GetLineCount())
        return layout->PositionAt(LineColumn{0, 0});
    const CParaMetrics* metrics = layout->GetLine(line);
    const int columns = metrics ? metrics->GetColumnCount() : 0;
    return layout->PositionAt(LineColumn{line, std::clamp(column, 0, columns)});
}
