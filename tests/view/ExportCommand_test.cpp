// Export and Save As from the view, on the sample will with three children:
// the RTF and the text file of Export hold the same paragraphs, as
// LibreOffice reads the RTF, as the text file's lines joined and as File
// Print prints them; the word-processor document read back with
// python3-docx keeps the paragraphs, the centred title, the bold headings
// and each child's paragraph. The Export dialog itself: its file types,
// the overwrite question and the write check on the name the export will
// write (the extension included), a folder with a dot; Save As with the
// document's own type; the output and search commands not built yet
// greyed.
#include "tests/view/support/ViewStage.h"

#include "tests/support/FilePermissions.h"
#include "tests/support/PdfText.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WordProcessorFiles.h"

#include "view/output/CExportFileDlg.h"

#include "view/layout/CDocLayout.h"

#include "tools/sample-templates/SimpleWillTemplate.h"

#include "document/CHomelexDoc.h"
#include "resources/ResourceIds.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/FileDialog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;
namespace Command = resources::Command;
using Strings = std::vector<std::string>;

namespace {

// The file dialog answered with a path and a type (1-based, as the
// dialog's list counts them).
class ChosenFile {
public:
    ChosenFile(std::string path, int type)
    {
        platform::setFileDialogHandler([=, this](platform::FileDialogOptions& options) {
            lastOptions = options;
            options.filterIndex = type;
            return std::optional<std::string>(path);
        });
    }
    ~ChosenFile() { platform::setFileDialogHandler({}); }
    platform::FileDialogOptions lastOptions;
};

Strings textLines(const std::string& text)
{
    Strings lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.compare(0, 3, "\xEF\xBB\xBF") == 0)
            line.erase(0, 3);
        lines.push_back(line);
    }
    return lines;
}

std::string withoutTrailingBlanks(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The words of a text, in order.
Strings wordsOf(const std::string& text)
{
    Strings words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Groups the text file's lines into the paragraphs the RTF has, by their
// words: each paragraph takes the next lines until it has their words (a
// line may have lost the blank it broke at). One text per paragraph, its
// lines' words joined by blanks; empty when the lines do not group so.
Strings groupedAs(const Strings& lines, const Strings& paragraphs)
{
    auto joined = [](const Strings& words) {
        std::string text;
        for (const std::string& word : words)
            text += (text.empty() ? "" : " ") + word;
        return text;
    };
    Strings grouped;
    std::size_t next = 0;
    for (const std::string& paragraph : paragraphs) {
        const std::size_t wanted = wordsOf(paragraph).size();
        Strings words;
        do {
            if (next >= lines.size())
                return {};
            const Strings more = wordsOf(lines[next++]);
            words.insert(words.end(), more.begin(), more.end());
        } while (words.size() < wanted);
        grouped.push_back(joined(words));
    }
    return next == lines.size() ? grouped : Strings();
}

// The paragraph's words joined by blanks.
std::string wordText(const std::string& paragraph)
{
    std::string text;
    for (const std::string& word : wordsOf(paragraph))
        text += (text.empty() ? "" : " ") + word;
    return text;
}

class ExportCommand : public ::testing::Test {
protected:
    void openAnsweredWill() { viewtest::openAnsweredWill(stage); }
    void TearDown() override
    {
        platform::Dialog::setModalHook({});
        platform::setFileDialogHandler({});
    }
    bool exportAs(const fs::path& path, int type)
    {
        ChosenFile chosen(path.string(), type);
        return stage.view().routeCommand(Command::Export);
    }
    // LibreOffice's paragraphs of a file, the header's blank paragraph
    // first taken off.
    Strings paragraphsOf(const fs::path& file)
    {
        Strings paragraphs = textLines(testsupport::sofficeText(file, folder.path()));
        if (!paragraphs.empty() && paragraphs.front() == " ")
            paragraphs.erase(paragraphs.begin());
        return paragraphs;
    }

    viewtest::ViewStage stage;
    viewtest::RecordingInterview interview;
    TemporaryFolder folder;
};

} // namespace

TEST_F(ExportCommand, TheWillsRtfTextAndPrintHoldTheSameParagraphs)
{
    openAnsweredWill();
    platform::MessageBoxRecorder boxes;
    ASSERT_TRUE(exportAs(folder / "WILL", CExportFileDlg::RtfType + 1));
    ASSERT_TRUE(exportAs(folder / "WILL", CExportFileDlg::TextType + 1));
    ASSERT_EQ(boxes.requests().size(), 2u);
    EXPECT_EQ(boxes.requests()[0].text, "Export Complete.");
    EXPECT_EQ(boxes.requests()[1].text, "Export Complete.");

    const Strings textFile = textLines(TemporaryFolder::read(folder / "WILL.txt"));
    Strings shown;
    for (const std::string& line : stage.lineTexts())
        shown.push_back(platform::cp1252ToUtf8(line));
    EXPECT_EQ(textFile, shown) << "the text file is the view's lines";

    const Strings paragraphs = paragraphsOf(folder / "WILL.rtf");
    ASSERT_FALSE(paragraphs.empty()) << "LibreOffice Writer is needed";
    const Strings grouped = groupedAs(textFile, paragraphs);
    ASSERT_EQ(grouped.size(), paragraphs.size()) << ::testing::PrintToString(paragraphs);
    for (std::size_t i = 0; i < paragraphs.size(); ++i)
        EXPECT_EQ(grouped[i], wordText(paragraphs[i])) << i;
    // Each child's paragraph is one of its own.
    for (const char* child :
         {"1. Ann Doe, born May 04, 2010", "2. Ben Doe, born May 05, 2011", "3. Cal Doe, born May 06, 2012"})
        EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), child), 1) << child;
    // A paragraph whose line broke before a blank keeps its words apart.
    EXPECT_NE(std::find_if(paragraphs.begin(), paragraphs.end(),
                           [](const std::string& p) { return p.find("Mary Major as guardian") != std::string::npos; }),
              paragraphs.end());

    // File Print: the same words in the same order, page numbers aside.
    const fs::path pdf = folder / "printed.pdf";
    platform::setPrintDialogHandler(
        [&](platform::PrintDialogOptions&) { return platform::Printer::openPdfFile(pdf.string()); });
    ASSERT_TRUE(stage.view().routeCommand(Command::Print));
    platform::setPrintDialogHandler({});
    std::string printed;
    for (const std::string& page : testsupport::pdfPages(pdf)) {
        for (const std::string& line : textLines(page)) {
            const Strings words = wordsOf(line);
            const bool pageNumber = words.size() == 1 && words[0].find_first_not_of("0123456789") == std::string::npos;
            if (!pageNumber)
                printed += line + "\n";
        }
    }
    std::string exported;
    for (const std::string& paragraph : paragraphs)
        exported += paragraph + "\n";
    EXPECT_EQ(wordsOf(printed), wordsOf(exported));
}

TEST_F(ExportCommand, TheWordProcessorDocumentKeepsParagraphsAlignmentAndBoldHeadings)
{
    openAnsweredWill();
    TemporaryFolder temporaries;
    ScopedEnvironment tmp("TMPDIR", temporaries.path().string());
    platform::MessageBoxRecorder boxes;
    ASSERT_TRUE(exportAs(folder / "will.docx", CExportFileDlg::WordDocumentType + 1));
    ASSERT_EQ(boxes.requests().size(), 1u);
    ASSERT_EQ(boxes.requests()[0].text, "Export Complete.") << "LibreOffice Writer is needed";
    EXPECT_TRUE(fs::is_empty(temporaries.path()));

    std::vector<testsupport::DocxParagraph> paragraphs = testsupport::docxParagraphs(folder / "will.docx");
    ASSERT_FALSE(paragraphs.empty());
    if (paragraphs.front().text == " ")
        paragraphs.erase(paragraphs.begin());
    ASSERT_EQ(exportAs(folder / "WILL", CExportFileDlg::RtfType + 1), true);
    const Strings rtf = paragraphsOf(folder / "WILL.rtf");
    ASSERT_EQ(paragraphs.size(), rtf.size());
    for (std::size_t i = 0; i < rtf.size(); ++i)
        EXPECT_EQ(withoutTrailingBlanks(paragraphs[i].text), withoutTrailingBlanks(rtf[i])) << i;

    auto paragraph = [&](const std::string& text) -> const testsupport::DocxParagraph* {
        for (const auto& p : paragraphs)
            if (p.text == text)
                return &p;
        ADD_FAILURE() << "no paragraph " << text;
        return nullptr;
    };
    if (const auto* title = paragraph("LAST WILL AND TESTAMENT")) {
        EXPECT_EQ(title->alignment, "CENTER");
    }
    for (const char* heading : {"MY FAMILY", "GIFT OF MY PROPERTY", "EXECUTOR"}) {
        if (const auto* p = paragraph(heading)) {
            ASSERT_FALSE(p->runs.empty());
            EXPECT_TRUE(p->runs.front().bold) << heading;
            EXPECT_NE(p->alignment, "CENTER") << heading;
        }
    }
    if (const auto* child = paragraph("2. Ben Doe, born May 05, 2011")) {
        for (const auto& run : child->runs)
            EXPECT_FALSE(run.bold) << run.text;
    }
}

TEST_F(ExportCommand, TheDialogAsksAndChecksWithTheNameTheExportWillWrite)
{
    openAnsweredWill();
    testsupport::PermissionsApply permissions;
    folder.write("WILL.rtf", "an older export");
    const fs::path protectedText = folder.write("WILL.txt", "protected");
    ::chmod(protectedText.c_str(), 0444);
    fs::create_directories(folder / "MY.DOCS");

    struct Step {
        int type;
        std::string name;
        bool endsDialog;
    };
    // Each case: the steps typed into one run of the dialog, the answers
    // to the questions it asks, the boxes it shows, and what it chose.
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> answers;
        Strings boxes;
        std::string path;
        int type;
    } cases[] = {
        {"an existing WILL.rtf is not replaced unasked",
         {{CExportFileDlg::RtfType, "WILL", false}, {CExportFileDlg::RtfType, "WILL", true}},
         {platform::IDNO, platform::IDYES},
         {"WILL.rtf already exists.\nDo you want to replace it?",
          "WILL.rtf already exists.\nDo you want to replace it?"},
         "WILL",
         CExportFileDlg::RtfType},
        {"a write-protected WILL.txt is refused",
         {{CExportFileDlg::TextType, "WILL", false}, {CExportFileDlg::TextType, "NEW", true}},
         {},
         {CExportFileDlg::WriteProtectedText},
         "NEW",
         CExportFileDlg::TextType},
        {"a folder with a dot in its name",
         {{CExportFileDlg::RtfType, "MY.DOCS/WILL", true}},
         {},
         {},
         "MY.DOCS/WILL",
         CExportFileDlg::RtfType},
        {"the document's own type is written as named",
         {{CExportFileDlg::DocumentType, "WILL", true}},
         {},
         {},
         "WILL",
         CExportFileDlg::DocumentType},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::MessageBoxRecorder boxes(c.answers);
        std::vector<bool> ended;
        Strings types;
        std::string caption;
        platform::Dialog::setModalHook([&](platform::Dialog& d) {
            static_cast<CExportFileDlg&>(d).changeFolder(folder.path());
            caption = d.text();
            for (int i = 0; i < d.listCount(CExportFileDlg::TypeCombo); ++i)
                types.push_back(d.listItemText(CExportFileDlg::TypeCombo, i));
            for (const Step& step : c.steps) {
                d.setListSelection(CExportFileDlg::TypeCombo, step.type);
                d.onCommandMessage(CExportFileDlg::TypeCombo);
                d.setControlText(CExportFileDlg::FileNameEdit, step.name);
                d.onCommandMessage(platform::DialogResult::OK);
                ended.push_back(d.result() == platform::DialogResult::OK);
                EXPECT_EQ(ended.back(), step.endsDialog) << step.name;
            }
        });
        CExportFileDlg dialog("", stage.document().pathName());
        ASSERT_EQ(dialog.run(), platform::DialogResult::OK);
        EXPECT_EQ(caption, "Export");
        EXPECT_EQ(types,
                  (Strings{"Homelex Files (*.hlx) ", "Rich Text Format (*.rtf) ", "Document File (*.doc) ",
                           "Text File (*.txt) "}));
        Strings shown;
        for (const auto& request : boxes.requests())
            shown.push_back(request.text);
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(fs::path(dialog.pathName()), folder / c.path);
        EXPECT_EQ(dialog.GetFileTypeIndex(), c.type);
    }
    EXPECT_EQ(TemporaryFolder::read(folder / "WILL.rtf"), "an older export");
}

TEST_F(ExportCommand, SaveAsWithTheDocumentsTypeSavesUnderTheNameAsChosen)
{
    openAnsweredWill();
    {
        ChosenFile chosen((folder / "COPY").string(), CExportFileDlg::DocumentType + 1);
        stage.document().setModifiedFlag(true);
        ASSERT_TRUE(stage.view().routeCommand(Command::Export));
        EXPECT_EQ(chosen.lastOptions.title, "");
        EXPECT_TRUE(fs::exists(folder / "COPY"));
        EXPECT_NE(fs::path(stage.document().pathName()), folder / "COPY") << "Export keeps the document's path";
        EXPECT_TRUE(stage.document().isModified()) << "its own file was not saved";
    }
    {
        ChosenFile chosen((folder / "WILL").string(), CExportFileDlg::DocumentType + 1);
        ASSERT_TRUE(stage.view().routeCommand(Command::FileSaveAs));
        EXPECT_EQ(chosen.lastOptions.title, "Save As");
    }
    EXPECT_TRUE(fs::exists(folder / "WILL"));
    EXPECT_FALSE(fs::exists(folder / "WILL.hlx"));
    EXPECT_EQ(fs::path(stage.document().pathName()), folder / "WILL");
    EXPECT_FALSE(stage.document().isModified());
    // The saved document is one: it opens.
    stage.openFile(folder / "WILL");
    stage.paint();
    EXPECT_FALSE(stage.lineTexts().empty());
}

TEST_F(ExportCommand, OutputCommandsNotBuiltYetAreGreyed)
{
    openAnsweredWill();
    for (int id : {Command::Find, Command::FindNext, Command::SpellCheck})
        EXPECT_FALSE(stage.frame().commandState(id).enabled) << id;
    for (int id : {Command::Export, Command::FileSaveAs, Command::Print, Command::PrintPreview})
        EXPECT_TRUE(stage.frame().commandState(id).enabled) << id;
}
