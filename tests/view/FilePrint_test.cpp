// File Print from the view, into PDF files read back with pdftotext and
// pdfinfo: the sample will with three children answered through the
// document (each answer in place, the children in order, the draft and
// initials lines on every page as the preferences ask), a sixty-page
// document with a paragraph taller than a page and a long keep-with-next
// chain (every line once, the pages the pagination made), the print
// methods and the signing help after a print or a cancelled dialog, and a
// print from the editor that prints what the editor shows and leaves the
// editor and its layout as they were.

#include "tests/view/support/ViewStage.h"
#include "tests/view/support/PdfDialog.h"

#include "tests/support/PdfText.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/TemporaryFolder.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CParaMetrics.h"

#include "tools/sample-templates/SimpleWillTemplate.h"

#include "document/CHomelexDoc.h"
#include "model/CcsiCharStyle.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParaStyle.h"
#include "resources/ResourceIds.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

using namespace SimpleWill;
using platform::Variant;
using testsupport::pdfPageCount;
using testsupport::pdfPages;
using viewtest::PdfDialog;
using viewtest::ViewStage;

namespace {

// The lines of a page's text, blanks at both ends cut, empty ones left out.
std::vector<std::string> linesOf(const std::string& page)
{
    std::vector<std::string> lines;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        lines.push_back(line.substr(first, line.find_last_not_of(' ') - first + 1));
    }
    return lines;
}

std::size_t count(const std::string& text, const std::string& word)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size()))
        ++n;
    return n;
}

bool print(ViewStage& stage)
{
    return stage.view().routeCommand(resources::Command::Print);
}

class FilePrint : public ::testing::Test {
protected:
    void openAnsweredWill() { viewtest::openAnsweredWill(stage); }

    TemporaryFolder folder;
    std::filesystem::path pdf = folder / "printed.pdf";
    ViewStage stage;
    viewtest::RecordingInterview interview;
};

TEST_F(FilePrint, TheSampleWillPrintsEachAnswerInPlaceAndTheChildrenInOrder)
{
    openAnsweredWill();
    for (bool preferences : {false, true}) {
        SCOPED_TRACE(preferences ? "draft and initials" : "plain");
        stage.services().printDraft = preferences;
        stage.services().printInitial = preferences;
        PdfDialog dialog(pdf);
        ASSERT_TRUE(print(stage));
        ASSERT_EQ(dialog.shown, 1);
        EXPECT_EQ(dialog.lastOptions.minPage, 1);

        const std::vector<std::string> pages = pdfPages(pdf);
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(pdfPageCount(pdf), stage.view().GetPrintedPageCount());
        EXPECT_EQ(static_cast<int>(pages.size()), stage.view().GetPrintedPageCount());

        std::vector<std::string> lines;
        for (const std::string& page : pages) {
            const std::vector<std::string> pageLines = linesOf(page);
            lines.insert(lines.end(), pageLines.begin(), pageLines.end());
            EXPECT_EQ(count(page, "*************DRAFT*************"), preferences ? 1u : 0u);
            EXPECT_EQ(count(page, "Initials___________"), preferences ? 1u : 0u);
        }
        const std::string all = [&] {
            std::string joined;
            for (const std::string& line : lines)
                joined += line + "\n";
            return joined;
        }();
        for (const char* answer : {"OF Jane Doe", "City of Springfield, State of Ohio", "I am married to John Doe.",
                                   "I appoint Mary Major as guardian", "I appoint Ray Roe as executor",
                                   "I sign this will on March 07, 2026 at Dayton"})
            EXPECT_EQ(count(all, answer), 1u) << answer << "\n" << all;
        // Numbered from the second page on: a page numbered 1 shows none.
        for (std::size_t page = 0; page < pages.size(); ++page) {
            const std::vector<std::string> pageLines = linesOf(pages[page]);
            EXPECT_EQ(std::count(pageLines.begin(), pageLines.end(), "1"), 0);
            if (page > 0) {
                EXPECT_NE(std::find(pageLines.begin(), pageLines.end(), std::to_string(page + 1)), pageLines.end());
            }
        }
        const std::vector<std::string> children = {"1. Ann Doe, born May 04, 2010", "2. Ben Doe, born May 05, 2011",
                                                   "3. Cal Doe, born May 06, 2012"};
        auto first = std::find(lines.begin(), lines.end(), children[0]);
        ASSERT_NE(first, lines.end()) << all;
        ASSERT_GE(std::distance(first, lines.end()), 3);
        EXPECT_EQ(std::vector<std::string>(first, first + 3), children);

        // The view is laid out for the screen again at its next paint.
        stage.paint();
        EXPECT_EQ(stage.view().GetViewState(), ViewLayoutState::StateDisplay);
        const std::vector<std::string> shown = stage.lineTexts();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), children[2]), 1);
    }
}

TEST_F(FilePrint, PrintMethodsAndTheSigningHelpFollowEveryPrintAndACancel)
{
    openAnsweredWill();
    PdfDialog dialog(pdf);
    ASSERT_TRUE(print(stage));
    stage.paint();
    dialog.cancel = true;
    ASSERT_TRUE(print(stage));
    EXPECT_EQ(dialog.shown, 2);
    ASSERT_EQ(interview.calls.size(), 2u);
    for (const auto& call : interview.calls) {
        EXPECT_EQ(call.methodId, 1u);
        EXPECT_FALSE(call.resultWanted);
    }
    // The methods are told where the document went: beside its PDF file,
    // in a file of their own; after a cancel, nowhere in particular.
    const std::filesystem::path schedule = pdf.parent_path() / (pdf.stem().string() + "-schedule.pdf");
    EXPECT_EQ(interview.calls[0].callerText, schedule.string());
    EXPECT_EQ(interview.calls[1].callerText, "");
    EXPECT_EQ(stage.services().signingHelps, 2);
    // A cancelled dialog leaves the view as it was.
    EXPECT_FALSE(stage.view().IsPrinting());
    EXPECT_EQ(stage.view().GetViewState(), ViewLayoutState::StateDisplay);
}

// A print that cannot start says why (its folder missing, a folder in the
// file's place) and leaves no part file; the view comes back.
TEST_F(FilePrint, APrinterThatCannotStartTellsTheUserWhyAndTheViewComesBack)
{
    openAnsweredWill();
    std::filesystem::create_directories(folder / "out.pdf");
    struct Case {
        std::filesystem::path pdf;
        std::string reason;
    };
    const Case cases[] = {
        {folder / "no such folder" / "printed.pdf",
         "The path " + (folder / "no such folder").string() + " could not be found."},
        {folder / "out.pdf", (folder / "out.pdf").string() + " is a folder, not a file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pdf.string());
        PdfDialog dialog(c.pdf);
        platform::MessageBoxRecorder boxes;
        ASSERT_TRUE(print(stage));
        ASSERT_EQ(boxes.requests().size(), 1u);
        EXPECT_EQ(boxes.requests()[0].text, std::string(PrintJob::PrintFailedText) + "\n" + c.reason);
        EXPECT_FALSE(std::filesystem::exists(c.pdf.string() + ".part"));
        EXPECT_FALSE(stage.view().IsPrinting());
        stage.paint();
    }
    EXPECT_EQ(interview.calls.size(), 2u) << "the print methods run all the same";
    EXPECT_EQ(stage.view().GetViewState(), ViewLayoutState::StateDisplay);
    const std::vector<std::string> lines = stage.lineTexts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "3. Cal Doe, born May 06, 2012"), 1);
}

// Lines of unique words, so that a line printed twice or lost shows.
std::string numberedText(int paragraph, int words)
{
    std::string text;
    for (int w = 0; w < words; ++w)
        text += "w" + std::to_string(paragraph) + "x" + std::to_string(w) + " ";
    return text;
}

TEST_F(FilePrint, SixtyPagesWithATallParagraphAndALongChainPrintEveryLineOnce)
{
    constexpr int Paragraphs = 480;
    auto words = [](int p) { return p == 100 ? 1500 : (p >= 200 && p < 280 ? 8 : 60); };
    stage.open([&](TemplateBuilder& b) {
        CcsiSection* section = b.addSection();
        CcsiParaStyle keep;
        b.defaultParaStyle()->CopyTo(keep);
        keep.SetCarriedWords(0, 0, 1, 0);
        CcsiParaStyle* keepWithNext = b.paraStyle(keep);
        for (int p = 0; p < Paragraphs; ++p) {
            // Paragraph 100 is taller than a page; 200 to 279 keep with the
            // next, a chain of more than a page.
            CcsiParaStyle* style = p >= 200 && p < 280 ? keepWithNext : nullptr;
            b.addText(b.addParagraph(section, style), numberedText(p, words(p)));
        }
    });
    stage.interview();
    stage.paint();
    PdfDialog dialog(pdf);
    ASSERT_TRUE(print(stage));
    const int pages = stage.view().GetPrintedPageCount();
    EXPECT_GE(pages, 60);
    EXPECT_EQ(pdfPageCount(pdf), pages);
    const std::string text =
        testsupport::commandOutput("pdftotext " + testsupport::shellQuoted(pdf.string()) + " - 2>/dev/null");
    std::istringstream in(text);
    std::map<std::string, int> seen;
    for (std::string word; in >> word;)
        if (word[0] == 'w')
            ++seen[word];
    int expected = 0;
    for (int p = 0; p < Paragraphs; ++p) {
        expected += words(p);
        for (int w = 0; w < words(p); ++w) {
            const std::string word = "w" + std::to_string(p) + "x" + std::to_string(w);
            ASSERT_EQ(seen[word], 1) << word;
        }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), expected);
    // The page numbers run on from 2 to the last page.
    const std::vector<std::string> printed = pdfPages(pdf);
    ASSERT_EQ(static_cast<int>(printed.size()), pages);
    for (int page = 2; page <= pages; ++page) {
        const std::vector<std::string> lines = linesOf(printed[static_cast<std::size_t>(page - 1)]);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), std::to_string(page));
    }
}

TEST_F(FilePrint, FromTheEditorEachRepetitionPrintsItsOwnValuesAndTheEditorStays)
{
    openAnsweredWill();
    stage.editor();
    CCyclicEditor* editor = stage.state().GetCyclicEditor();
    auto* name = static_cast<CcsiEntryField*>(stage.document().FindItemById(idOf(ChildName)))->GetBodyNode();
    // The second child's name struck out (deleted in the editor), the
    // third's retyped, and the first child's name in the document's own
    // kept text.
    CcsiCharStyle struck;
    name->GetCharStyle()->CopyTo(struck);
    struck.GetFont().strikeOut = 1;
    editor->SetFragmentStyle(struck, 1, name);
    editor->SetFragmentText(name, "Carl Doe", 2);
    std::string* kept = stage.state().KeptEntryTexts().Find(name, 0);
    ASSERT_NE(kept, nullptr) << "kept when the editor was entered";
    *kept = "Anna Doe";

    // The screen's layout before the print: printing lays out a layout of
    // its own and leaves this one as it is.
    const CDocLayout* screen = stage.state().GetLayout();
    const CParaMetrics* firstLine = screen->GetLine(0);
    const CDocPosition caret = stage.view().GetCaretPosition();
    ASSERT_TRUE(caret.m_bValid);
    const LineColumn caretAt = screen->LineColumnOf(caret);
    ASSERT_TRUE(caretAt.IsValid());

    PdfDialog dialog(pdf);
    ASSERT_TRUE(print(stage));
    std::string all;
    for (const std::string& page : pdfPages(pdf))
        all += page;
    EXPECT_EQ(count(all, "1. Anna Doe, born May 04, 2010"), 1u) << all;
    EXPECT_EQ(count(all, "Ben Doe"), 0u) << "deleted in its repetition";
    EXPECT_EQ(count(all, "May 05, 2011"), 1u) << all;
    EXPECT_EQ(count(all, "3. Carl Doe, born May 06, 2012"), 1u) << all;

    // The view stayed in the editor, without a new snapshot; the screen's
    // layout is the one it was.
    stage.paint();
    EXPECT_EQ(stage.view().GetViewState(), ViewLayoutState::StateEditor);
    EXPECT_EQ(stage.view().GetSnapshotState(), CHomelexView::SnapshotTaken);
    EXPECT_EQ(stage.shell().modes.back(), 2);
    EXPECT_EQ(stage.state().GetLayout(), screen);
    EXPECT_EQ(stage.state().GetLayout()->GetLine(0), firstLine);
    EXPECT_EQ(stage.view().GetCaretPosition(), caret);
    EXPECT_EQ(stage.state().GetLayout()->LineColumnOf(caret), caretAt);
    // The edits laid out on the screen as the editor lays them out: their
    // section marked for every repetition.
    stage.state().GetLayout()->InvalidateObject(static_cast<CcsiSection*>(name->GetParent()->GetParent()));
    stage.state().GetLayout()->InvalidateParagraphs(static_cast<CcsiSection*>(name->GetParent()->GetParent()));
    stage.view().RelayoutChangedSections();
    const std::vector<std::string> lines = stage.lineTexts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "3. Carl Doe, born May 06, 2012"), 1)
        << ::testing::PrintToString(lines);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "1. Anna Doe, born May 04, 2010"), 1);

    // Restore goes back to the editor's first entry.
    stage.view().OnFormatRestore();
    stage.paint();
    const std::vector<std::string> restored = stage.lineTexts();
    EXPECT_EQ(std::count(restored.begin(), restored.end(), "3. Cal Doe, born May 06, 2012"), 1);
}

TEST_F(FilePrint, APrintFromTheInterviewStaysInTheInterviewAfterACancelledOneFromTheEditor)
{
    openAnsweredWill();
    stage.editor();
    PdfDialog dialog(pdf);
    dialog.cancel = true;
    ASSERT_TRUE(print(stage));
    stage.interview();
    stage.paint();
    dialog.cancel = false;
    ASSERT_TRUE(print(stage));
    stage.paint();
    EXPECT_EQ(stage.view().GetViewState(), ViewLayoutState::StateDisplay);
    EXPECT_EQ(stage.shell().modes.back(), 1) << "the application stays in the interview";
}

} // namespace
