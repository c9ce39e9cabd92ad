// The page printer on the fixed-advance printer surface: a letter page at
// 72 units to the inch with one-inch margins holds 54 lines of 12 points,
// so every page break can be named. One table of documents, each a list of
// paragraphs with their line counts and print flags, and the pages they
// must come out as; every case also checks that the pages, printed one
// after another, draw every line of the layout once and in order. Then
// the lines around the text: page numbers, the draft line and the
// initials line.

#include "tests/view/layout/support/LayoutFixture.h"

#include "view/layout/CDocLayout.h"
#include "view/layout/CParaLayout.h"
#include "view/layout/CParaMetrics.h"
#include "view/output/CPagePrinter.h"

#include "model/CcsiParaStyle.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/paint/testing/FixedAdvanceDeviceContext.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using platform::FixedAdvanceDeviceContext;

namespace {

FixedAdvanceDeviceContext::Setup letterPrinter()
{
    FixedAdvanceDeviceContext::Setup setup;
    setup.characterWidth = 6;
    setup.horizontalResolution = 612;
    setup.verticalResolution = 792;
    setup.logicalPixelsX = 72;
    setup.logicalPixelsY = 72;
    setup.printing = true;
    return setup;
}

enum Flag : unsigned {
    PageBreakBefore = 1,
    KeepTogether = 2,
    KeepWithNext = 4,
    RestartNumbering = 8,
};

struct Paragraph {
    int lines;
    unsigned flags = 0;
};

// A page as the case expects it: where it starts and ends (paragraph and
// line) and the number it prints.
struct ExpectedPage {
    int startParagraph;
    int startLine;
    int endParagraph;
    int endLine;
    int number;
};

struct PaginationCase {
    const char* name;
    std::vector<Paragraph> paragraphs;
    std::vector<ExpectedPage> pages;
    // Message 32796 is shown this many times.
    int tooLongMessages = 0;
};

// Text that breaks into exactly n lines of the 78 characters a line holds:
// six words of twelve characters each line.
std::string linesOfText(int paragraph, int lines)
{
    std::string text;
    for (int line = 0; line < lines; ++line)
        for (int word = 0; word < 6; ++word) {
            char piece[16];
            std::snprintf(piece, sizeof piece, "p%02dl%03dw%d___ ", paragraph % 100, line % 1000, word);
            text += piece;
        }
    return text;
}

class PagePrinter : public ::testing::Test {
protected:
    void build(const std::vector<Paragraph>& paragraphs)
    {
        stage.open([&](TemplateBuilder& b) {
            CcsiSection* section = b.addSection();
            for (std::size_t i = 0; i < paragraphs.size(); ++i) {
                CcsiParaStyle prototype;
                b.defaultParaStyle()->CopyTo(prototype);
                const unsigned f = paragraphs[i].flags;
                prototype.SetCarriedWords(f & PageBreakBefore ? 1 : 0, f & KeepTogether ? 1 : 0,
                                          f & KeepWithNext ? 1 : 0, f & RestartNumbering ? 1 : 0);
                b.addText(b.addParagraph(section, b.paraStyle(prototype)),
                          linesOfText(static_cast<int>(i), paragraphs[i].lines));
            }
        });
        PrepareMapping(printer);
        stage.layOut(printer, ViewLayoutState::StateIdle);
    }

    CPagePrinter& paginate(const PrintPreferences& preferences = PrintPreferences())
    {
        pages = std::make_unique<CPagePrinter>(stage.layout());
        pages->InitPageMetrics(printer);
        pages->Paginate(printer, preferences);
        return *pages;
    }

    // The texts drawn on a page, top to bottom.
    std::vector<FixedAdvanceDeviceContext::DrawnText> printPage(int page)
    {
        printer.clearDrawnTexts();
        PrepareMapping(printer);
        pages->PrintPage(printer, page);
        return printer.drawnTexts();
    }

    layouttest::LayoutStage stage;
    FixedAdvanceDeviceContext printer{letterPrinter()};
    std::unique_ptr<CPagePrinter> pages;
};

class PaginationCases : public PagePrinter, public ::testing::WithParamInterface<PaginationCase> {};

TEST_P(PaginationCases, BreaksWhereTheStylesSayAndPrintsEveryLineOnce)
{
    const PaginationCase& c = GetParam();
    build(c.paragraphs);
    CDocLayout& layout = stage.layout();
    ASSERT_EQ(layout.GetParagraphCount(), static_cast<int>(c.paragraphs.size()));
    for (std::size_t i = 0; i < c.paragraphs.size(); ++i)
        ASSERT_EQ(layout.GetParagraphEntry(static_cast<int>(i))->GetLineCount(), c.paragraphs[i].lines) << i;
    ASSERT_EQ(layout.GetLine(0)->m_height, 12);

    platform::MessageBoxRecorder boxes;
    paginate();
    EXPECT_EQ(static_cast<int>(boxes.requests().size()), c.tooLongMessages);
    for (const auto& request : boxes.requests())
        EXPECT_EQ(request.text, CPagePrinter::KeepTogetherTooLongText);

    const std::vector<CPagePrinter::Page>& got = pages->GetPages();
    ASSERT_EQ(got.size(), c.pages.size());
    for (std::size_t k = 0; k < got.size(); ++k) {
        const ExpectedPage& e = c.pages[k];
        EXPECT_EQ(got[k].start, (CPagePrinter::LinePosition{e.startParagraph, e.startLine})) << "page " << k + 1;
        EXPECT_EQ(got[k].end, (CPagePrinter::LinePosition{e.endParagraph, e.endLine})) << "page " << k + 1;
        EXPECT_EQ(got[k].number, e.number) << "page " << k + 1;
    }

    // Printed one after another, the pages draw the layout's lines once, in
    // order, and never below the bottom margin.
    std::vector<std::string> printed;
    for (int page = 1; page <= pages->GetPageCount(); ++page) {
        for (const auto& drawn : printPage(page)) {
            if (drawn.text.rfind("p", 0) != 0)
                continue;
            EXPECT_LE(drawn.y, 792 - 72) << drawn.text;
            printed.push_back(drawn.text);
        }
    }
    std::vector<std::string> all;
    for (int n = 0; n < layout.GetLineCount(); ++n)
        all.push_back(layout.GetLineText(n));
    EXPECT_EQ(printed, all);
}

INSTANTIATE_TEST_SUITE_P(
    PagePrinter, PaginationCases,
    ::testing::Values(
        PaginationCase{"OnePage", {{3}, {2}}, {{0, 0, 2, 0, 1}}},
        PaginationCase{"ParagraphRunsOverAPageEnd", {{40}, {30}}, {{0, 0, 1, 14, 1}, {1, 14, 2, 0, 2}}},
        // A paragraph taller than a page takes as many pages as it needs.
        PaginationCase{"TallParagraph", {{130}, {2}}, {{0, 0, 0, 54, 1}, {0, 54, 0, 108, 2}, {0, 108, 2, 0, 3}}},
        PaginationCase{"KeepWithNextMovesAHeadingAtThePageBottom",
                       {{52}, {1, KeepWithNext}, {3}},
                       {{0, 0, 1, 0, 1}, {1, 0, 3, 0, 2}}},
        // The heading and the paragraph it keeps with fill the page exactly:
        // they stay.
        PaginationCase{"KeepWithNextStaysWhenTheChainFits",
                       {{50}, {1, KeepWithNext}, {3}, {2}},
                       {{0, 0, 3, 0, 1}, {3, 0, 4, 0, 2}}},
        // A chain taller than a page cannot move whole: it is broken where
        // the page ends, and the part of it that fits a page moves.
        PaginationCase{"KeepWithNextChainTallerThanAPage",
                       {{10}, {30, KeepWithNext}, {30, KeepWithNext}, {30, KeepWithNext}, {10}},
                       {{0, 0, 2, 14, 1}, {2, 14, 3, 0, 2}, {3, 0, 5, 0, 3}}},
        PaginationCase{"TallKeepWithNextParagraph",
                       {{130, KeepWithNext}, {2}},
                       {{0, 0, 0, 54, 1}, {0, 54, 0, 108, 2}, {0, 108, 2, 0, 3}}},
        PaginationCase{"PageBreakBefore", {{2}, {2, PageBreakBefore}}, {{0, 0, 1, 0, 1}, {1, 0, 2, 0, 2}}},
        // Nothing stands before the first paragraph: no empty page.
        PaginationCase{"PageBreakBeforeTheFirstParagraph", {{2, PageBreakBefore}, {2}}, {{0, 0, 2, 0, 1}}},
        PaginationCase{"TallParagraphWithPageBreakBefore",
                       {{5}, {60, PageBreakBefore}},
                       {{0, 0, 1, 0, 1}, {1, 0, 1, 54, 2}, {1, 54, 2, 0, 3}}},
        PaginationCase{"KeepTogetherMovesWhole", {{40}, {20, KeepTogether}}, {{0, 0, 1, 0, 1}, {1, 0, 2, 0, 2}}},
        // Taller than the content height (though not than the paper): the
        // message, then broken like any paragraph.
        PaginationCase{
            "KeepTogetherTallerThanTheContent", {{10}, {60, KeepTogether}}, {{0, 0, 1, 44, 1}, {1, 44, 2, 0, 2}}, 1},
        // The page it starts on is numbered 1, and the page it continues
        // on 2.
        PaginationCase{"RestartNumberingOnPageThree",
                       {{110}, {60, RestartNumbering}},
                       {{0, 0, 0, 54, 1}, {0, 54, 0, 108, 2}, {0, 108, 1, 52, 1}, {1, 52, 2, 0, 2}}},
        // The restart counts for the new page the paragraph starts.
        PaginationCase{"RestartNumberingWithPageBreakBefore",
                       {{10}, {10}, {5, PageBreakBefore | RestartNumbering}},
                       {{0, 0, 2, 0, 1}, {2, 0, 3, 0, 1}}}),
    [](const ::testing::TestParamInfo<PaginationCase>& info) { return std::string(info.param.name); });

TEST_F(PagePrinter, PageNumbersDraftAndInitialsLines)
{
    build({{100}});
    PrintPreferences preferences;
    preferences.draft = true;
    preferences.initials = true;
    paginate(preferences);
    ASSERT_EQ(pages->GetPageCount(), 2);
    for (int page = 1; page <= 2; ++page) {
        std::map<std::string, FixedAdvanceDeviceContext::DrawnText> around;
        for (const auto& drawn : printPage(page))
            if (drawn.text.rfind("p", 0) != 0)
                around[drawn.text] = drawn;
        ASSERT_EQ(around.count("*************DRAFT*************"), 1u) << page;
        const auto& draft = around["*************DRAFT*************"];
        // Centred in the top margin: 31 characters of 6 units.
        EXPECT_EQ(draft.x, 306 - 93);
        EXPECT_EQ(draft.y, 36);
        EXPECT_EQ(draft.font.faceName, "Arial");
        EXPECT_EQ(draft.font.height, 12) << "a sixth of an inch";
        ASSERT_EQ(around.count("Initials___________"), 1u) << page;
        const auto& initials = around["Initials___________"];
        EXPECT_EQ(initials.x, 459 - 57);
        EXPECT_EQ(initials.y, 792 - 36);
        EXPECT_EQ(initials.font.height, 10);
        // The first page has no number; the second shows "2" in the bottom
        // margin, from the page's middle.
        EXPECT_EQ(around.count("1"), 0u);
        if (page == 2) {
            ASSERT_EQ(around.count("2"), 1u);
            EXPECT_EQ(around["2"].x, 306);
            EXPECT_EQ(around["2"].y, 756);
            EXPECT_EQ(around["2"].font.faceName, "Times New Roman");
        }
    }
}

TEST_F(PagePrinter, WithoutThePreferencesOnlyTheTextAndNumbers)
{
    build({{3}});
    paginate();
    ASSERT_EQ(pages->GetPageCount(), 1);
    for (const auto& drawn : printPage(1))
        EXPECT_EQ(drawn.text.rfind("p", 0), 0u) << drawn.text << " on a one-page document without preferences";
    EXPECT_TRUE(printPage(2).empty()) << "no such page";
}

TEST_F(PagePrinter, LetterheadParagraphsLeaveTheirSpaceBlank)
{
    stage.open([](TemplateBuilder& b) {
        CcsiSection* section = b.addSection();
        CcsiParaStyle letterhead;
        b.defaultParaStyle()->CopyTo(letterhead);
        letterhead.SetLetterhead(1);
        b.addText(b.addParagraph(section, b.paraStyle(letterhead)), linesOfText(0, 2));
        b.addText(b.addParagraph(section), linesOfText(1, 1));
    });
    PrepareMapping(printer);
    stage.layOut(printer, ViewLayoutState::StateIdle);
    PrintPreferences preferences;
    preferences.letterhead = true;
    paginate(preferences);
    const auto drawn = printPage(1);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text.substr(0, 4), "p01l");
    // Its line ends where it would after the two blank letterhead lines.
    EXPECT_EQ(drawn[0].y, 72 + 3 * 12);
}

TEST_F(PagePrinter, ADocumentWithoutLinesPrintsOneEmptyPage)
{
    stage.open([](TemplateBuilder& b) { b.addSection(); });
    PrepareMapping(printer);
    stage.layOut(printer, ViewLayoutState::StateIdle);
    paginate();
    EXPECT_EQ(pages->GetPageCount(), 1);
    EXPECT_TRUE(printPage(1).empty());
}

} // namespace
