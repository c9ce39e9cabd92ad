// The fragment editing primitives, Enter and Tab, on a plain section and
// on a repeating section with three children: a split or an insertion in
// one child shows in that child only, Enter in a child never takes the
// template's shared text from the other children, the removal of an empty
// paragraph never deletes the template's paragraph from one child, a
// deleted node leaves no key in the editor's values, a tab decrement
// leaves an embedded object alone, and the position queries at the
// document's ends.
#include "tests/view/editor/support/EditorLayoutStage.h"

#include "tests/support/TemporaryFolder.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CCyclicStyles.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CSectionLayout.h"
#include "view/layout/LayoutPasses.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CcsiField.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiScreens.h"
#include "model/CcsiSection.h"

#include <gtest/gtest.h>

using editortest::StartLines;
using Strings = std::vector<std::string>;

namespace {

// Each test runs on its own freshly opened stage, since GoogleTest builds a new fixture object per
// test, so no edit carries over. A test edits through the stage's FragmentEditor or
// ParagraphSplitter, has the host lay out where needed, then compares the screen's lines with
// StartLines and, where it matters, the nodes behind them.
class FragmentEdits : public ::testing::Test {
protected:
    void SetUp() override { s.open(); }

    Strings fragmentTexts(CcsiParagraph* paragraph, std::uint16_t n)
    {
        Strings texts;
        for (CTleaf* f = paragraph->GetHead(); f; f = paragraph->GetNext(f)) {
            const std::string* text = s.layout().GetFragmentText(static_cast<CcsiFragment*>(f), n);
            texts.push_back(text ? *text : "<none>");
        }
        return texts;
    }
    // Holds what a repetition keeps for itself. The tests read slot n for repetition n, from 1 on;
    // for repetition 0 they use the value in the node.
    CCyclicEditor& cyclic() { return *s.stage.state().GetCyclicEditor(); }

    editortest::EditorStage s;
    TemporaryFolder folder;
};

// --- Splitting -------------------------------------------------------------

struct SplitCase {
    int column;
    int side;
    // The expected texts also say whether a split is expected: two mean it is done, one means the
    // fragment stays whole.
    Strings texts;
};

class Splits : public FragmentEdits, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(Splits, LeaveTheTwoPartsInTextOrder)
{
    const SplitCase& c = GetParam();
    const FragmentEditor::Split split = s.fragments.SplitFragmentAt(s.at(0, c.column), c.side);
    // A refused split must both report itself as not done and leave the single fragment untouched.
    EXPECT_EQ(split.IsDone(), c.texts.size() == 2);
    EXPECT_EQ(fragmentTexts(s.paragraph(0, 0), 0), c.texts);
    s.host.RelayoutChanged();
    // A split only divides text between nodes, so "Alpha" and " beta gamma" must still lay out as
    // the one line "Alpha beta gamma".
    EXPECT_EQ(s.lines(), StartLines);
}

// The text has 16 characters. Column 5 lies after "Alpha" and gives parts of 5 and 11 characters,
// in the same order whichever side the new node goes. Columns 0 and 16 would leave one part empty,
// so no split is made.
INSTANTIATE_TEST_SUITE_P(AtColumns, Splits,
                         ::testing::Values(SplitCase{5, FragmentEditor::NewAfter, {"Alpha", " beta gamma"}},
                                           SplitCase{5, FragmentEditor::NewBefore, {"Alpha", " beta gamma"}},
                                           SplitCase{0, FragmentEditor::NewAfter, {"Alpha beta gamma"}},
                                           // Past the line's end: the fragment's end, nothing to split.
                                           SplitCase{16, FragmentEditor::NewAfter, {"Alpha beta gamma"}}));

TEST_F(FragmentEdits, SplitInAChildLeavesTheOtherChildrenAndTheSectionsOwnCopyWhole)
{
    // In child2 (repetition 2), " owns| the house".
    const FragmentEditor::Split split = s.fragments.SplitFragmentAt(s.at(5, 11), FragmentEditor::NewAfter);
    ASSERT_TRUE(split.IsDone());
    s.host.RelayoutChanged();
    s.host.RelayoutChangedSections();
    EXPECT_EQ(s.lines(), StartLines);
    EXPECT_EQ(fragmentTexts(s.paragraph(1, 0), 2), (Strings{"child2", " owns", " the house"}));
    // The third node belongs to the shared paragraph, so the other repetitions have it too. It
    // must be empty there and their second fragment whole; otherwise " the house" would be lost or
    // shown twice.
    EXPECT_EQ(fragmentTexts(s.paragraph(1, 0), 0), (Strings{"child0", " owns the house", ""}));
    EXPECT_EQ(fragmentTexts(s.paragraph(1, 0), 1), (Strings{"child1", " owns the house", ""}));

    // A split of the section's own copy: the children keep what they showed.
    ASSERT_TRUE(s.fragments.SplitFragmentAt(s.at(1, 11), FragmentEditor::NewAfter).IsDone());
    s.host.RelayoutChangedSections();
    EXPECT_EQ(s.lines(), StartLines);
}

// --- Inserting ---------------------------------------------------------------

TEST_F(FragmentEdits, TextOrTabInsertedInOneChildShowsInThatChildOnly)
{
    CcsiParagraph* paragraph = s.paragraph(1, 1);
    CcsiFragment* line = s.fragment(1, 1, 0);
    ASSERT_NE(s.fragments.InsertFragment(paragraph, line, "Dear ", 1, FragmentEditor::Before, FragmentEditor::TextKind),
              nullptr);
    ASSERT_NE(s.fragments.InsertFragment(paragraph, line, "", 2, FragmentEditor::After, FragmentEditor::TabKind),
              nullptr);
    // The paragraph has to be marked before the pass below, which lays out what has changed.
    s.fragments.SetParagraphDirty(paragraph, 0);
    s.host.RelayoutChangedSections();
    Strings expected = StartLines;
    expected[4] = "Dear a second line";
    expected[6] = "a second line ";
    EXPECT_EQ(s.lines(), expected);
    // An unknown kind makes nothing.
    EXPECT_EQ(s.fragments.InsertFragment(paragraph, line, "x", 0, FragmentEditor::Last, 3), nullptr);

    // The new nodes and the one child each shows in must both survive the file, or the text would
    // spread to the other children or vanish on opening.
    s.saveAndOpen(folder / "inserted.hlx");
    EXPECT_EQ(s.lines(), expected);
}

// --- Enter -------------------------------------------------------------------

struct EnterCase {
    // Becomes the last part of the test's name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char* name;
    int line;
    int column;
    // All lines of the document, so that a change leaking into another child fails the case as
    // well.
    Strings lines;
    int caretLine;
};

class Enter : public FragmentEdits, public ::testing::WithParamInterface<EnterCase> {};

// The test asks for no relayout of its own: OnEnterKey has to leave the layout up to date and
// return a position that is valid in it. The caret must stand at column 0 of the lower part.
TEST_P(Enter, SplitsTheParagraphAndPutsTheCaretBelow)
{
    const EnterCase& c = GetParam();
    const CDocPosition caret = s.fragments.GetLayout() ? s.at(c.line, c.column) : CDocPosition{};
    const CDocPosition after = s.splitter.OnEnterKey(caret);
    ASSERT_TRUE(after.m_bValid);
    EXPECT_EQ(s.lines(), c.lines);
    EXPECT_EQ(s.layout().LineColumnOf(after), (LineColumn{c.caretLine, 0}));

    // The new paragraphs and their child's own values come back from the
    // saved document.
    s.saveAndOpen(folder / "enter.hlx");
    EXPECT_EQ(s.lines(), c.lines);
}

Strings with(Strings lines, std::size_t at, const Strings& replacement, std::size_t removed = 1)
{
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at),
                lines.begin() + static_cast<std::ptrdiff_t>(at + removed));
    // The position is computed again from begin(), because erase invalidates iterators from the
    // erased place on.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), replacement.begin(), replacement.end());
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Places, Enter,
    ::testing::Values(EnterCase{"MiddleOfThePlainParagraph", 0, 6, with(StartLines, 0, {"Alpha ", "beta gamma"}), 1},
                      EnterCase{"EndOfThePlainParagraph", 0, 16, with(StartLines, 0, {"Alpha beta gamma", ""}), 1},
                      EnterCase{"StartOfThePlainParagraph", 0, 0, with(StartLines, 0, {"", "Alpha beta gamma"}), 1},
                      // In child1: its new paragraph shows the tail; the other children
                      // keep their whole text.
                      EnterCase{"MiddleOfAChild", 3, 11, with(StartLines, 3, {"child1 owns", " the house"}), 4},
                      EnterCase{"InsideAChildsEntry", 3, 3, with(StartLines, 3, {"chi", "ld1 owns the house"}), 4},
                      EnterCase{"AfterTheEntryOfAChild", 3, 6, with(StartLines, 3, {"child1", " owns the house"}), 4},
                      EnterCase{"InTheLastParagraphOfAChild", 4, 2, with(StartLines, 4, {"a ", "second line"}), 5},
                      EnterCase{"EndOfAChild", 3, 21, with(StartLines, 3, {"child1 owns the house", ""}), 4},
                      EnterCase{"MiddleOfTheSectionsOwnCopy", 1, 11, with(StartLines, 1, {"child0 owns", " the house"}),
                                2}),
    [](const ::testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.name); });

TEST_F(FragmentEdits, EnterInAChildKeepsTheTemplatesTextInEveryOtherChild)
{
    // Counts the shared paragraphs, not the lines on the screen, to show below that Enter adds one
    // paragraph to the section and not one for each child.
    const std::size_t before = static_cast<std::size_t>(s.section(1)->GetCount());
    ASSERT_TRUE(s.splitter.OnEnterKey(s.at(5, 11)).m_bValid);
    // The shared paragraph still holds its whole tail: only child2's copy
    // of it stops showing it.
    EXPECT_EQ(fragmentTexts(s.paragraph(1, 0), 0).at(1), " owns the house");
    EXPECT_EQ(static_cast<std::size_t>(s.section(1)->GetCount()), before + 1);
    // Laid out afresh from the body, every child shows its own text.
    LayoutPasses::SetAllDirty(s.layout());
    s.host.RelayoutChangedSections();
    // The added paragraph is in the shared section, yet children 0 and 1 must show no empty line
    // for it: the result has eight lines, not ten.
    EXPECT_EQ(s.lines(), with(StartLines, 5, {"child2 owns", " the house"}));
}

// --- Tab ---------------------------------------------------------------------

TEST_F(FragmentEdits, TabInsertsATabAndASecondTabRaisesItsCount)
{
    const CDocPosition afterFirst = s.splitter.InsertTabAtCaret(s.at(0, 6));
    ASSERT_TRUE(afterFirst.m_bValid);
    // Column 6 is after "Alpha ", so the text is split there and the tab goes between the parts.
    // The tab reads as one more blank, which gives two in a row.
    EXPECT_EQ(s.layout().GetLineText(0), "Alpha  beta gamma");
    CcsiParagraph* paragraph = s.paragraph(0, 0);
    // The three nodes are "Alpha ", the tab and "beta gamma".
    ASSERT_EQ(paragraph->GetCount(), 3);
    auto* tab = static_cast<CcsiTabFragment*>(s.fragment(0, 0, 1));
    ASSERT_EQ(tab->GetType(), CcsiFragment::Tab);
    EXPECT_EQ(tab->GetTabCount(), 1);
    // Again at the same place (just after the tab): the tab widens.
    ASSERT_TRUE(s.splitter.InsertTabAtCaret(afterFirst).m_bValid);
    // The second Tab finds the tab node just before the caret and raises its count from 1 to 2
    // rather than adding a fourth node.
    EXPECT_EQ(paragraph->GetCount(), 3);
    EXPECT_EQ(tab->GetTabCount(), 2);
}

TEST_F(FragmentEdits, TabInAChildRaisesThatChildsCountOnly)
{
    // Column 6 is the border between child1's entry and " owns the house", so the tab becomes
    // fragment 1 of the shared paragraph.
    ASSERT_TRUE(s.splitter.InsertTabAtCaret(s.at(3, 6)).m_bValid);
    Strings expected = StartLines;
    expected[3] = "child1  owns the house";
    EXPECT_EQ(s.lines(), expected);
    auto* tab = static_cast<CcsiTabFragment*>(s.fragment(1, 0, 1));
    ASSERT_EQ(tab->GetType(), CcsiFragment::Tab);
    ASSERT_TRUE(s.splitter.InsertTabAtCaret(s.at(3, 7)).m_bValid);
    // The count belongs to repetition 1. The node's own count stays 0, so neither the section's
    // own copy nor child2 shows the tab.
    EXPECT_EQ(s.layout().TabCountFor(tab, 1), 2);
    EXPECT_EQ(s.layout().TabCountFor(tab, 2), 0);
    EXPECT_EQ(tab->GetTabCount(), 0);
    // A line's text shows one blank for a tab whatever its count, so the raised count can be seen
    // only through TabCountFor.
    EXPECT_EQ(s.lines(), expected);
}

TEST_F(FragmentEdits, TabAtTheLineEndDoesNothing)
{
    // An invalid position is the answer when nothing was inserted; the paragraph must still have
    // its single fragment.
    EXPECT_FALSE(s.splitter.InsertTabAtCaret(s.at(0, 16)).m_bValid);
    EXPECT_EQ(s.paragraph(0, 0)->GetCount(), 1);
}

TEST_F(FragmentEdits, TabAtTheDocumentsStartGoesBeforeTheFirstFragment)
{
    // Nothing stands before column 0, so there is no text to split and the tab becomes the
    // paragraph's first node.
    ASSERT_TRUE(s.splitter.InsertTabAtCaret(s.at(0, 0)).m_bValid);
    EXPECT_EQ(s.fragment(0, 0, 0)->GetType(), CcsiFragment::Tab);
    EXPECT_EQ(s.layout().GetLineText(0), " Alpha beta gamma");
}

TEST_F(FragmentEdits, TabDecrementLeavesAnEmbeddedObjectAlone)
{
    auto* object = new CcsiOleFragment();
    object->SetRect(CcsiOleFragment::Rectangle{12, 0, 40, 20});
    s.paragraph(0, 0)->AddTail(object);
    EXPECT_EQ(s.fragments.DecrementTabCount(object, 0), FragmentEditor::TabDecrement::NotATab);
    // The rectangle must keep its values: an object passed here has no tab count, and lowering one
    // in it would write over other data.
    EXPECT_EQ(object->GetRect().left, 12);
    EXPECT_EQ(object->GetParent(), s.paragraph(0, 0));
}

// One tab with `count` tabs in a repetition, and what one decrement makes of it. `left` is the
// count expected afterwards; it is not read when the tab is removed.
struct DecrementCase {
    int section;
    std::uint16_t repetition;
    std::uint16_t count;
    FragmentEditor::TabDecrement done;
    std::uint16_t left;
};

class TabDecrements : public FragmentEdits, public ::testing::WithParamInterface<DecrementCase> {};

TEST_P(TabDecrements, LowerHideOrRemove)
{
    const DecrementCase& c = GetParam();
    CcsiParagraph* paragraph = s.paragraph(c.section, 0);
    // Last appends to the paragraph, so no neighbouring fragment is needed and null is passed for
    // it.
    auto* tab = static_cast<CcsiTabFragment*>(s.fragments.InsertFragment(
        paragraph, nullptr, "", c.repetition, FragmentEditor::Last, FragmentEditor::TabKind));
    // A child's count is kept under its repetition, and the count for repetition 0 in the node
    // itself; setting the node's count for a child would not prepare the value under test.
    if (c.repetition > 0)
        cyclic().SetTabCount(tab, c.repetition, c.count);
    else
        tab->SetTabCount(c.count);
    // Taken after the insertion, so a removal shows as exactly one node fewer.
    const int before = paragraph->GetCount();
    EXPECT_EQ(s.fragments.DecrementTabCount(tab, c.repetition), c.done);
    if (c.done == FragmentEditor::TabDecrement::Removed) {
        // The test ends here for a removed tab, as the pointer must not be used again.
        EXPECT_EQ(paragraph->GetCount(), before - 1);
        return;
    }
    EXPECT_EQ(s.layout().TabCountFor(tab, c.repetition), c.left);
}

// At count 1 the repetition decides: in the plain section the tab goes from 1 to 0 and its node is
// removed, while in child2 it is only hidden, since the node is shared with the other children.
// Higher counts just drop by one, 3 to 2 and 2 to 1.
INSTANTIATE_TEST_SUITE_P(Counts, TabDecrements,
                         ::testing::Values(DecrementCase{0, 0, 3, FragmentEditor::TabDecrement::Lowered, 2},
                                           DecrementCase{0, 0, 1, FragmentEditor::TabDecrement::Removed, 0},
                                           DecrementCase{1, 2, 1, FragmentEditor::TabDecrement::Hidden, 0},
                                           DecrementCase{1, 1, 2, FragmentEditor::TabDecrement::Lowered, 1}));

// --- Removing paragraphs -------------------------------------------------------

TEST_F(FragmentEdits, EmptyTemplateParagraphIsNeverRemovedFromOneChild)
{
    // child1's "a second line" emptied in child1 only.
    *s.layout().GetFragmentText(s.fragment(1, 1, 0), 1) = "";
    // Writing through the text pointer tells the layout nothing, so the paragraph is marked by
    // hand before the relayout.
    s.fragments.SetParagraphDirty(s.fragment(1, 1, 0), 1);
    s.host.RelayoutChanged();
    const CcsiParagraph* shared = s.paragraph(1, 1);
    EXPECT_FALSE(s.fragments.RemoveEmptyParagraph(s.at(4, 0), 1));
    // The same node must still be in place. Deleting it would take "a second line" from child0 and
    // child2 as well.
    EXPECT_EQ(s.paragraph(1, 1), shared);
    Strings expected = StartLines;
    // The emptied paragraph keeps its line in child1, so the document still has seven lines.
    expected[4] = "";
    EXPECT_EQ(s.lines(), expected);
}

TEST_F(FragmentEdits, EmptyParagraphMadeInAChildIsRemovedThereAndForgotten)
{
    ASSERT_TRUE(s.splitter.OnEnterKey(s.at(3, 21)).m_bValid);
    ASSERT_EQ(s.lines(), with(StartLines, 3, {"child1 owns the house", ""}));
    // The new paragraph follows the one that was split, at index 1; the template's second
    // paragraph has moved to index 2.
    CcsiParagraph* added = s.paragraph(1, 1);
    const CcsiFragment* addedFragment = s.fragment(1, 1, 0);
    std::uint16_t in = 0;
    ASSERT_TRUE(cyclic().FindAddedParagraph(added, in));
    // Shows that child1 did hold a text under this node, so the null results after the removal
    // prove that the key was dropped.
    ASSERT_NE(cyclic().GetSlot(1)->GetText(addedFragment), nullptr);

    EXPECT_TRUE(s.fragments.RemoveEmptyParagraph(s.at(4, 0), 1));
    EXPECT_EQ(s.lines(), StartLines);
    // No key of the deleted nodes is left behind (the addresses are only
    // compared, never followed).
    EXPECT_FALSE(cyclic().FindAddedParagraph(added, in));
    // The values are keyed by node address. A key left behind could later match a new node
    // allocated at the same address and give it the old text or style, so each child's slot is
    // searched, not just child1's.
    for (int n = 1; n < cyclic().GetSlotCount(); ++n) {
        EXPECT_EQ(cyclic().GetSlot(n)->GetText(addedFragment), nullptr) << n;
        EXPECT_EQ(cyclic().GetSlot(n)->GetStyle(addedFragment), nullptr) << n;
        EXPECT_EQ(cyclic().GetSlot(n)->GetParaStyle(added), nullptr) << n;
    }
    // Laying everything out again walks no freed record.
    LayoutPasses::SetAllDirty(s.layout());
    s.host.RelayoutChangedSections();
    EXPECT_EQ(s.lines(), StartLines);
    s.saveAndOpen(folder / "removed.hlx");
    EXPECT_EQ(s.lines(), StartLines);
}

TEST_F(FragmentEdits, DeletingASectionsOnlyParagraphRemovesTheSectionAndItsLayout)
{
    CcsiSection* plain = s.section(0);
    const int sections = s.layout().GetSectionCount();
    EXPECT_TRUE(s.fragments.DeleteParagraph(plain, s.paragraph(0, 0)));
    EXPECT_EQ(s.layout().GetSectionCount(), sections - 1);
    // The old section pointer must not be used any more. Section 0 is now the repeating one, and
    // its layout must be found for it although its index has moved from 1 to 0.
    EXPECT_EQ(s.layout().SectionLayoutOf(s.section(0))->GetSection(), s.section(0));
    // The lines are checked before any relayout, so the deletion itself has to take the section's
    // layout away; the check after the pass shows that the line does not come back.
    EXPECT_EQ(s.lines(), Strings(StartLines.begin() + 1, StartLines.end()));
    s.host.RelayoutChangedSections();
    EXPECT_EQ(s.lines(), Strings(StartLines.begin() + 1, StartLines.end()));
}

// --- Queries -----------------------------------------------------------------

TEST_F(FragmentEdits, AdjacentFragmentsEndAtTheDocumentsEnds)
{
    EXPECT_EQ(s.fragments.GetAdjacentFragment(s.at(0, 0), FragmentEditor::Previous), nullptr);
    const int last = s.layout().GetLineCount() - 1;
    EXPECT_EQ(s.fragments.GetAdjacentFragment(s.at(last, 3), FragmentEditor::Next), nullptr);
    // Across lines: the next line's first fragment, the line before's last.
    EXPECT_EQ(s.fragments.GetAdjacentFragment(s.at(0, 3), FragmentEditor::Next), s.fragment(1, 0, 0));
    EXPECT_EQ(s.fragments.GetAdjacentFragment(s.at(1, 0), FragmentEditor::Previous), s.fragment(0, 0, 0));
    // Column 8 is inside " owns the house", so the previous fragment is the entry of the same
    // line, not the text on the line above.
    EXPECT_EQ(s.fragments.GetAdjacentFragment(s.at(1, 8), FragmentEditor::Previous), s.fragment(1, 0, 0));
}

TEST_F(FragmentEdits, PositionTestsAndLinesPastTheEnd)
{
    EXPECT_TRUE(s.fragments.IsAtParagraphStart(s.at(1, 0)));
    // Column 6 follows the entry "child0": it starts the second fragment, but not the paragraph.
    // Such a border position counts as the start of the fragment after it.
    EXPECT_FALSE(s.fragments.IsAtParagraphStart(s.at(1, 6)));
    EXPECT_TRUE(s.fragments.IsAtFragmentStart(s.at(1, 6)));
    EXPECT_FALSE(s.fragments.IsAtFragmentStart(s.at(1, 7)));
    EXPECT_TRUE(s.fragments.IsAtLineEnd(s.at(1, 21)));
    EXPECT_FALSE(s.fragments.IsAtLineEnd(s.at(1, 20)));
    // A line past the end gives the document's start, whatever the column, while a column past the
    // end of an existing line is cut to its length, 13 for "a second line".
    EXPECT_EQ(s.layout().LineColumnOf(s.fragments.PositionAtLine(99, 4)), (LineColumn{0, 0}));
    EXPECT_EQ(s.layout().LineColumnOf(s.fragments.PositionAtLine(2, 99)), (LineColumn{2, 13}));
    // One paragraph node has a layout for each repetition, so the index has to come from the
    // layout and cannot be told from the node.
    EXPECT_EQ(s.fragments.GetRepeatIndexOf(s.layout().ParagraphLayoutOf(s.paragraph(1, 0), 2)), 2);
    EXPECT_EQ(s.fragments.GetRepeatIndexOf(s.layout().ParagraphLayoutOf(s.paragraph(1, 0), 0)), 0);
}

} // namespace

namespace {

// A tab that ends a control field's range, in a plain section: Backspace
// after it hides it rather than freeing a node the field tree names.
TEST(FieldNamedFragments, AreHiddenOrKeptRatherThanDeleted)
{
    editortest::EditorStage s;
    s.stage.open([](TemplateBuilder& b) {
        CcsiParagraph* paragraph = b.addParagraph(b.addSection());
        CcsiTextFragment* start = b.addText(paragraph, "Shown");
        CcsiTabFragment* tab = b.addTab(paragraph, 1);
        b.addText(paragraph, "after");
        // The field's range runs from "Shown" to the tab, so it names both nodes; "after" lies
        // outside it.
        b.addControlField(nullptr, 30, CcsiField::RepeatGroupKind, 1, start, tab);
        b.addText(b.addParagraph(b.addSection()), "");
    });
    s.stage.layOut(s.dc);
    s.stage.enterEditor();
    s.stage.layOut(s.dc, ViewLayoutState::StateEditor);
    CcsiParagraph* paragraph = s.paragraph(0, 0);
    auto* tab = static_cast<CcsiTabFragment*>(s.fragment(0, 0, 1));
    ASSERT_TRUE(s.fragments.IsNamedByField(tab));
    // In a plain section a count of 1 would otherwise end in Removed. Here the node must stay for
    // the field, so its count drops to 0 and it remains in the paragraph.
    EXPECT_EQ(s.fragments.DecrementTabCount(tab, 0), FragmentEditor::TabDecrement::Hidden);
    EXPECT_EQ(tab->GetParent(), paragraph);
    EXPECT_EQ(tab->GetTabCount(), 0);
    EXPECT_FALSE(s.fragments.DeleteFragment(tab));
    // The refusal extends to the paragraph, since deleting it would delete the named nodes with
    // it.
    EXPECT_FALSE(s.fragments.DeleteParagraph(s.section(0), paragraph));
    EXPECT_EQ(paragraph->GetParent(), s.section(0));
}

} // namespace
