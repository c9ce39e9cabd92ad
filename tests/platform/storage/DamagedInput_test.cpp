// Damaged compound files: cyclic chains, sizes that lie, sector numbers out
// of range, broken directory trees and cut-off files give a status code:
// no crash, no endless loop, and no allocation out of proportion to the
// file.

#include "AllocationTracker.h"
#include "StorageTestSupport.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ShellCommand.h"

#include "platform/storage/CompoundFile.h"
#include "platform/storage/CompoundFileFormat.h"
#include "platform/storage/CompoundFileReader.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace platform;
using namespace storagetest;
using testsupport::commandOutput;
using testsupport::readFileBytes;
using testsupport::shellQuoted;
using testsupport::writeFileBytes;
namespace Format = platform::CompoundFileFormat;

namespace {

// A valid file written by ours, and ways to find and change its parts.
class Damage : public ::testing::Test {
protected:
    // Writes the model through the library's own storage calls and keeps the file's bytes in
    // valid. The tests damage copies of these bytes, so nothing here has to be built again for
    // each case.
    void SetUp() override
    {
        // 5000 bytes exceed the mini stream cut-off of 4096, so this stream lies in ordinary
        // sectors: ten of 512 bytes, the last one partly filled. The chain cases below count on
        // these ten.
        ModelNode& big = model.children["big"];
        big.isStorage = false;
        big.data = std::string(5000, 'B');
        // 200 bytes stay under the cut-off, so this stream lies in the mini stream, in four mini
        // sectors of 64 bytes, and is chained through the mini FAT.
        ModelNode& small = model.children["small"];
        small.isStorage = false;
        small.data = std::string(200, 'S');
        // A storage with a stream inside gives the tree a second level, which the child and
        // sibling cases need.
        ModelNode& sub = model.children["sub"];
        ModelNode& inner = sub.children["inner"];
        inner.isStorage = false;
        inner.data = "inner bytes";
        const std::filesystem::path path = folder / "valid.cfb";
        {
            // The block lets go of root before the file's bytes are read.
            std::shared_ptr<Storage> root;
            ASSERT_EQ(CompoundFile::create(path, 0x1012 | StorageMode::Transacted, root), StorageStatus::Ok);
            writeModel(*root, model);
            // In transacted mode the changes belong to the file only once they are committed.
            ASSERT_EQ(root->commit(), StorageStatus::Ok);
        }
        valid = readFileBytes(path);
        // The undamaged file has to read without error, or a failure status further down would say
        // nothing about the damage.
        ASSERT_EQ(readStatus(valid), StorageStatus::Ok);
    }

    // The offset counts bytes from the start of the file, and the whole field must lie inside b:
    // neither this nor the setters check it.
    static std::uint32_t get32(const std::string& b, std::size_t at)
    {
        return Format::readUInt32(reinterpret_cast<const std::uint8_t*>(b.data() + at));
    }
    static void set32(std::string& b, std::size_t at, std::uint32_t value)
    {
        Format::writeUInt32(reinterpret_cast<std::uint8_t*>(b.data() + at), value);
    }
    static void set64(std::string& b, std::size_t at, std::uint64_t value)
    {
        Format::writeUInt64(reinterpret_cast<std::uint8_t*>(b.data() + at), value);
    }
    // The header takes the place of one sector, so sector 0 begins at byte 512 and sector 3 at
    // 2048. The number is widened before the addition, which therefore cannot wrap round in 32
    // bits.
    static std::size_t sectorOffset(std::uint32_t sector) { return (static_cast<std::size_t>(sector) + 1) * 512; }
    // Offset of the FAT entry that holds the successor of a sector. A FAT sector has 128 entries
    // of 4 bytes, and the header lists the first FAT sectors: for sector 130 that is the second
    // listed one (130 / 128 = 1), 8 bytes in (130 % 128 = 2). Sectors whose FAT sector is listed
    // outside the header cannot be looked up this way.
    static std::size_t fatEntry(const std::string& b, std::uint32_t sector)
    {
        const std::uint32_t fatSector = get32(b, Format::HeaderDifatOffset + 4 * (sector / 128));
        return sectorOffset(fatSector) + 4 * (sector % 128);
    }
    // Offset of the directory entry of `name` (the root is "Root Entry").
    static std::size_t entry(const std::string& b, const std::string& name)
    {
        const std::u16string wanted = StorageName::toStored(name);
        std::uint32_t sector = get32(b, Format::FirstDirectorySectorOffset);
        // Follows the directory's chain through the FAT. The guard ends the walk after 100
        // sectors, should the chain of a changed copy run in a circle.
        for (int guard = 0; sector != Format::EndOfChain && guard < 100; ++guard) {
            // Four directory entries of 128 bytes fit into a sector of 512.
            for (std::size_t e = 0; e < 4; ++e) {
                const std::size_t at = sectorOffset(sector) + e * Format::DirectoryEntrySize;
                std::u16string entryName;
                // The name is UTF-16 in little-endian order at the start of the entry. Only the
                // low byte of each character is looked at, which is enough for the plain names of
                // the model, and the name ends at the first zero, not at the stored length.
                for (std::size_t i = 0; i < 31 && b[at + 2 * i]; ++i)
                    entryName += static_cast<char16_t>(static_cast<unsigned char>(b[at + 2 * i]));
                if (entryName == wanted)
                    return at;
            }
            sector = get32(b, fatEntry(b, sector));
        }
        // Marks the test as failed but does not stop it; the 0 only gives the caller something to
        // go on with.
        ADD_FAILURE() << "no entry " << name;
        return 0;
    }
    // The number by which entries refer to each other as child or sibling. It counts through the
    // whole directory: the third entry of the second directory sector gives (512 + 2 * 128) / 128
    // = 6.
    static std::size_t entryIndex(const std::string& b, const std::string& name)
    {
        const std::size_t at = entry(b, name);
        const std::uint32_t first = get32(b, Format::FirstDirectorySectorOffset);
        return (at - sectorOffset(first)) / Format::DirectoryEntrySize; // our directory is contiguous
    }

    // Reads the bytes as a compound file and returns the status, checking on the way that no
    // single allocation was out of proportion. Every test that calls it therefore checks memory
    // too, even where it ignores the status.
    static StorageStatus readStatus(const std::string& bytes)
    {
        std::shared_ptr<StorageNode> root;
        StorageStatus status;
        std::size_t largest = 0;
        {
            // Lives only around the read. The largest size is fetched before the tracker goes, and
            // the expectation below runs after it, so the test framework's own allocations do not
            // count.
            AllocationTracker allocations;
            status = CompoundFileReader::read(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), root);
            largest = allocations.largest();
        }
        // Reading holds at most a few copies of what the file has.
        if (AllocationTracker::isAvailable()) {
            // For a file of 10000 bytes the limit is 85536. The fixed part leaves room for small
            // files, the factor for copies of the contents.
            EXPECT_LE(largest, 2 * bytes.size() + 65536) << "allocation of " << largest;
        }
        return status;
    }

    TemporaryFolder folder;
    ModelNode model;
    // The undamaged bytes; tests change copies of them.
    std::string valid;
};

// One way to damage the file: a name for the failure message, the change made to a copy of the
// valid bytes, and the status that reading must then give.
struct DamageCase {
    const char* what;
    std::function<void(std::string&)> change;
    StorageStatus expected;
};

TEST_F(Damage, EachDamageGivesItsStatus)
{
    using Edit = std::function<void(std::string&)>;
    // First sector of "big", looked up in the copy at hand. The chain cases take its ten sectors
    // to follow one another from there, so s + 3 is the fourth.
    auto bigStart = [](const std::string& b) { return get32(b, entry(b, "big") + Format::EntryStartOffset); };
    // Each change breaks one thing and leaves the rest as it was, so that the reader gets as far
    // as the check in question. Two cases expect Ok: there the file is odd, but its contents can
    // still be reached.
    const DamageCase cases[] = {
        // Header.
        {"signature", Edit([](std::string& b) { b[0] = 'X'; }), StorageStatus::InvalidHeader},
        {"byte order", Edit([](std::string& b) { b[Format::ByteOrderOffset] = 0; }), StorageStatus::InvalidHeader},
        {"sector shift 16", Edit([](std::string& b) { b[Format::SectorShiftOffset] = 16; }),
         StorageStatus::InvalidHeader},
        {"4096 bytes in version 3", Edit([](std::string& b) { b[Format::SectorShiftOffset] = 12; }),
         StorageStatus::InvalidHeader},
        {"mini sector shift", Edit([](std::string& b) { b[Format::MiniSectorShiftOffset] = 7; }),
         StorageStatus::InvalidHeader},
        {"mini cut-off", Edit([](std::string& b) { set32(b, Format::MiniStreamCutoffOffset, 0xFFFFFFFF); }),
         StorageStatus::InvalidHeader},
        {"header cut short", Edit([](std::string& b) { b.resize(300); }), StorageStatus::InvalidHeader},
        // FAT and DIFAT.
        {"FAT count beyond the file", Edit([](std::string& b) { set32(b, Format::FatSectorCountOffset, 0x7FFFFFFF); }),
         StorageStatus::DocFileCorrupt},
        {"FAT sector out of range", Edit([](std::string& b) { set32(b, Format::HeaderDifatOffset, 0xFFFFFFF0); }),
         StorageStatus::DocFileCorrupt},
        {"DIFAT needed but missing", Edit([](std::string& b) {
             // The added sectors make room for a count of 150, so the count alone is not absurd.
             // The header has places for only 109 FAT sectors, though, and no DIFAT sector names
             // the other 41.
             b.resize(b.size() + 200 * 512, '\0');
             set32(b, Format::FatSectorCountOffset, 150);
         }),
         StorageStatus::DocFileCorrupt},
        {"DIFAT chain in a cycle", Edit([](std::string& b) {
             // 150 FAT sectors listed: 109 in the header, the rest in a
             // DIFAT sector that names itself as its successor.
             const auto first = static_cast<std::uint32_t>(b.size() / 512 - 1);
             // first is the number of the first added sector: a file of 10240 bytes has its header
             // and the sectors 0 to 18, and 10240 / 512 - 1 = 19.
             b.resize(b.size() + 200 * 512, '\0');
             set32(b, Format::FatSectorCountOffset, 150);
             set32(b, Format::FirstDifatSectorOffset, first + 5);
             set32(b, Format::DifatSectorCountOffset, 1);
             // Starts at 1 to keep the real FAT sector in place 0. It covers the first 128
             // sectors, so the chains of the actual streams stay intact; the other places name
             // added sectors filled with zeros.
             for (std::uint32_t i = 1; i < 109; ++i)
                 set32(b, Format::HeaderDifatOffset + 4 * i, first + 10 + i);
             // A DIFAT sector holds 127 FAT sector numbers, and its last field names the next
             // DIFAT sector. The remainder keeps the numbers within the 200 added sectors.
             for (std::uint32_t i = 0; i < 127; ++i)
                 set32(b, sectorOffset(first + 5) + 4 * i, first + 120 + (i % 40));
             // The sector follows itself. Only 150 - 109 = 41 of its numbers are needed, so a
             // reader that stops at the count never has to follow this link.
             set32(b, sectorOffset(first + 5) + 4 * 127, first + 5);
         }),
         StorageStatus::Ok}, // a strange FAT, but the chains still hold: only no hang is asked
        // Chains.
        {"stream chain in a cycle", Edit([&](std::string& b) {
             // The chain runs s, s + 1, s + 2, s + 3 and back to s. It never ends, so a reader
             // that only collects ten sectors would get its 5000 bytes, the first sectors
             // repeated.
             const auto s = bigStart(b);
             set32(b, fatEntry(b, s + 3), s);
         }),
         StorageStatus::DocFileCorrupt},
        {"two streams share a tail", Edit([](std::string& b) {
             // "small" moves out of the mini stream onto the last sector of "big".
             const auto start = get32(b, entry(b, "big") + Format::EntryStartOffset);
             // At 4096 bytes a stream no longer counts as small, so its start is now taken as an
             // ordinary sector.
             set32(b, entry(b, "small") + Format::EntrySizeOffset, 4096);
             // From the third sector of "big" to its tenth there are eight, exactly the 4096 bytes
             // claimed. Size and chain agree, and only the sharing is wrong.
             set32(b, entry(b, "small") + Format::EntryStartOffset, start + 2);
         }),
         StorageStatus::DocFileCorrupt},
        {"stream chain on itself", Edit([&](std::string& b) {
             const auto s = bigStart(b);
             // The shortest possible cycle: the first sector is its own successor.
             set32(b, fatEntry(b, s), s);
         }),
         StorageStatus::DocFileCorrupt},
        {"stream chain off the file", Edit([&](std::string& b) {
             const auto s = bigStart(b);
             // A plain sector number far past the end, not one of the special markers.
             set32(b, fatEntry(b, s + 1), 0x00FFFFFF);
         }),
         StorageStatus::DocFileCorrupt},
        {"stream chain too short", Edit([&](std::string& b) {
             const auto s = bigStart(b);
             // Three sectors remain, 1536 bytes for a stream that claims 5000.
             set32(b, fatEntry(b, s + 2), Format::EndOfChain);
         }),
         StorageStatus::DocFileCorrupt},
        {"stream chain into a free sector", Edit([&](std::string& b) {
             const auto s = bigStart(b);
             // Sectors in use must not lead to the mark for free ones, which is different from the
             // end of a chain.
             set32(b, fatEntry(b, s + 2), Format::FreeSector);
         }),
         StorageStatus::DocFileCorrupt},
        {"stream start out of range",
         Edit([](std::string& b) { set32(b, entry(b, "big") + Format::EntryStartOffset, 0xFFFFFFF0); }),
         StorageStatus::DocFileCorrupt},
        {"directory chain in a cycle", Edit([](std::string& b) {
             // The root, big, small, sub and inner make five entries, so the directory takes two
             // sectors with eight places. The second sector, the last of the chain, now leads back
             // to the first.
             const auto d = get32(b, Format::FirstDirectorySectorOffset);
             set32(b, fatEntry(b, d + 1), d);
         }),
         StorageStatus::DocFileCorrupt},
        {"directory start free",
         Edit([](std::string& b) { set32(b, Format::FirstDirectorySectorOffset, Format::FreeSector); }),
         StorageStatus::DocFileCorrupt},
        {"directory start end of chain",
         Edit([](std::string& b) { set32(b, Format::FirstDirectorySectorOffset, Format::EndOfChain); }),
         StorageStatus::DocFileCorrupt},
        {"mini FAT chain in a cycle", Edit([](std::string& b) {
             // The mini FAT is itself a chain in the FAT, here one whose first sector follows
             // itself.
             const auto m = get32(b, Format::FirstMiniFatSectorOffset);
             set32(b, fatEntry(b, m), m);
         }),
         StorageStatus::DocFileCorrupt},
        {"mini chain in a cycle", Edit([](std::string& b) {
             const auto start = get32(b, entry(b, "small") + Format::EntryStartOffset);
             const auto m = get32(b, Format::FirstMiniFatSectorOffset);
             // Mini sectors are chained in the mini FAT, 4 bytes for each. The second mini sector
             // of "small" now leads back to the first, although four are needed.
             set32(b, sectorOffset(m) + 4 * (start + 1), start);
         }),
         StorageStatus::DocFileCorrupt},
        {"mini chain out of range", Edit([](std::string& b) {
             const auto start = get32(b, entry(b, "small") + Format::EntryStartOffset);
             const auto m = get32(b, Format::FirstMiniFatSectorOffset);
             // The second mini sector of "small" gets a successor far beyond the mini stream.
             set32(b, sectorOffset(m) + 4 * (start + 1), 0x0FFFFFFF);
         }),
         StorageStatus::DocFileCorrupt},
        // Sizes.
        {"stream size 4 GB",
         Edit([](std::string& b) { set32(b, entry(b, "big") + Format::EntrySizeOffset, 0xFFFFFFFF); }),
         StorageStatus::DocFileCorrupt},
        {"mini stream size 4 GB",
         Edit([](std::string& b) { set32(b, entry(b, "Root Entry") + Format::EntrySizeOffset, 0xFFFFFFF0); }),
         StorageStatus::DocFileCorrupt},
        {"small stream larger than the mini stream",
         Edit([](std::string& b) { set32(b, entry(b, "small") + Format::EntrySizeOffset, 4000); }),
         StorageStatus::DocFileCorrupt},
        {"two streams claim the whole file", Edit([](std::string& b) {
             // Each of the two sizes is smaller than the file and passes when looked at alone.
             // Both streams start on the same sectors, and together they claim more bytes than the
             // file has.
             const auto size = static_cast<std::uint32_t>(b.size() - 1024);
             set32(b, entry(b, "big") + Format::EntrySizeOffset, size);
             set32(b, entry(b, "inner") + Format::EntrySizeOffset, size);
             set32(b, entry(b, "inner") + Format::EntryStartOffset,
                   get32(b, entry(b, "big") + Format::EntryStartOffset));
         }),
         StorageStatus::DocFileCorrupt},
        {"name length 0xFFFF", Edit([](std::string& b) {
             // Both bytes of the length field are set. The file must still read, so the reader may
             // not use this length as it stands to fetch the name.
             b[entry(b, "big") + Format::EntryNameLengthOffset] = '\xFF';
             b[entry(b, "big") + Format::EntryNameLengthOffset + 1] = '\xFF';
         }),
         StorageStatus::Ok},
        // Directory tree.
        {"root not a root",
         Edit([](std::string& b) { b[entry(b, "Root Entry") + Format::EntryTypeOffset] = Format::EntryStorage; }),
         StorageStatus::DocFileCorrupt},
        {"child is the root", Edit([](std::string& b) { set32(b, entry(b, "sub") + Format::EntryChildOffset, 0); }),
         StorageStatus::DocFileCorrupt},
        {"child points at its parent", Edit([](std::string& b) {
             // "sub" becomes its own child, and a walk down the tree would never reach the bottom.
             set32(b, entry(b, "sub") + Format::EntryChildOffset, static_cast<std::uint32_t>(entryIndex(b, "sub")));
         }),
         StorageStatus::DocFileCorrupt},
        {"sibling points at itself", Edit([](std::string& b) {
             // The same trap sideways: the left sibling of "inner" is "inner".
             set32(b, entry(b, "inner") + Format::EntryLeftOffset, static_cast<std::uint32_t>(entryIndex(b, "inner")));
         }),
         StorageStatus::DocFileCorrupt},
        {"sibling out of range",
         Edit([](std::string& b) { set32(b, entry(b, "inner") + Format::EntryRightOffset, 0x00FFFFFF); }),
         StorageStatus::DocFileCorrupt},
        {"child is an unused entry",
         Edit([](std::string& b) { set32(b, entry(b, "sub") + Format::EntryChildOffset, 7); }),
         StorageStatus::DocFileCorrupt},
        {"two siblings of one name", Edit([](std::string& b) {
             // "SUB" is as long as "big", so the stored name length still fits, and the high bytes
             // of the characters are zero already. Names are compared without regard to case, so
             // this one collides with "sub".
             const std::size_t at = entry(b, "big");
             const std::u16string name = u"SUB";
             for (std::size_t i = 0; i < name.size(); ++i)
                 b[at + 2 * i] = static_cast<char>(name[i]);
         }),
         StorageStatus::DocFileCorrupt},
        {"entry type unknown", Edit([](std::string& b) { b[entry(b, "inner") + Format::EntryTypeOffset] = 9; }),
         StorageStatus::DocFileCorrupt},
    };
    for (const DamageCase& c : cases) {
        // A fresh copy for each case, so that no damage adds to the one before.
        std::string bytes = valid;
        c.change(bytes);
        EXPECT_EQ(readStatus(bytes), c.expected) << c.what;
    }
}

TEST_F(Damage, VersionFourSizesThatLieAreRefused)
{
    // A version 4 file (4096-byte sectors) from the independent writer, its
    // stream sizes then made huge in all 64 bits.
    writeFolderTree(folder / "tree", model);
    const std::filesystem::path path = folder / "v4.cfb";
    folder.leaveOut(path);
    int exitCode = 0;
    commandOutput(pythonScript("make_compound_file.py") + " " + shellQuoted((folder / "tree").string()) + " "
                      + shellQuoted(path.string()) + " --sector 4096",
                  &exitCode);
    ASSERT_EQ(exitCode, 0);
    const std::string v4 = readFileBytes(path);
    // The other writer's file has to read without error before its sizes are changed.
    ASSERT_EQ(readStatus(v4), StorageStatus::Ok);
    const std::uint32_t directory = get32(v4, Format::FirstDirectorySectorOffset);
    // A directory sector of 4096 bytes has 32 entries, and the few entries of the model fit into
    // the first one.
    for (std::size_t e = 0; e < 32; ++e) {
        // In version 4 the header fills a whole sector of 4096 bytes, so sectorOffset, which
        // reckons with 512, does not fit here.
        const std::size_t at = (directory + 1) * 4096 + e * Format::DirectoryEntrySize;
        // Only streams and the root are changed; the root's size is that of the mini stream.
        if (v4[at + Format::EntryTypeOffset] != Format::EntryStream
            && v4[at + Format::EntryTypeOffset] != Format::EntryRoot)
            continue;
        // The low 32 bits of 1 << 60 and 1 << 32 are zero, so a reader that looks at half the
        // field would take the stream for empty. The value with all bits set overflows as soon as
        // it is rounded up to whole sectors.
        for (std::uint64_t size : {1ull << 60, 0xFFFFFFFFFFFFFFFFull, 1ull << 32}) {
            std::string bytes = v4;
            set64(bytes, at + Format::EntrySizeOffset, size);
            EXPECT_EQ(readStatus(bytes), StorageStatus::DocFileCorrupt) << e << " " << size;
        }
    }
}

TEST_F(Damage, CutOffFilesAndFlippedBytesNeverCrashOrHang)
{
    for (std::size_t size = 0; size <= valid.size(); size += 97) {
        const StorageStatus status = readStatus(valid.substr(0, size));
        // Only the empty input has to fail. For every other length any status will do, as long as
        // the read comes back and keeps to its memory limit.
        EXPECT_TRUE(isFailure(status) || size > 0) << size;
    }
    // A fixed seed gives the same damage in every run, so a failure can be repeated.
    std::mt19937 random(3);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = valid;
        // One to eight single bits are flipped. They all lie behind the first 512 bytes, so the
        // header stays valid and the damage reaches the code that follows chains and entries.
        for (int flips = 1 + static_cast<int>(random() % 8); flips > 0; --flips)
            bytes[512 + random() % (bytes.size() - 512)] ^= static_cast<char>(1u << (random() % 8));
        // The status is of no interest here; the memory limit is still checked inside.
        readStatus(bytes);
    }
}

TEST_F(Damage, AHugeFileThatIsNoCompoundFileIsNotReadIntoMemory)
{
    const std::filesystem::path path = folder / "huge.bin";
    writeFileBytes(path, "not a compound file");
    std::filesystem::resize_file(path, 3ull << 30); // sparse: no disk space taken
    std::shared_ptr<Storage> root;
    StorageStatus status;
    std::size_t largest = 0;
    {
        AllocationTracker allocations;
        status = CompoundFile::open(path, 0x20, root);
        largest = allocations.largest();
    }
    EXPECT_EQ(status, StorageStatus::InvalidHeader);
    if (AllocationTracker::isAvailable()) {
        // Less than 1 MiB for a file of 3 GiB: the refusal has to come from the header, before the
        // contents are loaded.
        EXPECT_LT(largest, 1u << 20);
    }
}

TEST_F(Damage, OpeningADamagedFileGivesTheStatusAndLeavesItAlone)
{
    std::string bytes = valid;
    // The header itself stays well formed but sends the reader to a directory sector far beyond
    // the end, so the failure comes after the header has been accepted.
    set32(bytes, Format::FirstDirectorySectorOffset, 0x7FFFFFF0);
    const std::filesystem::path path = folder / "damaged.cfb";
    writeFileBytes(path, bytes);
    std::shared_ptr<Storage> root;
    EXPECT_EQ(CompoundFile::open(path, 0x12 | StorageMode::Transacted, root), StorageStatus::DocFileCorrupt);
    // No half-read tree is handed out along with a failure.
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(readFileBytes(path), bytes);
    // The failed open left no lock behind.
    writeFileBytes(path, valid);
    EXPECT_EQ(CompoundFile::open(path, 0x12, root), StorageStatus::Ok);
}

} // namespace
