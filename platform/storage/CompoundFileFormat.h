// Constants and byte-order helpers of the compound-file binary format,
// shared by its reader and its writer.
//
// A file is a 512-byte header followed by sectors of 512 or 4096 bytes
// (sector n starts at (n + 1) * sector size). The FAT chains sectors into
// streams; the mini FAT chains 64-byte mini sectors inside the mini stream,
// which holds every stream shorter than the cut-off. The directory is an
// array of 128-byte entries; each storage's children form a red-black tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform::CompoundFileFormat {

inline constexpr std::uint8_t Signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
inline constexpr std::size_t HeaderSize = 512;
inline constexpr std::size_t DirectoryEntrySize = 128;
inline constexpr std::size_t HeaderDifatEntries = 109;
inline constexpr std::uint32_t MiniSectorShift = 6;
inline constexpr std::uint32_t MiniSectorSize = 64;
inline constexpr std::uint32_t MiniStreamCutoff = 4096;
inline constexpr std::uint16_t MinorVersion = 0x3E;
inline constexpr std::uint16_t ByteOrderMark = 0xFFFE;

// Special sector numbers.
inline constexpr std::uint32_t MaxRegularSector = 0xFFFFFFFA;
inline constexpr std::uint32_t DifatSector = 0xFFFFFFFC;
inline constexpr std::uint32_t FatSector = 0xFFFFFFFD;
inline constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
inline constexpr std::uint32_t FreeSector = 0xFFFFFFFF;
inline constexpr std::uint32_t NoStream = 0xFFFFFFFF;

// Directory entry types and colours.
inline constexpr std::uint8_t EntryUnused = 0;
inline constexpr std::uint8_t EntryStorage = 1;
inline constexpr std::uint8_t EntryStream = 2;
inline constexpr std::uint8_t EntryRoot = 5;
inline constexpr std::uint8_t Red = 0;
inline constexpr std::uint8_t Black = 1;

// Header field offsets.
inline constexpr std::size_t MinorVersionOffset = 0x18;
inline constexpr std::size_t MajorVersionOffset = 0x1A;
inline constexpr std::size_t ByteOrderOffset = 0x1C;
inline constexpr std::size_t SectorShiftOffset = 0x1E;
inline constexpr std::size_t MiniSectorShiftOffset = 0x20;
inline constexpr std::size_t DirectorySectorCountOffset = 0x28;
inline constexpr std::size_t FatSectorCountOffset = 0x2C;
inline constexpr std::size_t FirstDirectorySectorOffset = 0x30;
inline constexpr std::size_t TransactionSignatureOffset = 0x34;
inline constexpr std::size_t MiniStreamCutoffOffset = 0x38;
inline constexpr std::size_t FirstMiniFatSectorOffset = 0x3C;
inline constexpr std::size_t MiniFatSectorCountOffset = 0x40;
inline constexpr std::size_t FirstDifatSectorOffset = 0x44;
inline constexpr std::size_t DifatSectorCountOffset = 0x48;
inline constexpr std::size_t HeaderDifatOffset = 0x4C;

// Directory entry field offsets.
inline constexpr std::size_t EntryNameLengthOffset = 0x40;
inline constexpr std::size_t EntryTypeOffset = 0x42;
inline constexpr std::size_t EntryColourOffset = 0x43;
inline constexpr std::size_t EntryLeftOffset = 0x44;
inline constexpr std::size_t EntryRightOffset = 0x48;
inline constexpr std::size_t EntryChildOffset = 0x4C;
inline constexpr std::size_t EntryClassIdOffset = 0x50;
inline constexpr std::size_t EntryStateBitsOffset = 0x60;
inline constexpr std::size_t EntryCreatedOffset = 0x64;
inline constexpr std::size_t EntryModifiedOffset = 0x6C;
inline constexpr std::size_t EntryStartOffset = 0x74;
inline constexpr std::size_t EntrySizeOffset = 0x78;

inline std::uint16_t readUInt16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t readUInt32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8)
        | (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline std::uint64_t readUInt64(const std::uint8_t* p)
{
    return static_cast<std::uint64_t>(readUInt32(p)) | (static_cast<std::uint64_t>(readUInt32(p + 4)) << 32);
}

inline void writeUInt16(std::uint8_t* p, std::uint16_t value)
{
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void writeUInt32(std::uint8_t* p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void writeUInt64(std::uint8_t* p, std::uint64_t value)
{
    writeUInt32(p, static_cast<std::uint32_t>(value));
    writeUInt32(p + 4, static_cast<std::uint32_t>(value >> 32));
}

} // namespace platform::CompoundFileFormat
