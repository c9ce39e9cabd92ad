// The word processor run headless: an RTF file saved as a Word 97 and an
// Office Open XML document (read back with python3-docx), and what is left
// when the program is missing, fails or never ends: nothing at the target,
// an old file there as it was, and no temporary folder behind.
#include "platform/dde/WordProcessor.h"

#include "tests/support/TemporaryFolder.h"
#include "tests/support/WordProcessorFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;
using platform::WordProcessor;

namespace {

// The reading back leans on three things here: \qc centres the first paragraph, \b holds until the
// next \plain so the bold run is just "Last Will", and \'e9 is the Windows-1252 byte for an
// accented e, which comes back as the UTF-8 bytes C3 A9.
const char* SampleRtf = "{\\rtf1\\ansi\\deff4{\\fonttbl{\\f4\\froman Times New Roman;}}\n"
                        "\\pard\\qc\\plain\\fs24\\b Last Will\\plain\\fs24  of Jane\n"
                        "\\par\\pard\\ql\\plain\\fs24 Second \\'e9t\\'e9 paragraph\n}\n";

// Writes a shell script that a test runs in place of the word processor. Without the execute bits
// set here it could not be started, and every case would look like a missing program. The path
// returned lies in the folder, so it holds for as long as that folder lives.
fs::path script(const TemporaryFolder& folder, const std::string& name, const std::string& body)
{
    const fs::path file = folder.write(name, "#!/bin/sh\n" + body + "\n");
    ::chmod(file.c_str(), 0755);
    return file;
}

class WordProcessorTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    // Every temporary folder a conversion makes goes here, to be counted.
    TemporaryFolder temporaries;
    // Members are initialised in the order declared and this one reads the path of temporaries, so
    // it has to stay below it. On the way out it is destroyed before that folder goes.
    ScopedEnvironment tmp{"TMPDIR", temporaries.path().string()};
    // The space in the name would split the path into two arguments if it went through a shell
    // unquoted.
    fs::path rtf = folder.write("in put.rtf", SampleRtf);
};

} // namespace

TEST_F(WordProcessorTest, SavesTheRtfAsWordDocumentsOfBothKinds)
{
    const fs::path program = WordProcessor::find();
    ASSERT_FALSE(program.empty()) << "LibreOffice Writer (libreoffice-writer-nogui) is needed";
    const WordProcessor writer(program);

    // The extension is in capitals on purpose: formatOf must see .DOCX as it sees .docx.
    const fs::path docx = folder / "out" / "WILL.DOCX";
    fs::create_directories(docx.parent_path());
    ASSERT_EQ(WordProcessor::formatOf(docx), WordProcessor::Format::Docx);
    ASSERT_EQ(writer.convert(rtf, docx, WordProcessor::formatOf(docx)), WordProcessor::Outcome::Converted);
    const std::vector<testsupport::DocxParagraph> paragraphs = testsupport::docxParagraphs(docx);
    // \par ends the first paragraph and the closing brace the second, with no empty third one. The
    // count is asserted because the lines below index into the list.
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0].text, "Last Will of Jane");
    EXPECT_EQ(paragraphs[0].alignment, "CENTER");
    ASSERT_FALSE(paragraphs[0].runs.empty());
    EXPECT_EQ(paragraphs[0].runs[0].text, "Last Will");
    EXPECT_TRUE(paragraphs[0].runs[0].bold);
    EXPECT_EQ(paragraphs[1].text, "Second \xC3\xA9t\xC3\xA9 paragraph");

    const fs::path doc = folder / "out" / "WILL.doc";
    ASSERT_EQ(WordProcessor::formatOf(doc), WordProcessor::Format::Doc);
    ASSERT_EQ(writer.convert(rtf, doc, WordProcessor::Format::Doc), WordProcessor::Outcome::Converted);
    // A Word 97 document is a compound file.
    EXPECT_EQ(TemporaryFolder::read(doc).substr(0, 4), "\xD0\xCF\x11\xE0");

    EXPECT_TRUE(fs::is_empty(temporaries.path())) << "the private folder and its profile are removed";
}

TEST_F(WordProcessorTest, FailuresLeaveTheTargetAsItWasAndNoFolderBehind)
{
    const fs::path target = folder.write("WILL.doc", "the old document");
    // Each row is a program, the time it may take and the outcome expected. An exit code of 0 does
    // not count as success when no document was written. The hanging script puts its sleep in a
    // child process, so stopping the shell alone would leave the child running.
    const struct {
        const char* name;
        fs::path program;
        std::chrono::milliseconds limit;
        WordProcessor::Outcome outcome;
    } cases[] = {
        {"missing program", folder / "no-soffice", std::chrono::seconds(5), WordProcessor::Outcome::NotStarted},
        {"exits with an error", script(folder, "fails", "exit 3"), std::chrono::seconds(5),
         WordProcessor::Outcome::Failed},
        {"succeeds but writes nothing", script(folder, "writes-nothing", "exit 0"), std::chrono::seconds(5),
         WordProcessor::Outcome::Failed},
        {"never ends", script(folder, "hangs", "sleep 30 & wait"), std::chrono::milliseconds(300),
         WordProcessor::Outcome::TimedOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(WordProcessor(c.program).convert(rtf, target, WordProcessor::Format::Doc, c.limit), c.outcome);
        // The sleep lasts 30 seconds, so staying below 10 shows that convert gave up at its limit
        // of 300 milliseconds and did not wait for the child to end.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
        // The rows share one target, so damage done by one of them shows at once, under its own
        // name in the trace.
        EXPECT_EQ(TemporaryFolder::read(target), "the old document");
        EXPECT_TRUE(fs::is_empty(temporaries.path()));
    }
}

TEST_F(WordProcessorTest, TheProgramIsTheOneTheEnvironmentNamesElseNone)
{
    const fs::path fake = script(folder, "fake-soffice", "exit 0");
    // A value that names a missing or non-executable file gives an empty path. find does not turn
    // to an installed program instead, although the first test needs one to be there.
    const struct {
        std::string value;
        fs::path found;
    } cases[] = {
        {fake.string(), fake},
        {"", {}},
        {(folder / "nothing here").string(), {}},
        {rtf.string(), {}}, // no program: not executable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ScopedEnvironment chosen("HOMELEX_WORD_PROCESSOR", c.value);
        EXPECT_EQ(WordProcessor::find(), c.found);
    }
}
