// Our files against other implementations of the format: every file written
// here is read by olefile (strictly) and by gsf with the same tree and
// bytes; files that gsf and an independent Python writer make, in layouts
// ours never produces, are read by ours.

#include "StorageTestSupport.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ShellCommand.h"

#include "platform/storage/CompoundFile.h"
#include "platform/storage/CompoundFileFormat.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace storagetest;
using testsupport::commandOutput;
using testsupport::readFileBytes;
using testsupport::shellQuoted;
using testsupport::writeFileBytes;

namespace {

// An offset whose four bytes don't fit in the file reads as 0, so the callers below can follow
// links from the file without a size check of their own.
std::uint32_t get32(const std::string& file, std::size_t at)
{
    return at + 4 <= file.size()
        ? CompoundFileFormat::readUInt32(reinterpret_cast<const std::uint8_t*>(file.data()) + at)
        : 0;
}

// The height of the tallest sibling tree in a 512-byte-sector file: how
// deep a recursive reader would have to go.
std::size_t tallestSiblingTree(const std::string& file)
{
    namespace F = CompoundFileFormat;
    // Sector n starts at byte (n + 1) * 512, because the header takes up the first 512 bytes. The
    // FAT's sector numbers are gathered in order, so fatSectors[k] describes sectors 128 * k to
    // 128 * k + 127.
    std::vector<std::uint32_t> fatSectors;
    const std::uint32_t fatCount = get32(file, F::FatSectorCountOffset);
    // The header has room for 109 FAT sector numbers. At 128 entries a sector they cover 109 * 128
    // * 512 = 7,143,424 bytes; a longer file needs DIFAT sectors.
    for (std::uint32_t i = 0; i < 109 && fatSectors.size() < fatCount; ++i)
        fatSectors.push_back(get32(file, F::HeaderDifatOffset + 4 * i));
    // A DIFAT sector holds 127 FAT sector numbers, and its last four bytes, at offset 508, give
    // the next DIFAT sector. Values from 0xFFFFFFFA up are markers, not sectors, and end the walk.
    for (std::uint32_t d = get32(file, F::FirstDifatSectorOffset); fatSectors.size() < fatCount && d < 0xFFFFFFFA;
         d = get32(file, (d + 1) * 512 + 4 * 127)) {
        for (std::uint32_t i = 0; i < 127 && fatSectors.size() < fatCount; ++i)
            fatSectors.push_back(get32(file, (d + 1) * 512 + 4 * i));
    }
    // Gives the sector that follows in a chain. For sector 300 this reads fatSectors[2], entry 44,
    // at byte 176 of that FAT sector. A sector the FAT doesn't cover ends the chain.
    auto fatEntry = [&](std::uint32_t sector) -> std::uint32_t {
        if (sector / 128 >= fatSectors.size())
            return F::EndOfChain;
        return get32(file, (fatSectors[sector / 128] + 1) * 512 + 4 * (sector % 128));
    };
    // Filled in chain order, so entries[i] is directory entry i, the number that the child, left
    // and right links use.
    std::vector<std::size_t> entries; // offsets of the directory entries
    // The limit on entries ends the walk even if the chain loops back on itself.
    for (std::uint32_t s = get32(file, F::FirstDirectorySectorOffset); s < 0xFFFFFFFA && entries.size() < 100000;
         s = fatEntry(s)) {
        for (std::size_t e = 0; e < 4; ++e)
            entries.push_back((s + 1) * 512 + e * F::DirectoryEntrySize);
    }
    std::size_t tallest = 0;
    // An explicit stack in place of recursion, since a tree may be one chain thousands of entries
    // deep.
    std::vector<std::pair<std::uint32_t, std::size_t>> pending; // entry, depth in its sibling tree
    for (std::size_t at : entries) {
        const std::uint8_t type = static_cast<std::uint8_t>(file[at + F::EntryTypeOffset]);
        if (type != F::EntryStorage && type != F::EntryRoot)
            continue;
        // Each storage, and the root, has a sibling tree of its own, which starts at its child
        // link with depth 1. Storages met inside a tree get their turn in the outer loop, so child
        // links are not followed further down.
        pending.emplace_back(get32(file, at + F::EntryChildOffset), 1);
        while (!pending.empty()) {
            auto [index, depth] = pending.back();
            pending.pop_back();
            // A missing link is 0xFFFFFFFF and fails the index test. A path longer than the number
            // of entries must have met one twice, so the depth test ends a loop.
            if (index >= entries.size() || depth > entries.size())
                continue;
            tallest = std::max(tallest, depth);
            pending.emplace_back(get32(file, entries[index] + F::EntryLeftOffset), depth + 1);
            pending.emplace_back(get32(file, entries[index] + F::EntryRightOffset), depth + 1);
        }
    }
    return tallest;
}

// Nonzero once the FAT has outgrown the header's list. A file shorter than a header gives 0, so
// the tests that expect DIFAT sectors fail on it instead of reading past its end.
std::uint32_t difatSectorCount(const std::string& file)
{
    if (file.size() < CompoundFileFormat::HeaderSize)
        return 0;
    return CompoundFileFormat::readUInt32(reinterpret_cast<const std::uint8_t*>(file.data())
                                          + CompoundFileFormat::DifatSectorCountOffset);
}

// The shared steps of the tests below: write a model with our code, then compare what another
// reader finds with the same model flattened. Googletest makes a new fixture for each test, so
// file names need to differ only within one test.
class OutsideReaders : public ::testing::Test {
protected:
    TemporaryFolder folder;

    std::filesystem::path writeOurs(const ModelNode& model, const std::string& name)
    {
        const std::filesystem::path path = folder / name;
        folder.leaveOut(path); // each test checks its files itself
        // The root handle goes when this method returns, so the outside readers open a file we
        // have finished with.
        std::shared_ptr<Storage> root;
        // EXPECT, not ASSERT: a googletest ASSERT returns without a value, which a method that
        // returns a path can't do.
        EXPECT_EQ(CompoundFile::create(path, CreateReadWrite | StorageMode::Transacted, root), StorageStatus::Ok);
        writeModel(*root, model);
        EXPECT_EQ(root->commit(), StorageStatus::Ok);
        return path;
    }

    static void expectOlefileReads(const std::filesystem::path& path, const ModelNode& model)
    {
        std::string error;
        // Both sides name elements with hexName's form, so the comparison doesn't depend on how
        // either one would print an unusual letter.
        const FlatTree tree = olefileTree(path, error);
        EXPECT_EQ(error, "");
        EXPECT_EQ(tree, flatten(model, hexName));
    }

    static void expectGsfReads(const std::filesystem::path& path, const ModelNode& model)
    {
        std::string error;
        const FlatTree tree = gsfTree(path, error);
        EXPECT_EQ(error, "");
        // The expected tree goes through asGsfLists as well, to be compared in the form that gsf's
        // listing gives.
        EXPECT_EQ(tree, asGsfLists(flatten(model, utf8Name)));
    }
};

TEST_F(OutsideReaders, ReadOurRandomTrees)
{
    // The seeds are fixed, so a failing tree comes back on the next run; the seed is also in the
    // file's name. The plain tree is drawn after the rich one from the same generator, so a change
    // to the first shape changes the second tree too.
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 random(seed);
        // Names with every kind of Windows-1252 letter for olefile; gsf
        // prints names in lines, so it gets plain ones.
        const ModelNode rich = randomTree(random, RandomTreeShape{3, 7, 20000, false});
        expectOlefileReads(writeOurs(rich, "rich" + std::to_string(seed)), rich);
        const ModelNode plain = randomTree(random, RandomTreeShape{3, 7, 20000, true});
        const std::filesystem::path path = writeOurs(plain, "plain" + std::to_string(seed));
        expectOlefileReads(path, plain);
        expectGsfReads(path, plain);
    }
}

TEST_F(OutsideReaders, ReadOurEmptyFileAndEdgeSizes)
{
    ModelNode model;
    // A model without children: the file holds a root entry and nothing below it.
    expectOlefileReads(writeOurs(model, "empty"), model);
    std::mt19937 random(5);
    // Sizes around the format's limits: 64 bytes fill one mini sector, 4,095 is the largest size
    // kept in the mini stream, and 4,096 is the first in ordinary sectors. 4,097 bytes need a
    // ninth 512-byte sector, and 65,536 take 128 of them, as many as one FAT sector describes.
    for (std::size_t size : {0u, 1u, 63u, 64u, 4095u, 4096u, 4097u, 65536u}) {
        ModelNode& stream = model.children["s" + std::to_string(size)];
        stream.isStorage = false;
        stream.data = randomBytes(random, size);
    }
    model.children["empty storage"] = ModelNode{};
    const std::filesystem::path path = writeOurs(model, "edges");
    expectOlefileReads(path, model);
    expectGsfReads(path, model);
}

TEST_F(OutsideReaders, ReadOurLargeDirectoriesAndFilesPastTheHeaderDifat)
{
    // 2,000 streams in one storage (olefile recurses over the tree, so ours
    // must be balanced) and one stream over 8 MB, whose FAT needs more
    // sectors than the header lists.
    std::mt19937 random(6);
    ModelNode model;
    for (int i = 0; i < 2000; ++i) {
        ModelNode& stream = model.children["stream " + std::to_string(i)];
        stream.isStorage = false;
        // At most 2,999 bytes, below the 4,096 cut-off, so these streams all go to the mini
        // stream.
        stream.data = randomBytes(random, random() % 3000);
    }
    ModelNode& big = model.children["big"];
    big.isStorage = false;
    // 8,400,953 bytes take 16,409 sectors of 512 bytes, and these alone need 129 FAT sectors, 20
    // more than the header lists.
    big.data = randomBytes(random, 8 * 1024 * 1024 + 12345);
    const std::filesystem::path path = writeOurs(model, "large");
    const std::string bytes = readFileBytes(path);
    // 7 MB is 7,340,032 bytes, already more than the 7,143,424 that the header's 109 FAT sectors
    // cover.
    ASSERT_GT(bytes.size(), 7u * 1024 * 1024);
    EXPECT_NE(difatSectorCount(bytes), 0u);
    // Ten levels hold at most 1,023 entries and eleven hold 2,047, so 11 is the least height
    // possible for 2,001 siblings: the tree may not be even one level taller.
    EXPECT_LE(tallestSiblingTree(bytes), 11u); // balanced: 2,001 entries in 11 levels
    expectOlefileReads(path, model);
    std::string error;
    const FlatTree tree = gsfTree(path, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(tree.size(), 2001u);
    EXPECT_EQ(tree.at("big").crc, crc32(big.data));
    EXPECT_EQ(tree, asGsfLists(flatten(model, utf8Name)));
}

TEST_F(OutsideReaders, OursReadsWhatGsfCreates)
{
    std::mt19937 random(7);
    const ModelNode model = randomTree(random, RandomTreeShape{3, 6, 20000, true});
    // The model becomes real folders and files, and their names go on a command line, so the tree
    // is drawn with plain names.
    writeFolderTree(folder / "tree", model);
    std::string arguments;
    // The entries of the folder are passed, not the folder itself, so that they become children of
    // the root. Their order here doesn't matter, as the trees are compared by name.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "tree"))
        arguments += " " + shellQuoted(entry.path().string());
    int exitCode = 0;
    const std::filesystem::path path = folder / "gsf.cfb";
    folder.leaveOut(path); // gsf's, not ours
    const std::string output =
        commandOutput("gsf createole " + shellQuoted(path.string()) + arguments + " 2>&1", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_EQ(readFile(path), model);
}

TEST_F(OutsideReaders, OursReadsGsfsLongChainOfTwoThousandStreamsAndItsDifat)
{
    // gsf writes a storage's children as one chain of right siblings: a
    // reader that recurses over it runs out of stack.
    std::mt19937 random(8);
    ModelNode model;
    ModelNode& many = model.children["many"];
    for (int i = 0; i < 2000; ++i) {
        ModelNode& stream = many.children["s" + std::to_string(i)];
        stream.isStorage = false;
        // From 1 to 200 bytes, so no stream here is empty.
        stream.data = randomBytes(random, 1 + random() % 200);
    }
    ModelNode& big = model.children["big"];
    big.isStorage = false;
    big.data = randomBytes(random, 8 * 1024 * 1024 + 3);
    writeFolderTree(folder / "tree", model);
    int exitCode = 0;
    const std::filesystem::path path = folder / "gsf.cfb";
    folder.leaveOut(path); // gsf's, and too deep for olefile
    // Only "many" and "big" are passed, and they become the root's two children; the 2,000 streams
    // stay siblings inside "many".
    const std::string output = commandOutput("gsf createole " + shellQuoted(path.string()) + " "
                                                 + shellQuoted((folder / "tree" / "many").string()) + " "
                                                 + shellQuoted((folder / "tree" / "big").string()) + " >/dev/null 2>&1",
                                             &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    const std::string bytes = readFileBytes(path);
    EXPECT_NE(difatSectorCount(bytes), 0u);
    // Makes sure the file has the deep chain this test is about; a balanced tree would pass the
    // read below without trying it. The directory has at least 2,003 entries, so the depth limit
    // in tallestSiblingTree doesn't cut the count short.
    EXPECT_GE(tallestSiblingTree(bytes), 2000u);
    EXPECT_EQ(readFile(path), model);
}

// The sector size and the tree shape are text because they go into the script's command line as
// they stand.
struct LayoutCase {
    const char* sector;
    const char* shape;
    bool scatter;
};

// WithParamInterface, not TestWithParam: the latter brings in a second ::testing::Test base beside
// the one from OutsideReaders.
class IndependentLayouts : public OutsideReaders, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(IndependentLayouts, AreReadByOurs)
{
    const LayoutCase& c = GetParam();
    std::mt19937 random(9);
    ModelNode model = randomTree(random, RandomTreeShape{3, 8, 30000, false});
    // Names Python's upper-casing agrees with ours on.
    std::vector<std::string> drop;
    for (const auto& [name, child] : model.children) {
        if (name.find('\xFF') != std::string::npos)
            drop.push_back(name);
    }
    // Erased in a second pass, since erasing a child inside the loop above would invalidate the
    // iterator it stands on.
    for (const auto& name : drop)
        model.children.erase(name);
    writeFolderTree(folder / "tree", model);
    const std::filesystem::path path = folder / "made.cfb";
    folder.leaveOut(path); // checked below
    std::string command = pythonScript("make_compound_file.py") + " " + shellQuoted((folder / "tree").string()) + " "
        + shellQuoted(path.string()) + " --sector " + c.sector + " --shape " + c.shape;
    if (c.scatter)
        command += " --scatter 42";
    int exitCode = 0;
    const std::string output = commandOutput(command + " 2>&1", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    // The independent writer is trusted only as far as olefile agrees.
    expectOlefileReads(path, model);
    // Both checks are EXPECTs, so a failure shows whether olefile disagrees with the model too, or
    // only our reader does.
    EXPECT_EQ(readFile(path), model);
}

// Each shape comes with both sector sizes, and each sector size both with and without scattering.
INSTANTIATE_TEST_SUITE_P(Table, IndependentLayouts,
                         ::testing::Values(LayoutCase{"512", "balanced", false}, LayoutCase{"512", "right", true},
                                           LayoutCase{"512", "left", true}, LayoutCase{"4096", "balanced", false},
                                           LayoutCase{"4096", "right", true}, LayoutCase{"4096", "left", false}));

TEST_F(OutsideReaders, OursReadsAScatteredFilePastTheHeaderDifat)
{
    // FAT and DIFAT sectors spread over the file, every chain broken up.
    std::mt19937 random(10);
    ModelNode model;
    ModelNode& big = model.children["big"];
    big.isStorage = false;
    // 8,040,032 bytes take 15,704 sectors of 512 bytes and so at least 123 FAT sectors, which
    // leaves 14 or more for the DIFAT to list.
    big.data = randomBytes(random, 7 * 1024 * 1024 + 700000);
    ModelNode& small = model.children["small"];
    small.isStorage = false;
    // Below the 4,096 cut-off, so the file has a mini stream as well: 1,000 bytes take 16 mini
    // sectors of 64.
    small.data = randomBytes(random, 1000);
    writeFolderTree(folder / "tree", model);
    const std::filesystem::path path = folder / "made.cfb";
    folder.leaveOut(path); // checked below
    int exitCode = 0;
    const std::string output =
        commandOutput(pythonScript("make_compound_file.py") + " " + shellQuoted((folder / "tree").string()) + " "
                          + shellQuoted(path.string()) + " --scatter 3 2>&1",
                      &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    EXPECT_NE(difatSectorCount(readFileBytes(path)), 0u);
    expectOlefileReads(path, model);
    EXPECT_EQ(readFile(path), model);
}

} // namespace
