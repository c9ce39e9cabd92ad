// Sections, repetitions and the document's layout index on the
// fixed-advance surface (every line 12 units high): a repeating section
// shows once per repetition with that repetition's answers, a repetition
// switched off takes no room, repetitions come and go with the answers,
// the index numbers lines for line texts, hit tests, field offsets and
// selection walks, maps lines and columns to points and positions in the
// text and back (positions that survive re-layouts and a printer's layout
// beside the screen's), and an answer change lays out only what shows it:
// in a repeating section, only its repetition.

#include "tests/view/layout/support/LayoutFixture.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CCyclicSection.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CParaLayout.h"
#include "view/layout/CParaMetrics.h"
#include "view/layout/CSectionLayout.h"
#include "view/layout/LayoutPasses.h"

#include "model/CcsiFragment.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiScreens.h"
#include "model/CcsiSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using platform::Variant;
using Strings = std::vector<std::string>;

namespace {

constexpr std::uint32_t Group = 120;
constexpr std::uint32_t ChildName = 121;
constexpr int LineHeight = 12;

// Every line and paragraph of the index is where the index says, one
// below the other, each line inside its paragraph's range.
void expectConsistentIndex(const CDocLayout& layout)
{
    for (int n = 0; n < layout.GetLineCount(); ++n) {
        ASSERT_EQ(layout.GetLineNumber(layout.GetLine(n)), n);
        if (n > 0) {
            EXPECT_GE(layout.GetLineRange(n).start, layout.GetLineRange(n - 1).end) << n;
        }
        const int paragraph = layout.GetLineParagraph(n);
        EXPECT_TRUE(layout.GetParagraphLineRange(paragraph).contains(n)) << n;
        EXPECT_GE(layout.GetLineRange(n).start, layout.GetParagraphRange(paragraph).start) << n;
        EXPECT_LE(layout.GetLineRange(n).end, layout.GetParagraphRange(paragraph).end) << n;
    }
    for (int p = 0; p < layout.GetParagraphCount(); ++p)
        ASSERT_EQ(layout.GetParagraphIndex(layout.GetParagraphEntry(p)), p);
}

class DocumentLayout : public ::testing::Test {
protected:
    // "Children:", a repeating section of one paragraph per child (the
    // child's name and " born"), "End".
    void openChildren(const std::function<void(TemplateBuilder&, CcsiSection*)>& more = nullptr)
    {
        stage.open([&](TemplateBuilder& b) {
            b.addText(b.addParagraph(b.addSection()), "Children:");
            CcsiSection* repeated = b.addSection(1);
            CcsiParagraph* child = b.addParagraph(repeated);
            CcsiEntryFragment* name = b.addEntry(child);
            b.addText(child, " born");
            CcsiControlField* group = b.addControlField(nullptr, Group, CcsiField::RepeatGroupKind, 1, name, nullptr);
            b.addEntryField(group, ChildName, CcsiField::TextKind, name, "", 10);
            if (more)
                more(b, repeated);
            // The group governs the whole section, to its last fragment.
            auto* last = static_cast<CcsiParagraph*>(repeated->GetTail());
            group->SetRange(name, static_cast<CcsiFragment*>(last->GetTail()));
            b.addText(b.addParagraph(b.addSection()), "End");
        });
    }

    // Children stored as the interview stores them: the group's answer for
    // each further child, then the child's name.
    void addChildren(const Strings& names)
    {
        for (std::uint16_t k = 0; k < names.size(); ++k) {
            if (k > 0)
                stage.answer(Group, Variant(std::int16_t(1)), k);
            stage.answer(ChildName, Variant(names[k]), k);
        }
    }

    // Lays out with the repeat counts taken from the answers, as opening a
    // document does.
    void layOutWithCounts()
    {
        stage.document().RenumberRepeats();
        stage.layOut(dc);
    }

    CSectionLayout& repeatedLayout()
    {
        auto* section = static_cast<CcsiSection*>(stage.document().GetDocInfo()->GetScreens()->GetAt(1));
        return *stage.layout().SectionLayoutOf(section);
    }

    CcsiField* field(std::uint32_t id) { return stage.document().FindItemById(id); }

    LayoutPasses::AnswerUpdate update(std::uint16_t repeat, std::uint32_t id)
    {
        return LayoutPasses::ApplyAnswerUpdate(stage.layout(), dc, repeat, field(id));
    }

    layouttest::LayoutStage stage;
    platform::FixedAdvanceDeviceContext dc{layouttest::fixedScreen()};
};

TEST_F(DocumentLayout, RepeatingSectionShowsOnceForEachRepetitionWithItsAnswers)
{
    openChildren();
    addChildren({"Ann", "Ben", "Cal", "Dan"});
    layOutWithCounts();
    EXPECT_EQ(repeatedLayout().GetRepetitionCount(), 3);
    EXPECT_EQ(stage.lineTexts(), (Strings{"Children:", "Ann born", "Ben born", "Cal born", "Dan born", "End"}));
    for (int line = 0; line < 6; ++line)
        EXPECT_EQ(stage.layout().GetRepeatIndex(line), (line >= 2 && line <= 4) ? line - 1 : 0) << line;
    // Nodes: each section layout, the repeating one followed by its three
    // repetitions.
    EXPECT_EQ(stage.layout().GetNodeCount(), 6);
    EXPECT_EQ(stage.layout().GetSectionRange(1), (LayoutRange{LineHeight, 5 * LineHeight}));

    // Drawn in the same order, one line below the other.
    dc.clearDrawnTexts();
    LayoutPasses::DrawSections(stage.layout(), dc, platform::Rect{0, 0, 1000, 1000});
    Strings drawn;
    int previousBottom = 0;
    for (const auto& text : dc.drawnTexts()) {
        drawn.push_back(text.text);
        EXPECT_GE(text.y, previousBottom);
        previousBottom = text.y;
    }
    EXPECT_EQ(drawn, (Strings{"Children:", "Ann", " born", "Ben", " born", "Cal", " born", "Dan", " born", "End"}));
}

TEST_F(DocumentLayout, RepetitionAnsweredZeroTakesNoRoomUntilAnsweredAgain)
{
    openChildren();
    addChildren({"Ann", "Ben", "Cal", "Dan"});
    layOutWithCounts();
    stage.answer(Group, Variant(std::int16_t(0)), 2);
    update(2, Group);
    EXPECT_EQ(stage.lineTexts(), (Strings{"Children:", "Ann born", "Ben born", "Dan born", "End"}));
    EXPECT_EQ(repeatedLayout().GetRepetition(2)->GetHeight(), 0);
    EXPECT_EQ(repeatedLayout().GetRepetitionCount(), 3);
    stage.answer(Group, Variant(std::int16_t(1)), 2);
    update(2, Group);
    EXPECT_EQ(stage.lineTexts(), (Strings{"Children:", "Ann born", "Ben born", "Cal born", "Dan born", "End"}));
}

TEST_F(DocumentLayout, AnswerUpdatesAddOneRepetitionAtATimeAndNoneAfterARemoval)
{
    openChildren();
    addChildren({"Ann"});
    layOutWithCounts();
    EXPECT_EQ(repeatedLayout().GetRepetitionCount(), 0);
    // A jump straight to repeat index 3 adds one repetition per update.
    stage.answer(ChildName, Variant("Dan"), 3);
    update(3, ChildName);
    EXPECT_EQ(repeatedLayout().GetRepetitionCount(), 1);
    stage.answer(ChildName, Variant("Dan"), 3);
    update(3, ChildName);
    EXPECT_EQ(repeatedLayout().GetRepetitionCount(), 2);

    // Removing repetition 1 deletes its node; the next update adds none,
    // whatever index it carries; the one after adds again.
    stage.answer(Group, Variant(std::int16_t(1)), 1);
    stage.answer(ChildName, Variant("Ben"), 1);
    update(1, ChildName);
    ASSERT_EQ(repeatedLayout().GetRepetitionCount(), 2);
    stage.remove(Group, 1);
    EXPECT_EQ(repeatedLayout().GetRepetitionCount(), 1);
    EXPECT_TRUE(stage.state().Changes().IsRepeatRemoved());
    stage.answer(ChildName, Variant("Eve"), 4);
    update(4, ChildName);
    EXPECT_EQ(repeatedLayout().GetRepetitionCount(), 1);
    EXPECT_FALSE(stage.state().Changes().IsRepeatRemoved());
    stage.answer(ChildName, Variant("Eve"), 4);
    update(4, ChildName);
    EXPECT_EQ(repeatedLayout().GetRepetitionCount(), 2);
}

TEST_F(DocumentLayout, RemovingTheSecondOfThreeRepetitionsMovesTheThirdUp)
{
    openChildren();
    addChildren({"Ann", "Ben", "Cal", "Dan"});
    layOutWithCounts();
    CCyclicSection* third = repeatedLayout().GetRepetition(3);
    stage.remove(Group, 2);
    ASSERT_EQ(repeatedLayout().GetRepetitionCount(), 2);
    EXPECT_EQ(repeatedLayout().GetRepetition(2), third);
    // The index no longer points into the node that went.
    EXPECT_EQ(stage.layout().GetNodeCount(), 5);
    update(2, ChildName);
    EXPECT_EQ(stage.lineTexts(), (Strings{"Children:", "Ann born", "Ben born", "Dan born", "End"}));
    expectConsistentIndex(stage.layout());
}

TEST_F(DocumentLayout, FieldInRepetitionTwoScrollsBelowTheFirstRepetition)
{
    openChildren();
    addChildren({"Ann", "Ben", "Cal", "Dan"});
    layOutWithCounts();
    ASSERT_TRUE(stage.layout().GetFieldOffset(field(ChildName), 2));
    // "Children:", the section's own paragraph and repetition 1 above it.
    EXPECT_EQ(stage.layout().GetScrollTarget().y, 3 * LineHeight);
    ASSERT_TRUE(stage.layout().GetFieldOffset(field(ChildName), 0));
    EXPECT_EQ(stage.layout().GetScrollTarget().y, LineHeight);
    EXPECT_FALSE(stage.layout().GetFieldOffset(field(ChildName), 9));
}

TEST_F(DocumentLayout, ParagraphThatHidesInOneRepetitionTakesNoRoomThereOnly)
{
    openChildren([](TemplateBuilder& b, CcsiSection* repeated) {
        CcsiCharStyle* hide = b.charStyle(TemplateBuilder::font("Times New Roman", 12), 1);
        CcsiParagraph* note = b.addParagraph(repeated);
        b.addText(note, "Note: ", hide);
        auto* group = static_cast<CcsiField*>(b.root().GetFields()->GetHead());
        b.addEntryField(group, 122, CcsiField::TextKind, b.addEntry(note, hide), "", 10);
    });
    addChildren({"Ann", "Ben", "Cal"});
    stage.answer(122, Variant("twin"), 1);
    layOutWithCounts();
    EXPECT_EQ(stage.lineTexts(), (Strings{"Children:", "Ann born", "Ben born", "Note: twin", "Cal born", "End"}));
    EXPECT_EQ(repeatedLayout().GetRepetition(1)->GetHeight(), 2 * LineHeight);
    EXPECT_EQ(repeatedLayout().GetRepetition(2)->GetHeight(), LineHeight);
}

TEST_F(DocumentLayout, InTheEditorAParagraphAddedInRepetitionTwoShowsThereOnly)
{
    openChildren([](TemplateBuilder& b, CcsiSection* repeated) { b.addText(b.addParagraph(repeated), "added"); });
    addChildren({"Ann", "Ben", "Cal"});
    stage.document().RenumberRepeats();
    auto* repeated = static_cast<CcsiSection*>(stage.document().GetDocInfo()->GetScreens()->GetAt(1));
    auto* added = static_cast<CcsiParagraph*>(repeated->GetAt(1));
    stage.state().GetCyclicEditor()->AddParagraph(added, 2);
    // The editor follows a layout of the interview, whose answer texts it
    // keeps.
    stage.layOut(dc, ViewLayoutState::StateDisplay);
    stage.layOut(dc, ViewLayoutState::StateEditor);
    EXPECT_EQ(stage.lineTexts(), (Strings{"Children:", "Ann born", "Ben born", "Cal born", "added", "End"}));
    // Outside the editor every paragraph shows in every repetition.
    stage.layOut(dc, ViewLayoutState::StateDisplay);
    EXPECT_EQ(stage.lineTexts(),
              (Strings{"Children:", "Ann born", "added", "Ben born", "added", "Cal born", "added", "End"}));
}

TEST_F(DocumentLayout, EmptySectionHasNoIndexEntryAndNoRange)
{
    stage.open([](TemplateBuilder& b) {
        b.addText(b.addParagraph(b.addSection()), "one");
        b.addSection();
        b.addText(b.addParagraph(b.addSection()), "two");
    });
    stage.layOut(dc);
    auto* empty = static_cast<CcsiSection*>(stage.document().GetDocInfo()->GetScreens()->GetAt(1));
    EXPECT_EQ(stage.layout().GetSectionIndex(empty), -1);
    EXPECT_EQ(stage.layout().GetSectionCount(), 2);
    EXPECT_EQ(stage.layout().GetSectionRange(1), (LayoutRange{LineHeight, 2 * LineHeight}));
    EXPECT_EQ(stage.lineTexts(), (Strings{"one", "two"}));
}

TEST_F(DocumentLayout, HitTestFindsLinePieceAndColumn)
{
    stage.open([](TemplateBuilder& b) {
        CcsiParagraph* p = b.addParagraph(b.addSection());
        b.addText(p, "Hello ");
        b.addText(p, "world");
    });
    stage.layOut(dc);
    const int top = stage.layout().Metrics().topMargin;
    const int left = stage.layout().Metrics().leftMargin;
    const auto* world = stage.layout().GetLine(0)->m_fragments.at(1);
    CDocPosition hit;
    ASSERT_TRUE(stage.layout().HitTest(left + 6 * 7 + 1, top + 5, hit));
    EXPECT_EQ(stage.layout().LineColumnAt(left + 6 * 7 + 1, top + 5), (LineColumn{0, 7}));
    EXPECT_EQ(hit.m_pFragment, world);
    EXPECT_EQ(hit.m_nOffset, 1);
    EXPECT_EQ(hit.m_nRepetition, 0);
    // Right of the last piece: after the line's last column, at the end of
    // its last fragment.
    ASSERT_TRUE(stage.layout().HitTest(left + 400, top + 5, hit));
    EXPECT_EQ(stage.layout().LineColumnAt(left + 400, top + 5), (LineColumn{0, 11}));
    EXPECT_EQ(hit.m_pFragment, world);
    EXPECT_EQ(hit.m_nOffset, 5);
    // Below the last line nothing is hit.
    EXPECT_FALSE(stage.layout().HitTest(left + 5, top + 200, hit));
}

// Every column of every line: its point, the line and column a point
// there hits, its position in the text and the line and column of that
// position, which is where the column was.
TEST_F(DocumentLayout, LinesAndColumnsMapToPointsAndPositionsAndBack)
{
    stage.open([](TemplateBuilder& b) {
        CcsiSection* section = b.addSection();
        CcsiParagraph* first = b.addParagraph(section);
        b.addText(first, "Hello ");
        b.addText(first, "world");
        b.addTab(first, 1);
        b.addText(first, "!");
        // One fragment broken over three lines.
        b.addText(b.addParagraph(section),
                  std::string(60, 'a') + " " + std::string(60, 'b') + " " + std::string(40, 'c'));
        CcsiParaStyle centred;
        b.defaultParaStyle()->CopyTo(centred);
        centred.SetAlignment(1);
        b.addText(b.addParagraph(section, b.paraStyle(centred)), "middle");
    });
    stage.layOut(dc);
    CDocLayout& layout = stage.layout();
    ASSERT_EQ(layout.GetLineCount(), 5);
    const PageMetrics& metrics = layout.Metrics();
    EXPECT_EQ(layout.PointAt(LineColumn{0, 7}), (platform::Point{metrics.leftMargin + 7 * 6, metrics.topMargin}));
    EXPECT_EQ(layout.PointAt(LineColumn{1, 0}), (platform::Point{metrics.leftMargin, metrics.topMargin + LineHeight}));
    // The centred line's first column lies where its text starts.
    EXPECT_EQ(layout.PointAt(LineColumn{4, 0}).x, metrics.leftMargin + (546 - 36) / 2);
    // No line, no point.
    EXPECT_EQ(layout.PointAt(LineColumn{9, 0}), (platform::Point{0, 0}));

    for (int line = 0; line < layout.GetLineCount(); ++line) {
        const int columns = layout.GetLine(line)->GetColumnCount();
        for (int column = 0; column <= columns; ++column) {
            SCOPED_TRACE("line " + std::to_string(line) + " column " + std::to_string(column));
            const LineColumn at{line, column};
            const platform::Point point = layout.PointAt(at);
            EXPECT_EQ(point.y, layout.GetLineRange(line).start);
            // A point inside the column's cell (past the end: right of it).
            EXPECT_EQ(layout.LineColumnAt(column < columns ? point.x + 1 : point.x + 20, point.y + 1), at);
            const CDocPosition position = layout.PositionAt(at);
            ASSERT_TRUE(position.m_bValid);
            EXPECT_EQ(layout.LineColumnOf(position), at);
            EXPECT_EQ(layout.PointOf(position), point);
        }
    }
    // Where the broken fragment goes on to the next line, the offset names
    // the end of the upper line or the start of the lower one.
    CDocPosition end = layout.PositionAt(LineColumn{1, layout.GetLine(1)->GetColumnCount()});
    EXPECT_TRUE(end.m_bLineEnd);
    EXPECT_EQ(end.m_nOffset, 61);
    CDocPosition start = end;
    start.m_bLineEnd = false;
    EXPECT_EQ(layout.LineColumnOf(start), (LineColumn{2, 0}));
    // Below every line, and a position of nothing laid out, give nothing.
    EXPECT_FALSE(layout.LineColumnAt(metrics.leftMargin, metrics.topMargin + 10 * LineHeight).IsValid());
    EXPECT_FALSE(layout.LineColumnOf(CDocPosition()).IsValid());
}

// A position is a place in the text: an answer that adds lines above it, a
// layout of its own for a printer beside the screen's, and that layout's
// end leave it naming the same character.
TEST_F(DocumentLayout, PositionsSurviveARelayoutAndAPrintersLayout)
{
    stage.open([](TemplateBuilder& b) {
        CcsiParagraph* top = b.addParagraph(b.addSection());
        b.addText(top, "Name: ");
        b.addEntryField(nullptr, 7, CcsiField::TextKind, b.addEntry(top), "", 5);
        CcsiSection* repeated = b.addSection(1);
        CcsiParagraph* child = b.addParagraph(repeated);
        CcsiEntryFragment* name = b.addEntry(child);
        CcsiTextFragment* born = b.addText(child, " born");
        CcsiControlField* group = b.addControlField(nullptr, Group, CcsiField::RepeatGroupKind, 1, name, born);
        b.addEntryField(group, ChildName, CcsiField::TextKind, name, "", 10);
    });
    addChildren({"Ann", "Ben", "Cal"});
    layOutWithCounts();
    CDocLayout& layout = stage.layout();
    const Strings before = stage.lineTexts();
    const int benLine = static_cast<int>(std::find(before.begin(), before.end(), "Ben born") - before.begin());
    ASSERT_LT(benLine, static_cast<int>(before.size()));
    // The caret before the "n" of "Ben", in repetition 1.
    const CDocPosition caret = layout.PositionAt(LineColumn{benLine, 2});
    ASSERT_TRUE(caret.m_bValid);
    EXPECT_EQ(caret.m_nRepetition, 1);
    EXPECT_EQ(caret.m_nOffset, 2);

    // A name above it that takes three lines: the line numbers change, the
    // place does not.
    stage.answer(7, Variant(std::string(200, 'N')));
    update(0, 7);
    const LineColumn moved = layout.LineColumnOf(caret);
    ASSERT_TRUE(moved.IsValid());
    EXPECT_EQ(moved.line, benLine + 2);
    EXPECT_EQ(moved.column, 2);
    EXPECT_EQ(layout.GetLineText(moved.line), "Ben born");

    // A printer's layout beside the screen's finds the same place in its own
    // lines; when it goes, the screen's layout and the place are as they
    // were.
    auto printing = layouttest::fixedScreen();
    printing.printing = true;
    printing.logicalPixelsX = 300;
    printing.logicalPixelsY = 300;
    platform::FixedAdvanceDeviceContext printer(printing);
    {
        std::unique_ptr<CDocLayout> printed = stage.layOutBeside(printer);
        ASSERT_EQ(stage.state().GetLayout(), &layout) << "the screen's layout is not replaced";
        const LineColumn there = printed->LineColumnOf(caret);
        ASSERT_TRUE(there.IsValid());
        EXPECT_EQ(printed->GetLineText(there.line), "Ben born");
        EXPECT_EQ(printed->GetSectionLayout(1)->GetRepetitionCount(), 2) << "the screen's repetitions";
    }
    EXPECT_EQ(layout.LineColumnOf(caret), moved);
    EXPECT_EQ(stage.lineTexts()[static_cast<std::size_t>(moved.line)], "Ben born");
    expectConsistentIndex(layout);
}

// An answer of a repetition lays out its node alone: the nodes of the
// other repetitions, and the section's own paragraphs, stay as they were.
TEST_F(DocumentLayout, AnAnswerOfOneRepetitionLaysOutThatRepetitionOnly)
{
    openChildren();
    addChildren({"Ann", "Ben", "Cal", "Dan"});
    layOutWithCounts();
    CSectionLayout& children = repeatedLayout();
    ASSERT_EQ(children.GetRepetitionCount(), 3);
    const CCyclicSection* first = children.GetRepetition(1);
    const CCyclicSection* second = children.GetRepetition(2);
    const CCyclicSection* third = children.GetRepetition(3);
    const CParaLayout* own = stage.layout().ParagraphLayoutOf(children.GetParagraphs().front());
    const CParaMetrics* ownLine = own->GetFirstLine();

    stage.answer(ChildName, Variant("Benjamin"), 2);
    update(2, ChildName);
    EXPECT_EQ(children.GetRepetition(1), first);
    EXPECT_NE(children.GetRepetition(2), second);
    EXPECT_EQ(children.GetRepetition(3), third);
    EXPECT_EQ(own->GetFirstLine(), ownLine);
    EXPECT_EQ(stage.lineTexts(), (Strings{"Children:", "Ann born", "Ben born", "Benjamin born", "Dan born", "End"}));
    expectConsistentIndex(stage.layout());

    // A new child: one node more, laid out; the others stay.
    const CCyclicSection* changed = children.GetRepetition(2);
    stage.answer(Group, Variant(std::int16_t(1)), 4);
    stage.answer(ChildName, Variant("Eve"), 4);
    update(4, ChildName);
    ASSERT_EQ(children.GetRepetitionCount(), 4);
    EXPECT_EQ(children.GetRepetition(1), first);
    EXPECT_EQ(children.GetRepetition(2), changed);
    EXPECT_EQ(children.GetRepetition(3), third);
    EXPECT_EQ(stage.lineTexts().at(5), "Eve born");
    expectConsistentIndex(stage.layout());
}

TEST_F(DocumentLayout, SelectionWalkReturnsThePiecesBetweenTwoPlaces)
{
    stage.open([](TemplateBuilder& b) {
        CcsiParagraph* p = b.addParagraph(b.addSection());
        b.addText(p, "alpha ");
        b.addText(p, "beta");
        b.addText(b.addParagraph(b.addSection()), "gamma delta");
    });
    stage.layOut(dc);
    CDocLayout& layout = stage.layout();
    struct Piece {
        std::string text;
        int first;
        int end;
        bool operator==(const Piece&) const = default;
    };
    std::vector<Piece> pieces;
    CcsiFragment* fragment = nullptr;
    int first = 0;
    int end = 0;
    // From "ph" of alpha to before "ta" of delta.
    ASSERT_TRUE(layout.BeginRangeWalk(0, 2, 1, 9, fragment, first, end));
    do {
        pieces.push_back(Piece{static_cast<CcsiTextFragment*>(fragment)->GetText(), first, end});
    } while (layout.NextRangePiece(fragment, first, end));
    EXPECT_EQ(pieces, (std::vector<Piece>{{"alpha ", 2, 6}, {"beta", 0, 4}, {"gamma delta", 0, 9}}));
    EXPECT_FALSE(layout.IsWalkActive());
    // Within one piece of one line.
    ASSERT_TRUE(layout.BeginRangeWalk(1, 1, 1, 4, fragment, first, end));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(end, 4);
    EXPECT_FALSE(layout.NextRangePiece(fragment, first, end));
    // A walk from a line that does not exist does not begin.
    EXPECT_FALSE(layout.BeginRangeWalk(5, 0, 6, 0, fragment, first, end));
}

TEST_F(DocumentLayout, AnswerChangeLaysOutOnlyTheParagraphThatShowsIt)
{
    stage.open([](TemplateBuilder& b) {
        CcsiSection* section = b.addSection();
        for (std::uint32_t id = 1; id <= 3; ++id) {
            CcsiParagraph* p = b.addParagraph(section);
            b.addText(p, "Field: ");
            b.addEntryField(nullptr, id, CcsiField::TextKind, b.addEntry(p), "", 5);
        }
        b.addText(b.addParagraph(b.addSection()), "Other section");
    });
    stage.layOut(dc);
    std::vector<CParaMetrics*> before;
    for (int n = 0; n < 4; ++n)
        before.push_back(stage.layout().GetLine(n));

    auto* section = static_cast<CcsiSection*>(stage.document().GetDocInfo()->GetScreens()->GetHead());
    const std::vector<LayoutRange> rangesBefore = stage.layout().SectionLayoutOf(section)->GetParagraphRanges();
    stage.answer(2, Variant(std::string(120, 'L')));
    const LayoutPasses::AnswerUpdate result = update(0, 2);
    // In the section's own table only the grown paragraph's bottom moved;
    // the one after it keeps its range until it is laid out again.
    const std::vector<LayoutRange> rangesAfter = stage.layout().SectionLayoutOf(section)->GetParagraphRanges();
    EXPECT_EQ(rangesAfter[0], rangesBefore[0]);
    EXPECT_EQ(rangesAfter[1], (LayoutRange{LineHeight, 3 * LineHeight}));
    EXPECT_EQ(rangesAfter[2], rangesBefore[2]);
    EXPECT_TRUE(result.outcome.changed);
    EXPECT_TRUE(result.hasOffset);
    EXPECT_EQ(result.offset, LineHeight);
    // The second paragraph now takes two lines; the other paragraphs keep
    // the lines they had, the other section was not laid out again.
    EXPECT_EQ(stage.layout().GetLine(0), before[0]);
    EXPECT_EQ(stage.layout().GetLineText(1), "Field: " + std::string(84, 'L'));
    EXPECT_EQ(stage.layout().GetLine(3), before[2]);
    EXPECT_EQ(stage.layout().GetLine(4), before[3]);
    EXPECT_EQ(stage.layout().GetLineCount(), 5);
    EXPECT_EQ(result.outcome.firstChanged.top, stage.layout().Metrics().topMargin);
    // Lines are numbered and placed afresh below the one that grew.
    EXPECT_EQ(stage.layout().GetLineRange(4).start, stage.layout().Metrics().topMargin + 4 * LineHeight);
    expectConsistentIndex(stage.layout());

    // An answer that keeps the paragraph's two lines renumbers that section
    // alone; the other section keeps its place.
    stage.answer(2, Variant(std::string(119, 'M')));
    update(0, 2);
    EXPECT_EQ(stage.layout().GetLineText(2), std::string(35, 'M'));
    EXPECT_EQ(stage.layout().GetLine(4), before[3]);
    EXPECT_EQ(stage.layout().GetLineRange(4).start, stage.layout().Metrics().topMargin + 4 * LineHeight);
    expectConsistentIndex(stage.layout());
    // And one that takes the line back.
    stage.answer(2, Variant("short"));
    update(0, 2);
    EXPECT_EQ(stage.layout().GetLineCount(), 4);
    EXPECT_EQ(stage.layout().GetLine(3), before[3]);
    expectConsistentIndex(stage.layout());
}

} // namespace
