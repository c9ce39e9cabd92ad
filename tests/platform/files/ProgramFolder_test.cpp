/*
 * Checks where the program looks for its own files: the folder it runs from, the folders for each
 * kind of file below that, and a disc among the mounted media. Environment variables override the
 * program folder and the disc, and each test sets or unsets them for its own scope, so that the
 * machine's settings do not decide the result. The mount table parser is given fixed text, while
 * the last test scans the real table.
 */
#include "platform/files/ProgramDisc.h"
#include "platform/files/ProgramFolder.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace platform;

TEST(ProgramFolder, IsTheExecutablesFolderUnlessOverridden)
{
    {
        // Has a block of its own so that this setting is gone before the same variable is set
        // below.
        ScopedEnvironment unset("HOMELEX_PROGRAM_DIR", std::nullopt);
        EXPECT_EQ(programFolder(), fs::read_symlink("/proc/self/exe").parent_path());
    }
    TemporaryFolder folder;
    ScopedEnvironment program("HOMELEX_PROGRAM_DIR", folder.path().string());
    EXPECT_EQ(programFolder(), folder.path());
}

TEST(ProgramFolder, KindFoldersAreFoundIgnoringCase)
{
    TemporaryFolder folder;
    fs::create_directories(folder / "csi");
    fs::create_directories(folder / "Hlp");
    folder.write("BMP", "a file, not a folder");
    ScopedEnvironment program("HOMELEX_PROGRAM_DIR", folder.path().string());
    EXPECT_EQ(kindFolder("CSI"), folder / "csi");
    EXPECT_EQ(kindFolder("HLP"), folder / "Hlp");
    // The answer is a path and no promise that a folder is there: BMP is a plain file and WAV does
    // not exist, yet both give the name asked for below the program folder.
    EXPECT_EQ(kindFolder("BMP"), folder / "BMP");
    EXPECT_EQ(kindFolder("WAV"), folder / "WAV");
}

TEST(ProgramDisc, ParsesMountInfoWithEscapesAndSkipsMalformedLines)
{
    // The number of optional fields before the " - " varies (shared:1, master:2 or none), so the
    // type and source must be counted from the separator. An escape is a backslash and three octal
    // digits: HX\04070 is a space, then 70. The last line has its separator but no source, and is
    // skipped like the other broken ones.
    const std::string text = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                             "40 22 11:0 / /media/user/HX\\04070 ro,nosuid master:2 - iso9660 /dev/sr0 ro\n"
                             "41 22 0:50 / /mnt/usb rw - vfat /dev/sdb1 rw\n"
                             "garbage line\n"
                             "42 22 0:51 / /x rw no-separator-here\n"
                             "\n"
                             "43 22 0:52 / /tmp/stick rw - vfat\n";
    const std::vector<MountEntry> mounts = parseMountInfo(text);
    ASSERT_EQ(mounts.size(), 3u);
    EXPECT_EQ(mounts[0].mountPoint, fs::path("/"));
    EXPECT_EQ(mounts[0].fileSystemType, "ext4");
    EXPECT_EQ(mounts[0].source, "/dev/sda1");
    EXPECT_EQ(mounts[1].mountPoint, fs::path("/media/user/HX 70"));
    EXPECT_EQ(mounts[1].deviceNumber, "11:0");
    EXPECT_EQ(mounts[2].mountPoint, fs::path("/mnt/usb"));

    EXPECT_TRUE(isRemovableMount(mounts[1]));
    EXPECT_TRUE(isRemovableMount(mounts[2]));
    // A disc image counts by its file system, udf, although /srv is no usual place for media.
    EXPECT_TRUE(isRemovableMount({"/dev/loop3", "/srv/image", "udf", ""}));
    EXPECT_FALSE(isRemovableMount({"/dev/sda1", "/media", "ext4", ""}));
    // Begins with the same letters as /media but is another folder, so comparing the bare start of
    // the text would be wrong.
    EXPECT_FALSE(isRemovableMount({"/dev/sda2", "/mediastore/x", "ext4", ""}));
}

TEST(ProgramDisc, TheOverrideFolderCountsOnlyWithTheMarker)
{
    TemporaryFolder disc;
    ScopedEnvironment override("HOMELEX_PROGRAM_DISC", disc.path().string());
    EXPECT_FALSE(findProgramDisc().has_value());
    // The marker is the one change between the two searches, so it alone makes the folder count.
    disc.write("hx70.id", "");
    ASSERT_TRUE(findProgramDisc().has_value());
    EXPECT_EQ(*findProgramDisc(), disc.path());
}

TEST(ProgramDisc, WithoutOverrideOnlyMountedMediaAreSearched)
{
    ScopedEnvironment override("HOMELEX_PROGRAM_DISC", std::nullopt);
    // The build machine has no disc with the marker; the scan of the real
    // mount table must still end cleanly.
    const auto disc = findProgramDisc();
    // A machine may happen to have such a disc mounted, so both results pass; one that is found
    // must at least exist.
    if (disc) {
        EXPECT_TRUE(fs::exists(*disc));
    }
}
