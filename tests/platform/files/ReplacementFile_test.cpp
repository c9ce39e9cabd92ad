// A file written beside its target and renamed over it: the target holds
// the old bytes or all of the new ones, targets that could not be written
// in place are refused before anything is written, and nothing is left
// beside the target when a write fails on a full disk.
#include "platform/files/ReplacementFile.h"

#include "tests/support/FilePermissions.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;
using platform::FileProblem;
using platform::ReplacementFile;

namespace {

// Lists hidden files too, so a leftover shows whatever it is called. Sorted because a directory
// iterator gives no fixed order.
std::vector<std::string> entriesOf(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Gives the permission bits without the file type. It follows links, and a file that cannot be
// read gives 0, which then fails the comparison.
mode_t modeOf(const fs::path& file)
{
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_mode & 07777;
}

} // namespace

TEST(ReplacementFile, ANewTargetIsWrittenWholeInPiecesLargeAndSmall)
{
    TemporaryFolder folder;
    const fs::path target = folder / "out.rtf";
    std::string expected;
    {
        ReplacementFile file(target);
        ASSERT_TRUE(file.isOpen());
        // Pieces below, across and beyond the buffer.
        for (std::size_t size : {std::size_t{10}, std::size_t{70000}, std::size_t{3}, std::size_t{200000}}) {
            // The letter comes from the size: 10 gives k, 3 gives d, and 70000 and 200000 both
            // leave 8 and give i. Neighbouring pieces therefore differ, and a lost or misplaced
            // one shows in the comparison.
            const std::string piece(size, static_cast<char>('a' + size % 26));
            ASSERT_TRUE(file.write(piece));
            expected += piece;
        }
        EXPECT_FALSE(fs::exists(target)) << "nothing at the target before the commit";
        ASSERT_TRUE(file.commit());
    }
    EXPECT_EQ(TemporaryFolder::read(target), expected);
    EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"out.rtf"});
}

TEST(ReplacementFile, AnExistingFileIsReplacedKeepingItsModeAndALinkStaysALink)
{
    TemporaryFolder folder;
    // The old text is the longer one, so a tail left over from it would show after the new bytes.
    const fs::path real = folder.write("real.txt", "old text that is longer than the new");
    ::chmod(real.c_str(), 0640);
    fs::create_symlink("real.txt", folder / "link.txt");
    {
        // A rename onto the link's own name would put a plain file in its place, so the link has
        // to be followed to real.txt first. Mode 0640 differs from the 0644 a new file commonly
        // gets, which shows that it was carried over.
        ReplacementFile file(folder / "link.txt");
        ASSERT_TRUE(file.isOpen());
        ASSERT_TRUE(file.write("new"));
        ASSERT_TRUE(file.commit());
    }
    EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));
    EXPECT_EQ(TemporaryFolder::read(real), "new");
    EXPECT_EQ(modeOf(real), 0640u);
}

TEST(ReplacementFile, DroppedWithoutCommitLeavesTheTargetAsItWas)
{
    TemporaryFolder folder;
    const fs::path target = folder.write("kept.txt", "old");
    {
        // Leaving the block without a commit must discard what was written, including the file
        // beside the target, which the listing below would show.
        ReplacementFile file(target);
        ASSERT_TRUE(file.write("new bytes"));
    }
    EXPECT_EQ(TemporaryFolder::read(target), "old");
    EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"kept.txt"});
}

TEST(ReplacementFile, TargetsThatCouldNotBeWrittenInPlaceAreRefusedBeforeAnyWrite)
{
    // Permission bits do not hold root back, so the rows that expect AccessDenied need a process
    // to which they apply.
    testsupport::PermissionsApply permissions;
    TemporaryFolder folder;
    const fs::path protectedFile = folder.write("protected.txt", "keep me");
    ::chmod(protectedFile.c_str(), 0444);
    fs::create_directories(folder / "a folder.rtf");
    fs::create_directories(folder / "closed");
    ::chmod((folder / "closed").c_str(), 0555);

    // A rename asks for rights to the folder alone and would go through over the read-only file,
    // so that row needs a check of the target itself. In "closed" it is the other way round: no
    // file can be made there at all.
    const struct {
        fs::path target;
        FileProblem problem;
    } cases[] = {
        {protectedFile, FileProblem::AccessDenied},
        {folder / "a folder.rtf", FileProblem::NotRegularFile},
        {folder / "no such folder" / "out.rtf", FileProblem::NotFound},
        {folder / "closed" / "out.rtf", FileProblem::AccessDenied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.string());
        ReplacementFile file(c.target);
        EXPECT_FALSE(file.isOpen());
        EXPECT_EQ(file.openResult().problem, c.problem);
        // On a file that did not open, write and commit return false and leave the disk alone.
        EXPECT_FALSE(file.write("x"));
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(TemporaryFolder::read(protectedFile), "keep me");
    EXPECT_TRUE(fs::is_directory(folder / "a folder.rtf"));
    EXPECT_TRUE(fs::is_empty(folder / "closed"));
}

TEST(ReplacementFile, AFullDiskFailsTheCommitAndLeavesTheOldFileAndNothingBesideIt)
{
    TemporaryFolder folder;
    const fs::path target = folder.write("will.rtf", "the old export");
    // Starts as true so that the commit alone can make it false.
    bool committed = true;
    int error = 0;
    {
        testsupport::FileSizeLimit full(4096);
        ASSERT_TRUE(full.active());
        ReplacementFile file(target);
        ASSERT_TRUE(file.isOpen());
        // 100 pieces of 1000 bytes are far more than the 4096 allowed. The result of each write is
        // left aside, since a buffered write may succeed and fail later; what counts is that the
        // commit reports it.
        for (int i = 0; i < 100; ++i)
            file.write(std::string(1000, 'x'));
        committed = file.commit();
        error = file.error();
    }
    EXPECT_FALSE(committed);
    // EFBIG is the system's error for a file growing past its size limit; a disk that is really
    // full gives ENOSPC.
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(TemporaryFolder::read(target), "the old export");
    EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"will.rtf"});
}
