// Layout with the faces that stand in for "Times New Roman", "Arial" and
// "Courier New", on the screen (720 view units across the display): lines
// are broken after a blank within the margin (and filled to it in the
// fixed-pitch face), every character is placed where the text before it
// ends, a tab stop, the right margin and the centre are met exactly, and
// the fixed-pitch face has one width for every character.

#include "tests/view/layout/support/LayoutFixture.h"

#include "view/layout/CDocLayout.h"
#include "view/layout/CParaLayout.h"
#include "view/layout/CParaMetrics.h"

#include "tools/sample-templates/PromissoryNoteTemplate.h"

#include "model/CTab.h"

#include "platform/paint/DeviceContext.h"
#include "platform/ui/GuiApplication.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Face {
    const char* name;
    int points;
};

class FaceLayout : public ::testing::TestWithParam<Face> {
protected:
    void SetUp() override
    {
        platform::ensureGuiApplication();
        dc = platform::DeviceContext::createForDisplay();
    }

    void layOut(const std::function<void(TemplateBuilder&, CcsiSection*, CcsiCharStyle*)>& build)
    {
        stage.open([&](TemplateBuilder& b) {
            build(b, b.addSection(), b.charStyle(TemplateBuilder::font(GetParam().name, GetParam().points)));
        });
        PrepareMapping(*dc);
        stage.layOut(*dc);
    }

    CParaLayout& paragraph(int n = 0) { return *layouttest::paragraphLayout(stage, 0, n); }

    static CcsiParaStyle* style(TemplateBuilder& b, const std::function<void(CcsiParaStyle&)>& change)
    {
        CcsiParaStyle prototype;
        b.defaultParaStyle()->CopyTo(prototype);
        change(prototype);
        return b.paraStyle(prototype);
    }

    int right() { return stage.layout().Metrics().leftMargin + stage.layout().Metrics().textWidth; }

    layouttest::LayoutStage stage;
    std::unique_ptr<platform::DeviceContext> dc;
};

const std::string Clause = "The executor shall pay all of my just debts, the expenses of my last illness and funeral, "
                           "and the costs of administering my estate, as soon after my death as is practical, out of "
                           "the residue of my estate, without apportionment among the beneficiaries.";

TEST_P(FaceLayout, LinesHoldEveryWordThatFitsAndBreakAfterABlank)
{
    layOut([](TemplateBuilder& b, CcsiSection* section, CcsiCharStyle* font) {
        b.addText(b.addParagraph(section), Clause, font);
    });
    CDocLayout& layout = stage.layout();
    ASSERT_GE(layout.GetLineCount(), 2);
    std::string joined;
    for (int n = 0; n < layout.GetLineCount(); ++n) {
        const CParaMetrics& line = *layout.GetLine(n);
        const std::string text = layout.GetLineText(n);
        joined += text;
        // Every character starts where the one before it ends, and the
        // line ends within the margin.
        for (int c = 1; c < line.GetColumnCount(); ++c)
            EXPECT_EQ(line.m_charPositions[c].start, line.m_charPositions[c - 1].end);
        EXPECT_LE(line.m_charPositions.back().end, right());
        if (n + 1 == layout.GetLineCount())
            break;
        EXPECT_EQ(text.back(), ' ') << n;
        // The break is searched from an estimate of what fits, exact only
        // for a face of fixed pitch: there the next line's first word would
        // not have fitted here.
        if (std::string(GetParam().name) != "Courier New")
            continue;
        // (A word that a blank follows takes the blank with it.)
        const std::string next = layout.GetLineText(n + 1);
        const std::string word = next.substr(0, next.find(' ') == std::string::npos ? next.size() : next.find(' ') + 1);
        const platform::FontDescription previous = dc->selectFont(stage.layout().GetFragmentFont(line.m_fragments[0]));
        const int width = dc->textExtent(text + word).width;
        dc->selectFont(previous);
        EXPECT_GT(width, stage.layout().Metrics().textWidth) << n << ": " << text << "|" << word;
    }
    EXPECT_EQ(joined, Clause);
}

TEST_P(FaceLayout, TabStopRightMarginAndCentreAreMetExactly)
{
    layOut([](TemplateBuilder& b, CcsiSection* section, CcsiCharStyle* font) {
        CcsiParaStyle* tabbed =
            style(b, [](CcsiParaStyle& s) { s.GetTabList().AddTab(new CTab(0, CMeasurement::FromInches(2.0f))); });
        CcsiParagraph* name = b.addParagraph(section, tabbed);
        b.addText(name, "Name:", font);
        b.addTab(name, 1, font);
        b.addText(name, "Answer", font);
        b.addText(b.addParagraph(section, style(b, [](CcsiParaStyle& s) { s.SetAlignment(2); })), "Right edge", font);
        b.addText(b.addParagraph(section, style(b, [](CcsiParaStyle& s) { s.SetAlignment(1); })), "Centred", font);
    });
    const PageMetrics& state = stage.layout().Metrics();
    const CParaMetrics& tabbed = *paragraph(0).GetFirstLine();
    // "Name:" is five columns, the tab one: "Answer" starts at column 6.
    EXPECT_EQ(tabbed.m_charPositions.at(6).start, state.leftMargin + 2 * state.unitsPerInchX);
    const CParaMetrics& rightLine = *paragraph(1).GetFirstLine();
    EXPECT_EQ(rightLine.m_charPositions.back().end, right());
    const CParaMetrics& centred = *paragraph(2).GetFirstLine();
    const int middle = (centred.m_charPositions.front().start + centred.m_charPositions.back().end) / 2;
    EXPECT_NEAR(middle, state.leftMargin + state.textWidth / 2, 1);
}

INSTANTIATE_TEST_SUITE_P(Faces, FaceLayout,
                         ::testing::Values(Face{"Times New Roman", 10}, Face{"Times New Roman", 12}, Face{"Arial", 12},
                                           Face{"Arial", 14}, Face{"Courier New", 10}, Face{"Courier New", 12}));

TEST(FixedPitchFace, GivesEveryCharacterTheSameWidth)
{
    platform::ensureGuiApplication();
    auto dc = platform::DeviceContext::createForDisplay();
    platform::FontDescription courier;
    courier.faceName = "Courier New";
    courier.height = -40;
    dc->selectFont(courier);
    const std::vector<int> widths = dc->characterWidths("iW.m ,Q");
    EXPECT_EQ(std::set<int>(widths.begin(), widths.end()).size(), 1u);
    // Every prefix measures as the sum of its characters.
    const std::vector<int> prefixes = dc->prefixExtents("iW.m ,Q");
    EXPECT_EQ(prefixes.back(), dc->textExtent("iW.m ,Q").width);
}

} // namespace

// The sample note with borrowers' names of every length from one to sixty
// characters (words of a few letters): whatever falls at a line's end, a
// line inside a paragraph
// ends with a blank, so that a word glued to an answer ("($10000.00)")
// never loses its end to the next line.
TEST(SampleNoteLayout, BreaksLinesOnlyAtBlanks)
{
    using namespace PromissoryNote;
    platform::ensureGuiApplication();
    std::unique_ptr<platform::DeviceContext> dc = platform::DeviceContext::createForDisplay();
    layouttest::LayoutStage stage;
    stage.open([](TemplateBuilder& b) { PromissoryNote::build(b); }, "NOTE");
    stage.answer(idOf(Lender), platform::Variant("Acme Savings and Loan Company"));
    stage.answer(idOf(PrincipalWords), platform::Variant("TEN THOUSAND AND 00/100"));
    stage.answer(idOf(Principal), platform::Variant(10000.0));
    stage.answer(idOf(Rate), platform::Variant(12.0));
    const std::string names = "Bea Ann Borrower Jones Lee Smith Ray Doe Roe Kay Major Minor Sue";
    for (std::size_t length = 1; length <= 60; ++length) {
        std::string name = names.substr(0, length);
        while (name.back() == ' ')
            name.pop_back();
        stage.answer(idOf(Borrower), platform::Variant(name));
        PrepareMapping(*dc);
        stage.layOut(*dc);
        CDocLayout& layout = stage.layout();
        for (int p = 0; p < layout.GetParagraphCount(); ++p) {
            const LayoutRange lines = layout.GetParagraphLineRange(p);
            for (int n = lines.start; n < lines.end; ++n) {
                const std::string text = layout.GetLineText(n);
                ASSERT_FALSE(text.empty());
                // The blank ends the line, or the next line starts after
                // the blanks it left out.
                const CParaMetrics& next = *layout.GetLine(n + 1);
                const std::string* source = layout.GetFragmentText(next.m_fragments.front(), 0);
                const int start = next.m_pieceRanges.front().start;
                const bool afterBlank = source && start > 0 && (*source)[static_cast<std::size_t>(start - 1)] == ' ';
                EXPECT_TRUE(text.back() == ' ' || afterBlank)
                    << "a borrower of " << length << " characters: line " << n << " \"" << text << "\", then \""
                    << layout.GetLineText(n + 1) << "\"";
            }
        }
    }
}
