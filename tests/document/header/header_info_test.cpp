// The header stream as outside readers see it, its round trip, the
// password's stored form and checks, and the refusal of template codes
// that are paths.
#include "../support/OleInspection.h"

#include "document/CHeaderInfo.h"
#include "document/DocumentShell.h"
#include "platform/archive/CArchiveException.h"
#include "platform/archive/CFileException.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Writes header records into real compound files and reads them back, once with a reader other
// than CHeaderInfo to fix the exact bytes. The saved mode does not come from a setter: WriteStream
// takes it from the shared document shell, so tests that care about it set the shell's edit mode
// before writing and put it back to 0 afterwards. The password and template code tests need no
// file and work on the record in memory.
constexpr std::uint32_t CreateMode = StorageMode::Create | StorageMode::ReadWrite | StorageMode::ShareExclusive;

// Uses EXPECT because ASSERT cannot stand in a function that returns a value; a failure is
// reported and the test goes on.
std::shared_ptr<Storage> newFile(const std::filesystem::path& path)
{
    std::shared_ptr<Storage> root;
    EXPECT_EQ(CompoundFile::create(path, CreateMode, root), StorageStatus::Ok);
    return root;
}

// Builds the text from numbers so that zero bytes stay in it, where a string literal would end at
// the first one. Values above 127 keep their bit pattern in the cast.
std::string bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

TEST(HeaderInfo, WrittenStreamHasTheFieldsInOrderWithThePasswordRotated)
{
    TemporaryFolder folder;
    const auto file = folder / "doc.hlx";
    documentShell().SetEditMode(2);
    {
        // The block releases the storage, and with it the file, before the outside reader opens
        // it.
        auto root = newFile(file);
        CHeaderInfo header;
        header.SetFormatWord1(1);
        header.SetFormatWord2(1);
        header.SetFormatWord3(1);
        header.SetFormatWord4(3);
        header.SetTemplateCode("WILL");
        header.SetDocTitle("Simple Will");
        header.SetPassword("AB");
        ASSERT_TRUE(header.WriteStream(*root));
        // Shows that writing also updates the record itself with the shell's mode, not just the
        // stream.
        EXPECT_EQ(header.GetSavedMode(), 2);
        ASSERT_EQ(root->commit(), StorageStatus::Ok);
    }
    documentShell().SetEditMode(0);
    std::string error;
    const auto entries = doctest_support::olefileEntries(file, error);
    ASSERT_TRUE(error.empty()) << error;
    const auto* stream = doctest_support::findEntry(entries, "HLX Header Information");
    ASSERT_NE(stream, nullptr);
    // Four 16-bit words with the low byte first, three texts each after a length byte, then the
    // mode as a word. The password "AB" is stored back to front with its bits rotated right by
    // three: B is 0x42 and gives 0x48, A is 0x41 and gives 0x28.
    const std::string expected =
        bytes({1, 0, 1, 0, 1, 0, 3, 0, 4}) + "WILL" + bytes({11}) + "Simple Will" + bytes({2, 0x48, 0x28, 2, 0});
    EXPECT_EQ(stream->data, expected);
}

TEST(HeaderInfo, ReadsBackWhatWasWrittenIncludingLongTexts)
{
    TemporaryFolder folder;
    auto root = newFile(folder / "doc.hlx");
    CHeaderInfo written;
    written.SetFormatWord1(1);
    written.SetFormatWord2(1);
    written.SetFormatWord3(1);
    written.SetFormatWord4(3);
    written.SetTemplateCode("NOTE");
    written.SetDocTitle(std::string(300, 'T')); // the 0xFF + word length form
    written.SetPassword("SECRET\xE9");
    documentShell().SetEditMode(1);
    written.WriteStream(*root);
    // Put back before reading, so a mode taken from the shell instead of the stream would show up
    // as 0.
    documentShell().SetEditMode(0);

    CHeaderInfo read;
    ASSERT_TRUE(read.ReadStream(*root));
    EXPECT_EQ(read.GetFormatWord2(), 1);
    EXPECT_EQ(read.GetFormatWord4(), 3);
    EXPECT_EQ(read.GetTemplateCode(), "NOTE");
    EXPECT_EQ(read.GetDocTitle(), std::string(300, 'T'));
    EXPECT_EQ(read.GetSavedMode(), 1);
    EXPECT_TRUE(read.HasPassword());
    EXPECT_TRUE(read.CheckPassword("SECRET\xE9"));
}

TEST(HeaderInfo, MissingStreamLeavesTheRecordAsConstructed)
{
    TemporaryFolder folder;
    auto root = newFile(folder / "doc.hlx");
    CHeaderInfo header;
    // A missing stream is reported by the return value; the exception is kept for a stream that is
    // there but cut short.
    EXPECT_FALSE(header.ReadStream(*root));
    EXPECT_EQ(header.GetFormatWord2(), 0);
    // A new record starts with mode 1, not 0.
    EXPECT_EQ(header.GetSavedMode(), 1);
    EXPECT_FALSE(header.HasPassword());
    EXPECT_TRUE(header.GetTemplateCode().empty());
}

TEST(HeaderInfo, StreamEndingEarlyRaisesTheArchiveExceptionAndChangesNothing)
{
    TemporaryFolder folder;
    auto root = newFile(folder / "doc.hlx");
    // Format words and the start of a template code that the stream lacks.
    const std::string partial = bytes({1, 0, 1, 0, 1, 0, 3, 0, 10}) + "WIL";
    std::shared_ptr<Stream> stream;
    ASSERT_EQ(root->createStream(CHeaderInfo::StreamName, CreateMode, stream), StorageStatus::Ok);
    stream->write(partial.data(), partial.size());
    // Releases the stream so that ReadStream can open it.
    stream.reset();

    CHeaderInfo header;
    header.SetTemplateCode("KEPT");
    EXPECT_THROW(header.ReadStream(*root), CArchiveException);
    EXPECT_EQ(header.GetTemplateCode(), "KEPT");
    // The stream holds 1 for this word and it was complete, yet the record keeps 0: values are
    // taken over only after the whole stream has been read.
    EXPECT_EQ(header.GetFormatWord2(), 0);
}

TEST(HeaderInfo, StreamThatCannotBeCreatedRaisesTheFileException)
{
    TemporaryFolder folder;
    auto root = newFile(folder / "doc.hlx");
    std::shared_ptr<Stream> held; // an open stream cannot be replaced
    ASSERT_EQ(root->createStream(CHeaderInfo::StreamName, CreateMode, held), StorageStatus::Ok);
    CHeaderInfo header;
    EXPECT_THROW(header.WriteStream(*root), CFileException);
}

struct PasswordCase {
    const char* stored;
    const char* typed;
    bool matches;
};

TEST(HeaderInfo, PasswordChecksCompareStoredFormsExactly)
{
    // In stored form B is 0x48 and C is 0x68, which are "H" and "h" as letters, so AB and AC would
    // pass as equal if case were ignored. CheckPassword does not turn "ab" into capitals either;
    // the dialogs do that before they call it.
    const PasswordCase cases[] = {
        {"AB", "AB", true},  {"AB", "AC", false}, // differs only in bits a case-blind compare of the rotated forms ignores
        {"AB", "ab", false}, {"AB", "", false},   {"AB", "ABC", false}, {"\xC4\xE9Z", "\xC4\xE9Z", true},
        {"X", "X", true},
    };
    for (const auto& c : cases) {
        CHeaderInfo header;
        header.SetPassword(c.stored);
        EXPECT_EQ(header.CheckPassword(c.typed), c.matches) << c.stored << " / " << c.typed;
    }
    CHeaderInfo open;
    EXPECT_FALSE(open.HasPassword());
    EXPECT_TRUE(open.CheckPassword("")) << "an empty text matches a document without a password";
}

TEST(HeaderInfo, StoredFormsOfShortAndHighTexts)
{
    CHeaderInfo header;
    header.SetPassword("");
    EXPECT_EQ(header.GetPassword(), "");
    EXPECT_FALSE(header.HasPassword());
    header.SetPassword("A"); // 0x41: its low bits 001 move to the top
    EXPECT_EQ(header.GetPassword(), bytes({0x28}));
    // 0x80 moved right by three with its sign kept is 0xF0, and its low three bits add nothing.
    header.SetPassword("\x80\x80"); // a set top bit shifts in ones
    EXPECT_EQ(header.GetPassword(), bytes({0xF0, 0xF0}));
    header.ClearPassword();
    EXPECT_FALSE(header.HasPassword());
}

TEST(HeaderInfo, TemplateCodeMustBeAPlainFileName)
{
    // A blank is allowed. Separators, a colon and an empty code are refused, and so are two dots
    // in a row wherever they stand, even inside a name as in "WI..LL".
    const std::pair<const char*, bool> cases[] = {
        {"WILL", true}, {"PROM NOTE", true}, {"", false},       {"../WILL", false}, {"..", false},
        {"a/b", false}, {"C:WILL", false},   {"\\WILL", false}, {"WI..LL", false},  {"/etc/passwd", false},
    };
    for (const auto& [code, safe] : cases) {
        CHeaderInfo header;
        header.SetTemplateCode(code);
        EXPECT_EQ(header.HasSafeTemplateCode(), safe) << code;
    }
}

} // namespace
