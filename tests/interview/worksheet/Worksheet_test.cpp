// The blank interview worksheet: headings and answer lines by the kinds of
// a question's fields, wrapping at the last blank before the width, pages
// cut only between questions (a question longer than a page cut at the
// page's capacity), and the printed PDF: the introduction, every question
// on one page, centred title, notice and footers, and circles and squares
// drawn where the choices are.
//
// The questions come from a small fixture of screens over a real document
// made from a template that holds one field of each kind the worksheet
// tells apart; the sample templates are printed through the real interview
// panel by the shell's tests.

#include "interview/worksheet/CWorksheet.h"
#include "interview/worksheet/PrintBlankInterview.h"
#include "interview/worksheet/WorksheetScreens.h"

#include "DocumentFixture.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/print/PrintDialog.h"
#include "platform/ui/GuiApplication.h"
#include "resources/HomelexResources.h"
#include "tests/support/PdfText.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/template-builder/TemplateBuilder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace doctest_support;
namespace fs = std::filesystem;

namespace {

// Field ids of the worksheet's template.
enum FieldId : std::uint32_t {
    Wide = 1, // text, display width 40
    Ten = 2, // text, width 10
    Zero = 3, // text, width 0
    CarBox = 4, // three check boxes (kind 9)
    HouseBox = 5,
    BoatBox = 6,
    YesNo = 7, // one check box: a yes/no choice
    Married = 8, // an option ring (kind 10), the first with a non-zero extra word
    Single = 9,
    Repeated = 10, // text with a non-zero extra word
};

fs::path writeWorksheetTemplate()
{
    TemplateBuilder b;
    TemplateBuilder::Identity identity;
    identity.baseName = "SHEET";
    identity.title = "Worksheet Test";
    b.setIdentity(identity);
    CcsiParagraph* p = b.addParagraph(b.addSection(0));
    auto entry = [&] { return b.addEntry(p); };
    auto text = [&](const char* t) { return b.addText(p, t); };
    b.addEntryField(nullptr, Wide, CcsiField::TextKind, entry(), "", 40);
    b.addEntryField(nullptr, Ten, CcsiField::TextKind, entry(), "", 10);
    b.addEntryField(nullptr, Zero, CcsiField::TextKind, entry(), "", 0);
    for (std::uint32_t id : {CarBox, HouseBox, BoatBox, YesNo}) {
        CcsiTextFragment* at = text("x");
        b.addControlField(nullptr, id, CcsiField::CheckListKind, 0, at, at);
    }
    CcsiTextFragment* m = text("m");
    CcsiTextFragment* s = text("s");
    CcsiControlField* married =
        b.addControlField(nullptr, Married, CcsiField::OptionKind, 1, m, m, TemplateFieldWords{.extra = 1});
    CcsiControlField* single = b.addControlField(nullptr, Single, CcsiField::OptionKind, 0, s, s);
    TemplateBuilder::linkRing({married, single});
    b.addEntryField(nullptr, Repeated, CcsiField::TextKind, entry(), "", 20, 0, TemplateFieldWords{.extra = 3});
    std::vector<std::uint8_t> blob(1 * 6, 0);
    b.setFlowTable(blob, 1, 0, 0);
    const fs::path path = csiFolder() / "SHEET.CSI";
    EXPECT_EQ(b.writeFile(path), platform::StorageStatus::Ok);
    return path;
}

struct Question {
    std::string heading;
    std::string layout;
    std::vector<std::uint32_t> fields; // ids
};

// The screens of the fixture: one question per screen, its field ids
// turned into the document's field numbers; screens named "-" have no
// question.
class FixtureScreens : public WorksheetScreens {
public:
    FixtureScreens(CHomelexDoc& document, std::vector<Question> questions)
        : m_document(document), m_questions(std::move(questions))
    {}
    int GetScreenCount() const override { return static_cast<int>(m_questions.size()); }
    bool GetScreenText(std::string& name, std::string& heading, std::string& layoutText, int& screenNumber,
                       std::vector<std::uint16_t>& fields) override
    {
        const Question& q = m_questions.at(static_cast<std::size_t>(screenNumber));
        if (q.heading == "-")
            return false;
        name = "Q" + std::to_string(screenNumber);
        heading = q.heading;
        layoutText = q.layout;
        fields.clear();
        for (std::uint32_t id : q.fields)
            fields.push_back(numberOf(id));
        return true;
    }

private:
    std::uint16_t numberOf(std::uint32_t id) const
    {
        for (int n = 0; CcsiField* field = m_document.GetItemAt(n); ++n)
            if (field->GetId() == id)
                return static_cast<std::uint16_t>(n);
        ADD_FAILURE() << "no field " << id;
        return 0xFFFF;
    }
    CHomelexDoc& m_document;
    std::vector<Question> m_questions;
};

const std::string Circle(1, CWorksheet::CircleMarker);
const std::string Square(1, CWorksheet::SquareMarker);

std::string underscores(std::size_t n)
{
    return std::string(n, '_');
}

class Worksheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::ensureGuiApplication();
        resources::registerHomelexResources();
        ASSERT_TRUE(newDocumentFrom(document, shell, writeWorksheetTemplate()));
    }
    void TearDown() override { platform::setPrintDialogHandler({}); }

    // The lines that the questions add behind the introduction.
    std::vector<std::string> questionLines(const std::vector<Question>& questions, std::int16_t width = 100)
    {
        FixtureScreens screens(document, questions);
        CWorksheet worksheet(document, screens);
        std::size_t introLength = 0;
        {
            FixtureScreens none(document, {});
            CWorksheet intro(document, none);
            intro.SetLineWidth(width);
            intro.BuildLines();
            introLength = intro.GetLines().size();
        }
        worksheet.SetLineWidth(width);
        worksheet.BuildLines();
        const auto& lines = worksheet.GetLines();
        return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(introLength), lines.end());
    }

    RecordingShell shell;
    CHomelexDoc document;
};

TEST_F(Worksheet, TheIntroductionOpensTheListWithTheTitleTheTextAndTheNotice)
{
    FixtureScreens none(document, {});
    CWorksheet worksheet(document, none);
    EXPECT_EQ(worksheet.GetLineWidth(), 40);
    worksheet.SetLineWidth(1000);
    worksheet.BuildLines();
    const std::vector<std::string> expected = {
        "Worksheet Test  -  Interview Questions",
        " ",
        "The following pages contain a worksheet with all of the possible questions for this document.  The "
        "worksheet allows you to gather the information you will need to create a document at your leisure.",
        " ",
        "** THIS WORKSHEET CANNOT BE USED AS A LEGALLY BINDING DOCUMENT. ** ",
        " ",
        "When you enter your information into the program, you may find that the Interview will not ask some of "
        "the questions that appear on this worksheet.  The Interview will automatically bypass the questions that "
        "do not apply to you based on the information you have entered earlier in the document.  Follow the "
        "instructions at the end of the Interview to ensure that you have properly completed the document.",
        " ",
        " ",
    };
    EXPECT_EQ(worksheet.GetLines(), expected);
}

TEST_F(Worksheet, HeadingsAndAnswerLinesFollowTheKindsOfTheQuestionsFields)
{
    const std::string mismatch = "    ****Number of field identifiers do not match number of fields.****";
    struct Case {
        const char* what;
        Question question;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a text field of width 40: 25 underscores, [H] gone",
         {"What is your name?[H]", "Your name: @", {Wide}},
         {"What is your name?", "    Your name: " + underscores(25), " "}},
        {"widths 10 and 0",
         {"Sizes", "Ten @\\nNone @", {Ten, Zero}},
         {"Sizes", "    Ten " + underscores(10), "    None ", " "}},
        {"three check boxes: mark all, squares",
         {"What do you own?", "@ Car\\n@ House\\n@ Boat", {CarBox, HouseBox, BoatBox}},
         {"What do you own?  (Mark all that apply)", "    " + Square + " Car", "    " + Square + " House",
          "    " + Square + " Boat", " "}},
        {"one check box: select one, each segment a circle and its text",
         {"Do you have children?", "@ Yes\\n  @No", {YesNo}},
         {"Do you have children?  (Select only one)", "    " + Circle + " Yes", "    " + Circle + " No", " "}},
        {"an option ring whose first field allows unlimited entries",
         {"[O]Are you married?", "@ Married  @ Single", {Married, Single}},
         {"Are you married?  (Select only one)  (Unlimited entries allowed)",
          "    " + Circle + " Married  " + Circle + " Single", " "}},
        {"unlimited entries on a text field",
         {"Each gift", "Gift: @", {Repeated}},
         {"Each gift  (Unlimited entries allowed)", "    Gift: " + underscores(20), " "}},
        {"layout codes never print; a final line break gives a last line of blanks",
         {"[H]Codes[O]", "~Name:& @^\\n", {Ten}},
         {"Codes", "    Name: " + underscores(10), "    ", " "}},
        {"more fields than \"@\"",
         {"Broken", "@ Car\\n\\n@ House", {CarBox, HouseBox, BoatBox}},
         {"Broken  (Mark all that apply)", mismatch, "    ", mismatch, " "}},
        {"no fields at all: no suffix, no answer space",
         {"Read this first.", "Just a note @ here", {}},
         {"Read this first.", "    Just a note  here", " "}},
        {"a screen without a question adds nothing", {"-", "", {}}, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(questionLines({cases[i].question}), cases[i].lines);
    }
    // The questions follow each other in screen order.
    const auto both = questionLines({cases[0].question, cases[1].question});
    ASSERT_EQ(both.size(), 7u);
    EXPECT_EQ(both[0], "What is your name?");
    EXPECT_EQ(both[3], "Sizes");
}

TEST_F(Worksheet, TextWrapsAtTheLastBlankBeforeTheWidth)
{
    struct Case {
        const char* what;
        bool indent;
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"an answer line: its rest six blanks in",
         true,
         "    aaaa bbbb cccc dddd eeee",
         {"    aaaa bbbb cccc", "      dddd eeee"}},
        {"a heading: its rest flush left",
         false,
         "aaaa bbbb cccc dddd eeee ffff",
         {"aaaa bbbb cccc dddd", "eeee ffff"}},
        {"a blank right at the width: the rest keeps its further blanks",
         false,
         "aaaa bbbb cccc dddd   eeee",
         {"aaaa bbbb cccc dddd ", " eeee"}},
        {"blanks before the first word are no break point",
         false,
         "     abcdefghijklmnopqrstuvwxyz",
         {"     abcdefghijklmnopqrstuvwxyz"}},
        {"a word longer than the line stands whole",
         true,
         "    a abcdefghijklmnopqrstuvwxyz b",
         {"    a", "      abcdefghijklmnopqrstuvwxyz b"}},
        {"exactly the width", false, "aaaa bbbb cccc dddd.", {"aaaa bbbb cccc dddd."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureScreens none(document, {});
        CWorksheet worksheet(document, none);
        worksheet.SetLineWidth(20);
        worksheet.WrapText(c.indent, c.text);
        EXPECT_EQ(worksheet.GetLines(), c.lines);
    }
}

TEST_F(Worksheet, PagesBreakOnlyBetweenQuestionsAndNeverBeforeTheList)
{
    // One letter per line: 'a' a text line, 'S' a separator; after
    // pagination 'B' marks a page break.
    struct Case {
        const char* what;
        int linesPerPage;
        const char* before;
        const char* after;
        int pages;
    };
    const Case cases[] = {
        {"the C-th line a separator: it breaks, the page holds C - 1 lines", 3, "aaSaaS", "aaBaaB", 3},
        {"only the line behind it a separator: the page holds C lines", 3, "aaaSaS", "aaaBaS", 2},
        {"neither: back to the last separator on the page", 4, "aSaaaaS", "aBaaaaB", 3},
        {"a question longer than a page breaks at the capacity", 3, "aSaaaaaS", "aBaaaBaaB", 4},
        {"from the list's first line on, nothing before it looked at", 2, "aaaaS", "aaBaaB", 3},
        {"everything on one page", 10, "aaSaS", "aaSaS", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureScreens none(document, {});
        CWorksheet worksheet(document, none);
        for (const char* l = c.before; *l; ++l)
            worksheet.WrapText(false, *l == 'S' ? " " : "a");
        EXPECT_EQ(worksheet.Paginate(c.linesPerPage), c.pages);
        std::string after;
        for (const std::string& line : worksheet.GetLines())
            after += line == " " ? 'S' : line == std::string(1, CWorksheet::PageBreak) ? 'B' : 'a';
        EXPECT_EQ(after, c.after);
    }
}

// A page of a grey-scale raster of the PDF: pixel values by row.
struct Raster {
    int width = 0;
    int height = 0;
    std::string pixels;
    int at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 255;
        return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * width + x]);
    }
    bool inkIn(int x0, int y0, int x1, int y1) const
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (at(x, y) < 160)
                    return true;
        return false;
    }
};

Raster rasterOf(const fs::path& pdf, int page, int dpi, const fs::path& folder)
{
    const fs::path stem = folder / "page";
    testsupport::commandOutput("pdftoppm -gray -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l "
                               + std::to_string(page) + " -singlefile " + testsupport::shellQuoted(pdf.string()) + " "
                               + testsupport::shellQuoted(stem.string()));
    std::ifstream in(stem.string() + ".pgm", std::ios::binary);
    std::string magic;
    int maximum = 0;
    Raster raster;
    in >> magic >> raster.width >> raster.height >> maximum;
    in.get();
    raster.pixels.resize(static_cast<std::size_t>(raster.width) * raster.height);
    in.read(raster.pixels.data(), static_cast<std::streamsize>(raster.pixels.size()));
    return raster;
}

// The box of the first word on the page that equals `word`, in points.
std::optional<std::array<double, 4>> wordBox(const fs::path& pdf, int page, const std::string& word)
{
    const std::string html =
        testsupport::commandOutput("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " "
                                   + testsupport::shellQuoted(pdf.string()) + " - 2>/dev/null");
    // <word xMin="..." yMin="..." xMax="..." yMax="...">text</word>
    const std::string open = "<word ";
    for (std::size_t at = html.find(open); at != std::string::npos; at = html.find(open, at + 1)) {
        const std::size_t textStart = html.find('>', at);
        const std::size_t textEnd = html.find("</word>", at);
        if (textStart == std::string::npos || textEnd == std::string::npos || textEnd < textStart)
            break;
        if (html.compare(textStart + 1, textEnd - textStart - 1, word) != 0)
            continue;
        std::array<double, 4> box{};
        if (std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">", &box[0],
                        &box[1], &box[2], &box[3])
            == 4)
            return box;
    }
    return std::nullopt;
}

TEST_F(Worksheet, ThePrintedWorksheetKeepsEachQuestionOnOnePageWithItsShapesAndFooters)
{
    TemporaryFolder folder;
    const fs::path pdf = folder / "worksheet.pdf";
    platform::setPrintDialogHandler([&](platform::PrintDialogOptions& options) {
        EXPECT_FALSE(options.allowPageRange);
        EXPECT_FALSE(options.allowSelection);
        return platform::Printer::openPdfFile(pdf.string());
    });
    // Enough questions for several pages; each has a numbered heading and
    // an answer line that names it again.
    std::vector<Question> questions;
    questions.push_back({"Choose one", "@ Yes\\n@ No", {YesNo}});
    questions.push_back({"Mark all", "@ Car\\n@ House", {CarBox, HouseBox}});
    for (int q = 1; q <= 60; ++q) {
        const std::string n = std::to_string(q);
        questions.push_back(
            {"Question " + n + " asks for two names", "First name " + n + ": @\\nLast name " + n + ": @", {Wide, Ten}});
    }
    FixtureScreens screens(document, questions);
    CWorksheet worksheet(document, screens);
    platform::MessageBoxRecorder boxes;
    PrintBlankInterview(worksheet, nullptr);
    EXPECT_TRUE(boxes.requests().empty());
    ASSERT_TRUE(fs::exists(pdf));
    // Its first page as a picture for a person to look at, beside the
    // other screenshots of the build.
    if (const char* binary = std::getenv("HOMELEX_BINARY_DIR")) {
        const fs::path screenshots = fs::path(binary) / "screenshots";
        fs::create_directories(screenshots);
        testsupport::commandOutput("pdftoppm -r 80 -png -f 1 -l 1 -singlefile " + testsupport::shellQuoted(pdf.string())
                                   + " " + testsupport::shellQuoted((screenshots / "worksheet-page-1").string()));
    }

    // As many pages as the list holds page breaks between lines.
    const auto& lines = worksheet.GetLines();
    int breaks = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        breaks += lines[i] == std::string(1, CWorksheet::PageBreak);
    // pdftotext lays the text out by where its letters stand, so its runs of
    // blanks are not the worksheet's; they are read as one blank.
    const std::vector<std::string> layout = testsupport::pdfPages(pdf);
    std::vector<std::string> pages;
    for (const std::string& page : layout)
        pages.push_back(testsupport::withSingleBlanks(page));
    EXPECT_GE(breaks, 2);
    EXPECT_EQ(testsupport::pdfPageCount(pdf), breaks + 1);
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(breaks + 1));

    // Every question once, its heading and both answer lines on one page,
    // in order.
    int lastPage = 0;
    for (int q = 1; q <= 60; ++q) {
        const std::string n = std::to_string(q);
        int found = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const bool heading = pages[p].find("Question " + n + " asks for two names") != std::string::npos;
            if (!heading)
                continue;
            ++found;
            EXPECT_NE(pages[p].find(" First name " + n + ": " + underscores(25)), std::string::npos) << q;
            EXPECT_NE(pages[p].find(" Last name " + n + ": " + underscores(10)), std::string::npos) << q;
            EXPECT_GE(static_cast<int>(p), lastPage) << q;
            lastPage = static_cast<int>(p);
        }
        EXPECT_EQ(found, 1) << q;
    }
    // Title and notice centred (further right than the text flush left);
    // every page's footer centred, with its number.
    auto column = [](const std::string& page, const std::string& text) {
        const std::size_t at = page.find(text);
        if (at == std::string::npos)
            return std::string::npos;
        const std::size_t lineStart = page.rfind('\n', at);
        return at - (lineStart == std::string::npos ? 0 : lineStart + 1);
    };
    const std::size_t flushLeft = column(layout[0], "The following pages");
    EXPECT_EQ(pages[0].substr(0, pages[0].find('\n')), " Worksheet Test - Interview Questions");
    EXPECT_GT(column(layout[0], "Worksheet Test"), flushLeft + 10);
    EXPECT_GT(column(layout[0], "** THIS WORKSHEET CANNOT BE USED"), flushLeft + 10);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::string footer = "Worksheet Test - Page " + std::to_string(p + 1) + "\n";
        EXPECT_NE(pages[p].find(footer), std::string::npos) << p;
        EXPECT_GT(column(layout[p], "Page " + std::to_string(p + 1) + "\n"), flushLeft + 10) << p;
    }

    // A circle before "Yes", a square before "Car": the ink in front of
    // each word, one character wide, fills its box's corners only for the
    // square.
    constexpr int dpi = 300;
    const Raster page1 = rasterOf(pdf, 1, dpi, folder.path());
    const auto yes = wordBox(pdf, 1, "Yes");
    const auto car = wordBox(pdf, 1, "Car");
    ASSERT_TRUE(yes && car);
    const double scale = dpi / 72.0;
    const int a = static_cast<int>(((*yes)[2] - (*yes)[0]) / 3 * scale); // one character of "Yes"
    struct Box {
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    };
    // The ink in front of the word, at the top of its line (the marker
    // stands one blank before it).
    auto markerInk = [&](const std::array<double, 4>& word) {
        const int wordLeft = static_cast<int>(word[0] * scale);
        const int top = static_cast<int>(word[1] * scale);
        Box box;
        for (int y = top - 2; y <= top + a + 2; ++y)
            for (int x = wordLeft - 5 * a / 2; x < wordLeft - a / 2; ++x)
                if (page1.at(x, y) < 160) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y);
                }
        return box;
    };
    auto corners = [&](const Box& b) {
        int inked = 0;
        for (auto [x, y] : {std::pair{b.left, b.top}, std::pair{b.right, b.top}, std::pair{b.left, b.bottom},
                            std::pair{b.right, b.bottom}})
            inked += page1.inkIn(x, y, x, y);
        return inked;
    };
    const Box circle = markerInk(*yes);
    const Box square = markerInk(*car);
    for (const Box& b : {circle, square}) {
        EXPECT_NEAR(b.right - b.left, a, 3);
        EXPECT_NEAR(b.bottom - b.top, a, 3);
    }
    EXPECT_EQ(corners(circle), 0);
    EXPECT_EQ(corners(square), 4);
    // The circle's outline passes through the middle of each side.
    EXPECT_TRUE(page1.inkIn(circle.left, (circle.top + circle.bottom) / 2 - 1, circle.left + 1,
                            (circle.top + circle.bottom) / 2 + 1));
}

TEST_F(Worksheet, ACancelledPrintDialogIsToldAndPrintsNothing)
{
    platform::setPrintDialogHandler([](platform::PrintDialogOptions&) { return nullptr; });
    FixtureScreens screens(document, {{"Anything", "@", {Wide}}});
    CWorksheet worksheet(document, screens);
    platform::MessageBoxRecorder boxes;
    PrintBlankInterview(worksheet, nullptr);
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, "Printing has been canceled; or no printer selected.");
    EXPECT_TRUE(worksheet.GetLines().empty());
}

TEST_F(Worksheet, APrintJobThatCannotBeFinishedIsToldAndLeavesNoFile)
{
    TemporaryFolder folder;
    // A PDF file in a folder that is not there cannot be written.
    const fs::path pdf = folder / "missing folder" / "worksheet.pdf";
    platform::setPrintDialogHandler(
        [&](platform::PrintDialogOptions&) { return platform::Printer::openPdfFile(pdf.string()); });
    FixtureScreens screens(document, {{"Anything", "@", {Wide}}});
    CWorksheet worksheet(document, screens);
    platform::MessageBoxRecorder boxes;
    PrintBlankInterview(worksheet, nullptr);
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text,
              "The blank interview could not be printed.\nThe path " + (folder / "missing folder").string()
                  + " could not be found.");
    EXPECT_FALSE(fs::exists(pdf));
}

} // namespace
