// Writer of the compound-file binary format (see CompoundFileWriter.h).

#include "platform/storage/CompoundFileWriter.h"

#include "platform/storage/CompoundFileFormat.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

namespace platform {

namespace {

using namespace CompoundFileFormat;

constexpr std::uint32_t SectorSize = 512;
constexpr std::uint32_t EntriesPerSector = SectorSize / DirectoryEntrySize;
constexpr std::uint32_t FatEntriesPerSector = SectorSize / 4;
constexpr std::uint32_t DifatEntriesPerSector = SectorSize / 4 - 1;

struct PlacedEntry {
    const StorageNode* node = nullptr;
    std::uint32_t left = NoStream;
    std::uint32_t right = NoStream;
    std::uint32_t child = NoStream;
    std::uint8_t colour = Black;
    std::uint32_t start = EndOfChain;
    std::uint64_t size = 0;
    bool inMiniStream = false;
};

std::uint64_t divideUp(std::uint64_t value, std::uint64_t unit)
{
    return (value + unit - 1) / unit;
}

// Lays the children of every storage out as balanced trees. Entry indices
// are given in breadth order; the children of one storage take consecutive
// indices in directory order, and the middle of each range is the root of
// that range's subtree. Subtree sizes differ by at most one everywhere, so
// all levels are full except the deepest; colouring the deepest level red
// (when the tree has more than one level) makes every path from the root
// pass the same number of black entries.
void placeEntries(const StorageNode& root, std::vector<PlacedEntry>& entries)
{
    entries.clear();
    entries.push_back(PlacedEntry {&root});
    struct Range {
        std::uint32_t low, high, depth; // [low, high) of entry indices
        std::uint32_t* link;            // where the subtree's root index goes
    };
    std::vector<Range> ranges;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const StorageNode* storage = entries[index].node;
        if (storage->type != ElementType::Storage || storage->children.empty())
            continue;
        const auto base = static_cast<std::uint32_t>(entries.size());
        for (const auto& child : storage->children)
            entries.push_back(PlacedEntry {child.second.get()});
        const auto count = static_cast<std::uint32_t>(storage->children.size());
        const std::uint32_t height = std::bit_width(count) - 1; // depth of the deepest level
        ranges.push_back({base, base + count, 0, &entries[index].child});
        while (!ranges.empty()) {
            Range range = ranges.back();
            ranges.pop_back();
            if (range.low >= range.high) {
                *range.link = NoStream;
                continue;
            }
            const std::uint32_t middle = range.low + (range.high - range.low) / 2;
            *range.link = middle;
            PlacedEntry& entry = entries[middle];
            entry.colour = (range.depth == height && height > 0) ? Red : Black;
            ranges.push_back({range.low, middle, range.depth + 1, &entry.left});
            ranges.push_back({middle + 1, range.high, range.depth + 1, &entry.right});
        }
    }
}

void writeEntry(std::uint8_t* p, const PlacedEntry& placed)
{
    const StorageNode& node = *placed.node;
    const std::u16string& name = node.name;
    const std::size_t units = std::min<std::size_t>(name.size(), StorageName::MaximumLength);
    for (std::size_t i = 0; i < units; ++i)
        writeUInt16(p + 2 * i, name[i]);
    writeUInt16(p + EntryNameLengthOffset, static_cast<std::uint16_t>((units + 1) * 2));
    p[EntryTypeOffset] = node.isRoot ? EntryRoot : (node.type == ElementType::Storage ? EntryStorage : EntryStream);
    p[EntryColourOffset] = placed.colour;
    writeUInt32(p + EntryLeftOffset, placed.left);
    writeUInt32(p + EntryRightOffset, placed.right);
    writeUInt32(p + EntryChildOffset, placed.child);
    if (node.type == ElementType::Storage) {
        std::memcpy(p + EntryClassIdOffset, node.classId.data(), node.classId.size());
        writeUInt64(p + EntryCreatedOffset, node.created);
        writeUInt64(p + EntryModifiedOffset, node.modified);
    }
    writeUInt32(p + EntryStateBitsOffset, node.stateBits);
    // A storage other than the root has no data: start and size are zero.
    const bool hasData = node.isRoot || node.type == ElementType::Stream;
    writeUInt32(p + EntryStartOffset, hasData ? placed.start : 0);
    writeUInt64(p + EntrySizeOffset, placed.size);
}

void writeUnusedEntry(std::uint8_t* p)
{
    writeUInt32(p + EntryLeftOffset, NoStream);
    writeUInt32(p + EntryRightOffset, NoStream);
    writeUInt32(p + EntryChildOffset, NoStream);
}

// Copies the whole of a stream's bytes to `target`.
StorageStatus copyStream(const StreamContent& content, std::uint8_t* target)
{
    std::size_t got = 0;
    const StorageStatus status = content.read(0, target, static_cast<std::size_t>(content.size()), got);
    if (isFailure(status))
        return status;
    return got == content.size() ? StorageStatus::Ok : StorageStatus::ReadFault;
}

StorageStatus writeFile(const StorageNode& root, std::vector<std::uint8_t>& bytes,
                        std::vector<CompoundFileWriter::StreamPlacement>* placements)
{
    std::vector<PlacedEntry> entries;
    placeEntries(root, entries);

    // Mini sectors and sectors that the streams need.
    std::uint64_t miniSectors = 0;
    std::uint64_t streamSectors = 0;
    for (PlacedEntry& entry : entries) {
        if (entry.node->type != ElementType::Stream)
            continue;
        entry.size = entry.node->content.size();
        if (entry.size > 0xFFFFFFFFull)
            return StorageStatus::MediumFull; // version 3 sizes have 32 bits
        if (entry.size == 0)
            continue;
        if (entry.size < MiniStreamCutoff) {
            entry.inMiniStream = true;
            miniSectors += divideUp(entry.size, MiniSectorSize);
        } else {
            streamSectors += divideUp(entry.size, SectorSize);
        }
    }
    const std::uint64_t directorySectors = divideUp(entries.size(), EntriesPerSector);
    const std::uint64_t miniFatSectors = divideUp(miniSectors, FatEntriesPerSector);
    const std::uint64_t miniStreamBytes = miniSectors * MiniSectorSize;
    const std::uint64_t miniStreamSectors = divideUp(miniStreamBytes, SectorSize);
    const std::uint64_t contentSectors = directorySectors + miniFatSectors + miniStreamSectors + streamSectors;

    // The FAT covers itself and the DIFAT sectors that list it.
    std::uint64_t fatSectors = 0;
    std::uint64_t difatSectors = 0;
    for (;;) {
        const std::uint64_t total = contentSectors + fatSectors + difatSectors;
        const std::uint64_t fat = divideUp(total, FatEntriesPerSector);
        const std::uint64_t difat = fat > HeaderDifatEntries ? divideUp(fat - HeaderDifatEntries, DifatEntriesPerSector) : 0;
        if (fat == fatSectors && difat == difatSectors)
            break;
        fatSectors = fat;
        difatSectors = difat;
    }
    const std::uint64_t totalSectors = contentSectors + fatSectors + difatSectors;
    if (totalSectors > MaxRegularSector)
        return StorageStatus::MediumFull;

    bytes.assign(static_cast<std::size_t>((totalSectors + 1) * SectorSize), 0);
    std::uint8_t* const file = bytes.data();
    auto sectorAt = [file](std::uint64_t sector) { return file + (sector + 1) * SectorSize; };

    const std::uint32_t firstFat = 0;
    const auto firstDifat = static_cast<std::uint32_t>(fatSectors);
    const auto firstDirectory = static_cast<std::uint32_t>(firstDifat + difatSectors);
    const auto firstMiniFat = static_cast<std::uint32_t>(firstDirectory + directorySectors);
    const auto firstMiniStream = static_cast<std::uint32_t>(firstMiniFat + miniFatSectors);
    const auto firstStreamSector = static_cast<std::uint32_t>(firstMiniStream + miniStreamSectors);

    // The FAT, as one array over the FAT sectors.
    auto setFat = [&](std::uint32_t sector, std::uint32_t value) {
        writeUInt32(sectorAt(firstFat + sector / FatEntriesPerSector) + 4 * (sector % FatEntriesPerSector), value);
    };
    for (std::uint64_t s = totalSectors; s < fatSectors * FatEntriesPerSector; ++s)
        setFat(static_cast<std::uint32_t>(s), FreeSector);
    auto chainRun = [&](std::uint32_t first, std::uint64_t count) {
        for (std::uint64_t i = 0; i < count; ++i)
            setFat(static_cast<std::uint32_t>(first + i), i + 1 < count ? static_cast<std::uint32_t>(first + i + 1) : EndOfChain);
    };
    for (std::uint64_t s = 0; s < fatSectors; ++s)
        setFat(static_cast<std::uint32_t>(firstFat + s), FatSector);
    for (std::uint64_t s = 0; s < difatSectors; ++s)
        setFat(static_cast<std::uint32_t>(firstDifat + s), DifatSector);
    chainRun(firstDirectory, directorySectors);
    chainRun(firstMiniFat, miniFatSectors);
    chainRun(firstMiniStream, miniStreamSectors);

    // Stream data: small ones into the mini stream, the rest after it.
    std::uint32_t nextMini = 0;
    std::uint32_t nextSector = firstStreamSector;
    std::uint8_t* const miniStream = sectorAt(firstMiniStream);
    auto setMiniFat = [&](std::uint32_t miniSector, std::uint32_t value) {
        writeUInt32(sectorAt(firstMiniFat + miniSector / FatEntriesPerSector) + 4 * (miniSector % FatEntriesPerSector), value);
    };
    for (std::uint64_t m = miniSectors; m < miniFatSectors * FatEntriesPerSector; ++m)
        setMiniFat(static_cast<std::uint32_t>(m), FreeSector);
    if (placements)
        placements->clear();
    for (PlacedEntry& entry : entries) {
        if (entry.node->type != ElementType::Stream || entry.size == 0)
            continue;
        std::uint8_t* target = nullptr;
        if (entry.inMiniStream) {
            const auto count = static_cast<std::uint32_t>(divideUp(entry.size, MiniSectorSize));
            entry.start = nextMini;
            target = miniStream + static_cast<std::size_t>(nextMini) * MiniSectorSize;
            for (std::uint32_t i = 0; i < count; ++i)
                setMiniFat(nextMini + i, i + 1 < count ? nextMini + i + 1 : EndOfChain);
            nextMini += count;
        } else {
            const std::uint64_t count = divideUp(entry.size, SectorSize);
            entry.start = nextSector;
            target = sectorAt(nextSector);
            chainRun(nextSector, count);
            nextSector += static_cast<std::uint32_t>(count);
        }
        const StorageStatus status = copyStream(entry.node->content, target);
        if (isFailure(status))
            return status;
        if (placements)
            placements->push_back({entry.node, static_cast<std::uint64_t>(target - file)});
    }

    // The root entry holds the mini stream.
    if (miniSectors > 0) {
        entries[0].start = firstMiniStream;
        entries[0].size = miniStreamBytes;
    }

    // Directory.
    std::uint8_t* const directory = sectorAt(firstDirectory);
    for (std::size_t i = 0; i < entries.size(); ++i)
        writeEntry(directory + i * DirectoryEntrySize, entries[i]);
    for (std::size_t i = entries.size(); i < directorySectors * EntriesPerSector; ++i)
        writeUnusedEntry(directory + i * DirectoryEntrySize);

    // Header and DIFAT.
    std::memcpy(file, Signature, sizeof Signature);
    writeUInt16(file + MinorVersionOffset, MinorVersion);
    writeUInt16(file + MajorVersionOffset, 3);
    writeUInt16(file + ByteOrderOffset, ByteOrderMark);
    writeUInt16(file + SectorShiftOffset, 9);
    writeUInt16(file + MiniSectorShiftOffset, MiniSectorShift);
    writeUInt32(file + DirectorySectorCountOffset, 0);
    writeUInt32(file + FatSectorCountOffset, static_cast<std::uint32_t>(fatSectors));
    writeUInt32(file + FirstDirectorySectorOffset, firstDirectory);
    writeUInt32(file + TransactionSignatureOffset, 0);
    writeUInt32(file + MiniStreamCutoffOffset, MiniStreamCutoff);
    writeUInt32(file + FirstMiniFatSectorOffset, miniFatSectors > 0 ? firstMiniFat : EndOfChain);
    writeUInt32(file + MiniFatSectorCountOffset, static_cast<std::uint32_t>(miniFatSectors));
    writeUInt32(file + FirstDifatSectorOffset, difatSectors > 0 ? firstDifat : EndOfChain);
    writeUInt32(file + DifatSectorCountOffset, static_cast<std::uint32_t>(difatSectors));
    for (std::uint64_t i = 0; i < HeaderDifatEntries; ++i)
        writeUInt32(file + HeaderDifatOffset + 4 * i, i < fatSectors ? static_cast<std::uint32_t>(firstFat + i) : FreeSector);
    for (std::uint64_t d = 0; d < difatSectors; ++d) {
        std::uint8_t* p = sectorAt(firstDifat + d);
        for (std::uint32_t i = 0; i < DifatEntriesPerSector; ++i) {
            const std::uint64_t fat = HeaderDifatEntries + d * DifatEntriesPerSector + i;
            writeUInt32(p + 4 * i, fat < fatSectors ? static_cast<std::uint32_t>(firstFat + fat) : FreeSector);
        }
        writeUInt32(p + 4 * DifatEntriesPerSector, d + 1 < difatSectors ? static_cast<std::uint32_t>(firstDifat + d + 1) : EndOfChain);
    }
    return StorageStatus::Ok;
}

} // namespace

StorageStatus CompoundFileWriter::write(const StorageNode& root, std::vector<std::uint8_t>& bytes,
                                        std::vector<StreamPlacement>* placements)
{
    try {
        return writeFile(root, bytes, placements);
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    } catch (const std::length_error&) {
        return StorageStatus::InsufficientMemory;
    }
}

} // namespace platform
