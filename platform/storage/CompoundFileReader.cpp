// Reader of the compound-file binary format (see CompoundFileReader.h).

#include "platform/storage/CompoundFileReader.h"

#include "platform/storage/CompoundFileFormat.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace platform {

namespace {

using namespace CompoundFileFormat;

struct DirectoryEntry {
    std::u16string name;
    std::uint8_t type = EntryUnused;
    std::uint32_t left = NoStream;
    std::uint32_t right = NoStream;
    std::uint32_t child = NoStream;
    ClassId classId {};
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
    Reader(const std::uint8_t* bytes, std::size_t size) : m_bytes(bytes), m_size(size) { }

    StorageStatus read(std::shared_ptr<StorageNode>& root);

private:
    StorageStatus readHeader();
    StorageStatus readFat();
    StorageStatus followChain(std::uint32_t start, std::uint64_t wanted, std::vector<std::uint32_t>& chain,
                              bool wholeChain);
    StorageStatus readDirectory();
    StorageStatus readMiniStream();
    StorageStatus buildTree(std::shared_ptr<StorageNode>& root);
    StorageStatus readStreamData(const DirectoryEntry& entry, std::vector<std::uint8_t>& data);

    // Copies sector `sector` (or the part of it that the file holds; the rest
    // reads as zero) into `target`.
    void copySector(std::uint32_t sector, std::uint8_t* target, std::size_t count) const;

    const std::uint8_t* m_bytes;
    std::size_t m_size;

    std::uint32_t m_majorVersion = 3;
    std::uint32_t m_sectorSize = 512;
    std::uint32_t m_sectorCount = 0; // sectors that start inside the file
    std::uint32_t m_fatSectorCount = 0;
    std::uint32_t m_firstDirectorySector = EndOfChain;
    std::uint32_t m_firstMiniFatSector = EndOfChain;
    std::uint32_t m_firstDifatSector = EndOfChain;
    std::uint32_t m_difatSectorCount = 0;

    std::vector<std::uint32_t> m_fat;
    std::vector<std::uint32_t> m_miniFat;
    std::vector<DirectoryEntry> m_entries;
    std::vector<std::uint8_t> m_miniStream;

    // Sectors and mini sectors that some chain has taken: in a valid file
    // each belongs to one chain, once, so a second visit is a cycle or two
    // chains sharing their tail.
    std::vector<bool> m_sectorTaken;
    std::vector<bool> m_miniSectorTaken;

    // Sectors (and mini sectors) that streams have claimed so far: a valid
    // file never claims more than it has, so neither may a damaged one.
    std::uint64_t m_claimedSectors = 0;
    std::uint64_t m_claimedMiniSectors = 0;
};

StorageStatus Reader::readHeader()
{
    if (m_size < HeaderSize || std::memcmp(m_bytes, Signature, sizeof Signature) != 0)
        return StorageStatus::InvalidHeader;
    if (readUInt16(m_bytes + ByteOrderOffset) != ByteOrderMark)
        return StorageStatus::InvalidHeader;
    m_majorVersion = readUInt16(m_bytes + MajorVersionOffset);
    const std::uint32_t sectorShift = readUInt16(m_bytes + SectorShiftOffset);
    if (!((m_majorVersion == 3 && sectorShift == 9) || (m_majorVersion == 4 && sectorShift == 12)))
        return StorageStatus::InvalidHeader;
    if (readUInt16(m_bytes + MiniSectorShiftOffset) != MiniSectorShift)
        return StorageStatus::InvalidHeader;
    if (readUInt32(m_bytes + MiniStreamCutoffOffset) != MiniStreamCutoff)
        return StorageStatus::InvalidHeader;
    m_sectorSize = 1u << sectorShift;
    if (m_size > m_sectorSize) {
        const std::uint64_t count = (static_cast<std::uint64_t>(m_size) - m_sectorSize + m_sectorSize - 1) / m_sectorSize;
        m_sectorCount = static_cast<std::uint32_t>(std::min<std::uint64_t>(count, MaxRegularSector + 1ull));
    }
    m_fatSectorCount = readUInt32(m_bytes + FatSectorCountOffset);
    m_firstDirectorySector = readUInt32(m_bytes + FirstDirectorySectorOffset);
    m_firstMiniFatSector = readUInt32(m_bytes + FirstMiniFatSectorOffset);
    m_firstDifatSector = readUInt32(m_bytes + FirstDifatSectorOffset);
    m_difatSectorCount = readUInt32(m_bytes + DifatSectorCountOffset);
    return StorageStatus::Ok;
}

void Reader::copySector(std::uint32_t sector, std::uint8_t* target, std::size_t count) const
{
    const std::uint64_t offset = (static_cast<std::uint64_t>(sector) + 1) * m_sectorSize;
    std::size_t available = 0;
    if (offset < m_size)
        available = static_cast<std::size_t>(std::min<std::uint64_t>(count, m_size - offset));
    if (available > 0)
        std::memcpy(target, m_bytes + offset, available);
    if (available < count)
        std::memset(target + available, 0, count - available);
}

StorageStatus Reader::readFat()
{
    // A FAT sector is itself a sector of the file, so a count beyond the
    // file's sectors is a lie.
    if (m_fatSectorCount > m_sectorCount)
        return StorageStatus::DocFileCorrupt;

    std::vector<std::uint32_t> fatSectors;
    fatSectors.reserve(m_fatSectorCount);
    for (std::size_t i = 0; i < HeaderDifatEntries && fatSectors.size() < m_fatSectorCount; ++i)
        fatSectors.push_back(readUInt32(m_bytes + HeaderDifatOffset + 4 * i));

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
        copySector(difat, sectorBytes.data(), m_sectorSize);
        for (std::uint32_t i = 0; i < perDifatSector && fatSectors.size() < m_fatSectorCount; ++i)
            fatSectors.push_back(readUInt32(sectorBytes.data() + 4 * i));
        difat = readUInt32(sectorBytes.data() + 4 * perDifatSector);
    }

    const std::size_t perSector = m_sectorSize / 4;
    m_fat.resize(fatSectors.size() * perSector);
    for (std::size_t i = 0; i < fatSectors.size(); ++i) {
        if (fatSectors[i] >= m_sectorCount)
            return StorageStatus::DocFileCorrupt;
        std::uint8_t* target = reinterpret_cast<std::uint8_t*>(m_fat.data() + i * perSector);
        copySector(fatSectors[i], target, m_sectorSize);
    }
    m_sectorTaken.assign(m_sectorCount, false);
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
        m_sectorTaken[sector] = true;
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

    const std::size_t perSector = m_sectorSize / DirectoryEntrySize;
    m_entries.resize(chain.size() * perSector);
    std::vector<std::uint8_t> sectorBytes(m_sectorSize);
    for (std::size_t s = 0; s < chain.size(); ++s) {
        copySector(chain[s], sectorBytes.data(), m_sectorSize);
        for (std::size_t e = 0; e < perSector; ++e) {
            const std::uint8_t* p = sectorBytes.data() + e * DirectoryEntrySize;
            DirectoryEntry& entry = m_entries[s * perSector + e];
            entry.type = p[EntryTypeOffset];
            if (entry.type == EntryUnused)
                continue;
            // The name length counts bytes with the terminator; anything
            // odd or past the 64-byte field is clipped to what fits.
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
            // Version 3 files may carry garbage in the size's high half;
            // only the low 32 bits count there.
            entry.size = m_majorVersion == 3 ? readUInt32(p + EntrySizeOffset) : readUInt64(p + EntrySizeOffset);
        }
    }
    if (m_entries[0].type != EntryRoot)
        return StorageStatus::DocFileCorrupt;
    return StorageStatus::Ok;
}

StorageStatus Reader::readMiniStream()
{
    const DirectoryEntry& root = m_entries[0];
    if (root.size > m_size)
        return StorageStatus::DocFileCorrupt;
    const std::uint64_t miniSectors = unitsFor(root.size, MiniSectorSize);
    if (miniSectors == 0)
        return StorageStatus::Ok;

    const std::uint64_t sectors = unitsFor(root.size, m_sectorSize);
    if (sectors > m_sectorCount)
        return StorageStatus::DocFileCorrupt;
    m_claimedSectors += sectors;
    std::vector<std::uint32_t> chain;
    StorageStatus status = followChain(root.start, sectors, chain, false);
    if (isFailure(status))
        return status;
    m_miniStream.resize(static_cast<std::size_t>(root.size));
    for (std::size_t s = 0; s < chain.size(); ++s) {
        const std::size_t offset = s * m_sectorSize;
        copySector(chain[s], m_miniStream.data() + offset,
                   std::min<std::size_t>(m_sectorSize, m_miniStream.size() - offset));
    }

    // The mini FAT: only as long as the mini stream has sectors to chain.
    const std::uint64_t miniFatSectors = unitsFor(miniSectors * 4, m_sectorSize);
    status = followChain(m_firstMiniFatSector, m_sectorCount, chain, true);
    if (isFailure(status))
        return status;
    const std::size_t used = static_cast<std::size_t>(std::min<std::uint64_t>(chain.size(), miniFatSectors));
    const std::size_t perSector = m_sectorSize / 4;
    m_miniFat.resize(used * perSector);
    for (std::size_t s = 0; s < used; ++s)
        copySector(chain[s], reinterpret_cast<std::uint8_t*>(m_miniFat.data() + s * perSector), m_sectorSize);
    if constexpr (std::endian::native == std::endian::big) {
        for (std::uint32_t& value : m_miniFat)
            value = readUInt32(reinterpret_cast<const std::uint8_t*>(&value));
    }
    m_miniSectorTaken.assign(static_cast<std::size_t>(miniSectors), false);
    return StorageStatus::Ok;
}

StorageStatus Reader::readStreamData(const DirectoryEntry& entry, std::vector<std::uint8_t>& data)
{
    if (entry.size == 0)
        return StorageStatus::Ok;
    if (entry.size > m_size)
        return StorageStatus::DocFileCorrupt;
    if (entry.size < MiniStreamCutoff) {
        const std::uint64_t wanted = unitsFor(entry.size, MiniSectorSize);
        const std::uint64_t available = unitsFor(m_miniStream.size(), MiniSectorSize);
        m_claimedMiniSectors += wanted;
        if (m_claimedMiniSectors > available)
            return StorageStatus::DocFileCorrupt;
        data.resize(static_cast<std::size_t>(entry.size));
        std::uint32_t sector = entry.start;
        for (std::uint64_t i = 0; i < wanted; ++i) {
            if (sector >= available || sector >= m_miniFat.size() || m_miniSectorTaken[sector])
                return StorageStatus::DocFileCorrupt;
            m_miniSectorTaken[sector] = true;
            const std::size_t from = static_cast<std::size_t>(sector) * MiniSectorSize;
            const std::size_t to = static_cast<std::size_t>(i * MiniSectorSize);
            const std::size_t count = std::min<std::size_t>({MiniSectorSize, data.size() - to, m_miniStream.size() - from});
            std::memcpy(data.data() + to, m_miniStream.data() + from, count);
            sector = m_miniFat[sector];
        }
        return StorageStatus::Ok;
    }

    const std::uint64_t wanted = unitsFor(entry.size, m_sectorSize);
    m_claimedSectors += wanted;
    if (m_claimedSectors > m_sectorCount)
        return StorageStatus::DocFileCorrupt;
    std::vector<std::uint32_t> chain;
    StorageStatus status = followChain(entry.start, wanted, chain, false);
    if (isFailure(status))
        return status;
    const auto size = static_cast<std::size_t>(entry.size);
    data.reserve(size);
    // Copy runs of consecutive sectors at once: writers lay most streams out
    // contiguously. (Appending, the bytes are written once, not zeroed
    // first.) What a cut-off file lacks reads as zeros.
    std::size_t s = 0;
    while (s < chain.size()) {
        std::size_t run = 1;
        while (s + run < chain.size() && chain[s + run] == chain[s] + run)
            ++run;
        const std::size_t count = std::min<std::size_t>(run * m_sectorSize, size - data.size());
        const std::uint64_t offset = (static_cast<std::uint64_t>(chain[s]) + 1) * m_sectorSize;
        std::size_t available = offset < m_size ? static_cast<std::size_t>(std::min<std::uint64_t>(count, m_size - offset)) : 0;
        if (available > 0)
            data.insert(data.end(), m_bytes + offset, m_bytes + offset + available);
        data.resize(data.size() + (count - available), 0);
        s += run;
    }
    return StorageStatus::Ok;
}

StorageStatus Reader::buildTree(std::shared_ptr<StorageNode>& rootOut)
{
    const DirectoryEntry& rootEntry = m_entries[0];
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
    std::vector<bool> visited(m_entries.size(), false);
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
            if (index >= m_entries.size() || visited[index])
                return StorageStatus::DocFileCorrupt;
            visited[index] = true;
            const DirectoryEntry& entry = m_entries[index];
            if (entry.type != EntryStorage && entry.type != EntryStream)
                return StorageStatus::DocFileCorrupt;
            auto node = std::make_shared<StorageNode>();
            node->name = entry.name;
            node->stateBits = entry.stateBits;
            if (entry.type == EntryStorage) {
                node->type = ElementType::Storage;
                node->classId = entry.classId;
                node->created = entry.created;
                node->modified = entry.modified;
                storages.emplace_back(node.get(), entry.child);
            } else {
                node->type = ElementType::Stream;
                StorageStatus status = readStreamData(entry, node->data);
                if (isFailure(status))
                    return status;
            }
            if (!parent->children.emplace(StorageName::key(node->name), std::move(node)).second)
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

} // namespace

StorageStatus CompoundFileReader::read(const std::uint8_t* bytes, std::size_t size, std::shared_ptr<StorageNode>& root)
{
    if (bytes == nullptr && size > 0)
        return StorageStatus::InvalidPointer;
    try {
        Reader reader(bytes, size);
        return reader.read(root);
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    } catch (const std::length_error&) {
        return StorageStatus::InsufficientMemory;
    }
}

} // namespace platform
