// Category pictures: BMP images read from a category file's streams.
#include "document/CatalogPicture.h"

#include "platform/archive/ArchiveStream.h"

#include <new>
#include <vector>

namespace {

// A category picture is a small plate; a stream claiming more than this is
// damaged, and reading it would only cost memory.
constexpr std::uint64_t MaximumPictureBytes = 16u << 20;
// "BM", the file size, two reserved words and the offset of the pixels.
constexpr std::size_t BmpFileHeaderBytes = 14;

} // namespace

bool ReadDib(platform::ArchiveStream& stream, CatalogPicture& picture)
{
    FreeDib(picture);
    const std::uint64_t position = stream.position();
    const std::uint64_t length = stream.length();
    if (position >= length)
        return false;
    const std::uint64_t available = length - position;
    if (available < BmpFileHeaderBytes || available > MaximumPictureBytes)
        return false;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(available));
    if (stream.read(bytes.data(), bytes.size()) != bytes.size())
        return false;
    // Only a BMP file image is a picture of a category file, whatever else
    // the image reader could decode.
    if (bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    auto* data = new (std::nothrow) CatalogPictureData;
    if (data == nullptr)
        return false;
    data->pixels = platform::Bitmap::fromBytes(bytes.data(), bytes.size());
    if (data->pixels.isNull()) {
        delete data;
        return false;
    }
    data->fileImage = std::move(bytes);
    picture.data = data;
    picture.width = data->pixels.width();
    picture.height = data->pixels.height();
    return true;
}

bool LoadDibResource(const std::string& name, CatalogPicture& picture)
{
    FreeDib(picture);
    return false;
}

void FreeDib(CatalogPicture& picture)
{
    delete picture.data;
    picture.data = nullptr;
    picture.width = 0;
    picture.height = 0;
}
