// Writer of the compound-file binary format (see CompoundFileWriter.h).

#include "platform/storage/CompoundFileWriter.h"

#include "platform/storage/CompoundFileFormat.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstring>
#include <new>
#include <stdexcept>
#include <fcntl.h>
#include <sys/uio.h>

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
    entries.push_back(PlacedEntry{&root});
    struct Range {
        std::uint32_t low, high, depth; // [low, high) of entry indices
        std::uint32_t* link; // where the subtree's root index goes
    };
    std::vector<Range> ranges;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const StorageNode* storage = entries[index].node;
        if (storage->type != ElementType::Storage || storage->children.empty())
            continue;
        const auto base = static_cast<std::uint32_t>(entries.size());
        for (const auto& child : storage->children)
            entries.push_back(PlacedEntry{child.second.get()});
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

// Where every part of a file lies: the placed entries (each stream with
// its first sector or mini sector), and the sector counts and first
// sectors of the tables, the mini stream and the large streams.
struct Layout {
    std::vector<PlacedEntry> entries;
    std::uint64_t miniSectors = 0;
    std::uint64_t streamSectors = 0;
    std::uint64_t directorySectors = 0;
    std::uint64_t miniFatSectors = 0;
    std::uint64_t miniStreamBytes = 0;
    std::uint64_t miniStreamSectors = 0;
    std::uint64_t fatSectors = 0;
    std::uint64_t difatSectors = 0;
    std::uint64_t totalSectors = 0;
    std::uint32_t firstFat = 0;
    std::uint32_t firstDifat = 0;
    std::uint32_t firstDirectory = 0;
    std::uint32_t firstMiniFat = 0;
    std::uint32_t firstMiniStream = 0;
    std::uint32_t firstStreamSector = 0;

    std::uint64_t fileSize() const { return (totalSectors + 1) * SectorSize; }
    // The header and the tables, which come before the mini stream.
    std::uint64_t tablesSize() const { return (std::uint64_t{firstMiniStream} + 1) * SectorSize; }
    std::uint64_t offsetOf(const PlacedEntry& entry) const
    {
        return entry.inMiniStream ? tablesSize() + std::uint64_t{entry.start} * MiniSectorSize
                                  : (std::uint64_t{entry.start} + 1) * SectorSize;
    }
};

StorageStatus planFile(const StorageNode& root, Layout& layout)
{
    placeEntries(root, layout.entries);

    // Mini sectors and sectors that the streams need.
    for (PlacedEntry& entry : layout.entries) {
        if (entry.node->type != ElementType::Stream)
            continue;
        entry.size = entry.node->content.size();
        if (entry.size > 0xFFFFFFFFull)
            return StorageStatus::MediumFull; // version 3 sizes have 32 bits
        if (entry.size == 0)
            continue;
        if (entry.size < MiniStreamCutoff) {
            entry.inMiniStream = true;
            layout.miniSectors += divideUp(entry.size, MiniSectorSize);
        } else {
            layout.streamSectors += divideUp(entry.size, SectorSize);
        }
    }
    layout.directorySectors = divideUp(layout.entries.size(), EntriesPerSector);
    layout.miniFatSectors = divideUp(layout.miniSectors, FatEntriesPerSector);
    layout.miniStreamBytes = layout.miniSectors * MiniSectorSize;
    layout.miniStreamSectors = divideUp(layout.miniStreamBytes, SectorSize);
    const std::uint64_t contentSectors =
        layout.directorySectors + layout.miniFatSectors + layout.miniStreamSectors + layout.streamSectors;

    // The FAT covers itself and the DIFAT sectors that list it.
    for (;;) {
        const std::uint64_t total = contentSectors + layout.fatSectors + layout.difatSectors;
        const std::uint64_t fat = divideUp(total, FatEntriesPerSector);
        const std::uint64_t difat =
            fat > HeaderDifatEntries ? divideUp(fat - HeaderDifatEntries, DifatEntriesPerSector) : 0;
        if (fat == layout.fatSectors && difat == layout.difatSectors)
            break;
        layout.fatSectors = fat;
        layout.difatSectors = difat;
    }
    layout.totalSectors = contentSectors + layout.fatSectors + layout.difatSectors;
    if (layout.totalSectors > MaxRegularSector)
        return StorageStatus::MediumFull;

    layout.firstFat = 0;
    layout.firstDifat = static_cast<std::uint32_t>(layout.fatSectors);
    layout.firstDirectory = static_cast<std::uint32_t>(layout.firstDifat + layout.difatSectors);
    layout.firstMiniFat = static_cast<std::uint32_t>(layout.firstDirectory + layout.directorySectors);
    layout.firstMiniStream = static_cast<std::uint32_t>(layout.firstMiniFat + layout.miniFatSectors);
    layout.firstStreamSector = static_cast<std::uint32_t>(layout.firstMiniStream + layout.miniStreamSectors);

    // Stream data: small ones into the mini stream, the rest after it, each
    // part in directory order.
    std::uint32_t nextMini = 0;
    std::uint32_t nextSector = layout.firstStreamSector;
    for (PlacedEntry& entry : layout.entries) {
        if (entry.node->type != ElementType::Stream || entry.size == 0)
            continue;
        if (entry.inMiniStream) {
            entry.start = nextMini;
            nextMini += static_cast<std::uint32_t>(divideUp(entry.size, MiniSectorSize));
        } else {
            entry.start = nextSector;
            nextSector += static_cast<std::uint32_t>(divideUp(entry.size, SectorSize));
        }
    }
    // The root entry holds the mini stream.
    if (layout.miniSectors > 0) {
        layout.entries[0].start = layout.firstMiniStream;
        layout.entries[0].size = layout.miniStreamBytes;
    }
    return StorageStatus::Ok;
}

// The header, the FAT, the DIFAT, the directory and the mini FAT into
// `file`, layout.tablesSize() bytes that are zero.
void writeTables(const Layout& layout, std::uint8_t* file)
{
    auto sectorAt = [file](std::uint64_t sector) { return file + (sector + 1) * SectorSize; };

    // The FAT, as one array over the FAT sectors.
    auto setFat = [&](std::uint32_t sector, std::uint32_t value) {
        writeUInt32(sectorAt(layout.firstFat + sector / FatEntriesPerSector) + 4 * (sector % FatEntriesPerSector),
                    value);
    };
    for (std::uint64_t s = layout.totalSectors; s < layout.fatSectors * FatEntriesPerSector; ++s)
        setFat(static_cast<std::uint32_t>(s), FreeSector);
    auto chainRun = [&](std::uint32_t first, std::uint64_t count) {
        for (std::uint64_t i = 0; i < count; ++i)
            setFat(static_cast<std::uint32_t>(first + i),
                   i + 1 < count ? static_cast<std::uint32_t>(first + i + 1) : EndOfChain);
    };
    for (std::uint64_t s = 0; s < layout.fatSectors; ++s)
        setFat(static_cast<std::uint32_t>(layout.firstFat + s), FatSector);
    for (std::uint64_t s = 0; s < layout.difatSectors; ++s)
        setFat(static_cast<std::uint32_t>(layout.firstDifat + s), DifatSector);
    chainRun(layout.firstDirectory, layout.directorySectors);
    chainRun(layout.firstMiniFat, layout.miniFatSectors);
    chainRun(layout.firstMiniStream, layout.miniStreamSectors);

    auto setMiniFat = [&](std::uint32_t miniSector, std::uint32_t value) {
        writeUInt32(sectorAt(layout.firstMiniFat + miniSector / FatEntriesPerSector)
                        + 4 * (miniSector % FatEntriesPerSector),
                    value);
    };
    for (std::uint64_t m = layout.miniSectors; m < layout.miniFatSectors * FatEntriesPerSector; ++m)
        setMiniFat(static_cast<std::uint32_t>(m), FreeSector);
    for (const PlacedEntry& entry : layout.entries) {
        if (entry.node->type != ElementType::Stream || entry.size == 0)
            continue;
        if (entry.inMiniStream) {
            const auto count = static_cast<std::uint32_t>(divideUp(entry.size, MiniSectorSize));
            for (std::uint32_t i = 0; i < count; ++i)
                setMiniFat(entry.start + i, i + 1 < count ? entry.start + i + 1 : EndOfChain);
        } else {
            chainRun(entry.start, divideUp(entry.size, SectorSize));
        }
    }

    // Directory.
    std::uint8_t* const directory = sectorAt(layout.firstDirectory);
    for (std::size_t i = 0; i < layout.entries.size(); ++i)
        writeEntry(directory + i * DirectoryEntrySize, layout.entries[i]);
    for (std::size_t i = layout.entries.size(); i < layout.directorySectors * EntriesPerSector; ++i)
        writeUnusedEntry(directory + i * DirectoryEntrySize);

    // Header and DIFAT.
    std::memcpy(file, Signature, sizeof Signature);
    writeUInt16(file + MinorVersionOffset, MinorVersion);
    writeUInt16(file + MajorVersionOffset, 3);
    writeUInt16(file + ByteOrderOffset, ByteOrderMark);
    writeUInt16(file + SectorShiftOffset, 9);
    writeUInt16(file + MiniSectorShiftOffset, MiniSectorShift);
    writeUInt32(file + DirectorySectorCountOffset, 0);
    writeUInt32(file + FatSectorCountOffset, static_cast<std::uint32_t>(layout.fatSectors));
    writeUInt32(file + FirstDirectorySectorOffset, layout.firstDirectory);
    writeUInt32(file + TransactionSignatureOffset, 0);
    writeUInt32(file + MiniStreamCutoffOffset, MiniStreamCutoff);
    writeUInt32(file + FirstMiniFatSectorOffset, layout.miniFatSectors > 0 ? layout.firstMiniFat : EndOfChain);
    writeUInt32(file + MiniFatSectorCountOffset, static_cast<std::uint32_t>(layout.miniFatSectors));
    writeUInt32(file + FirstDifatSectorOffset, layout.difatSectors > 0 ? layout.firstDifat : EndOfChain);
    writeUInt32(file + DifatSectorCountOffset, static_cast<std::uint32_t>(layout.difatSectors));
    for (std::uint64_t i = 0; i < HeaderDifatEntries; ++i)
        writeUInt32(file + HeaderDifatOffset + 4 * i,
                    i < layout.fatSectors ? static_cast<std::uint32_t>(layout.firstFat + i) : FreeSector);
    for (std::uint64_t d = 0; d < layout.difatSectors; ++d) {
        std::uint8_t* p = sectorAt(layout.firstDifat + d);
        for (std::uint32_t i = 0; i < DifatEntriesPerSector; ++i) {
            const std::uint64_t fat = HeaderDifatEntries + d * DifatEntriesPerSector + i;
            writeUInt32(p + 4 * i,
                        fat < layout.fatSectors ? static_cast<std::uint32_t>(layout.firstFat + fat) : FreeSector);
        }
        writeUInt32(p + 4 * DifatEntriesPerSector,
                    d + 1 < layout.difatSectors ? static_cast<std::uint32_t>(layout.firstDifat + d + 1) : EndOfChain);
    }
}

// Where the file's bytes go, front to back: a descriptor, or memory.
//
// For a descriptor, pieces are gathered and written together (writev):
// bytes that lie in memory already (the tables, streams in memory, zeros)
// are handed over where they are, and only the bytes of streams that lie
// in a file are read, into a small buffer of this output's own.
class Output {
public:
    // With `startWriteback` the disk is given each part of the file as soon
    // as it is written, so that the caller's flush to the disk finds most of
    // the work done, or under way.
    Output(int fd, bool startWriteback) : m_fd(fd), m_startWriteback(startWriteback) {}
    explicit Output(std::vector<std::uint8_t>& memory) : m_memory(&memory) {}

    void reserve(std::uint64_t size)
    {
        if (m_memory)
            m_memory->reserve(static_cast<std::size_t>(size));
    }
    // `bytes` must stay as they are until the output is flushed.
    StorageStatus put(const std::uint8_t* bytes, std::size_t count);
    StorageStatus putZeros(std::uint64_t count);
    StorageStatus putContent(const StreamContent& content);
    StorageStatus flush();
    std::uint64_t size() const { return m_size; }

private:
    static constexpr std::size_t BufferSize = 256 * 1024;
    static constexpr std::size_t MaximumPieces = IOV_MAX;

    void add(const std::uint8_t* bytes, std::size_t count);

    int m_fd = -1;
    bool m_startWriteback = false;
    std::uint64_t m_writebackFrom = 0;
    std::vector<std::uint8_t>* m_memory = nullptr;
    std::vector<iovec> m_pieces;
    std::vector<std::uint8_t> m_buffer; // bytes read from files, until flushed
    std::size_t m_bufferUsed = 0;
    std::uint64_t m_size = 0; // bytes handed over so far
};

constexpr std::uint8_t ZeroBytes[SectorSize] = {};

void Output::add(const std::uint8_t* bytes, std::size_t count)
{
    m_size += count;
    if (!m_pieces.empty()) {
        iovec& last = m_pieces.back();
        if (static_cast<const std::uint8_t*>(last.iov_base) + last.iov_len == bytes) {
            last.iov_len += count; // continues the piece before (a file's stream after another)
            return;
        }
    }
    m_pieces.push_back({const_cast<std::uint8_t*>(bytes), count});
}

StorageStatus Output::put(const std::uint8_t* bytes, std::size_t count)
{
    if (count == 0)
        return StorageStatus::Ok;
    if (m_memory) {
        m_memory->insert(m_memory->end(), bytes, bytes + count);
        m_size += count;
        return StorageStatus::Ok;
    }
    if (m_pieces.size() >= MaximumPieces) {
        const StorageStatus status = flush();
        if (isFailure(status))
            return status;
    }
    add(bytes, count);
    return StorageStatus::Ok;
}

StorageStatus Output::putZeros(std::uint64_t count)
{
    while (count > 0) {
        const auto piece = static_cast<std::size_t>(std::min<std::uint64_t>(count, sizeof ZeroBytes));
        const StorageStatus status = put(ZeroBytes, piece);
        if (isFailure(status))
            return status;
        count -= piece;
    }
    return StorageStatus::Ok;
}

StorageStatus Output::putContent(const StreamContent& content)
{
    const std::uint64_t size = content.size();
    if (const std::uint8_t* bytes = content.bytesInMemory())
        return put(bytes, static_cast<std::size_t>(size));
    if (m_memory) {
        const std::size_t at = m_memory->size();
        m_memory->resize(at + static_cast<std::size_t>(size));
        std::size_t got = 0;
        const StorageStatus status = content.read(0, m_memory->data() + at, static_cast<std::size_t>(size), got);
        if (isFailure(status))
            return status;
        m_size += size;
        return got == size ? StorageStatus::Ok : StorageStatus::ReadFault;
    }
    if (m_buffer.empty())
        m_buffer.resize(BufferSize);
    for (std::uint64_t done = 0; done < size;) {
        // The buffer's bytes are reused only once they are written.
        if (m_bufferUsed == m_buffer.size() || m_pieces.size() >= MaximumPieces) {
            const StorageStatus status = flush();
            if (isFailure(status))
                return status;
        }
        std::uint8_t* const target = m_buffer.data() + m_bufferUsed;
        const auto piece =
            static_cast<std::size_t>(std::min<std::uint64_t>(size - done, m_buffer.size() - m_bufferUsed));
        std::size_t got = 0;
        const StorageStatus status = content.read(done, target, piece, got);
        if (isFailure(status))
            return status;
        if (got != piece)
            return StorageStatus::ReadFault;
        m_bufferUsed += piece;
        add(target, piece);
        done += piece;
    }
    return StorageStatus::Ok;
}

StorageStatus Output::flush()
{
    std::size_t first = 0;
    while (first < m_pieces.size()) {
        const auto count = static_cast<int>(std::min(m_pieces.size() - first, MaximumPieces));
        const ssize_t written = ::writev(m_fd, m_pieces.data() + first, count);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return storageStatusFromErrno(errno, StorageStatus::WriteFault);
        }
        if (written == 0)
            return StorageStatus::WriteFault;
        // Past what was written; a piece written in part goes on from there.
        auto left = static_cast<std::size_t>(written);
        while (left > 0) {
            iovec& piece = m_pieces[first];
            if (left >= piece.iov_len) {
                left -= piece.iov_len;
                ++first;
            } else {
                piece.iov_base = static_cast<std::uint8_t*>(piece.iov_base) + left;
                piece.iov_len -= left;
                left = 0;
            }
        }
    }
    m_pieces.clear();
    m_bufferUsed = 0;
    if (m_startWriteback && m_size > m_writebackFrom) {
        // Only a hint: the caller's flush to the disk is what counts.
        ::sync_file_range(m_fd, static_cast<off_t>(m_writebackFrom), static_cast<off_t>(m_size - m_writebackFrom),
                          SYNC_FILE_RANGE_WRITE);
        m_writebackFrom = m_size;
    }
    return StorageStatus::Ok;
}

StorageStatus writeFile(const StorageNode& root, Output& output,
                        std::vector<CompoundFileWriter::StreamPlacement>* placements)
{
    Layout layout;
    StorageStatus status = planFile(root, layout);
    if (isFailure(status))
        return status;
    output.reserve(layout.fileSize());
    std::vector<std::uint8_t> tables(static_cast<std::size_t>(layout.tablesSize()), 0);
    writeTables(layout, tables.data());
    if (placements)
        placements->clear();
    if (isFailure(status = output.put(tables.data(), tables.size())))
        return status;

    // The mini stream, then the large streams: each stream's bytes, padded
    // to its last (mini) sector.
    for (bool mini : {true, false}) {
        const std::uint64_t unit = mini ? MiniSectorSize : SectorSize;
        for (const PlacedEntry& entry : layout.entries) {
            if (entry.node->type != ElementType::Stream || entry.size == 0 || entry.inMiniStream != mini)
                continue;
            if (placements)
                placements->push_back({entry.node, layout.offsetOf(entry)});
            if (isFailure(status = output.putContent(entry.node->content)))
                return status;
            if (isFailure(status = output.putZeros(divideUp(entry.size, unit) * unit - entry.size)))
                return status;
        }
        if (mini && isFailure(status = output.putZeros(layout.miniStreamSectors * SectorSize - layout.miniStreamBytes)))
            return status;
    }
    if (isFailure(status = output.flush()))
        return status;
    // Every part came out as large as the layout said, so every place in
    // the tables is right.
    return output.size() == layout.fileSize() ? StorageStatus::Ok : StorageStatus::WriteFault;
}

template <typename Work>
StorageStatus guarded(Work&& work)
{
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    } catch (const std::length_error&) {
        return StorageStatus::InsufficientMemory;
    }
}

} // namespace

StorageStatus CompoundFileWriter::write(const StorageNode& root, int fd, bool startWriteback,
                                        std::vector<StreamPlacement>* placements)
{
    return guarded([&] {
        Output output(fd, startWriteback);
        return writeFile(root, output, placements);
    });
}

StorageStatus CompoundFileWriter::write(const StorageNode& root, std::vector<std::uint8_t>& bytes,
                                        std::vector<StreamPlacement>* placements)
{
    return guarded([&] {
        bytes.clear();
        Output output(bytes);
        return writeFile(root, output, placements);
    });
}

} // namespace platform
