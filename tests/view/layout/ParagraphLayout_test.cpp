// Paragraph layout on the fixed-advance surface, where every character is
// 6 units wide and a line of one-inch margins holds 546 units (91
// characters): where lines break, where tabs land, how lines are aligned,
// indented and spaced, and what is left out (struck-out text, tabs of
// count 0, hidden ranges, hide-when-empty runs). Template values that no
// template should hold (indents past the text width, an unknown line-height
// word, a character wider than the line) still give a layout that ends.

#include "tests/view/layout/support/LayoutFixture.h"

#include "view/layout/CDocLayout.h"
#include "view/layout/CParaLayout.h"
#include "view/layout/CParaMetrics.h"
#include "view/layout/CSectionLayout.h"
#include "view/layout/LayoutPasses.h"

#include "model/CTab.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParagraph.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using layouttest::LayoutStage;
using Strings = std::vector<std::string>;

namespace {

// The surface these figures assume has 84 units to the inch, so a left margin of one inch is 84
// units, half an inch is 42 and a quarter is 21. Expected positions count from the display's left
// edge when they include this value, and from the margin when they don't.
constexpr int LeftMargin = 84;
// 546 is exactly 91 characters of 6 units, so a full line ends on the right edge with nothing left
// over. Most of the string lengths in the tests are chosen around that 91.
constexpr int TextWidth = 546;
constexpr int Char = 6;

using Build = std::function<void(TemplateBuilder&, CcsiSection*)>;

class ParagraphLayout : public ::testing::Test {
protected:
    // Each call makes a new device context, then has the stage build a template with one section
    // and lays it out. The context stays in the fixture because tests call stage.layOut(*dc) again
    // after answering a field, and read the drawn texts from it.
    void layOut(const Build& build, platform::FixedAdvanceDeviceContext::Setup setup = layouttest::fixedScreen())
    {
        dc = std::make_unique<platform::FixedAdvanceDeviceContext>(setup);
        stage.open([&](TemplateBuilder& b) { build(b, b.addSection()); });
        stage.layOut(*dc);
    }

    // The layout is looked up afresh on each call and dereferenced at once, so n must name a
    // paragraph that the test built.
    CParaLayout& paragraph(int n = 0) { return *layouttest::paragraphLayout(stage, 0, n); }
    Strings lines(int n = 0) { return stage.lineTexts(paragraph(n)); }
    // Lines are reached by walking from the paragraph's first line, since a paragraph layout hands
    // out its lines one after another. The lineNumber counts from 0 within the paragraph and must
    // name an existing line, as the result is dereferenced.
    CParaMetrics& line(int paragraphNumber, int lineNumber)
    {
        CParaMetrics* at = paragraph(paragraphNumber).GetFirstLine();
        for (int i = 0; i < lineNumber && at; ++i)
            at = paragraph(paragraphNumber).GetNextLine(at);
        return *at;
    }

    // Every text drawn for the paragraph, with its x from the left margin
    // and its bottom.
    struct Drawn {
        std::string text;
        int x;
        int bottom;
    };
    // Draws one paragraph on the fixture's own context and returns what the context recorded, in
    // drawing order. The paragraph always starts at y 0, whatever its place in the section, so the
    // bottoms are heights within the paragraph.
    std::vector<Drawn> draw(int n = 0)
    {
        dc->clearDrawnTexts();
        // Drawing moves this position down, so it has to be set back each time. Without that a
        // second call in the same test would report larger bottoms.
        stage.layout().Drawing().position = platform::Point{LeftMargin, 0};
        paragraph(n).Draw(*dc, 0);
        std::vector<Drawn> drawn;
        for (const auto& text : dc->drawnTexts())
            drawn.push_back(Drawn{text.text, text.x - LeftMargin, text.y});
        return drawn;
    }

    // A paragraph style derived from the builder's default.
    static CcsiParaStyle* style(TemplateBuilder& b, const std::function<void(CcsiParaStyle&)>& change)
    {
        // The default style is copied into a local prototype before the change, so a test states
        // only what differs and the default that other paragraphs use stays as it was.
        CcsiParaStyle prototype;
        b.defaultParaStyle()->CopyTo(prototype);
        change(prototype);
        return b.paraStyle(prototype);
    }

    static std::string repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

    LayoutStage stage;
    std::unique_ptr<platform::FixedAdvanceDeviceContext> dc;
};

// --- Breaking -----------------------------------------------------------------

struct BreakCase {
    // The behaviour text is printed when a case fails. Each entry of fragments becomes a text
    // fragment of its own, since where one fragment ends and the next begins affects the breaks.
    const char* behaviour;
    std::vector<std::string> fragments;
    Strings lines;
};

// WithParamInterface adds the table's parameter to the existing fixture, so the cases use the same
// layOut and lines helpers as the plain tests.
class LineBreaks : public ParagraphLayout, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(LineBreaks, FallWhereTheRulesPutThem)
{
    const BreakCase& c = GetParam();
    layOut([&](TemplateBuilder& b, CcsiSection* section) {
        CcsiParagraph* p = b.addParagraph(section);
        for (const std::string& text : c.fragments)
            b.addText(p, text);
    });
    EXPECT_EQ(lines(), c.lines) << c.behaviour;
}

const std::string a85 = std::string(85, 'a');
// In the punctuation case the comma takes column 88 and the blank after it is on neither line. Of
// the six blanks after 90 z's, one fills column 91 and five vanish. In the "($" case 83 columns
// and 8 digits fill the line exactly, so the ")" that no longer fits pulls "($12345678" down with
// it. In the last case 35 + 1 + 39 columns leave 16, too few for the 20 c's; as no blank parts
// them from the b's, both move. The 100 d's exceed a line, so they are cut at 91.
INSTANTIATE_TEST_SUITE_P(
    Table, LineBreaks,
    ::testing::Values(BreakCase{"a line breaks after the last blank that fits; the blank stays above",
                                {a85 + " " + std::string(10, 'b')},
                                {a85 + " ", std::string(10, 'b')}},
                      BreakCase{"text that ends exactly at the right edge stays on the line",
                                {std::string(91, 'x')},
                                {std::string(91, 'x')}},
                      BreakCase{"punctuation stays behind when the line is nearly full; the rest loses its blank",
                                {std::string(87, 'x'), ", and more words"},
                                {std::string(87, 'x') + ",", "and more words"}},
                      BreakCase{"a word wider than a line is broken between characters",
                                {std::string(200, 'w')},
                                {std::string(91, 'w'), std::string(91, 'w'), std::string(18, 'w')}},
                      BreakCase{"a fragment that fits a line of its own moves there whole",
                                {std::string(80, 'y') + " ", "abcdefghijklmnopqrstuvwxyz"},
                                {std::string(80, 'y') + " ", "abcdefghijklmnopqrstuvwxyz"}},
                      BreakCase{"blanks past the end of a line start no empty line",
                                {std::string(90, 'z') + "      "},
                                {std::string(90, 'z') + " "}},
                      BreakCase{"text that goes on without a blank takes the end of its word along to the next line",
                                {std::string(80, 'a') + " ($", "12345678", "), then more words"},
                                {std::string(80, 'a') + " ", "($12345678), then more words"}},
                      BreakCase{"a line that is one word lets the fragment after it go alone",
                                {std::string(89, 'p'), "qqqq rest"},
                                {std::string(89, 'p'), "qqqq rest"}},
                      BreakCase{"a word that fits a line is not broken between characters",
                                {std::string(35, 'a') + " " + std::string(39, 'b'),
                                 std::string(20, 'c') + " " + std::string(100, 'd')},
                                {std::string(35, 'a') + " ", std::string(39, 'b') + std::string(20, 'c') + " ",
                                 std::string(91, 'd'), std::string(9, 'd')}}));

// The first fragment takes 83 columns and the digits fill the line to 91, so "), then" has no
// room. The break goes back past two fragment borders to the blank at index 80, and all three
// fragments have to be measured again from the new line's start.
TEST_F(ParagraphLayout, AWordCarriedToTheNextLineIsMeasuredThere)
{
    layOut([](TemplateBuilder& b, CcsiSection* section) {
        CcsiParagraph* p = b.addParagraph(section);
        b.addText(p, std::string(80, 'a') + " ($");
        b.addText(p, "12345678");
        b.addText(p, "), then");
    });
    // The first line keeps its blank; the carried pieces start the second
    // line where the text before them ends.
    EXPECT_EQ(line(0, 0).m_pieceRanges, (std::vector<LayoutRange>{{0, 80}}));
    // Piece ranges include both ends: {0, 80} is 81 characters, the 80 letters and the blank,
    // hence 486 units.
    EXPECT_EQ(line(0, 0).m_totalWidth, 81 * Char);
    const CParaMetrics& second = line(0, 1);
    // Ranges index into each piece's own fragment. {81, 82} is the "($" left over from the first
    // fragment, while the other two pieces start at 0 because their fragments moved whole.
    EXPECT_EQ(second.m_pieceRanges, (std::vector<LayoutRange>{{81, 82}, {0, 7}, {0, 6}}));
    EXPECT_EQ(second.m_pieceWidths, (std::vector<int>{2 * Char, 8 * Char, 7 * Char}));
    EXPECT_EQ(second.GetColumnCount(), 17);
    // Character positions run on across pieces and include the left margin. The last of the 17
    // columns goes from 84 + 96 = 180 to 186, which equals the margin plus the three piece widths
    // 12 + 48 + 42.
    EXPECT_EQ(second.m_charPositions.back(), (LayoutRange{LeftMargin + 16 * Char, LeftMargin + 17 * Char}));
}

// The 87 x's leave four columns. The comma, index 0 of the second fragment, stays on the first
// line, the blank at index 1 is dropped, and "and more" is indexes 2 to 9.
TEST_F(ParagraphLayout, BrokenPiecesKeepTheirPlaceInTheFragment)
{
    layOut([](TemplateBuilder& b, CcsiSection* section) {
        CcsiParagraph* p = b.addParagraph(section);
        b.addText(p, std::string(87, 'x'));
        b.addText(p, ", and more");
    });
    // The second fragment's rest starts after the comma and the blank.
    EXPECT_EQ(line(0, 1).m_pieceRanges.at(0), (LayoutRange{2, 9}));
    // With both ends included, {0, 0} is a piece of one character, the comma, and not an empty
    // piece.
    EXPECT_EQ(line(0, 0).m_pieceRanges.at(1), (LayoutRange{0, 0}));
    // Measured: one position per character of the piece, the whole
    // fragment's length as its count.
    EXPECT_EQ(line(0, 1).GetColumnCount(), 8);
    // The count is 10 for ", and more" although only 8 characters stand on this line. Code that
    // walks the positions must take the number of columns from the piece, not from this count.
    EXPECT_EQ(line(0, 1).m_positionCounts.at(0), 10);
    EXPECT_EQ(line(0, 1).m_charPositions.front(), (LayoutRange{LeftMargin, LeftMargin + Char}));
}

// An empty fragment still makes a piece, so the paragraph gets one line as tall as the fragment's
// font. This is how an empty paragraph keeps its room on the page; compare the paragraphs of
// hidden text or default tabs alone, which get no line.
TEST_F(ParagraphLayout, EmptyTextGivesItsLineTheFontsHeightAndNoPositions)
{
    layOut([](TemplateBuilder& b, CcsiSection* section) {
        b.addText(b.addParagraph(section), "", b.charStyle(TemplateBuilder::font("Arial", 20)));
    });
    ASSERT_EQ(paragraph().GetLineCount(), 1);
    EXPECT_EQ(line(0, 0).m_height, 20);
    EXPECT_EQ(line(0, 0).m_totalWidth, 0);
    EXPECT_EQ(line(0, 0).GetColumnCount(), 0);
    EXPECT_EQ(paragraph().GetHeight(), 20);
}

// The first entry needs 20 columns and finds 6, so it goes to the next line whole. The second
// finds 21 columns, enough room to stay, and is cut there; its remaining underscores do not go on
// to another line.
TEST_F(ParagraphLayout, UnansweredEntryMovesWholeOrIsCutButNeverWraps)
{
    layOut([](TemplateBuilder& b, CcsiSection* section) {
        // 85 characters leave 36 units, less than a tenth of the line.
        CcsiParagraph* moved = b.addParagraph(section);
        b.addText(moved, std::string(85, 'm'));
        b.addEntryField(nullptr, 1, CcsiField::TextKind, b.addEntry(moved), "", 20);
        // 70 characters leave 126 units: 21 of the 25 underscores fit.
        CcsiParagraph* cut = b.addParagraph(section);
        b.addText(cut, std::string(70, 'c'));
        b.addEntryField(nullptr, 2, CcsiField::TextKind, b.addEntry(cut), "", 40);
    });
    EXPECT_EQ(lines(0), (Strings{std::string(85, 'm'), std::string(20, '_')}));
    EXPECT_EQ(lines(1), (Strings{std::string(70, 'c') + std::string(21, '_')}));
    // The kept answer text is what was placed.
    CcsiFragment* entry = line(1, 0).m_fragments.back();
    EXPECT_EQ(*stage.layout().GetFragmentText(entry, 0), std::string(21, '_'));
}

// Once answered, the entry breaks at blanks like plain text. Ten columns are left after the q's
// and their blank: "John " takes five, and "Quincy" would reach column 92, so the line breaks
// after "John ".
TEST_F(ParagraphLayout, AnsweredEntryWrapsLikeText)
{
    layOut([](TemplateBuilder& b, CcsiSection* section) {
        CcsiParagraph* p = b.addParagraph(section);
        b.addText(p, std::string(80, 'q') + " ");
        b.addEntryField(nullptr, 7, CcsiField::TextKind, b.addEntry(p), "", 10);
    });
    // An answer shows in the lines only after the next layout, so the stage is laid out again
    // before they are read.
    stage.answer(7, platform::Variant("John Quincy Adams"));
    stage.layOut(*dc);
    EXPECT_EQ(lines(), (Strings{std::string(80, 'q') + " John ", "Quincy Adams"}));
}

// Two pieces remain of four fragments. The struck-out text and the tab of count 0 leave no piece
// of zero width behind, which matters to code that pairs pieces with widths and ranges by index.
TEST_F(ParagraphLayout, StruckOutTextAndTabsOfCountZeroAreLeftOut)
{
    layOut([](TemplateBuilder& b, CcsiSection* section) {
        CLogFont struck = TemplateBuilder::font("Times New Roman", 12);
        struck.strikeOut = 1;
        CcsiParagraph* p = b.addParagraph(section);
        b.addText(p, "Keep ");
        b.addText(p, "gone ", b.charStyle(struck));
        b.addTab(p, 0);
        b.addText(p, "this");
    });
    EXPECT_EQ(lines(), (Strings{"Keep this"}));
    EXPECT_EQ(line(0, 0).GetPieceCount(), 2);
}

// The style given to the n's asks that they stay together. They leave the line of "start " whole,
// but 120 characters do not fit the fresh line either. There they must be broken as plain text, 91
// and 29, because moving them whole again would go on without end.
TEST_F(ParagraphLayout, NoBreakFragmentWiderThanALineDoesNotMoveForEver)
{
    layOut([](TemplateBuilder& b, CcsiSection* section) {
        CcsiParagraph* p = b.addParagraph(section);
        b.addText(p, "start ");
        b.addText(p, std::string(120, 'n'), b.charStyle(TemplateBuilder::font("Times New Roman", 12), 0, 1));
    });
    EXPECT_EQ(lines(), (Strings{"start ", std::string(91, 'n'), std::string(29, 'n')}));
}

// --- Outside input that no template should hold -------------------------------

TEST_F(ParagraphLayout, IndentsPastTheTextWidthKeepAQuarterInchOfLine)
{
    // Ten inches on the left are 840 units, more than the whole text width of 546, so the indents
    // leave less than nothing. The width kept is 21 units, which holds three characters of 6:
    // "abc" fills the line, the blank is dropped and "def" follows.
    layOut([&](TemplateBuilder& b, CcsiSection* section) {
        CcsiParaStyle* wide = style(b, [](CcsiParaStyle& s) {
            s.GetFormat().leftIndent = CMeasurement::FromInches(10.0f);
            s.GetFormat().rightIndent = CMeasurement::FromInches(3.0f);
        });
        b.addText(b.addParagraph(section, wide), "abc def");
    });
    EXPECT_EQ(lines(), (Strings{"abc", "def"}));
    // The line starts a quarter inch (21 units) before the right edge and
    // the lines lie one below the other.
    EXPECT_EQ(line(0, 0).m_startOffset, TextWidth - 21);
    EXPECT_EQ(line(0, 1).m_startOffset, TextWidth - 21);
    // Equal end and start mean that the two lines touch without overlapping, even though the line
    // width had to be forced.
    EXPECT_EQ(stage.layout().GetLineRange(1).start, stage.layout().GetLineRange(0).end);
}

// A seven-inch indent (588 units) again leaves only the 21 units that are always kept, and a
// character is now 30 wide. Each line must still take one character, or the layout would never get
// past it. The entry of two underscores is cut to one instead of wrapping, so there is no fifth
// line.
TEST_F(ParagraphLayout, TextOfWhichNotOneCharacterFitsIsPlacedOneCharacterALine)
{
    auto setup = layouttest::fixedScreen();
    setup.characterWidth = 30;
    layOut(
        [&](TemplateBuilder& b, CcsiSection* section) {
            CcsiParaStyle* narrow =
                style(b, [](CcsiParaStyle& s) { s.GetFormat().leftIndent = CMeasurement::FromInches(7.0f); });
            CcsiParagraph* p = b.addParagraph(section, narrow);
            b.addText(p, "abc");
            b.addEntryField(nullptr, 3, CcsiField::TextKind, b.addEntry(p), "", 2);
        },
        setup);
    EXPECT_EQ(lines(), (Strings{"a", "b", "c", "_"}));
}

// Words 1 and 2 give one and a half and double spacing: 18 and 24 units for a font of 12. Word 7
// has no spacing of its own and takes over that of the paragraph laid out before it, so the result
// depends on the order in which paragraphs are laid out.
TEST_F(ParagraphLayout, UnknownLineHeightWordKeepsTheSpacingOfTheParagraphBefore)
{
    layOut([&](TemplateBuilder& b, CcsiSection* section) {
        for (std::uint16_t word : {std::uint16_t(7), std::uint16_t(1), std::uint16_t(2), std::uint16_t(7)}) {
            CcsiParaStyle* spaced = style(b, [&](CcsiParaStyle& s) { s.GetSpacing().lineHeight = word; });
            b.addText(b.addParagraph(section, spaced), "line");
        }
    });
    EXPECT_EQ(line(0, 0).m_height, 12) << "the first paragraph is spaced singly";
    EXPECT_EQ(line(1, 0).m_height, 18);
    EXPECT_EQ(line(2, 0).m_height, 24);
    EXPECT_EQ(line(3, 0).m_height, 24) << "double, as the paragraph before it";
    // Laid out again after a paragraph of another spacing was laid out
    // last, it keeps the spacing it had.
    auto* section = static_cast<CcsiSection*>(paragraph(3).GetParagraph()->GetParent());
    // Only paragraphs 1 and 3 are marked as changed. The one laid out just before paragraph 3 is
    // then paragraph 1, with a height of 18, and not its neighbour, paragraph 2. If the spacing
    // were simply carried along from the last layout, paragraph 3 would shrink from 24 to 18.
    stage.layout().InvalidateObject(section);
    stage.layout().SectionLayoutOf(section)->MarkParagraphChanged(paragraph(1).GetParagraph());
    stage.layout().SectionLayoutOf(section)->MarkParagraphChanged(paragraph(3).GetParagraph());
    LayoutPasses::RelayoutFrom(stage.layout(), *dc, 0);
    EXPECT_EQ(line(3, 0).m_height, 24);
}

// --- Tabs -----------------------------------------------------------------------

struct TabCase {
    // The counts are those of successive tabs in one paragraph, and a letter follows each tab.
    // There must be as many entries in placed as in counts.
    const char* behaviour;
    std::vector<std::uint16_t> counts;
    // Line and x (from the left margin) of each text after a tab.
    std::vector<std::pair<int, int>> placed;
};

class TabStops : public ParagraphLayout, public ::testing::WithParamInterface<TabCase> {};

// Stops at one, two and three inches (84, 168 and 252 units).
TEST_P(TabStops, TextAfterATabStartsAtItsStop)
{
    const TabCase& c = GetParam();
    layOut([&](TemplateBuilder& b, CcsiSection* section) {
        CcsiParaStyle* stops = style(b, [](CcsiParaStyle& s) {
            for (float inches : {1.0f, 2.0f, 3.0f})
                s.GetTabList().AddTab(new CTab(0, CMeasurement::FromInches(inches)));
        });
        CcsiParagraph* p = b.addParagraph(section, stops);
        b.addText(p, "A");
        char next = 'B';
        for (std::uint16_t count : c.counts) {
            b.addTab(p, count);
            b.addText(p, std::string(1, next++));
        }
    });
    // The places are taken from what is drawn, so the cases check the layout and the drawing
    // together. The "A" before the first tab is passed over, as it tells nothing about a stop.
    std::vector<std::pair<int, int>> placed;
    for (const Drawn& text : draw()) {
        if (text.text != "A")
            placed.emplace_back(text.bottom / 12 - 1, text.x);
    }
    EXPECT_EQ(placed, c.placed) << c.behaviour;
}

// A count does not always mean that many stops ahead. With three stops, count 2 goes to the second
// (168), but count 3 goes only to the first (84), and count 4 goes to the first stop of the next
// line. The next test has four stops, and there count 3 does reach the third.
INSTANTIATE_TEST_SUITE_P(
    Table, TabStops,
    ::testing::Values(TabCase{"two tabs of count 1 go to stops 1 and 2", {1, 1}, {{0, 84}, {0, 168}}},
                      TabCase{"a count of the number of stops advances one stop", {3}, {{0, 84}}},
                      TabCase{"one more than the stops wraps to the first stop of the next line", {4}, {{1, 84}}},
                      TabCase{"count 2 skips a stop", {2}, {{0, 168}}}));

// The second tab's stop depends on its count and not on where the text has got to. "B" ends at
// 258, yet the tab goes to stop 2 at 168, and the room for the text after it is counted from
// there.
TEST_F(ParagraphLayout, TabOfCountThreeThenOneGoesToStopThreeThenBackToStopTwo)
{
    layOut([&](TemplateBuilder& b, CcsiSection* section) {
        CcsiParaStyle* stops = style(b, [](CcsiParaStyle& s) {
            for (float inches : {1.0f, 2.0f, 3.0f, 4.0f})
                s.GetTabList().AddTab(new CTab(0, CMeasurement::FromInches(inches)));
        });
        CcsiParagraph* p = b.addParagraph(section, stops);
        b.addText(p, "A");
        b.addTab(p, 3);
        b.addText(p, "B");
        b.addTab(p, 1);
        // From stop 2 (168) the line has 378 units left: 63 characters.
        b.addText(p, std::string(64, 'c'));
    });
    // The first tab fills from the end of "A" at 6 to 252, which is 246 units. The second leads
    // backwards, so its width is 0 and not negative. The 64 c's are one more than the 63 that fit,
    // so they move whole to the next line.
    EXPECT_EQ(line(0, 0).m_pieceWidths, (std::vector<int>{Char, 252 - Char, Char, 0}));
    EXPECT_EQ(lines(), (Strings{"A B ", std::string(64, 'c')}));
}

// Default stops lie at multiples of 42 units. "B" starts at 42 and ends at 48; the tab of count 2
// then passes 84 and stops at 126.
TEST_F(ParagraphLayout, WithoutStopsOrADefaultTabTabsFallEveryHalfInch)
{
    layOut([](TemplateBuilder& b, CcsiSection* section) {
        CcsiParagraph* p = b.addParagraph(section);
        b.addText(p, "A");
        b.addTab(p, 1);
        b.addText(p, "B");
        b.addTab(p, 2);
        b.addText(p, "C");
    });
    const std::vector<Drawn> drawn = draw();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].x, 42);
    EXPECT_EQ(drawn[2].x, 126);
}

// The first paragraph's line stays at 12 although its tab has a font of 30, while the same tab in
// a paragraph with a stop of its own raises the line to 30. The third paragraph holds nothing but
// a default tab, so it has neither a line nor a height, and "after" follows directly in the line
// texts.
TEST_F(ParagraphLayout, OnlyTheParagraphsOwnStopsRaiseTheLineAndALineOfDefaultTabsAloneIsLeftOut)
{
    // The tabs' font is taller than the text's.
    layOut([&](TemplateBuilder& b, CcsiSection* section) {
        CcsiCharStyle* tall = b.charStyle(TemplateBuilder::font("Times New Roman", 30));
        CcsiParagraph* defaults = b.addParagraph(section);
        b.addText(defaults, "A");
        b.addTab(defaults, 1, tall);
        b.addText(defaults, "B");
        CcsiParaStyle* stops =
            style(b, [](CcsiParaStyle& s) { s.GetTabList().AddTab(new CTab(0, CMeasurement::FromInches(1.0f))); });
        CcsiParagraph* own = b.addParagraph(section, stops);
        b.addText(own, "A");
        b.addTab(own, 1, tall);
        b.addText(own, "B");
        b.addTab(b.addParagraph(section), 2, tall);
        b.addText(b.addParagraph(section), "after");
    });
    EXPECT_EQ(line(0, 0).m_height, 12);
    EXPECT_EQ(line(1, 0).m_height, 30);
    EXPECT_EQ(paragraph(2).GetLineCount(), 0);
    EXPECT_EQ(paragraph(2).GetHeight(), 0);
    EXPECT_EQ(stage.lineTexts(), (Strings{"A B", "A B", "after"}));
}

// "Name:" is columns 0 to 4, the tab is column 5 and "Ann" is columns 6 to 8. Code that turns a
// column into a fragment relies on the tab counting once, however wide it is.
TEST_F(ParagraphLayout, LineTextCountsATabAsOneColumn)
{
    layOut([](TemplateBuilder& b, CcsiSection* section) {
        CcsiParagraph* p = b.addParagraph(section);
        b.addText(p, "Name:");
        b.addTab(p, 1);
        b.addEntryField(nullptr, 9, CcsiField::TextKind, b.addEntry(p), "", 10);
    });
    stage.answer(9, platform::Variant("Ann"));
    stage.layOut(*dc);
    EXPECT_EQ(stage.layout().GetLineText(0), "Name: Ann");
    CcsiFragment* fragment = nullptr;
    int character = -1;
    ASSERT_TRUE(stage.layout().FindFragmentAt(0, 5, fragment, character));
    EXPECT_EQ(fragment->GetType(), CcsiFragment::Tab);
    // Column 7 is the second letter of the answer, so the character index is 1: it counts within
    // the fragment and not within the line.
    ASSERT_TRUE(stage.layout().FindFragmentAt(0, 7, fragment, character));
    EXPECT_EQ(fragment->GetType(), CcsiFragment::Entry);
    EXPECT_EQ(character, 1);
    // Column 9 is one past the last character and belongs to no fragment, so the search fails
    // instead of giving the nearest one.
    EXPECT_FALSE(stage.layout().FindFragmentAt(0, 9, fragment, character));
}

// --- Alignment and indents --------------------------------------------------------

struct AlignCase {
    const char* behaviour;
    std::uint16_t alignment;
    float leftIndent;
    float rightIndent;
    // x of the text's first character from the left margin.
    int x;
};

// The expected x is that of the drawn text, so a case covers both the offset found by the layout
// and its use in drawing.
class Alignment : public ParagraphLayout, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(Alignment, PlacesTheLine)
{
    const AlignCase& c = GetParam();
    layOut([&](TemplateBuilder& b, CcsiSection* section) {
        CcsiParaStyle* aligned = style(b, [&](CcsiParaStyle& s) {
            s.SetAlignment(c.alignment);
            s.GetFormat().leftIndent = CMeasurement::FromInches(c.leftIndent);
            s.GetFormat().rightIndent = CMeasurement::FromInches(c.rightIndent);
        });
        b.addText(b.addParagraph(section, aligned), "abc");
    });
    ASSERT_EQ(draw().size(), 1u);
    EXPECT_EQ(draw()[0].x, c.x) << c.behaviour;
}

// "abc" is 18 units wide, so centred text starts at 264 and right-aligned text at 528. Only the
// left indent plays a part in these two alignments. For right alignment it is added to the
// finished position: 84 + 528 = 612.
INSTANTIATE_TEST_SUITE_P(
    Table, Alignment,
    ::testing::Values(AlignCase{"left", 0, 0.0f, 0.0f, 0}, AlignCase{"left with an indent", 0, 1.0f, 0.0f, 84},
                      AlignCase{"centred", 1, 0.0f, 0.0f, (546 - 18) / 2},
                      // Between the left indent and the right margin: 84 + (462 - 18) / 2.
                      AlignCase{"centred with a left indent", 1, 1.0f, 0.0f, 84 + 222},
                      AlignCase{"centred ignores the right indent", 1, 1.0f, 2.0f, 84 + 222},
                      AlignCase{"right: ends at the right margin", 2, 0.0f, 0.0f, 546 - 18},
                      AlignCase{"right ignores the right indent", 2, 0.0f, 1.0f, 546 - 18},
                      AlignCase{"right with a left indent ends the indent past it", 2, 1.0f, 0.0f, 84 + 546 - 18}));

TEST_F(ParagraphLayout, FirstLineIndentAppliesToTheFirstLineOnly)
{
    layOut([&](TemplateBuilder& b, CcsiSection* section) {
        CcsiParaStyle* indented = style(b, [](CcsiParaStyle& s) {
            // Word 1 makes firstLineIndent an addition to the left indent for the first line. The
            // hanging indent in the next test is word 2, which sets no indent value and takes its
            // distance from the tab list.
            s.GetFormat().firstLineWord = 1;
            s.GetFormat().firstLineIndent = CMeasurement::FromInches(0.5f);
            s.GetFormat().leftIndent = CMeasurement::FromInches(0.25f);
        });
        // 546 - 21 - 42 = 483 units on the first line: 80 characters.
        b.addText(b.addParagraph(section, indented), std::string(80, 'f') + " " + std::string(80, 's'));
    });
    // The estimate of what fits (80 characters) ends before the blank, so
    // the word is broken between characters.
    EXPECT_EQ(lines(), (Strings{std::string(80, 'f'), std::string(80, 's')}));
    EXPECT_EQ(line(0, 0).m_startOffset, 21 + 42);
    // Without the extra 42 units a later line has 525 units, or 87 columns, so the 80 s's fit on
    // one line.
    EXPECT_EQ(line(0, 1).m_startOffset, 21);
}

// The first line starts at 0 and its tab leads to 42. Later lines start at 42 as well, which puts
// them under the text after the number. They hold (546 - 42) / 6 = 84 columns, room for one run of
// 70 letters but not for two, hence three lines.
TEST_F(ParagraphLayout, HangingIndentStartsLaterLinesAfterTheFirstTab)
{
    layOut([&](TemplateBuilder& b, CcsiSection* section) {
        CcsiParaStyle* hanging = style(b, [](CcsiParaStyle& s) {
            s.GetFormat().firstLineWord = 2;
            s.GetTabList().AddTab(new CTab(0, CMeasurement::FromInches(0.5f)));
        });
        CcsiParagraph* p = b.addParagraph(section, hanging);
        b.addText(p, "1.");
        b.addTab(p, 1);
        b.addText(p, std::string(70, 'h') + " " + std::string(70, 'i') + " " + std::string(70, 'j'));
    });
    ASSERT_EQ(paragraph().GetLineCount(), 3);
    EXPECT_EQ(line(0, 0).m_startOffset, 0);
    EXPECT_EQ(line(0, 1).m_startOffset, 42);
    EXPECT_EQ(line(0, 2).m_startOffset, 42);
}

// --- What is left out ---------------------------------------------------------------

TEST_F(ParagraphLayout, RangeOfAControlAnsweredZeroIsHiddenAcrossParagraphs)
{
    layOut([](TemplateBuilder& b, CcsiSection* section) {
        CcsiParagraph* first = b.addParagraph(section);
        b.addText(first, "Always. ");
        CcsiTextFragment* start = b.addText(first, "Sometimes one,");
        CcsiParagraph* second = b.addParagraph(section);
        CcsiTextFragment* end = b.addText(second, "sometimes two.");
        b.addText(second, " Always too.");
        b.addControlField(nullptr, 40, CcsiField::HiddenControlKind, 0, start, end);
    });
    // The same template is laid out with answer 1 and then with 0, so the second half also checks
    // that an earlier layout with visible text is properly replaced.
    stage.answer(40, platform::Variant(std::int16_t(1)));
    stage.layOut(*dc);
    EXPECT_EQ(stage.lineTexts(), (Strings{"Always. Sometimes one,", "sometimes two. Always too."}));
    stage.answer(40, platform::Variant(std::int16_t(0)));
    stage.layOut(*dc);
    EXPECT_EQ(stage.lineTexts(), (Strings{"Always. ", " Always too."}));
}

// The second argument of charStyle marks the fragments as hiding when empty. "Dr. " and the comma
// carry no answer themselves; they follow the entry between them. Without an answer the entry
// shows no underscores either, and the blanks on both sides of the run meet, giving two in "Dear
// hello".
TEST_F(ParagraphLayout, HideWhenEmptyRunShowsOnlyWithAnAnswer)
{
    layOut([](TemplateBuilder& b, CcsiSection* section) {
        CcsiCharStyle* hide = b.charStyle(TemplateBuilder::font("Times New Roman", 12), 1);
        CcsiParagraph* p = b.addParagraph(section);
        b.addText(p, "Dear ");
        b.addText(p, "Dr. ", hide);
        b.addEntryField(nullptr, 50, CcsiField::TextKind, b.addEntry(p, hide), "", 10);
        b.addText(p, ",", hide);
        b.addText(p, " hello");
        b.addText(b.addParagraph(section), "", hide);
    });
    EXPECT_EQ(lines(0), (Strings{"Dear  hello"}));
    // A paragraph all of whose fragments hide has no lines.
    EXPECT_EQ(paragraph(1).GetLineCount(), 0);
    EXPECT_EQ(paragraph(1).GetHeight(), 0);
    // Having no lines must not be taken for never having been laid out, so the empty paragraph
    // still has to count as clean.
    EXPECT_TRUE(CParaLayout::IsLayoutClean(paragraph(1)));
    stage.answer(50, platform::Variant("Who"));
    stage.layOut(*dc);
    EXPECT_EQ(lines(0), (Strings{"Dear Dr. Who, hello"}));
}

// --- Drawing ------------------------------------------------------------------------

TEST_F(ParagraphLayout, TextIsDrawnOnTheBottomOfItsLineSoALargerFontRaisesTheLine)
{
    layOut([](TemplateBuilder& b, CcsiSection* section) {
        CcsiParagraph* p = b.addParagraph(section);
        b.addText(p, "small ");
        b.addText(p, "LARGE", b.charStyle(TemplateBuilder::font("Times New Roman", 24)));
        b.addText(b.addParagraph(section), "next");
    });
    EXPECT_EQ(line(0, 0).m_height, 24);
    const std::vector<Drawn> drawn = draw();
    ASSERT_EQ(drawn.size(), 2u);
    // Both texts are recorded at 24, the bottom of the line, though "small " is only 12 high.
    // Aligned by their tops, the smaller text would stand at the top of the line.
    EXPECT_EQ(drawn[0].bottom, 24);
    EXPECT_EQ(drawn[1].bottom, 24);
    EXPECT_EQ(drawn[1].x, 6 * Char);
    for (const auto& text : dc->drawnTexts())
        EXPECT_EQ(text.align & platform::TextAlign::VerticalMask, platform::TextAlign::Bottom);
    // Drawing moved the drawing position down by the paragraph's height.
    EXPECT_EQ(stage.layout().Drawing().position.y, 24);
}

// "Dear ", the unanswered entry and ", " share a font and go out as one text of 10 columns. "LOUD"
// starts at 60 and ends at 84. Half inches are 36 units here, so the tab passes 72, which is
// already behind it, and stops at 108.
TEST_F(ParagraphLayout, OnAPrinterPiecesOfOneFontGoOutAsOneTextWhereTheFirstStands)
{
    auto printing = layouttest::fixedScreen();
    printing.printing = true;
    layOut(
        [](TemplateBuilder& b, CcsiSection* section) {
            CcsiParagraph* p = b.addParagraph(section);
            b.addText(p, "Dear ");
            b.addEntryField(nullptr, 5, CcsiField::TextKind, b.addEntry(p), "", 3);
            b.addText(p, ", ");
            b.addText(p, "LOUD", b.charStyle(TemplateBuilder::font("Times New Roman", 24)));
            b.addTab(p, 1);
            b.addText(p, "after");
        },
        printing);
    dc->clearDrawnTexts();
    stage.layout().Drawing().position = platform::Point{LeftMargin, 0};
    paragraph().Draw(*dc, 0);
    std::vector<std::pair<std::string, int>> drawn;
    for (const auto& text : dc->drawnTexts())
        drawn.emplace_back(text.text, text.x - LeftMargin);
    // A change of font and a tab (to the next half inch of the printer's 72
    // units to the inch) each start a new text.
    EXPECT_EQ(drawn,
              (std::vector<std::pair<std::string, int>>{{"Dear ___, ", 0}, {"LOUD", 10 * Char}, {"after", 108}}));
}

// The body is at 24 in both drawings. When the letterhead is left out, its line of 12 units must
// still be passed over, or the body would move up to 12.
TEST_F(ParagraphLayout, LetterheadParagraphsAreLeftOutOfPrintsButKeepTheirRoom)
{
    auto printer = layouttest::fixedScreen();
    printer.printing = true;
    layOut(
        [&](TemplateBuilder& b, CcsiSection* section) {
            b.addText(b.addParagraph(section, style(b, [](CcsiParaStyle& s) { s.SetLetterhead(1); })), "Letterhead");
            b.addText(b.addParagraph(section), "Body");
        },
        printer);
    auto drawBoth = [&] {
        dc->clearDrawnTexts();
        stage.layout().Drawing().position = platform::Point{LeftMargin, 0};
        paragraph(0).Draw(*dc, 0);
        paragraph(1).Draw(*dc, 0);
        Strings texts;
        for (const auto& text : dc->drawnTexts())
            texts.push_back(text.text + "@" + std::to_string(text.y));
        return texts;
    };
    EXPECT_EQ(drawBoth(), (Strings{"Letterhead@12", "Body@24"}));
    // Setting the flag to true is what leaves the letterhead text out; with the flag untouched,
    // the first drawing contains it.
    stage.layout().Drawing().printLetterhead = true;
    EXPECT_EQ(drawBoth(), (Strings{"Body@24"}));
}

// The lines are broken on the screen context, and a second context with printing set only draws
// them. Three runs of 91 letters without a blank give three full lines, each recognisable by its
// first letter.
TEST_F(ParagraphLayout, PrinterDrawsThePartOfASplitParagraphItWasGiven)
{
    layOut([](TemplateBuilder& b, CcsiSection* section) {
        b.addText(b.addParagraph(section), std::string(91, 'a') + std::string(91, 'b') + std::string(91, 'c'));
    });
    auto printing = layouttest::fixedScreen();
    printing.printing = true;
    platform::FixedAdvanceDeviceContext printer(printing);
    PrintedParagraphRange& range = stage.layout().Drawing().printRange;
    auto drawn = [&] {
        printer.clearDrawnTexts();
        stage.layout().Drawing().position = platform::Point{LeftMargin, 0};
        paragraph().Draw(printer, 0);
        Strings texts;
        for (const auto& text : printer.drawnTexts())
            texts.push_back(text.text.substr(0, 1) + "@" + std::to_string(text.y));
        return texts;
    };
    // The first page stops before the last line; the next one starts there.
    range = PrintedParagraphRange{true, nullptr, &line(0, 2), false};
    EXPECT_EQ(drawn(), (Strings{"a@12", "b@24"}));
    // Drawing uses the range up by clearing pending. That is why the last call, which sets no new
    // range, draws all three lines.
    EXPECT_FALSE(range.pending);
    range = PrintedParagraphRange{true, &line(0, 2), nullptr, true};
    EXPECT_EQ(drawn(), (Strings{"c@12"}));
    // Without a range the whole paragraph is drawn.
    EXPECT_EQ(drawn(), (Strings{"a@12", "b@24", "c@36"}));
}

// --- Embedded objects -----------------------------------------------------------------

TEST_F(ParagraphLayout, ObjectWiderThanTheTextIsSqueezedAndOneOfNoSizeTakesNoRoom)
{
    // The objects get their sizes only after the first layout, through the fragments at index 1
    // and 2 of the paragraph, so a second layout is needed for the sizes to count.
    layOut([](TemplateBuilder& b, CcsiSection* section) {
        CcsiParagraph* p = b.addParagraph(section);
        b.addText(p, "x");
        b.addOle(p);
        b.addOle(p);
    });
    auto* wide = static_cast<CcsiOleFragment*>(paragraph().GetParagraph()->GetAt(1));
    auto* empty = static_cast<CcsiOleFragment*>(paragraph().GetParagraph()->GetAt(2));
    wide->SetRect({0, 0, 1000, 40});
    empty->SetRect({0, 0, 0, 0});
    stage.layOut(*dc);
    ASSERT_EQ(paragraph().GetLineCount(), 2);
    EXPECT_EQ(wide->GetRect().left, LeftMargin);
    // The width of 1000 is cut to the text width while the height of 40 stays. At 546 units the
    // object needs a line of its own, so it leaves the "x" behind on the first line.
    EXPECT_EQ(wide->GetRect().right, LeftMargin + TextWidth);
    EXPECT_EQ(line(0, 1).m_height, 40);
    // The object without a size is still a piece of the line, with width 0, so pieces and
    // fragments keep matching by index.
    EXPECT_EQ(line(0, 1).m_pieceWidths, (std::vector<int>{TextWidth, 0}));
}

} // namespace
