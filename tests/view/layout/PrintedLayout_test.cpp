// The layout on a printer: a document laid out on the PDF printer's device
// context with the real faces, drawn page by page and read back with
// pdftotext -bbox. Tab stops, right and centred lines land where the
// template's measurements put them on paper; struck-out text is absent;
// repeated sections print in order with each repetition's answers, the
// sample will's children one per repetition.

#include "tests/view/layout/support/LayoutFixture.h"
#include "tests/view/layout/support/PdfWords.h"

#include "tests/support/TemporaryFolder.h"

#include "view/layout/CDocLayout.h"
#include "view/layout/CParaLayout.h"

#include "tools/sample-templates/SimpleWillTemplate.h"

#include "model/CTab.h"

#include "platform/print/Printer.h"
#include "platform/ui/GuiApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using layouttest::PdfWord;
using platform::Variant;

namespace {

// pdftotext reports word positions in points, so a distance in inches is multiplied by this before
// it is compared: 3 inches is 216 points.
constexpr double PointsPerInch = 72.0;

// Each test fills the stage with a template, answers its fields, then calls print() and checks the
// words that come back. Templates must be opened and answers given before print(), since print()
// does the layout itself. GoogleTest makes a new fixture object for each test, so neither answers
// nor printed files carry over.
class PrintedLayout : public ::testing::Test {
protected:
    // Runs after the members below are constructed, so nothing in their construction can count on
    // this call having been made.
    void SetUp() override { platform::ensureGuiApplication(); }

    // Lays the document out on a PDF printer and prints its paragraphs in
    // order, a new page whenever the next paragraph would pass the bottom
    // margin.
    std::vector<PdfWord> print()
    {
        const auto pdf = folder / "printed.pdf";
        auto printer = platform::Printer::openPdfFile(pdf.string());
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function
        // returns one. The explicit check below therefore has to stop the run when no printer
        // opens.
        EXPECT_TRUE(printer);
        if (!printer)
            return {};
        platform::DeviceContext& dc = printer->deviceContext();
        // The mapping is set before the layout and again after every startPage(), so that
        // paragraphs are measured and drawn in the same units.
        PrepareMapping(dc);
        stage.layOut(dc, ViewLayoutState::StateIdle);
        CDocLayout& layout = stage.layout();
        const PageMetrics& metrics = layout.Metrics();
        // The lowest y a paragraph may reach, for paper 11 inches high. With 1440 units per inch
        // and a one-inch bottom margin, for example, it would be 15840 - 1440 = 14400.
        const int pageBottom = static_cast<int>(11.0 * metrics.unitsPerInchY) - metrics.bottomMargin;

        EXPECT_TRUE(printer->startDocument("Layout"));
        EXPECT_TRUE(printer->startPage());
        PrepareMapping(dc);
        // A reference into the layout's drawing state, so assigning to it moves the place where
        // the next paragraph is drawn. The loop only resets it at the top of a page and relies on
        // Draw() to move it down past each paragraph.
        platform::Point& position = layout.Drawing().position;
        position = platform::Point{metrics.leftMargin, metrics.topMargin};
        for (int p = 0; p < layout.GetParagraphCount(); ++p) {
            CParaLayout* paragraph = layout.GetParagraphEntry(p);
            // Paragraphs go to the next page as a whole. One that ends exactly on pageBottom still
            // stays on this page.
            if (position.y + paragraph->GetHeight() > pageBottom) {
                EXPECT_TRUE(printer->endPage());
                EXPECT_TRUE(printer->startPage());
                PrepareMapping(dc);
                position = platform::Point{metrics.leftMargin, metrics.topMargin};
            }
            // A repeated paragraph has an entry for each repetition, and the repetition number
            // tells Draw() whose answers to use.
            paragraph->Draw(dc, layout.GetParagraphRepetition(p));
        }
        EXPECT_TRUE(printer->endPage());
        // The document has to be ended before the file is copied or read below.
        EXPECT_TRUE(printer->endDocument());
        // HOMELEX_LAYOUT_PDF_DIR=<folder> keeps each printed file there, to
        // be looked at.
        if (const char* keep = std::getenv("HOMELEX_LAYOUT_PDF_DIR")) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            std::error_code ignored;
            // The error code keeps a failed copy, such as into a folder that does not exist, from
            // throwing or failing the test. Files are named by test name alone, and a later run
            // replaces them.
            std::filesystem::copy_file(pdf, std::filesystem::path(keep) / (std::string(test->name()) + ".pdf"),
                                       std::filesystem::copy_options::overwrite_existing, ignored);
        }
        return layouttest::pdfWords(pdf);
    }

    // Gives the first word that matches exactly, or null. The pointer leads into the given vector,
    // so the caller must keep that vector alive; a temporary from print() would not do.
    static const PdfWord* find(const std::vector<PdfWord>& words, const std::string& text)
    {
        auto at = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == text; });
        return at == words.end() ? nullptr : &*at;
    }

    // The words of the printed lines, one text per line, top to bottom.
    static std::vector<std::string> lines(const std::vector<PdfWord>& words)
    {
        std::vector<std::string> result;
        const PdfWord* previous = nullptr;
        for (const PdfWord& word : words) {
            // Words share a line when they are on the same page and their bottoms differ by less
            // than a point: 100.2 and 100.6 join, 100.2 and 114.0 do not. Each word is compared
            // with the one before it, so the result depends on the order of the words. Any gap,
            // even a tab, becomes a single space.
            if (previous && previous->page == word.page && std::fabs(previous->yMax - word.yMax) < 1.0)
                result.back() += " " + word.text;
            else
                result.push_back(word.text);
            previous = &word;
        }
        return result;
    }

    // Applies the change to a copy of the default style, so paragraphs that use the default keep
    // it unchanged.
    static CcsiParaStyle* style(TemplateBuilder& b, const std::function<void(CcsiParaStyle&)>& change)
    {
        CcsiParaStyle prototype;
        b.defaultParaStyle()->CopyTo(prototype);
        change(prototype);
        return b.paraStyle(prototype);
    }

    layouttest::LayoutStage stage;
    TemporaryFolder folder;
};

TEST_F(PrintedLayout, TabStopsAndAlignedLinesLandWhereTheTemplateMeasuresThem)
{
    stage.open([](TemplateBuilder& b) {
        CcsiSection* section = b.addSection();
        CcsiParaStyle* tabbed =
            style(b, [](CcsiParaStyle& s) { s.GetTabList().AddTab(new CTab(0, CMeasurement::FromInches(2.0f))); });
        CcsiParagraph* name = b.addParagraph(section, tabbed);
        b.addText(name, "Name:");
        b.addTab(name, 1);
        b.addText(name, "Answer");
        b.addText(b.addParagraph(section, style(b, [](CcsiParaStyle& s) { s.SetAlignment(2); })), "Right edge");
        b.addText(b.addParagraph(section, style(b, [](CcsiParaStyle& s) { s.SetAlignment(1); })), "Centred line");
        CLogFont struck = TemplateBuilder::font("Times New Roman", 12);
        struck.strikeOut = 1;
        CcsiParagraph* mixed = b.addParagraph(section);
        b.addText(mixed, "Visible ");
        b.addText(mixed, "Vanished ", b.charStyle(struck));
        b.addText(mixed, "text", b.charStyle(TemplateBuilder::font("Arial", 12)));
    });
    const std::vector<PdfWord> words = print();

    const PdfWord* name = find(words, "Name:");
    const PdfWord* answer = find(words, "Answer");
    // Stops the test here, because the checks below dereference both pointers.
    ASSERT_TRUE(name && answer);
    // The left margin is an inch from the paper's edge; the tab stop two
    // inches after it.
    EXPECT_NEAR(name->xMin, 1.0 * PointsPerInch, 0.5);
    EXPECT_NEAR(answer->xMin, 3.0 * PointsPerInch, 0.5);
    EXPECT_NEAR(answer->yMax, name->yMax, 0.1);

    // The text is split into words at spaces, so the right-aligned line is measured by its last
    // word. Its right end belongs at 8.5 - 1 = 7.5 inches, or 540 points.
    const PdfWord* edge = find(words, "edge");
    ASSERT_TRUE(edge);
    EXPECT_NEAR(edge->xMax, 7.5 * PointsPerInch, 0.5);

    const PdfWord* centred = find(words, "Centred");
    const PdfWord* line = find(words, "line");
    ASSERT_TRUE(centred && line);
    // The middle of the line lies halfway between the left end of its first word and the right end
    // of its last: 4.25 inches, half the paper's width, or 306 points.
    EXPECT_NEAR((centred->xMin + line->xMax) / 2.0, 4.25 * PointsPerInch, 0.5);

    EXPECT_TRUE(find(words, "Visible"));
    EXPECT_TRUE(find(words, "text"));
    EXPECT_FALSE(find(words, "Vanished"));
    // The struck-out text takes no room either.
    EXPECT_LT(find(words, "text")->xMin - find(words, "Visible")->xMax, 5.0);
}

TEST_F(PrintedLayout, SectionRepeatedThreeTimesPrintsInOrderWithEachRepetitionsAnswers)
{
    // The ids tie the answers given below to the fields defined in the template, so both sides
    // must use the same ones.
    constexpr std::uint32_t Group = 30;
    constexpr std::uint32_t Heir = 31;
    constexpr std::uint32_t Share = 32;
    stage.open([](TemplateBuilder& b) {
        b.addText(b.addParagraph(b.addSection()), "Heirs:");
        CcsiParagraph* heir = b.addParagraph(b.addSection(1));
        CcsiEntryFragment* name = b.addEntry(heir);
        b.addText(heir, " receives ");
        CcsiEntryFragment* share = b.addEntry(heir);
        CcsiTextFragment* tail = b.addText(heir, " percent.");
        // The group spans from the first entry to the closing text, and the two entry fields are
        // made its children, so both are answered anew for each repetition.
        CcsiControlField* group = b.addControlField(nullptr, Group, CcsiField::RepeatGroupKind, 1, name, tail);
        b.addEntryField(group, Heir, CcsiField::TextKind, name, "", 20);
        b.addEntryField(group, Share, CcsiField::AmountKind, share, "", 5, 0);
        b.addText(b.addParagraph(b.addSection()), "Signed.");
    });
    const char* names[] = {"Ann", "Ben", "Cal", "Dan"};
    for (std::uint16_t k = 0; k < 4; ++k) {
        // Repetition 0 exists without being asked for; each later one is switched on by a yes to
        // the group. Three yeses thus give four lines.
        if (k > 0)
            stage.answer(Group, Variant(std::int16_t(1)), k);
        stage.answer(Heir, Variant(std::string(names[k])), k);
        stage.answer(Share, Variant(10.0 * (k + 1)), k);
    }
    // Called once all answers are in and before the layout, which prints the repetitions.
    stage.document().RenumberRepeats();
    // Compares the whole document, so an extra, missing or misplaced line fails as well as a wrong
    // answer.
    EXPECT_EQ(lines(print()),
              (std::vector<std::string>{"Heirs:", "Ann receives 10 percent.", "Ben receives 20 percent.",
                                        "Cal receives 30 percent.", "Dan receives 40 percent.", "Signed."}));
}

TEST_F(PrintedLayout, SampleWillNamesEachChildOncePerRepetition)
{
    using namespace SimpleWill;
    stage.open([](TemplateBuilder& b) { SimpleWill::build(b); }, "WILL");
    stage.answer(idOf(TestatorName), Variant("Jane Doe"));
    stage.answer(idOf(HasChildren), Variant(std::int16_t(1)));
    const char* children[] = {"Ann Doe", "Ben Doe", "Cal Doe"};
    for (std::uint16_t k = 0; k < 3; ++k) {
        if (k > 0)
            stage.answer(idOf(Children), Variant(std::int16_t(1)), k);
        stage.answer(idOf(ChildNumber), Variant(std::to_string(k + 1)), k);
        stage.answer(idOf(ChildName), Variant(std::string(children[k])), k);
        // Year and day both move with k, giving May 4, 2010, May 5, 2011 and May 6, 2012, so a
        // date printed with the wrong child shows up.
        stage.answer(idOf(ChildBorn), Variant(*platform::Date::fromParts(2010 + k, 5, 4 + k)), k);
    }
    stage.document().RenumberRepeats();
    const std::vector<std::string> printed = lines(print());
    const std::vector<std::string> expected = {"1. Ann Doe, born May 04, 2010", "2. Ben Doe, born May 05, 2011",
                                               "3. Cal Doe, born May 06, 2012"};
    // The will has other text around the children, so their block is found by its first line. The
    // match is on full lines: a child's text that wrapped would come back as two and not be found.
    auto first = std::find(printed.begin(), printed.end(), expected[0]);
    ASSERT_NE(first, printed.end()) << ::testing::PrintToString(printed);
    // Makes sure three lines are there before the range first to first + 3 is read.
    ASSERT_GE(std::distance(first, printed.end()), 3);
    EXPECT_EQ(std::vector<std::string>(first, first + 3), expected);
    // The children's introduction comes just before them; nothing repeats.
    EXPECT_EQ(*(first - 1), "I have the following children:");
    for (const std::string& child : expected)
        EXPECT_EQ(std::count(printed.begin(), printed.end(), child), 1);
}

} // namespace
