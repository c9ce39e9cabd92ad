/*
 * Searches a small temporary folder by wildcard and checks which entries come back, in what order
 * and with what size, attributes and time; then it sets and clears the read-only attribute of a
 * file. A search is one findFirst followed by findNext until that returns false, and the current
 * entry may be read while the last call returned true. The folder is built anew for each fixture
 * test, so one test may protect a file or add a link without disturbing another.
 */
#include "platform/files/FileAttributes.h"
#include "platform/files/FileFinder.h"
#include "platform/files/PathLookup.h"

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Collects the rest of a search whose first step the caller has already made: found is the result
// of findFirst, and false gives an empty list. The entry is read before findNext moves on.
std::vector<std::string> names(FileFinder& finder, bool found)
{
    std::vector<std::string> result;
    for (; found; found = finder.findNext())
        result.push_back(finder.entry().name);
    return result;
}

} // namespace

class FileFinderFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.write("CSI/will.csi", "12345");
        folder.write("CSI/NOTE.CSI", "1");
        folder.write("CSI/Trust.Csi", "");
        folder.write("CSI/readme.txt", "text");
        folder.write("CSI/.hidden.csi", "h");
        // A folder whose name fits *.CSI, to show that a search lists folders along with files.
        fs::create_directories(folder / "CSI/SUB.CSI");
    }
    TemporaryFolder folder;
};

TEST_F(FileFinderFolder, ListsMatchingEntriesInNameOrderIgnoringCase)
{
    FileFinder finder;
    // Hidden files and folders are listed too. These names come in the same order whether capitals
    // count or not, so the test does not tell the two orders apart.
    EXPECT_EQ(names(finder, finder.findFirst(folder / "CSI", "*.CSI")),
              (std::vector<std::string>{".hidden.csi", "NOTE.CSI", "SUB.CSI", "Trust.Csi", "will.csi"}));
    EXPECT_EQ(names(finder, finder.findFirst(folder / "CSI", "*.txt")), (std::vector<std::string>{"readme.txt"}));
    // A search without a match also drops the entry of the search before it: findNext has nothing
    // to go on from and entry throws.
    EXPECT_FALSE(finder.findFirst(folder / "CSI", "*.HLX"));
    EXPECT_FALSE(finder.findNext());
    EXPECT_THROW(finder.entry(), std::out_of_range);
    EXPECT_FALSE(finder.findFirst(folder / "MISSING", "*.*"));
}

TEST_F(FileFinderFolder, WindowsPatternLooksTheFolderUpIgnoringCase)
{
    FileFinder finder;
    // The pattern mixes the forward slashes of the folder's own path with backslashes, and "csi"
    // must be found as CSI. The entry then carries the spelling on the disk.
    const std::string pattern = windowsText(folder.path()) + "\\csi\\W*.CSI";
    ASSERT_TRUE(finder.findFirst(pattern));
    EXPECT_EQ(finder.entry().name, "will.csi");
    EXPECT_EQ(finder.entry().path, folder / "CSI/will.csi");
    EXPECT_FALSE(finder.findNext());
}

TEST_F(FileFinderFolder, EntriesCarrySizeAttributesAndTime)
{
    setReadOnly(folder / "CSI/NOTE.CSI", true);
    FileFinder finder;
    std::map<std::string, FileEntry> entries;
    for (bool found = finder.findFirst(folder / "CSI", "*.*"); found; found = finder.findNext())
        entries[finder.entry().name] = finder.entry();
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries["will.csi"].size, 5u);
    EXPECT_EQ(entries["will.csi"].attributes, unsigned(FileAttributeArchive));
    EXPECT_EQ(entries["NOTE.CSI"].attributes, unsigned(FileAttributeArchive | FileAttributeReadOnly));
    EXPECT_EQ(entries[".hidden.csi"].attributes, unsigned(FileAttributeArchive | FileAttributeHidden));
    // A folder has the directory attribute alone, without the archive one that plain files get,
    // and its size is given as 0, not as what the file system reports.
    EXPECT_EQ(entries["SUB.CSI"].attributes, unsigned(FileAttributeDirectory));
    EXPECT_EQ(entries["SUB.CSI"].size, 0u);
    const std::time_t now = std::time(nullptr);
    EXPECT_LE(std::abs(entries["will.csi"].modified - now), 60);
}

TEST_F(FileFinderFolder, ADanglingLinkIsSkipped)
{
    // The link's name fits b*.* and no other name in the folder does, so an empty list means the
    // link itself was passed over.
    fs::create_symlink(folder / "nowhere", folder / "CSI/broken.csi");
    FileFinder finder;
    const auto found = names(finder, finder.findFirst(folder / "CSI", "b*.*"));
    EXPECT_TRUE(found.empty());
}

TEST(FileAttributes, ReadOnlyCanBeSetAndClearedAndProtectsFromDelete)
{
    TemporaryFolder folder;
    const fs::path file = folder.write("PERSINFO.DAT", "x");
    EXPECT_EQ(fileAttributes(file), unsigned(FileAttributeArchive));
    ASSERT_TRUE(setReadOnly(file, true));
    EXPECT_EQ(fileAttributes(file), unsigned(FileAttributeArchive | FileAttributeReadOnly));
    // On Linux, deleting depends on the rights to the folder and not on those of the file, so
    // removeFile has to check the attribute itself to refuse here.
    EXPECT_FALSE(removeFile(file));
    EXPECT_TRUE(fs::exists(file));
    ASSERT_TRUE(setReadOnly(file, false));
    EXPECT_EQ(fileAttributes(file), unsigned(FileAttributeArchive));
    EXPECT_TRUE(removeFile(file));
    EXPECT_FALSE(fs::exists(file));
    // A missing file gives no value, which differs from a file without attributes.
    EXPECT_FALSE(fileAttributes(file).has_value());
    EXPECT_FALSE(removeFile(file));
    EXPECT_FALSE(setReadOnly(file, false));
    EXPECT_FALSE(removeFile(folder.path()));
    EXPECT_TRUE(fs::exists(folder.path()));
}
