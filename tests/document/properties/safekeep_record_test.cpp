// The safekeeping stream: its bytes as olefile reads them, the round trip,
// the filling up of short records and the refusal of damaged ones.
#include "../support/OleInspection.h"

#include "document/SafeKeepRecord.h"
#include "platform/archive/CArchiveException.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Checks the safekeeping record both through its own output and through streams laid down byte by
// byte. SerializeSafeKeepStream stores into or loads from a root storage, its second argument
// choosing loading, and the tests then judge the stream's bytes or the strings in memory. Tests
// that need storage create their own compound file in a temporary folder, so no state passes from
// one test to the next.
constexpr std::uint32_t CreateMode = StorageMode::Create | StorageMode::ReadWrite | StorageMode::ShareExclusive;

void writeRaw(Storage& root, const std::string& bytes)
{
    std::shared_ptr<Stream> stream;
    ASSERT_EQ(root.createStream(SafeKeep::StreamName, CreateMode, stream), StorageStatus::Ok);
    stream->write(bytes.data(), bytes.size());
}

TEST(SafeKeepRecord, StreamHoldsTheCountAndTwentyTwoArchiveStrings)
{
    TemporaryFolder folder;
    const auto file = folder / "doc.hlx";
    {
        // The root lives in this inner scope so that it is released, after the commit, before
        // olefile opens the file.
        std::shared_ptr<Storage> root;
        ASSERT_EQ(CompoundFile::create(file, CreateMode, root), StorageStatus::Ok);
        SafeKeepRecord record;
        record.SetSafeKeepString(SafeKeep::Template, "WILL.CSI");
        record.SetSafeKeepString(SafeKeep::GivenTo, std::string(260, 'g'));
        ASSERT_TRUE(record.SerializeSafeKeepStream(*root, false));
        ASSERT_EQ(root->commit(), StorageStatus::Ok);
    }
    std::string error;
    const auto entries = doctest_support::olefileEntries(file, error);
    ASSERT_TRUE(error.empty()) << error;
    const auto* stream = doctest_support::findEntry(entries, SafeKeep::StreamName);
    ASSERT_NE(stream, nullptr);
    // 22 is stored as the word 16 00. Five empty strings take one zero byte each, which puts
    // Template at position 5; fifteen more leave GivenTo at 21, the last. Its 260 characters
    // exceed a one-byte length, so FF announces a word, 04 01 (4 + 1 * 256).
    std::string expected = std::string("\x16\x00", 2) + std::string(5, '\0')
        + "\x08"
          "WILL.CSI"
        + std::string(15, '\0') + "\xFF\x04\x01" + std::string(260, 'g');
    EXPECT_EQ(stream->data, expected);
}

TEST(SafeKeepRecord, ReadsBackAndFillsShortRecordsUpToTwentyTwo)
{
    TemporaryFolder folder;
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::create(folder / "doc.hlx", CreateMode, root), StorageStatus::Ok);
    // The count 2, then "abc" and "z" behind their length bytes: 2 + 4 + 2 = 8 bytes, given
    // explicitly because of the zero byte. The literal is split since a, b and c would otherwise
    // be read as further hex digits.
    writeRaw(*root,
             std::string("\x02\x00\x03"
                         "abc\x01z",
                         8));
    SafeKeepRecord record;
    ASSERT_TRUE(record.SerializeSafeKeepStream(*root, true));
    ASSERT_EQ(record.strings().size(), 22u);
    EXPECT_EQ(record.GetSafeKeepString(0), "abc");
    EXPECT_EQ(record.GetSafeKeepString(1), "z");
    EXPECT_EQ(record.GetSafeKeepString(21), "");
}

TEST(SafeKeepRecord, MissingOrDamagedStreamLeavesTheRecordAsItWas)
{
    TemporaryFolder folder;
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::create(folder / "doc.hlx", CreateMode, root), StorageStatus::Ok);
    SafeKeepRecord record;
    record.SetSafeKeepString(SafeKeep::Title, "kept");
    // No stream exists yet: that is reported as false, while the damaged stream below throws.
    EXPECT_FALSE(record.SerializeSafeKeepStream(*root, true));
    EXPECT_EQ(record.GetSafeKeepString(SafeKeep::Title), "kept");

    // A count far beyond the strings present must not be believed.
    writeRaw(*root,
             std::string("\xFF\xFF\x01"
                         "a",
                         4));
    EXPECT_THROW(record.SerializeSafeKeepStream(*root, true), CArchiveException);
    EXPECT_EQ(record.GetSafeKeepString(SafeKeep::Title), "kept");
    EXPECT_EQ(record.strings().size(), 22u);
}

TEST(SafeKeepRecord, PositionsOutsideTheRecordAreIgnored)
{
    SafeKeepRecord record;
    // 21 is the last position, so 22 tests the upper edge and -1 the lower. Neither store may
    // change a string or the size.
    record.SetSafeKeepString(22, "x");
    record.SetSafeKeepString(-1, "x");
    EXPECT_EQ(record.GetSafeKeepString(22), "");
    EXPECT_EQ(record.strings(), std::vector<std::string>(22));
}

} // namespace
