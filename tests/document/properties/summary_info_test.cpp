// The summary information as olefile parses it, its start values, the
// round trip, and the reads that fail or find no summary section.
#include "../support/OleInspection.h"

#include "document/CSummaryInfo.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Checks the summary property set from two sides: as olefile parses the written file, and as a
// second CSummaryInfo reads it back. Sets are written to and read from a fixed stream of the root
// storage, whose name the tests also use to plant contents of their own. The remaining tests pin
// down what a set holds after a failed read, after reading a set that lacks its section, and after
// revision and save-time changes.
constexpr std::uint32_t CreateMode = StorageMode::Create | StorageMode::ReadWrite | StorageMode::ShareExclusive;

TEST(SummaryInfo, NewSetHoldsTheStartValuesAsOthersReadThem)
{
    TemporaryFolder folder;
    const auto file = folder / "doc.hlx";
    {
        std::shared_ptr<Storage> root;
        ASSERT_EQ(CompoundFile::create(file, CreateMode, root), StorageStatus::Ok);
        CSummaryInfo summary;
        // Only properties 7 and 18 are set here; whatever else olefile reports must come from the
        // start values.
        summary.SetTemplate("WILL.CSI");
        summary.SetAppName("Homelex");
        ASSERT_TRUE(summary.WriteToStorage(*root));
        ASSERT_EQ(root->commit(), StorageStatus::Ok);
    }
    std::string error;
    const auto props = doctest_support::olefileSummary(file, error);
    ASSERT_TRUE(error.empty()) << error;
    // Property 0 is the section's (empty) dictionary, which olefile lists
    // without a value.
    const std::map<int, std::string> expected = {
        {0, "None"},     {1, "1252"}, {2, ""},   {3, ""},         {4, ""},   {5, ""},   {6, ""},
        {7, "WILL.CSI"}, {8, ""},     {9, "0"},  {10, "0"},       {11, "0"}, {12, "0"}, {13, "0"},
        {14, "0"},       {15, "0"},   {16, "0"}, {18, "Homelex"}, {19, "0"},
    };
    // The maps must match exactly, so a surplus property fails the test as surely as a missing
    // one. Id 17, for instance, is not expected and must not appear.
    EXPECT_EQ(props, expected);
}

TEST(SummaryInfo, TextsAndNotesComeBackAfterARoundTrip)
{
    TemporaryFolder folder;
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::create(folder / "doc.hlx", CreateMode, root), StorageStatus::Ok);
    CSummaryInfo written;
    written.SetTitle("My Will");
    written.SetAuthor("J. Doe");
    written.SetComments("line one\r\nline two");
    written.SetExtra1("May 1");
    written.SetExtra5("my sister");
    ASSERT_TRUE(written.WriteToStorage(*root));

    CSummaryInfo read;
    // A fresh set has no Extra1, so the text found after the read can only have come from the
    // stream.
    EXPECT_FALSE(read.hasProperty(CSummaryInfo::Extra1));
    ASSERT_TRUE(read.ReadFromStorage(*root));
    EXPECT_EQ(read.GetTitle(), "My Will");
    EXPECT_EQ(read.GetAuthor(), "J. Doe");
    EXPECT_EQ(read.GetComments(), "line one\r\nline two");
    EXPECT_EQ(read.GetExtra1(), "May 1");
    EXPECT_EQ(read.GetExtra5(), "my sister");
    // Extra3 was not set before writing, and its getter still gives an empty text.
    EXPECT_EQ(read.GetExtra3(), "");
    EXPECT_EQ(read.GetRevision(), "0");
    EXPECT_EQ(read.GetPageCount(), "0");
}

TEST(SummaryInfo, FailedReadsKeepTheSetInMemory)
{
    TemporaryFolder folder;
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::create(folder / "doc.hlx", CreateMode, root), StorageStatus::Ok);
    CSummaryInfo summary;
    summary.SetTitle("kept");
    EXPECT_FALSE(summary.ReadFromStorage(*root)) << "no stream";

    std::shared_ptr<Stream> stream;
    ASSERT_EQ(root->createStream(CSummaryInfo::StreamName, CreateMode, stream), StorageStatus::Ok);
    const std::string garbage = "\xFE\xFF\x00\x00 not a property set";
    stream->write(garbage.data(), garbage.size());
    // The stream was created for exclusive use, so it is let go before the read opens it by name.
    stream.reset();
    EXPECT_FALSE(summary.ReadFromStorage(*root));
    EXPECT_EQ(summary.GetTitle(), "kept");
}

TEST(SummaryInfo, SetWithoutTheSummarySectionLeavesAnEmptyUsableSection)
{
    TemporaryFolder folder;
    std::shared_ptr<Storage> root;
    ASSERT_EQ(CompoundFile::create(folder / "doc.hlx", CreateMode, root), StorageStatus::Ok);
    {
        CPropSetStream other;
        // A valid property set whose single section carries another format id, so the read gets
        // past the stream's format and then finds no summary section.
        other.AddSection(FormatId{1, 2, 3});
        std::shared_ptr<Stream> stream;
        ASSERT_EQ(root->createStream(CSummaryInfo::StreamName, CreateMode, stream), StorageStatus::Ok);
        ASSERT_TRUE(other.WriteToStream(*stream));
    }
    CSummaryInfo summary;
    // The read counts as successful although the section is missing. The title is then empty, and
    // storing the author proves that there is a section to write into.
    ASSERT_TRUE(summary.ReadFromStorage(*root));
    EXPECT_EQ(summary.GetTitle(), "");
    summary.SetAuthor("someone");
    EXPECT_EQ(summary.GetAuthor(), "someone");
}

TEST(SummaryInfo, RevisionCounts)
{
    CSummaryInfo summary;
    // The revision starts at "0", as the round trip shows, so two steps give "2".
    summary.IncrementRevision();
    summary.IncrementRevision();
    EXPECT_EQ(summary.GetRevision(), "2");
    EXPECT_EQ(summary.GetLastSavedText(), "") << "a zero time shows as no text";
    summary.SetLastSaved();
    // The exact text is left open; it is enough that setting the time makes it non-empty.
    EXPECT_FALSE(summary.GetLastSavedText().empty());
}

} // namespace
