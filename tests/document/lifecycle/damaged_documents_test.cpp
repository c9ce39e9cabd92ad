// Files that are not sound documents: each open fails with its message (or
// silently, where the template cannot be found) and leaves the program
// running with an empty document.
#include "../support/DocumentFixture.h"
#include "../support/OleInspection.h"
#include "tests/support/BoundedChild.h"
#include "tests/support/FilePermissions.h"

#include "document/CHeaderInfo.h"
#include "document/DocumentMessages.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace platform;
using namespace doctest_support;

namespace {

// Damages a copy of one sound saved document in a known way and checks how the open answers: with
// the exact message for real damage, or with a working document where the lack is allowed. The
// fixture saves good.hlx before each test; the tests copy it, edit the copy's storage or replace
// its bytes, and open the copy through the document class. Storage edits are made on a transacted
// root, so they count only after a commit, and the root has to be let go before the document opens
// the same file. A message box recorder must be alive during the open to catch what the user would
// see.
constexpr std::uint32_t EditMode = StorageMode::ReadWrite | StorageMode::ShareExclusive | StorageMode::Transacted;
// Create lets a test write a stream under a name that is already in the storage: the old stream is
// replaced, not appended to.
constexpr std::uint32_t StreamMode = StorageMode::Create | StorageMode::ReadWrite | StorageMode::ShareExclusive;

// Starts from the header already in the storage, so that fields other than the two set here go
// back as they were read. The caller still has to commit the root.
void rewriteHeader(Storage& root, std::uint16_t formatWord2, const std::string& code)
{
    CHeaderInfo header;
    header.ReadStream(root);
    header.SetFormatWord2(formatWord2);
    header.SetTemplateCode(code);
    // The saved mode is taken from the shell when written: editor mode.
    header.WriteStream(root);
}

// A failed ASSERT in a void helper returns from the helper alone: the test is marked as failed,
// but the caller runs on to its commit and open.
void replaceStream(Storage& root, const std::string& name, const std::string& bytes)
{
    std::shared_ptr<Stream> stream;
    ASSERT_EQ(root.createStream(name, StreamMode, stream), StorageStatus::Ok);
    stream->write(bytes.data(), bytes.size());
}

// Rewrites a stream of the saved document through `change`.
void changeStream(Storage& root, const std::string& name, const std::function<void(std::string&)>& change)
{
    std::shared_ptr<Stream> stream;
    ASSERT_EQ(root.openStream(name, StorageMode::Read | StorageMode::ShareExclusive, stream), StorageStatus::Ok);
    std::string bytes(static_cast<std::size_t>(stream->size()), '\0');
    std::size_t got = 0;
    stream->read(bytes.data(), bytes.size(), &got);
    // Keeps only what was really read, so that a short read does not leave zero bytes at the end
    // which `change` would take for content.
    bytes.resize(got);
    // The stream was opened for exclusive use and must be let go before replaceStream creates one
    // of the same name.
    stream.reset();
    change(bytes);
    replaceStream(root, name, bytes);
}

// A category file as the build ships it.
std::filesystem::path sampleCategoryFile()
{
    // Without the environment variable the file is looked for below the current directory.
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    return std::filesystem::path(binary ? binary : ".") / "bin" / "CSI" / "ESTATE.CAT";
}

// One row of the damage table. A row sets either `edit` or `bytes`: the loop tries `edit` first
// and calls `bytes` without a check when it is null, so a row with neither would throw.
struct DamageCase {
    const char* name;
    // Edits the saved document's storage; null when `bytes` replace the file.
    std::function<void(Storage&)> edit;
    // Receives the bytes of the good document and returns the whole content of the damaged file;
    // rows that need no original ignore the argument.
    std::function<std::string(const std::string&)> bytes;
    // The message expected, "" for none, "*" for any one message.
    std::string message;
    bool opens = false;
};

// Leaves each test with a closed document object and a sound file at `good`. The shell is declared
// before the document and is therefore destroyed after it.
class DamagedDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeSampleTemplate();
        ASSERT_TRUE(newDocumentFrom(doc, shell, csiFolder() / "WILL.CSI"));
        good = folder / "good.hlx";
        ASSERT_TRUE(doc.doSave(good.string()));
        // The save has just cleared the modified flag, so this close asks nothing. Tests begin
        // with an empty document that no longer holds good.hlx.
        doc.OnFileClose();
    }

    RecordingShell shell;
    CHomelexDoc doc;
    TemporaryFolder folder;
    std::filesystem::path good;
};

TEST_F(DamagedDocuments, EachGetsItsMessageAndNothingCrashes)
{
    const std::string missingPath = (folder / "absent.hlx").string();
    const std::string damagedPath = (folder / "damaged.hlx").string();
    // Every row damages a file of the same name, so the expected texts, which contain the path,
    // can be built once before the loop.
    const std::string corrupted = "Corrupted file encountered\n * " + damagedPath + " *";
    // The file named, then which stream and which check refused it.
    const auto inStream = [&](const std::string& line) { return corrupted + "\n" + line; };
    // The inner lambda takes the path by value: the argument is a temporary that is gone by the
    // time the loop calls the row.
    const auto fileOf = [](const std::filesystem::path& path) {
        return [path](const std::string&) { return readFileBytes(path); };
    };
    writeSampleTemplate();
    // The cut lengths choose the message. A compound file begins with a 512-byte header: 1500
    // bytes keep it whole and lose sectors behind it, so the file counts as corrupted, while 300
    // bytes cut the header itself and the file is not taken for a data file at all. Byte strings
    // with zeros in them carry an explicit length, as in the three-byte header, since a plain
    // literal would end at its first zero. A safekeeping count of ff ff promises 65535 strings
    // with none behind it.
    std::vector<DamageCase> cases = {
        {"truncated", nullptr, [](const std::string& b) { return b.substr(0, 1500); }, corrupted},
        {"cut inside the header sector", nullptr, [](const std::string& b) { return b.substr(0, 300); },
         "Not a Compatible Data File!\n"},
        {"random bytes", nullptr, [](const std::string&) { return std::string(4000, '\x5a'); },
         "Not a Compatible Data File!\n"},
        {"empty file", nullptr, [](const std::string&) { return std::string(); }, "Not a Compatible Data File!\n"},
        {"template code with a separator", [](Storage& r) { rewriteHeader(r, 1, "CSI/WILL"); }, nullptr, corrupted},
        {"template code climbing out", [](Storage& r) { rewriteHeader(r, 1, "../WILL"); }, nullptr, corrupted},
        {"template code that is an absolute path", [](Storage& r) { rewriteHeader(r, 1, "/etc/passwd"); }, nullptr,
         corrupted},
        {"template missing from the CSI folder and the disc", [](Storage& r) { rewriteHeader(r, 1, "NOSUCH"); },
         nullptr, CHomelexDoc::TemplateNotFoundText(damagedPath, "NOSUCH.CSI")},
        // Compound files that are no documents: the message names the file.
        {"a template chosen as a document", nullptr, fileOf(csiFolder() / "WILL.CSI"), corrupted},
        {"a category file chosen as a document", nullptr, fileOf(sampleCategoryFile()), corrupted},
        {"header stream missing", [](Storage& r) { r.destroyElement("HLX Header Information"); }, nullptr, corrupted},
        // The index names answers in a data stream that is gone, or that
        // holds fewer values: new answers would land in claimed slots.
        {"answer data stream missing", [](Storage& r) { ASSERT_EQ(r.destroyElement("KVRZN#0"), StorageStatus::Ok); },
         nullptr, corrupted},
        {"answer data stream emptied", [](Storage& r) { replaceStream(r, "KVRZN#0", std::string()); }, nullptr,
         corrupted},
        {"interview state stream missing", [](Storage& r) { r.destroyElement("Interview State Stream"); }, nullptr,
         inStream("The \"Interview State Stream\" stream is missing.")},
        {"interview state one word longer than the flow table",
         [](Storage& r) { changeStream(r, "Interview State Stream", [](std::string& b) { b.append(2, '\0'); }); },
         nullptr,
         inStream("The \"Interview State Stream\" stream has a version or a form this program does not read (its "
                  "length does not match the interview's screens and history).")},
        {"interview state at a screen the flow table does not have",
         [](Storage& r) { changeStream(r, "Interview State Stream", [](std::string& b) { b[0] = b[1] = '\xff'; }); },
         nullptr,
         inStream("The \"Interview State Stream\" stream holds a count or a reference that is out of range (a screen "
                  "or a state the interview does not have).")},
        {"a template stream missing", [](Storage& r) { r.destroyElement("Fields Stream"); }, nullptr,
         inStream("The \"Fields Stream\" stream is missing.")},
        {"header stream cut short",
         [](Storage& r) { replaceStream(r, "HLX Header Information", std::string("\x01\x00\x01", 3)); }, nullptr,
         inStream("The \"HLX Header Information\" stream ends before its data does.")},
        {"template stream damaged",
         [](Storage& r) { replaceStream(r, "DocInfo Stream", std::string("\x03\x00\xff", 3)); }, nullptr,
         inStream("The \"DocInfo Stream\" stream ends before its data does.")},
        {"screens stream cut in half",
         [](Storage& r) { changeStream(r, "Screens Stream", [](std::string& b) { b.resize(b.size() / 2); }); }, nullptr,
         inStream("The \"Screens Stream\" stream ends before its data does.")},
        {"template version unknown",
         [](Storage& r) { changeStream(r, "DocInfo Stream", [](std::string& b) { b[0] = '\x7f'; }); }, nullptr,
         inStream("The \"DocInfo Stream\" stream has a version or a form this program does not read (template "
                  "version).")},
        {"safekeeping count beyond its strings",
         [](Storage& r) { replaceStream(r, "HLX SafeKeeping", std::string("\xff\xff", 2)); }, nullptr,
         inStream("The \"HLX SafeKeeping\" stream ends before its data does.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder / "damaged.hlx";
        // Overwriting gives each row a fresh sound copy, so that damage never adds up from one row
        // to the next.
        std::filesystem::copy_file(good, file, std::filesystem::copy_options::overwrite_existing);
        if (c.edit) {
            // The pointer lives only in this block: the exclusive hold on the file ends before
            // OnOpenDocument needs it.
            std::shared_ptr<Storage> root;
            ASSERT_EQ(CompoundFile::open(file, EditMode, root), StorageStatus::Ok);
            c.edit(*root);
            // The root is transacted; without the commit the edit would be dropped and the open
            // would meet a sound document.
            ASSERT_EQ(root->commit(), StorageStatus::Ok);
        } else {
            writeFileBytes(file, c.bytes(readFileBytes(good)));
        }
        // A new recorder for each row, so that the count of one below belongs to this open alone.
        MessageBoxRecorder boxes;
        EXPECT_EQ(doc.OnOpenDocument(file.string()), c.opens);
        EXPECT_FALSE(doc.IsLoaded());
        if (c.message.empty()) {
            EXPECT_TRUE(boxes.requests().empty());
        } else {
            // Has to be an ASSERT, because the lines after it index the first request.
            ASSERT_EQ(boxes.requests().size(), 1u);
            if (c.message != "*") {
                EXPECT_EQ(boxes.requests()[0].text, c.message);
            }
            EXPECT_FALSE(boxes.requests()[0].text.empty());
        }
        // The program goes on: a good document still opens.
        ASSERT_TRUE(doc.OnOpenDocument(good.string()));
        // Closes the good document again, so that the IsLoaded check of the next row cannot see a
        // document left from this one.
        doc.OnFileClose();
    }
    MessageBoxRecorder boxes;
    // Stands outside the table because every row starts by putting a file at its path. An absent
    // file has a wording of its own, without the "Corrupted file" lines.
    EXPECT_FALSE(doc.OnOpenDocument(missingPath));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, missingPath + " does not exist.");
}

TEST_F(DamagedDocuments, AFileThatCannotBeReadSaysSoAndWhy)
{
    // Each open runs in a child with a time limit: before anything reads a
    // FIFO it must be found not to be a file, or the open waits for ever.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a document without read permission",
         [this](const std::filesystem::path& p) {
             std::filesystem::copy_file(good, p);
             std::filesystem::permissions(p, std::filesystem::perms::none);
         },
         "permission denied"},
        {"a symbolic link to itself", [](const std::filesystem::path& p) { std::filesystem::create_symlink(p, p); },
         "its symbolic links form a loop"},
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "it is a FIFO (a named pipe), not a file"},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         "it is a folder, not a file"},
    };
    // Each case gets its own name, unreadable-1.hlx up to unreadable-4.hlx: the copy without
    // overwrite, the link, the FIFO and the folder all need a path where nothing exists yet.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder / ("unreadable-" + std::to_string(++n) + ".hlx");
        c.make(path);
        const auto outcome = testsupport::runBounded(std::chrono::seconds(10), [&] {
            // Must stand before the open: root may read a file whatever its permission bits say,
            // and the first case would then open instead of being refused.
            testsupport::PermissionsApply asAnyUser;
            MessageBoxRecorder boxes;
            const bool opened = doc.OnOpenDocument(path.string());
            // The child's document and recorder are out of the parent's reach, so the result
            // travels back as one string, such as "refused|<path> cannot be read: permission
            // denied.". A second message box would add another part and fail the comparison.
            std::string seen = opened ? "opened" : "refused";
            for (const auto& request : boxes.requests())
                seen += "|" + request.text;
            return seen;
        });
        // No value means that the child did not finish within the ten seconds.
        ASSERT_TRUE(outcome.has_value()) << "the open hung";
        EXPECT_EQ(*outcome, "refused|" + path.string() + " cannot be read: " + c.reason + ".");
    }
}

// With another second format word the open succeeds but takes nothing from the template streams,
// although they are still in the file. Hence the state stream must be replaced too: the saved one
// has the length for the sample's screens and would be refused against an empty model.
TEST_F(DamagedDocuments, FormatWordTwoOtherThanOneLeavesTheTemplateModelEmpty)
{
    const auto file = folder / "old-format.hlx";
    std::filesystem::copy_file(good, file);
    {
        std::shared_ptr<Storage> root;
        ASSERT_EQ(CompoundFile::open(file, EditMode, root), StorageStatus::Ok);
        // The code stays WILL so that the template file is still found; otherwise the open would
        // fail before it came to the format word.
        rewriteHeader(*root, 2, "WILL");
        // The flow's state stream of an empty model: current screen and an
        // empty history.
        replaceStream(*root, "Interview State Stream", std::string(4, '\0'));
        ASSERT_EQ(root->commit(), StorageStatus::Ok);
    }
    MessageBoxRecorder boxes;
    ASSERT_TRUE(doc.OnOpenDocument(file.string()));
    EXPECT_TRUE(boxes.requests().empty());
    EXPECT_EQ(doc.FindItemById(SampleField::Name), nullptr);
    EXPECT_EQ(doc.GetTemplateTitle(), "");
}

} // namespace

namespace {

// Sound documents with something left out, on the same stage.
class SparseDocuments : public DamagedDocuments {};

// These two streams may be absent, unlike the template streams: the document opens without a
// message, takes start values in their place and writes both again at the next save.
TEST_F(SparseDocuments, MissingSummaryOrSafekeepingStreamsOpenAndComeBackWithTheNextSave)
{
    const auto file = folder / "sparse.hlx";
    std::filesystem::copy_file(good, file);
    {
        std::shared_ptr<Storage> root;
        ASSERT_EQ(CompoundFile::open(file, EditMode, root), StorageStatus::Ok);
        ASSERT_EQ(root->destroyElement("\x05SummaryInformation"), StorageStatus::Ok);
        ASSERT_EQ(root->destroyElement("HLX SafeKeeping"), StorageStatus::Ok);
        ASSERT_EQ(root->commit(), StorageStatus::Ok);
    }
    MessageBoxRecorder boxes;
    ASSERT_TRUE(doc.OnOpenDocument(file.string()));
    EXPECT_TRUE(boxes.requests().empty());
    EXPECT_EQ(doc.GetSummaryInfo()->GetRevision(), "0") << "the start values";
    // An absent safekeeping record still has its full 22 strings, all empty, so that code which
    // reads one by index finds it.
    EXPECT_EQ(doc.GetSafeKeepRecord()->strings(), std::vector<std::string>(22));
    doc.setPathName(file.string(), false);
    ASSERT_TRUE(doc.doSave(file.string()));
    std::string error;
    // Looks at the saved file through olefile and not through the document's own reader, so a
    // mistake shared by writing and reading cannot hide a missing stream.
    const auto entries = olefileEntries(file, error);
    EXPECT_NE(findEntry(entries, "\x05SummaryInformation"), nullptr);
    EXPECT_NE(findEntry(entries, "HLX SafeKeeping"), nullptr);
}

TEST_F(SparseDocuments, OpenedAsTheFirstDocumentItReadsTheViewsStreamAndTheViewsFirstUpdateStartsIt)
{
    // A document saved with its view, so that it holds the view's stream.
    const auto saved = folder / "with-view.hlx";
    {
        CHomelexDoc saving;
        RecordingView savingView;
        saving.SetDocumentView(&savingView);
        ASSERT_TRUE(newDocumentFrom(saving, shell, csiFolder() / "WILL.CSI"));
        ASSERT_TRUE(saving.doSave(saved.string()));
        // The view is declared after the document and is destroyed before it, so it must be
        // detached here, or the document would be left with a pointer to a dead view.
        saving.SetDocumentView(nullptr);
    }
    // A fresh document object, as at start-up with a path on the command
    // line: no New has run; its view joined it when the frame was made.
    CHomelexDoc early;
    RecordingView view;
    early.SetDocumentView(&view);
    shell.posted.clear();
    ASSERT_TRUE(early.OnOpenDocument(saved.string()));
    EXPECT_EQ(view.cyclicReads, 1) << "the repeating-section stream is read as at any later open";
    // Only these two messages come from the open itself; the one that shows the editor waits until
    // PostStartMessages is called for the view.
    EXPECT_EQ(shell.messages(),
              (std::vector<unsigned>{DocumentMessage::EndInterview, DocumentMessage::ShowInterviewMenu}));
    early.PostStartMessages(); // the view's initial update
    EXPECT_EQ(shell.messages().back(), DocumentMessage::ShowEditor);
    early.SetDocumentView(nullptr);
}

} // namespace
