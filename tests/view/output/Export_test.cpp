// The export writers over a layout on the fixed-advance surface (91
// characters a line): the RTF line by line with each paragraph's and run's
// control words, a repeating section's repetitions as paragraphs of their
// own, text that RTF would read as markup, the extension rule, the text
// file; what the user is told when the file cannot be made or written
// (nothing half-written, no "Export Complete."); the word-processor format
// with and without a word processor; and LibreOffice reading our RTF back
// to the very text of a document full of braces, backslashes, 8-bit
// characters and one very long paragraph.
#include "tests/view/layout/support/LayoutFixture.h"

#include "tests/support/FilePermissions.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WordProcessorFiles.h"

#include "view/output/CExportJob.h"
#include "view/output/CWordPrefsNoticeDlg.h"
#include "view/output/ExportDocument.h"
#include "view/output/RtfWriter.h"

#include "view/layout/CDocLayout.h"

#include "model/CcsiParaStyle.h"
#include "model/CcsiSection.h"
#include "resources/HomelexResources.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/GuiApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <sys/stat.h>

namespace fs = std::filesystem;
using platform::Variant;
using Strings = std::vector<std::string>;

namespace {

constexpr std::uint32_t Group = 120;
constexpr std::uint32_t ChildName = 121;

const std::string Header = "{\\rtf1\\ansi\\deff4\\deflang1033{\\fonttbl{\\f4\\froman\\fcharset0\\fprq2 Times New "
                           "Roman;}}{\\stylesheet{\\f0\\fs20\\snext0 Normal;}{\\*\\cs10 \\additive Default Paragraph "
                           "Font;}{\\s16\\tqc\\tx4320\\tqr\\tx8640 \\f4\\fs20 \\sbasedon0\\snext16 footer;}}\\margl1440"
                           "\\margr1440\\margb1440\\margt1440 \\widowctrl\\ftnbj\\aenddoc \\sectd \\sbknone\\endnhere "
                           "\\pard\\plain  \\ql \\f0\\fs20 \r\n";

// n words of eleven letters and a blank: seven fill a line of 91 columns.
std::string words(int n, char letter)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += std::string(11, static_cast<char>(letter + i % 3)) + " ";
    return text;
}

// The file's lines without their carriage returns (each must have one).
Strings fileLines(const fs::path& file)
{
    const std::string bytes = TemporaryFolder::read(file);
    Strings lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back("<no CR LF>" + bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::vector<std::string> texts(const platform::MessageBoxRecorder& boxes)
{
    std::vector<std::string> result;
    for (const auto& request : boxes.requests())
        result.push_back(request.text);
    return result;
}

class Export : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::ensureGuiApplication();
        resources::registerHomelexResources();
    }
    void TearDown() override { platform::Dialog::setModalHook({}); }

    // A centred title with a bold 11.5-point word, a tab and markup in its
    // text; a paragraph of three lines; a repeating section of one
    // paragraph per child, each two lines long; a closing line.
    void openSample()
    {
        stage.open([](TemplateBuilder& b) {
            CcsiParaStyle centred;
            b.defaultParaStyle()->CopyTo(centred);
            centred.SetAlignment(CcsiParaStyle::Centred);
            centred.GetTabList().AddTab(new CTab(0, CMeasurement::FromInches(0.5f)));
            CLogFont bold = TemplateBuilder::font("Times New Roman", 12, true);
            bold.height = 115;
            CcsiSection* opening = b.addSection();
            CcsiParagraph* title = b.addParagraph(opening, b.paraStyle(centred));
            b.addText(title, "Title ");
            b.addText(title, "Bold", b.charStyle(bold));
            b.addTab(title, 1);
            b.addText(title, "{a}\\b \xE9t\xE9");
            b.addText(b.addParagraph(opening), words(21, 'a'));

            CcsiSection* repeated = b.addSection(1);
            CcsiParagraph* child = b.addParagraph(repeated);
            CcsiEntryFragment* name = b.addEntry(child);
            CcsiTextFragment* tail = b.addText(child, " " + words(10, 'k'));
            CcsiControlField* group = b.addControlField(nullptr, Group, CcsiField::RepeatGroupKind, 1, name, tail);
            b.addEntryField(group, ChildName, CcsiField::TextKind, name, "", 10);
            b.addText(b.addParagraph(b.addSection()), "End");
        });
        stage.answer(ChildName, Variant(std::string("Ann")), 0);
        stage.answer(Group, Variant(std::int16_t(1)), 1);
        stage.answer(ChildName, Variant(std::string("Ben")), 1);
        stage.document().RenumberRepeats();
        stage.layOut(dc);
    }

    bool exportAs(std::uint16_t format, const std::string& path)
    {
        CExportJob job;
        job.StartWordLink(stage.state());
        job.m_format = format;
        return ExportDocument(job, stage.state(), path);
    }

    layouttest::LayoutStage stage;
    platform::FixedAdvanceDeviceContext dc{layouttest::fixedScreen()};
    TemporaryFolder folder;
};

} // namespace

TEST_F(Export, RtfWritesEachLineWithItsParagraphAndRunControlWords)
{
    openSample();
    const Strings lines = stage.lineTexts();
    ASSERT_EQ(lines.size(), 1u + 3u + 2u + 2u + 1u) << ::testing::PrintToString(lines);
    platform::MessageBoxRecorder boxes;
    ASSERT_TRUE(exportAs(CExportJob::Rtf, (folder / "sample").string()));
    EXPECT_EQ(texts(boxes), Strings{"Export Complete."});

    const std::string plain = "\\plain\\fs24 ";
    const std::string left = "\\ql\\li0\\ri0";
    const Strings expected = {
        Header.substr(0, Header.size() - 2),
        // The first paragraph ends the one the header opened, which holds
        // the header's blank.
        "\\par\\pard\\qc\\li0\\ri0\\tx720" + plain + "Title \\plain\\fs22\\b Bold" + plain + "\\tab " + plain
            + "\\{a\\}\\\\b \\'e9t\\'e9",
        "\\par\\pard" + left + plain + lines[1],
        plain + lines[2],
        plain + lines[3],
        // Each repetition's paragraph is one RTF paragraph, its lines joined.
        "\\par\\pard" + left + plain + "Ann" + plain + lines[4].substr(3),
        plain + lines[5],
        "\\par\\pard" + left + plain + "Ben" + plain + lines[6].substr(3),
        plain + lines[7],
        "\\par\\pard" + left + plain + "End",
        "}",
    };
    EXPECT_EQ(fileLines(folder / "sample.rtf"), expected);
}

TEST_F(Export, ABreakThatTookTheBlanksBeforeAWordAwayStillKeepsTheWordsApart)
{
    // The text after a long run starts with a blank: it moves to the next
    // line without it.
    stage.open([](TemplateBuilder& b) {
        CcsiParagraph* paragraph = b.addParagraph(b.addSection());
        b.addText(paragraph, std::string(88, 'y'));
        b.addText(paragraph, "  abc def");
    });
    stage.layOut(dc);
    ASSERT_EQ(stage.lineTexts(), (Strings{std::string(88, 'y'), "abc def"}));
    platform::MessageBoxRecorder boxes;
    ASSERT_TRUE(exportAs(CExportJob::Rtf, (folder / "break.rtf").string()));
    const Strings lines = fileLines(folder / "break.rtf");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "\\plain\\fs24  abc def");
}

TEST_F(Export, TextWritesEveryLayoutLineAsUtf8)
{
    openSample();
    platform::MessageBoxRecorder boxes;
    ASSERT_TRUE(exportAs(CExportJob::Text, (folder / "sample").string()));
    EXPECT_EQ(texts(boxes), Strings{"Export Complete."});
    Strings expected;
    for (const std::string& line : stage.lineTexts())
        expected.push_back(platform::cp1252ToUtf8(line));
    EXPECT_EQ(fileLines(folder / "sample.txt"), expected);
    EXPECT_EQ(expected[0], "Title Bold {a}\\b \xC3\xA9t\xC3\xA9");
}

TEST_F(Export, AnEmptyDocumentWritesOnlyTheHeaderAndTrailerOrAnEmptyText)
{
    stage.open([](TemplateBuilder&) {});
    stage.layOut(dc);
    ASSERT_EQ(stage.layout().GetLineCount(), 0);
    platform::MessageBoxRecorder boxes;
    ASSERT_TRUE(exportAs(CExportJob::Rtf, (folder / "empty.rtf").string()));
    ASSERT_TRUE(exportAs(CExportJob::Text, (folder / "empty.txt").string()));
    EXPECT_EQ(TemporaryFolder::read(folder / "empty.rtf"), Header + "}\r\n");
    EXPECT_EQ(TemporaryFolder::read(folder / "empty.txt"), "");
}

TEST(RtfFormats, ParagraphsAndRunsGetTheirControlWords)
{
    const struct {
        std::uint16_t alignment;
        std::uint16_t mode;
        float left, right, first; // inches
        std::vector<float> tabs;
        const char* words;
    } paragraphs[] = {
        {1, 0, 0, 0, 0, {0.5f}, "\\qc\\li0\\ri0\\tx720"},
        {1, 0, 0.5f, 0.25f, 0.25f, {}, "\\qc\\li720\\ri360"},
        {2, 1, 0.5f, 0, 0.25f, {}, "\\qr\\li720\\fi360\\ri0"},
        // Measurements come to whole points, half a point rounded away from
        // 0 on both sides: -18 points stay -18.
        {0, 2, 1.0f, 0, -0.25f, {0.5f, 1.25f}, "\\ql\\fi-360\\li1440\\ri0\\tx720\\tx1800"},
        {3, 7, 1.0f, 1.0f, 1.0f, {}, "\\ql"},
    };
    for (const auto& c : paragraphs) {
        SCOPED_TRACE(c.words);
        CcsiParaStyle style;
        style.SetAlignment(c.alignment);
        style.GetFormat().firstLineWord = c.mode;
        style.GetFormat().leftIndent = CMeasurement::FromInches(c.left);
        style.GetFormat().rightIndent = CMeasurement::FromInches(c.right);
        style.GetFormat().firstLineIndent = CMeasurement::FromInches(c.first);
        for (float tab : c.tabs)
            style.GetTabList().AddTab(new CTab(1, CMeasurement::FromInches(tab)));
        EXPECT_EQ(FormatRtfParagraph(style), c.words);
    }

    const struct {
        std::int16_t height;
        std::int16_t weight;
        std::uint8_t italic, underline;
        const char* words;
    } runs[] = {
        {115, 700, 0, 0, "\\plain\\fs22\\b "},
        {125, 400, 0, 0, "\\plain\\fs24 "},
        {120, 401, 1, 1, "\\plain\\fs24\\b\\i\\ulw "},
        {-240, 400, 0, 0, "\\plain\\fs48 "},
    };
    for (const auto& c : runs) {
        SCOPED_TRACE(c.words);
        CcsiCharStyle style;
        style.GetFont().height = c.height;
        style.GetFont().weight = c.weight;
        style.GetFont().italic = c.italic;
        style.GetFont().underline = c.underline;
        EXPECT_EQ(FormatRtfRun(style), c.words);
    }

    EXPECT_EQ(EscapeRtfText("a{b}c\\d\te\x01\x80\xFF"), "a\\{b\\}c\\\\d\\tab e\\'01\\'80\\'ff");
}

TEST(ExportExtension, TheFormatsExtensionIsAddedUnlessTheFileNameHasAShortOne)
{
    const struct {
        const char* path;
        std::uint16_t format;
        const char* written;
    } cases[] = {
        {"C:\\LETTERS\\WILL", CExportJob::Rtf, "C:\\LETTERS\\WILL.rtf"},
        {"C:\\LETTERS\\WILL.RTF", CExportJob::Rtf, "C:\\LETTERS\\WILL.RTF"},
        {"C:\\MY.DOCS\\WILL", CExportJob::Rtf, "C:\\MY.DOCS\\WILL.rtf"},
        {"WILL.TX", CExportJob::Text, "WILL.TX"},
        {"/home/ann/will.draft", CExportJob::Text, "/home/ann/will.draft.txt"},
        // A dot in a folder's name is no extension, however short.
        {"/home/a.b/w", CExportJob::Rtf, "/home/a.b/w.rtf"},
        {"/home/a.b/will", CExportJob::WordDocument, "/home/a.b/will.doc"},
        {"/home/ann/will.docx", CExportJob::WordDocument, "/home/ann/will.docx"},
        {"/home/ann/will.docx", CExportJob::Rtf, "/home/ann/will.docx.rtf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyExportExtension(c.path, c.format), c.written) << c.path;
}

TEST_F(Export, AFileThatCannotBeMadeOrWrittenIsReportedAndNothingIsLeftHalfWritten)
{
    openSample();
    testsupport::PermissionsApply permissions;
    const fs::path closed = folder / "closed";
    fs::create_directories(closed);
    ::chmod(closed.c_str(), 0555);
    fs::create_directories(folder / "taken.rtf");
    fs::create_directories(folder / "taken.txt");
    const fs::path protectedFile = folder.write("kept.rtf", "protected");
    ::chmod(protectedFile.c_str(), 0444);
    const fs::path old = folder.write("old.rtf", "the old export");

    const struct {
        const char* name;
        fs::path path;
        const char* message;
        bool fullDisk = false;
    } cases[] = {
        {"folder that takes no file", closed / "will", ExportText::UnableToOpen},
        {"missing folder", folder / "none" / "will", ExportText::UnableToOpen},
        {"a folder at the name", folder / "taken", ExportText::UnableToOpen},
        {"write-protected file", protectedFile, ExportText::UnableToOpen},
        {"full disk", old, ExportText::UnableToWrite, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::uint16_t format : {CExportJob::Rtf, CExportJob::Text}) {
            platform::MessageBoxRecorder boxes;
            bool written = true;
            {
                std::optional<testsupport::FileSizeLimit> full;
                if (c.fullDisk)
                    full.emplace(100);
                written = exportAs(format, c.path.string());
            }
            EXPECT_FALSE(written);
            EXPECT_EQ(texts(boxes), Strings{c.message});
        }
    }
    EXPECT_TRUE(fs::is_empty(closed));
    EXPECT_FALSE(fs::exists(folder / "none"));
    EXPECT_TRUE(fs::is_directory(folder / "taken.rtf"));
    EXPECT_TRUE(fs::is_directory(folder / "taken.txt"));
    EXPECT_EQ(TemporaryFolder::read(protectedFile), "protected");
    EXPECT_EQ(TemporaryFolder::read(old), "the old export");
    Strings names;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Strings{"closed", "kept.rtf", "old.rtf", "taken.rtf", "taken.txt"}))
        << "no temporary left beside";
}

TEST_F(Export, WithoutAWordProcessorTheNoticeIsShownAndNothingIsWritten)
{
    openSample();
    TemporaryFolder temporaries;
    ScopedEnvironment tmp("TMPDIR", temporaries.path().string());
    ScopedEnvironment none("HOMELEX_WORD_PROCESSOR", std::string());
    std::vector<int> dialogs;
    std::string noticeText;
    platform::Dialog::setModalHook([&](platform::Dialog& d) {
        dialogs.push_back(d.dialogTemplate().id);
        for (const auto& control : d.dialogTemplate().controls)
            if (control.kind == platform::ControlKind::Label)
                noticeText += control.text;
        d.endDialog(platform::DialogResult::OK);
    });
    platform::MessageBoxRecorder boxes;
    EXPECT_TRUE(exportAs(CExportJob::WordDocument, (folder / "will").string()));
    EXPECT_EQ(dialogs, std::vector<int>{CWordPrefsNoticeDlg::NotInstalledTemplate});
    EXPECT_NE(noticeText.find("LibreOffice Writer must be installed"), std::string::npos) << noticeText;
    EXPECT_TRUE(boxes.requests().empty()) << "no Export Complete.";
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_TRUE(fs::is_empty(temporaries.path())) << "the temporary RTF is removed";
}

TEST_F(Export, AWordProcessorThatFailsIsReportedAndLeavesTheOldDocument)
{
    openSample();
    TemporaryFolder temporaries;
    ScopedEnvironment tmp("TMPDIR", temporaries.path().string());
    const fs::path failing = folder.write("failing-soffice", "#!/bin/sh\nexit 1\n");
    ::chmod(failing.c_str(), 0755);
    ScopedEnvironment chosen("HOMELEX_WORD_PROCESSOR", failing.string());
    const fs::path old = folder.write("will.doc", "old document");
    platform::MessageBoxRecorder boxes;
    EXPECT_TRUE(exportAs(CExportJob::WordDocument, (folder / "will").string()));
    EXPECT_EQ(texts(boxes), Strings{CWordLinkDlg::ConversionFailedText});
    EXPECT_EQ(TemporaryFolder::read(old), "old document");
    EXPECT_TRUE(fs::is_empty(temporaries.path()));
}

TEST_F(Export, TheWordProcessorMakesADocumentWithTheParagraphsAndTheirAlignment)
{
    openSample();
    TemporaryFolder temporaries;
    ScopedEnvironment tmp("TMPDIR", temporaries.path().string());
    platform::MessageBoxRecorder boxes;
    ASSERT_TRUE(exportAs(CExportJob::WordDocument, (folder / "will.docx").string()));
    ASSERT_EQ(texts(boxes), Strings{"Export Complete."}) << "LibreOffice Writer is needed";
    EXPECT_TRUE(fs::is_empty(temporaries.path()));

    std::vector<testsupport::DocxParagraph> paragraphs = testsupport::docxParagraphs(folder / "will.docx");
    // The header's blank, in a paragraph of its own.
    ASSERT_EQ(paragraphs.size(), 6u);
    EXPECT_EQ(paragraphs[0].text, " ");
    paragraphs.erase(paragraphs.begin());
    EXPECT_EQ(paragraphs[0].alignment, "CENTER");
    EXPECT_EQ(paragraphs[0].text, "Title Bold\t{a}\\b \xC3\xA9t\xC3\xA9");
    bool boldWord = false;
    for (const auto& run : paragraphs[0].runs)
        boldWord = boldWord || (run.text == "Bold" && run.bold);
    EXPECT_TRUE(boldWord);
    const Strings lines = stage.lineTexts();
    EXPECT_EQ(paragraphs[1].text, lines[1] + lines[2] + lines[3]);
    EXPECT_EQ(paragraphs[2].text, lines[4] + lines[5]);
    EXPECT_EQ(paragraphs[3].text, lines[6] + lines[7]);
    EXPECT_EQ(paragraphs[4].text, "End");
    for (std::size_t i = 1; i < paragraphs.size(); ++i)
        EXPECT_NE(paragraphs[i].alignment, "CENTER") << i;
}

TEST_F(Export, LibreOfficeReadsOurRtfBackToTheTextOfMarkupAnd8BitCharactersAndALongParagraph)
{
    // Every byte a document's text may hold that RTF would misread, and
    // the Windows-1252 letters and signs above 127; then a paragraph of
    // some three hundred lines.
    std::string awkward = "Back\\slash {braces} }{ \\par \\'41 ";
    for (int c = 0xA1; c <= 0xFF; ++c)
        awkward += static_cast<char>(c);
    awkward += " \x80\x85\x91\x92\x93\x94\x96\x97\x99";
    const std::string longText = words(2100, 'p');
    stage.open([&](TemplateBuilder& b) {
        CcsiSection* section = b.addSection();
        b.addText(b.addParagraph(section), awkward);
        b.addText(b.addParagraph(section), longText);
        b.addText(b.addParagraph(section), "After");
    });
    stage.layOut(dc);
    ASSERT_GT(stage.layout().GetLineCount(), 300);
    platform::MessageBoxRecorder boxes;
    ASSERT_TRUE(exportAs(CExportJob::Rtf, (folder / "awkward.rtf").string()));

    const std::string bytes = TemporaryFolder::read(folder / "awkward.rtf");
    EXPECT_EQ(std::count_if(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }),
              0)
        << "the RTF is 7-bit";
    const std::string read = testsupport::sofficeText(folder / "awkward.rtf", folder.path());
    ASSERT_FALSE(read.empty()) << "LibreOffice Writer is needed";
    Strings paragraphs;
    std::istringstream in(read);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.compare(0, 3, "\xEF\xBB\xBF") == 0)
            line.erase(0, 3);
        paragraphs.push_back(line);
    }
    ASSERT_EQ(paragraphs.size(), 4u);
    EXPECT_EQ(paragraphs[0], " ") << "the header's blank";
    paragraphs.erase(paragraphs.begin());
    auto trimmed = [](std::string text) {
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text;
    };
    EXPECT_EQ(trimmed(paragraphs[0]), trimmed(platform::cp1252ToUtf8(awkward)));
    EXPECT_EQ(trimmed(paragraphs[1]), trimmed(longText));
    EXPECT_EQ(paragraphs[2], "After");
}
