// The format commands on the real view of the sample will with three
// children, run as the menu runs them: a word of child 2 made bold, one of
// child 3 italic and one of child 1 struck out change that child only, on
// the screen's lines, in File Print (pdftotext), in the exported RTF (its
// runs, and LibreOffice's text of it), in the word-processor document
// (python3-docx) and after Save and Open; the menu's ticks and enables
// follow the selection and the caret.
#include "tests/support/PdfText.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WordProcessorFiles.h"
#include "tests/view/support/ViewStage.h"

#include "view/CHomelexView.h"
#include "view/editor/Editor.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CParaMetrics.h"
#include "view/layout/ViewLayoutState.h"
#include "view/output/CExportFileDlg.h"

#include "tools/sample-templates/SimpleWillTemplate.h"
#include "tools/template-builder/TemplateBuilder.h"

#include "document/CHomelexDoc.h"
#include "model/CcsiCharStyle.h"
#include "model/CcsiFragment.h"
#include "resources/ResourceIds.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/paint/Bitmap.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandTarget.h"
#include "platform/ui/FileDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace Command = resources::Command;
using Strings = std::vector<std::string>;

namespace {

class FormattedWill : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.open([](TemplateBuilder& b) { SimpleWill::build(b); }, "WILL");
        stage.interview();
        stage.paint();
        viewtest::answerSampleWill(stage);
        stage.paint();
        stage.editor();
        stage.paint();
        lines = stage.lineTexts();
    }
    void TearDown() override { platform::setFileDialogHandler({}); }

    Editor& editor() { return stage.view().GetEditor(); }
    int lineOf(const std::string& text) const
    {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos)
                return static_cast<int>(i);
        ADD_FAILURE() << "no line holds " << text;
        return 0;
    }
    LineColumn at(const std::string& text, int offset = 0) const
    {
        const int line = lineOf(text);
        return LineColumn{line, static_cast<int>(lines[static_cast<std::size_t>(line)].find(text)) + offset};
    }
    // Selects the word where it stands in the text of a line.
    void select(const std::string& line, const std::string& word)
    {
        ASSERT_NE(line.find(word), std::string::npos);
        const LineColumn start = at(line);
        const int column = start.column + static_cast<int>(line.find(word));
        editor().SelectRange(LineColumn{start.line, column},
                             LineColumn{start.line, column + static_cast<int>(word.size())});
    }
    void caretAt(const std::string& text, int offset = 0)
    {
        editor().ClearSelectionHighlight();
        editor().m_posAnchor.m_bValid = false;
        editor().m_posTrack.m_bValid = false;
        editor().Caret().PlaceCaretAtLine(at(text, offset));
    }
    platform::CommandState state(int command)
    {
        platform::CommandState s;
        s.id = command;
        stage.view().routeUpdate(s);
        return s;
    }
    bool exportAs(const fs::path& path, int type)
    {
        platform::setFileDialogHandler([=](platform::FileDialogOptions& options) {
            options.filterIndex = type + 1;
            return std::optional<std::string>(path.string());
        });
        return stage.view().routeCommand(Command::Export);
    }
    // The three edits of the tests: Ben bold, Cal italic, Ann's "born"
    // struck out.
    void formatThreeChildren()
    {
        select("2. Ben Doe", "Ben");
        ASSERT_TRUE(stage.view().routeCommand(Command::Bold));
        select("3. Cal Doe", "Cal");
        ASSERT_TRUE(stage.view().routeCommand(Command::Italic));
        select("1. Ann Doe, born ", "born ");
        ASSERT_TRUE(stage.view().routeCommand(Command::Clear));
        stage.paint();
    }

    viewtest::ViewStage stage;
    viewtest::RecordingInterview interview;
    TemporaryFolder folder;
    Strings lines;
};

const char* const Ann = "1. Ann Doe, born May 04, 2010";
const char* const AnnStruck = "1. Ann Doe, May 04, 2010";

} // namespace

TEST_F(FormattedWill, TicksAndEnablesFollowTheSelectionAndTheCaret)
{
    EXPECT_FALSE(state(Command::Clear).enabled);
    EXPECT_FALSE(state(Command::Font).enabled);
    select("2. Ben Doe", "Ben");
    EXPECT_TRUE(state(Command::Clear).enabled);
    EXPECT_TRUE(state(Command::Font).enabled);
    EXPECT_FALSE(state(Command::Bold).checked);
    stage.view().routeCommand(Command::Bold);
    EXPECT_TRUE(state(Command::Bold).checked) << "the selection is bold";
    EXPECT_TRUE(stage.document().isModified());
    caretAt("2. Ben Doe", 4);
    EXPECT_TRUE(state(Command::Bold).checked) << "the caret's style is bold";
    caretAt("3. Cal Doe", 4);
    EXPECT_FALSE(state(Command::Bold).checked) << "child 3's is not";
    EXPECT_TRUE(state(Command::AlignLeft).checked);
    EXPECT_FALSE(state(Command::AlignCenter).checked);
    // Bold with no selection does nothing.
    const Strings before = stage.lineTexts();
    stage.view().routeCommand(Command::Bold);
    EXPECT_FALSE(state(Command::Bold).checked);
    EXPECT_EQ(stage.lineTexts(), before);
}

TEST_F(FormattedWill, FormatsAndStrikeOutOfOneChildReachPrintExportAndTheSavedDocument)
{
    formatThreeChildren();
    Strings expected = lines;
    expected[static_cast<std::size_t>(lineOf(Ann))] = AnnStruck;
    const Strings shown = stage.lineTexts();
    EXPECT_EQ(shown, expected) << "only child 1 loses a word";

    // File Print.
    const fs::path pdf = folder / "printed.pdf";
    platform::setPrintDialogHandler(
        [&](platform::PrintDialogOptions&) { return platform::Printer::openPdfFile(pdf.string()); });
    ASSERT_TRUE(stage.view().routeCommand(Command::Print));
    platform::setPrintDialogHandler({});
    std::string printed;
    for (const std::string& page : testsupport::pdfPages(pdf))
        printed += page;
    EXPECT_NE(printed.find(AnnStruck), std::string::npos);
    EXPECT_EQ(printed.find(Ann), std::string::npos);
    EXPECT_NE(printed.find("2. Ben Doe, born May 05, 2011"), std::string::npos);
    EXPECT_NE(printed.find("3. Cal Doe, born May 06, 2012"), std::string::npos);

    // RTF: the bold and italic runs, and no struck word.
    platform::MessageBoxRecorder boxes;
    ASSERT_TRUE(exportAs(folder / "WILL", CExportFileDlg::RtfType));
    const std::string rtf = TemporaryFolder::read(folder / "WILL.rtf");
    EXPECT_NE(rtf.find("\\b Ben"), std::string::npos);
    EXPECT_NE(rtf.find("\\i Cal"), std::string::npos);
    EXPECT_EQ(rtf.find("Ann Doe, born"), std::string::npos);
    EXPECT_EQ(rtf.find("\\strike"), std::string::npos);
    const std::string text = testsupport::sofficeText(folder / "WILL.rtf", folder.path());
    ASSERT_FALSE(text.empty()) << "LibreOffice Writer is needed";
    EXPECT_NE(text.find(AnnStruck), std::string::npos);
    EXPECT_EQ(text.find(Ann), std::string::npos);

    // The word-processor document.
    TemporaryFolder temporaries;
    ASSERT_TRUE(exportAs(folder / "will.docx", CExportFileDlg::WordDocumentType));
    bool benBold = false;
    bool calItalic = false;
    bool annStruck = false;
    for (const testsupport::DocxParagraph& paragraph : testsupport::docxParagraphs(folder / "will.docx")) {
        if (paragraph.text.find("Ann Doe") != std::string::npos)
            annStruck = paragraph.text.find("born") == std::string::npos;
        for (const testsupport::DocxRun& run : paragraph.runs) {
            if (run.text == "Ben")
                benBold = run.bold && !run.italic;
            if (run.text == "Cal")
                calItalic = run.italic && !run.bold;
            const bool child = paragraph.text.rfind("2. Ben", 0) == 0 || paragraph.text.rfind("3. Cal", 0) == 0;
            if (child && run.text.find("Doe") != std::string::npos) {
                EXPECT_FALSE(run.bold || run.italic) << run.text;
            }
        }
    }
    EXPECT_TRUE(benBold);
    EXPECT_TRUE(calItalic);
    EXPECT_TRUE(annStruck);

    // Save and Open: the same lines in the editor, the same styles.
    const fs::path saved = folder / "will.hlx";
    ASSERT_TRUE(stage.document().OnSaveDocument(saved.string()));
    stage.document().OnCloseDocument();
    stage.openFile(saved);
    stage.interview();
    stage.editor();
    stage.paint();
    lines = stage.lineTexts();
    EXPECT_EQ(lines, expected);
    caretAt("2. Ben Doe", 4);
    EXPECT_TRUE(state(Command::Bold).checked);
    caretAt("3. Cal Doe", 4);
    EXPECT_TRUE(state(Command::Italic).checked);
    EXPECT_FALSE(state(Command::Bold).checked);
}

// A picture of the editor for a person to look at, in the build's
// "screenshots" folder: Ben bold, Cal italic, Ann's "born" gone and the
// word "GUARDIAN" selected.
TEST_F(FormattedWill, PictureOfTheFormatsAndASelection)
{
    formatThreeChildren();
    const platform::Bitmap unselected = stage.paint();
    select("GUARDIAN", "GUARDIAN");
    const platform::Bitmap picture = stage.paint();
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    const fs::path folder = fs::path(binary && *binary ? binary : ".") / "screenshots";
    fs::create_directories(folder);
    ASSERT_TRUE(picture.saveAsPng((folder / "editor-formats.png").string()));
    // The selection is drawn over the word, and nowhere else changes.
    ASSERT_EQ(picture.size(), unselected.size());
    int changed = 0;
    int top = picture.height();
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!(picture.pixel(x, y) == unselected.pixel(x, y))) {
                ++changed;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_GT(changed, 100);
    EXPECT_LT(bottom - top, 40) << "one line's height";
}

TEST_F(FormattedWill, RestoreAndTheReturnToTheInterviewBringStruckTextBack)
{
    formatThreeChildren();
    ASSERT_NE(stage.lineTexts(), lines);
    ASSERT_TRUE(stage.view().routeCommand(Command::Restore));
    stage.paint();
    EXPECT_EQ(stage.lineTexts(), lines);

    formatThreeChildren();
    ASSERT_NE(stage.lineTexts(), lines);
    stage.interview();
    stage.paint();
    EXPECT_EQ(stage.lineTexts(), lines);
}

TEST_F(FormattedWill, DeleteOverASelectionStrikesItOut)
{
    select("1. Ann Doe, born ", "born ");
    editor().Input().OnKeyDown(0x2E, 0); // Delete
    stage.paint();
    EXPECT_EQ(stage.lineTexts()[static_cast<std::size_t>(lineOf(Ann))], AnnStruck);
    EXPECT_TRUE(stage.document().isModified());
}

TEST_F(FormattedWill, BoldOverTheWholeDocumentAndBackAgain)
{
    // As Select All selects: to the end of the last line as laid out now
    // (bold text is wider, so the lines break elsewhere).
    auto selectAll = [&] {
        const Strings now = stage.lineTexts();
        editor().SelectRange(LineColumn{0, 0},
                             LineColumn{static_cast<int>(now.size()) - 1, static_cast<int>(now.back().size())});
    };
    selectAll();
    EXPECT_FALSE(editor().Formats().TestCharFormat(editor().m_posAnchor, editor().SelectionEnd(), CDocLayout::Bold));
    ASSERT_TRUE(stage.view().routeCommand(Command::Bold));
    selectAll();
    EXPECT_TRUE(editor().Formats().TestCharFormat(editor().m_posAnchor, editor().SelectionEnd(), CDocLayout::Bold));
    EXPECT_TRUE(state(Command::Bold).checked);
    ASSERT_TRUE(stage.view().routeCommand(Command::Bold));
    selectAll();
    EXPECT_TRUE(editor().Formats().TestCharFormat(editor().m_posAnchor, editor().SelectionEnd(), CDocLayout::NotBold));
    EXPECT_EQ(stage.lineTexts(), lines);
}

// Enter in the middle of child 2's line: both halves show in child 2 (its
// style hides runs without an answered entry, which the new paragraph's
// copied text is not), the other children keep their lines, and Save and
// Open bring the same lines back.
TEST_F(FormattedWill, EnterInAChildShowsBothHalvesThereOnlyThroughSaveAndOpen)
{
    caretAt("2. Ben Doe", 7);
    editor().SplitParagraphAtCaret();
    stage.paint();
    Strings expected = lines;
    const auto at = static_cast<std::size_t>(lineOf("2. Ben Doe"));
    expected[at] = "2. Ben ";
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(at) + 1, "Doe, born May 05, 2011");
    EXPECT_EQ(stage.lineTexts(), expected);

    const fs::path saved = folder / "enter.hlx";
    ASSERT_TRUE(stage.document().OnSaveDocument(saved.string()));
    stage.document().OnCloseDocument();
    stage.openFile(saved);
    stage.interview();
    stage.paint();
    stage.editor();
    stage.paint();
    EXPECT_EQ(stage.lineTexts(), expected);
}

// Bold over part of a child's name answer, at its start, in its middle and
// at its end, in the first child and in a further one: after Save and Open
// every line reads as it did before saving and the same letters are bold,
// and the interview's view shows every child's line as it was.
// (A split of the answer's entry once left the entry showing its whole
// answer again after Open, with the split-off half as text after it.)
namespace {

struct BoldPartCase {
    const char* name;
    const char* line;
    const char* word;
};

class BoldPartOfAnAnswer : public FormattedWill, public ::testing::WithParamInterface<BoldPartCase> {
protected:
    // Every line's text with its bold letters in brackets.
    Strings markedLines()
    {
        Strings marked;
        CDocLayout& layout = *stage.state().GetLayout();
        for (int line = 0; line < layout.GetLineCount(); ++line) {
            const CParaMetrics* metrics = layout.GetLine(line);
            std::string text;
            CcsiFragment* fragment = nullptr;
            int first = 0;
            int end = 0;
            const int columns = metrics ? metrics->GetColumnCount() : 0;
            for (bool more = columns > 0 && layout.BeginRangeWalk(line, 0, line, columns, fragment, first, end); more;
                 more = layout.NextRangePiece(fragment, first, end)) {
                const std::string* shown = layout.GetFragmentText(fragment, layout.GetWalkRepetition());
                if (!shown || end <= first)
                    continue;
                const std::string piece =
                    shown->substr(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first));
                const CcsiCharStyle* style = layout.CharStyleFor(fragment, layout.GetWalkRepetition());
                const bool bold = style && style->GetFont().weight > CcsiCharStyle::normalWeight;
                text += bold ? "[" + piece + "]" : piece;
            }
            marked.push_back(text);
        }
        return marked;
    }
};

// clang-format off
const BoldPartCase BoldPartCases[] = {
    {"FirstChildStart",   "1. Ann Doe, born ", "Ann"},
    {"FirstChildMiddle",  "1. Ann Doe, born ", "nn D"},
    {"FirstChildEnd",     "1. Ann Doe, born ", "Doe"},
    {"SecondChildStart",  "2. Ben Doe, born ", "Ben"},
    {"SecondChildMiddle", "2. Ben Doe, born ", "en D"},
    {"SecondChildEnd",    "2. Ben Doe, born ", "Doe"},
};
// clang-format on

} // namespace

TEST_P(BoldPartOfAnAnswer, ReadsTheSameAfterSaveAndOpen)
{
    const BoldPartCase& c = GetParam();
    select(c.line, c.word);
    ASSERT_TRUE(stage.view().routeCommand(Command::Bold));
    stage.paint();
    const Strings shown = stage.lineTexts();
    ASSERT_EQ(shown, lines) << "bold changes no text";
    const Strings marked = markedLines();
    const std::string boldWord = std::string("[") + c.word + "]";
    ASSERT_EQ(std::count_if(marked.begin(), marked.end(),
                            [&](const std::string& line) { return line.find(boldWord) != std::string::npos; }),
              1);

    const fs::path saved = folder / "bold.hlx";
    ASSERT_TRUE(stage.document().OnSaveDocument(saved.string()));
    stage.document().OnCloseDocument();
    stage.openFile(saved);
    stage.interview();
    stage.paint();
    EXPECT_EQ(stage.lineTexts(), shown) << "the interview's view of every child";
    stage.editor();
    stage.paint();
    EXPECT_EQ(stage.lineTexts(), shown);
    EXPECT_EQ(markedLines(), marked);

    // File Print of the reopened document shows the child's line once, as
    // it was.
    const fs::path pdf = folder / "bold.pdf";
    platform::setPrintDialogHandler(
        [&](platform::PrintDialogOptions&) { return platform::Printer::openPdfFile(pdf.string()); });
    ASSERT_TRUE(stage.view().routeCommand(Command::Print));
    platform::setPrintDialogHandler({});
    std::string printed;
    for (const std::string& page : testsupport::pdfPages(pdf))
        printed += page;
    const std::string child = shown[static_cast<std::size_t>(lineOf(c.line))];
    EXPECT_NE(printed.find(child), std::string::npos) << child;
}

INSTANTIATE_TEST_SUITE_P(StartMiddleAndEnd, BoldPartOfAnAnswer, ::testing::ValuesIn(BoldPartCases),
                         [](const ::testing::TestParamInfo<BoldPartCase>& info) { return info.param.name; });
