// The picture loaders (see BitmapLoading.h). All three run the same steps
// over the image without its file header: the colour count, the palette
// from the colour table, the table rewritten as the indices 0..n-1, and the
// record.

#include "shell/screens/BitmapLoading.h"

#include "model/ErrorReporter.h"
#include "platform/paint/PackedDib.h"
#include "platform/ui/ProgramResources.h"
#include "shell/screens/MediaLocator.h"

#include <filesystem>
#include <fstream>
#include <new>

namespace shell {

namespace {

constexpr std::size_t FileHeaderSize = 14;
// A picture file larger than this is no picture of ours; reading it whole
// would only cost memory.
constexpr std::uintmax_t MaximumImageBytes = 64u << 20;

void putDword(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The steps after the block is in memory; bytes is the packed bitmap.
bool finishLoad(std::vector<std::uint8_t> bytes, DibInfo& info)
{
    std::optional<platform::PackedDibHeader> header = platform::readPackedDibHeader(bytes.data(), bytes.size());
    // The header must be whole and the colour table must lie inside the
    // block: the palette is read from it and the indices written over it.
    if (!header || header->size < platform::PackedDibHeaderSize || header->size > bytes.size())
        return false;
    const std::uint32_t count = DibColorCount(header->bitCount, header->colorsUsed);
    if (count == 0)
        return false;
    if (header->colorsUsed == 0)
        putDword(bytes, platform::PackedDibColorsUsedOffset, count);
    const std::uint64_t tableEnd = static_cast<std::uint64_t>(header->size) + 4ull * count;
    if (tableEnd > bytes.size())
        return false;
    try {
        auto palette = std::make_shared<DibPalette>();
        palette->entries.reserve(count);
        const std::uint8_t* table = bytes.data() + header->size;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint8_t* entry = table + 4 * static_cast<std::size_t>(i);
            palette->entries.push_back(platform::Color{entry[2], entry[1], entry[0]});
        }
        auto block = std::make_shared<DibBlock>();
        block->bitsOffset = static_cast<std::size_t>(tableEnd);
        // The pixels are decoded against the palette before the table
        // becomes indices: drawing by palette index gives these colours.
        block->picture = platform::decodePackedDib(bytes.data(), bytes.size(), block->bitsOffset, palette->entries);
        for (std::uint32_t i = 0; i < count; ++i) {
            std::uint8_t* entry = bytes.data() + header->size + 2 * static_cast<std::size_t>(i);
            entry[0] = static_cast<std::uint8_t>(i & 0xFF);
            entry[1] = static_cast<std::uint8_t>((i >> 8) & 0xFF);
        }
        block->bytes = std::move(bytes);
        info.dib = std::move(block);
        info.palette = std::move(palette);
        info.width = static_cast<std::int16_t>(header->width & 0xFFFF);
        info.height = static_cast<std::int16_t>(header->height & 0xFFFF);
        return true;
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, "");
        return false;
    }
}

} // namespace

std::uint32_t DibColorCount(std::uint16_t bitCount, std::uint32_t colorsUsed)
{
    if (colorsUsed != 0)
        return colorsUsed;
    switch (bitCount) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

bool LoadDibResource(const std::string& resourceName, DibInfo& info)
{
    std::optional<std::vector<std::uint8_t>> image = platform::findProgramResource("DIBRES", resourceName);
    if (!image || image->size() < FileHeaderSize)
        return false;
    return ReadDib(image->data(), image->size(), info);
}

bool LoadDibFile(const std::string& fileName, DibInfo& info)
{
    std::string path;
    if (!FindMediaFile(path, fileName, MediaKind::Bitmap))
        return false;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    const std::streamoff length = file.tellg();
    if (length <= static_cast<std::streamoff>(FileHeaderSize)
        || length > static_cast<std::streamoff>(MaximumImageBytes))
        return false;
    // The 14-byte file header is skipped unread: the packed bitmap follows.
    file.seekg(static_cast<std::streamoff>(FileHeaderSize));
    std::vector<std::uint8_t> packed;
    try {
        packed.resize(static_cast<std::size_t>(length) - FileHeaderSize);
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, "");
        return false;
    }
    file.read(reinterpret_cast<char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
    if (file.gcount() != static_cast<std::streamsize>(packed.size()))
        return false;
    return finishLoad(std::move(packed), info);
}

bool ReadDib(const std::uint8_t* data, std::size_t size, DibInfo& info)
{
    if (!data || size <= FileHeaderSize || size > MaximumImageBytes)
        return false;
    std::vector<std::uint8_t> packed;
    try {
        packed.assign(data + FileHeaderSize, data + size);
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, "");
        return false;
    }
    return finishLoad(std::move(packed), info);
}

void FreeDib(DibInfo& info)
{
    info.dib.reset();
    info.palette.reset();
}

} // namespace shell
