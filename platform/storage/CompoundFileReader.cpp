// Reader of the compound-file binary format (see CompoundFileReader.h).

#include "platform/storage/CompoundFileReader.h"

#include "platform/storage/CompoundFileFormat.h"
#include "platform/storage/MemoryByteSource.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace platform {

namespace {

using namespace CompoundFileFormat;
using Extent = StreamContent::Extent;

struct DirectoryEntry {
    std::u16string name;
    std::uint8_t type = EntryUnused;
    std::uint32_t left = NoStream;
    std::uint32_t right = NoStream;
    std::uint32_t child = NoStream;
    ClassId classId{};
    std::uint32_t stateBits = 0;
    FileTime created = 0;
    FileTime modified = 0;
    std::uint32_t start = EndOfChain;
    std::uint64_t size = 0;
};

// Units of `unit` bytes needed for `size` bytes, without the overflow of
// (size + unit - 1) for sizes near 2^64.
std::uint64_t unitsFor(std::uint64_t size, std::uint64_t unit)
{
    return size / unit + (size % unit != 0 ? 1 : 0);
}

class Reader {
public:
    // `copyStreams`: bring every stream's bytes into memory as it is found.
    Reader(std::shared_ptr<const ByteSource> source, bool copyStreams)
        : m_source(std::move(source)), m_copyStreams(copyStreams)
    {}

    StorageStatus read(std::shared_ptr<StorageNode>& root);

private:
    StorageStatus readHeader();
    StorageStatus readFat();
    StorageStatus followChain(std::uint32_t start, std::uint64_t wanted, std::vector<std::uint32_t>& chain,
                              bool wholeChain);
    StorageStatus readDirectory();
    // Entry `index` of the directory, taken from its bytes when needed.
    DirectoryEntry entryAt(std::size_t index) const;
    StorageStatus readMiniStream();
    StorageStatus buildTree(std::shared_ptr<StorageNode>& root);
    StorageStatus readStreamContent(const DirectoryEntry& entry, StreamContent& content);

    // Reads `count` sectors from `first` on into `target`; what the file
    // lacks of them reads as zeros.
    StorageStatus readSectorRun(std::uint32_t first, std::size_t count, std::uint8_t* target) const;
    // Reads the sectors one after another into `target`, each run of
    // neighbouring sectors with one read.
    StorageStatus readSectors(const std::uint32_t* sectors, std::size_t count, std::uint8_t* target) const;
    // Adds `length` bytes of the file at `offset` to a stream's extents;
    // what lies past the end of the file reads as zeros.
    void addFileBytes(std::vector<Extent>& extents, std::uint64_t offset, std::uint64_t length) const;

    std::shared_ptr<const ByteSource> m_source;
    bool m_copyStreams;
    std::uint64_t m_size = 0; // of the file, when it was opened

    std::uint32_t m_majorVersion = 3;
    std::uint32_t m_sectorSize = 512;
    std::uint32_t m_sectorCount = 0; // sectors that start inside the file
    std::uint32_t m_fatSectorCount = 0;
    std::uint32_t m_firstDirectorySector = EndOfChain;
    std::uint32_t m_firstMiniFatSector = EndOfChain;
    std::uint32_t m_firstDifatSector = EndOfChain;
    std::uint32_t m_difatSectorCount = 0;
    std::uint32_t m_headerFatSectors[HeaderDifatEntries]{}; // the start of the FAT list

    std::vector<std::uint32_t> m_fat;
    std::vector<std::uint32_t> m_miniFat;
    // The directory's bytes, read whole: its entries are decoded one by one
    // as the tree walk reaches them.
    std::unique_ptr<std::uint8_t[]> m_directory;
    std::size_t m_entryCount = 0;
    // The mini stream: its size, and the file sectors that hold it in order.
    std::uint64_t m_miniStreamSize = 0;
    std::vector<std::uint32_t> m_miniStreamSectors;

    // Sectors and mini sectors that some chain has taken: in a valid file
    // each belongs to one chain, once, so a second visit is a cycle or two
    // chains sharing their tail.
    std::vector<std::uint8_t> m_sectorTaken;
    std::vector<std::uint8_t> m_miniSectorTaken;

    // Sectors (and mini sectors) that streams have claimed so far: a valid
    // file never claims more than it has, so neither may a damaged one.
    std::uint64_t m_claimedSectors = 0;
    std::uint64_t m_claimedMiniSectors = 0;
};

StorageStatus Reader::readHeader()
{
    StorageStatus status = m_source->size(m_size);
    if (isFailure(status))
        return status;
    std::uint8_t header[HeaderSize];
    std::size_t got = 0;
    status = m_source->readAt(0, header, sizeof header, got);
    if (isFailure(status))
        return status;
    if (got < HeaderSize || std::memcmp(header, Signature, sizeof Signature) != 0)
        return StorageStatus::InvalidHeader;
    if (readUInt16(header + ByteOrderOffset) != ByteOrderMark)
        return StorageStatus::InvalidHeader;
    m_majorVersion = readUInt16(header + MajorVersionOffset);
    const std::uint32_t sectorShift = readUInt16(header + SectorShiftOffset);
    if (!((m_majorVersion == 3 && sectorShift == 9) || (m_majorVersion == 4 && sectorShift == 12)))
        return StorageStatus::InvalidHeader;
    if (readUInt16(header + MiniSectorShiftOffset) != MiniSectorShift)
        return StorageStatus::InvalidHeader;
    if (readUInt32(header + MiniStreamCutoffOffset) != MiniStreamCutoff)
        return StorageStatus::InvalidHeader;
    m_sectorSize = 1u << sectorShift;
    if (m_size > m_sectorSize) {
        const std::uint64_t count = unitsFor(m_size - m_sectorSize, m_sectorSize);
        m_sectorCount = static_cast<std::uint32_t>(std::min<std::uint64_t>(count, MaxRegularSector + 1ull));
    }
    m_fatSectorCount = readUInt32(header + FatSectorCountOffset);
    m_firstDirectorySector = readUInt32(header + FirstDirectorySectorOffset);
    m_firstMiniFatSector = readUInt32(header + FirstMiniFatSectorOffset);
    m_firstDifatSector = readUInt32(header + FirstDifatSectorOffset);
    m_difatSectorCount = readUInt32(header + DifatSectorCountOffset);
    for (std::size_t i = 0; i < HeaderDifatEntries; ++i)
        m_headerFatSectors[i] = readUInt32(header + HeaderDifatOffset + 4 * i);
    return StorageStatus::Ok;
}

StorageStatus Reader::readSectorRun(std::uint32_t first, std::size_t count, std::uint8_t* target) const
{
    const std::uint64_t offset = (static_cast<std::uint64_t>(first) + 1) * m_sectorSize;
    const std::size_t length = count * m_sectorSize;
    std::size_t got = 0;
    // Only what the file held when it was opened counts: a file that grew
    // since has no more sectors for it.
    const std::size_t wanted =
        offset < m_size ? static_cast<std::size_t>(std::min<std::uint64_t>(length, m_size - offset)) : 0;
    if (wanted > 0) {
        const StorageStatus status = m_source->readAt(offset, target, wanted, got);
        if (isFailure(status))
            return status;
    }
    if (got < length)
        std::memset(target + got, 0, length - got);
    return StorageStatus::Ok;
}

StorageStatus Reader::readSectors(const std::uint32_t* sectors, std::size_t count, std::uint8_t* target) const
{
    std::size_t s = 0;
    while (s < count) {
        std::size_t run = 1;
        while (s + run < count && sectors[s + run] == sectors[s] + run)
            ++run;
        const StorageStatus status = readSectorRun(sectors[s], run, target + s * m_sectorSize);
        if (isFailure(status))
            return status;
        s += run;
    }
    return StorageStatus::Ok;
}

void Reader::addFileBytes(std::vector<Extent>& extents, std::uint64_t offset, std::uint64_t length) const
{
    const std::uint64_t available = offset < m_size ? std::min(length, m_size - offset) : 0;
    StreamContent::appendExtent(extents, offset, available);
    StreamContent::appendExtent(extents, StreamContent::Zeros, length - available);
}

StorageStatus Reader::readFat()
{
    // A FAT sector is itself a sector of the file, so a count beyond the
    // file's sectors is a lie.
    if (m_fatSectorCount > m_sectorCount)
        return StorageStatus::DocFileCorrupt;

    // The list of FAT sectors: the header's entries, then the DIFAT chain's.
    std::vector<std::uint32_t> fatSectors;
    fatSectors.reserve(m_fatSectorCount);
    for (std::size_t i = 0; i < HeaderDifatEntries && fatSectors.size() < m_fatSectorCount; ++i)
        fatSectors.push_back(m_headerFatSectors[i]);

    const std::uint32_t perDifatSector = m_sectorSize / 4 - 1;
    std::vector<std::uint8_t> sectorBytes(m_sectorSize);
    std::uint32_t difat = m_firstDifatSector;
    std::uint32_t difatSeen = 0;
    while (fatSectors.size() < m_fatSectorCount) {
        // Each step visits a distinct sector of the file or the chain is
        // damaged; counting steps ends a cyclic chain.
        if (difat >= m_sectorCount || difatSeen >= m_sectorCount)
            return StorageStatus::DocFileCorrupt;
        ++difatSeen;
        StorageStatus status = readSectorRun(difat, 1, sectorBytes.data());
        if (isFailure(status))
            return status;
        for (std::uint32_t i = 0; i < perDifatSector && fatSectors.size() < m_fatSectorCount; ++i)
            fatSectors.push_back(readUInt32(sectorBytes.data() + 4 * i));
        difat = readUInt32(sectorBytes.data() + 4 * perDifatSector);
    }

    for (std::uint32_t sector : fatSectors) {
        if (sector >= m_sectorCount)
            return StorageStatus::DocFileCorrupt;
    }
    const std::size_t perSector = m_sectorSize / 4;
    m_fat.assign(fatSectors.size() * perSector, 0);
    StorageStatus status =
        readSectors(fatSectors.data(), fatSectors.size(), reinterpret_cast<std::uint8_t*>(m_fat.data()));
    if (isFailure(status))
        return status;
    m_sectorTaken.assign(m_sectorCount, 0);
    // The FAT is stored little-endian; convert in place on a big-endian host.
    if constexpr (std::endian::native == std::endian::big) {
        for (std::uint32_t& value : m_fat)
            value = readUInt32(reinterpret_cast<const std::uint8_t*>(&value));
    }
    return StorageStatus::Ok;
}

StorageStatus Reader::followChain(std::uint32_t start, std::uint64_t wanted, std::vector<std::uint32_t>& chain,
                                  bool wholeChain)
{
    // `wanted` bounds the chain: a longer one runs in a cycle or claims
    // sectors that the data does not need.
    chain.clear();
    std::uint32_t sector = start;
    while (sector != EndOfChain) {
        if (!wholeChain && chain.size() == wanted)
            return StorageStatus::Ok;
        if (chain.size() >= wanted || sector >= m_sectorCount || sector >= m_fat.size() || m_sectorTaken[sector])
            return StorageStatus::DocFileCorrupt;
        m_sectorTaken[sector] = 1;
        chain.push_back(sector);
        sector = m_fat[sector];
    }
    if (!wholeChain && chain.size() < wanted)
        return StorageStatus::DocFileCorrupt;
    return StorageStatus::Ok;
}

StorageStatus Reader::readDirectory()
{
    std::vector<std::uint32_t> chain;
    StorageStatus status = followChain(m_firstDirectorySector, m_sectorCount, chain, true);
    if (isFailure(status))
        return status;
    if (chain.empty())
        return StorageStatus::DocFileCorrupt;

    // The chain has at most as many sectors as the file: the buffer is no
    // larger than the file.
    m_directory.reset(new std::uint8_t[chain.size() * m_sectorSize]);
    status = readSectors(chain.data(), chain.size(), m_directory.get());
    if (isFailure(status))
        return status;
    m_entryCount = chain.size() * (m_sectorSize / DirectoryEntrySize);
    if (m_directory[EntryTypeOffset] != EntryRoot)
        return StorageStatus::DocFileCorrupt;
    return StorageStatus::Ok;
}

DirectoryEntry Reader::entryAt(std::size_t index) const
{
    const std::uint8_t* p = m_directory.get() + index * DirectoryEntrySize;
    DirectoryEntry entry;
    entry.type = p[EntryTypeOffset];
    if (entry.type == EntryUnused)
        return entry;
    // The name length counts bytes with the terminator; anything odd or past
    // the 64-byte field is clipped to what fits.
    std::size_t units = readUInt16(p + EntryNameLengthOffset) / 2;
    units = std::min<std::size_t>(units, 32);
    if (units > 0)
        --units;
    entry.name.resize(units);
    for (std::size_t i = 0; i < units; ++i)
        entry.name[i] = static_cast<char16_t>(readUInt16(p + 2 * i));
    // A terminator inside the counted length ends the name there.
    const std::size_t zero = entry.name.find(u'\0');
    if (zero != std::u16string::npos)
        entry.name.resize(zero);
    entry.left = readUInt32(p + EntryLeftOffset);
    entry.right = readUInt32(p + EntryRightOffset);
    entry.child = readUInt32(p + EntryChildOffset);
    std::memcpy(entry.classId.data(), p + EntryClassIdOffset, entry.classId.size());
    entry.stateBits = readUInt32(p + EntryStateBitsOffset);
    entry.created = readUInt64(p + EntryCreatedOffset);
    entry.modified = readUInt64(p + EntryModifiedOffset);
    entry.start = readUInt32(p + EntryStartOffset);
    // Version 3 files may carry garbage in the size's high half; only the
    // low 32 bits count there.
    entry.size = m_majorVersion == 3 ? readUInt32(p + EntrySizeOffset) : readUInt64(p + EntrySizeOffset);
    return entry;
}

StorageStatus Reader::readMiniStream()
{
    const DirectoryEntry root = entryAt(0);
    if (root.size > m_size)
        return StorageStatus::DocFileCorrupt;
    const std::uint64_t miniSectors = unitsFor(root.size, MiniSectorSize);
    if (miniSectors == 0)
        return StorageStatus::Ok;

    const std::uint64_t sectors = unitsFor(root.size, m_sectorSize);
    if (sectors > m_sectorCount)
        return StorageStatus::DocFileCorrupt;
    m_claimedSectors += sectors;
    StorageStatus status = followChain(root.start, sectors, m_miniStreamSectors, false);
    if (isFailure(status))
        return status;
    m_miniStreamSize = root.size;

    // The mini FAT: only as long as the mini stream has sectors to chain.
    const std::uint64_t miniFatSectors = unitsFor(miniSectors * 4, m_sectorSize);
    std::vector<std::uint32_t> chain;
    status = followChain(m_firstMiniFatSector, m_sectorCount, chain, true);
    if (isFailure(status))
        return status;
    const std::size_t used = static_cast<std::size_t>(std::min<std::uint64_t>(chain.size(), miniFatSectors));
    m_miniFat.assign(used * (m_sectorSize / 4), 0);
    status = readSectors(chain.data(), used, reinterpret_cast<std::uint8_t*>(m_miniFat.data()));
    if (isFailure(status))
        return status;
    if constexpr (std::endian::native == std::endian::big) {
        for (std::uint32_t& value : m_miniFat)
            value = readUInt32(reinterpret_cast<const std::uint8_t*>(&value));
    }
    m_miniSectorTaken.assign(static_cast<std::size_t>(miniSectors), 0);
    return StorageStatus::Ok;
}

StorageStatus Reader::readStreamContent(const DirectoryEntry& entry, StreamContent& content)
{
    if (entry.size == 0)
        return StorageStatus::Ok;
    if (entry.size > m_size)
        return StorageStatus::DocFileCorrupt;
    std::vector<Extent> extents;
    if (entry.size < MiniStreamCutoff) {
        const std::uint64_t wanted = unitsFor(entry.size, MiniSectorSize);
        const std::uint64_t available = unitsFor(m_miniStreamSize, MiniSectorSize);
        m_claimedMiniSectors += wanted;
        if (m_claimedMiniSectors > available)
            return StorageStatus::DocFileCorrupt;
        std::uint32_t sector = entry.start;
        std::uint64_t remaining = entry.size;
        for (std::uint64_t i = 0; i < wanted; ++i) {
            if (sector >= available || sector >= m_miniFat.size() || m_miniSectorTaken[sector])
                return StorageStatus::DocFileCorrupt;
            m_miniSectorTaken[sector] = 1;
            // The mini sector's place in the mini stream, and so in the file.
            const std::uint64_t from = static_cast<std::uint64_t>(sector) * MiniSectorSize;
            const std::uint64_t piece = std::min<std::uint64_t>(MiniSectorSize, remaining);
            const std::uint64_t held = std::min(piece, m_miniStreamSize - from);
            const std::uint32_t fileSector = m_miniStreamSectors[static_cast<std::size_t>(from / m_sectorSize)];
            addFileBytes(extents, (static_cast<std::uint64_t>(fileSector) + 1) * m_sectorSize + from % m_sectorSize,
                         held);
            StreamContent::appendExtent(extents, StreamContent::Zeros, piece - held);
            remaining -= piece;
            sector = m_miniFat[sector];
        }
    } else {
        const std::uint64_t wanted = unitsFor(entry.size, m_sectorSize);
        m_claimedSectors += wanted;
        if (m_claimedSectors > m_sectorCount)
            return StorageStatus::DocFileCorrupt;
        // The chain as followChain would check it, walked here without
        // keeping it: each run of neighbouring sectors becomes one extent.
        std::uint32_t sector = entry.start;
        std::uint32_t runStart = sector;
        std::uint64_t runLength = 0;
        std::uint64_t remaining = entry.size;
        auto endRun = [&] {
            const std::uint64_t bytes = std::min<std::uint64_t>(runLength * m_sectorSize, remaining);
            addFileBytes(extents, (static_cast<std::uint64_t>(runStart) + 1) * m_sectorSize, bytes);
            remaining -= bytes;
        };
        for (std::uint64_t i = 0; i < wanted; ++i) {
            if (sector >= m_sectorCount || sector >= m_fat.size() || m_sectorTaken[sector])
                return StorageStatus::DocFileCorrupt; // a cycle, a shared tail, or off the file
            m_sectorTaken[sector] = 1;
            if (sector != runStart + runLength) {
                endRun();
                runStart = sector;
                runLength = 0;
            }
            ++runLength;
            sector = m_fat[sector];
        }
        endRun();
    }
    content = StreamContent(m_source, std::move(extents));
    return m_copyStreams ? content.load() : StorageStatus::Ok;
}

StorageStatus Reader::buildTree(std::shared_ptr<StorageNode>& rootOut)
{
    const DirectoryEntry rootEntry = entryAt(0);
    auto root = std::make_shared<StorageNode>();
    root->type = ElementType::Storage;
    root->isRoot = true;
    root->name = u"Root Entry";
    root->classId = rootEntry.classId;
    root->stateBits = rootEntry.stateBits;
    root->created = rootEntry.created;
    root->modified = rootEntry.modified;

    // Every entry belongs to one tree position: a second visit means a
    // cycle or shared subtree, which is damage.
    std::vector<bool> visited(m_entryCount, false);
    visited[0] = true;

    std::vector<std::pair<StorageNode*, std::uint32_t>> storages; // (storage, root of its child tree)
    storages.emplace_back(root.get(), rootEntry.child);
    std::vector<std::uint32_t> siblings;
    while (!storages.empty()) {
        auto [parent, top] = storages.back();
        storages.pop_back();
        siblings.clear();
        siblings.push_back(top);
        while (!siblings.empty()) {
            const std::uint32_t index = siblings.back();
            siblings.pop_back();
            if (index == NoStream)
                continue;
            if (index >= m_entryCount || visited[index])
                return StorageStatus::DocFileCorrupt;
            visited[index] = true;
            DirectoryEntry entry = entryAt(index);
            if (entry.type != EntryStorage && entry.type != EntryStream)
                return StorageStatus::DocFileCorrupt;
            auto node = std::make_shared<StorageNode>();
            node->name = std::move(entry.name);
            node->stateBits = entry.stateBits;
            if (entry.type == EntryStorage) {
                node->type = ElementType::Storage;
                node->classId = entry.classId;
                node->created = entry.created;
                node->modified = entry.modified;
                storages.emplace_back(node.get(), entry.child);
            } else {
                node->type = ElementType::Stream;
                StorageStatus status = readStreamContent(entry, node->content);
                if (isFailure(status))
                    return status;
            }
            std::u16string key = StorageName::key(node->name);
            if (!parent->children.emplace(std::move(key), std::move(node)).second)
                return StorageStatus::DocFileCorrupt; // two siblings of one name
            siblings.push_back(entry.left);
            siblings.push_back(entry.right);
        }
    }
    rootOut = std::move(root);
    return StorageStatus::Ok;
}

StorageStatus Reader::read(std::shared_ptr<StorageNode>& root)
{
    StorageStatus status = readHeader();
    if (isSuccess(status))
        status = readFat();
    if (isSuccess(status))
        status = readDirectory();
    if (isSuccess(status))
        status = readMiniStream();
    if (isSuccess(status))
        status = buildTree(root);
    return status;
}

StorageStatus readGuarded(std::shared_ptr<const ByteSource> source, bool copyStreams,
                          std::shared_ptr<StorageNode>& root)
{
    try {
        Reader reader(std::move(source), copyStreams);
        return reader.read(root);
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    } catch (const std::length_error&) {
        return StorageStatus::InsufficientMemory;
    }
}

} // namespace

StorageStatus CompoundFileReader::read(std::shared_ptr<const ByteSource> source, std::shared_ptr<StorageNode>& root)
{
    if (!source)
        return StorageStatus::InvalidPointer;
    return readGuarded(std::move(source), false, root);
}

StorageStatus CompoundFileReader::read(const std::uint8_t* bytes, std::size_t size, std::shared_ptr<StorageNode>& root)
{
    if (bytes == nullptr && size > 0)
        return StorageStatus::InvalidPointer;
    std::shared_ptr<const ByteSource> source;
    try {
        source = std::make_shared<MemoryByteSource>(bytes, size);
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    }
    return readGuarded(std::move(source), true, root);
}

} // namespace platform
