// A picture of a catalogue category (its button or go-to item, in 16 or 256
// colours) as the category record keeps it: the BMP file image read from
// the category file, its decoded pixels and its size, owned by the record,
// absent when it holds nothing. The shell's picture loaders take the file
// image as it is (to keep the palette); plain drawing can use the pixels.
// The pictures are never written to the cache.
#pragma once

#include "platform/paint/Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class ArchiveStream;
}

struct CatalogPictureData {
    std::vector<std::uint8_t> fileImage; // the BMP file, file header first
    platform::Bitmap pixels;
};

// A plain record (moved with byte copies inside the category record).
struct CatalogPicture {
    CatalogPictureData* data; // owned; null when the picture is absent
    int width;
    int height;

    bool IsPresent() const { return data != nullptr; }
    // Null when absent.
    const platform::Bitmap* GetBitmap() const { return data ? &data->pixels : nullptr; }
    const std::uint8_t* GetFileImage() const { return data ? data->fileImage.data() : nullptr; }
    std::size_t GetFileImageSize() const { return data ? data->fileImage.size() : 0; }
};

// Reads the image of a BMP file from the stream's position to its end into
// the picture (freeing what it held). FALSE, without a message and with the
// picture absent, when the bytes are no BMP image or do not decode.
bool ReadDib(platform::ArchiveStream& stream, CatalogPicture& picture);
// A picture of the program's built-in picture resources by name. The
// program ships none of the names the catalogue asks for, so this always
// answers FALSE with the picture absent.
bool LoadDibResource(const std::string& name, CatalogPicture& picture);
// Releases the picture; an absent one is left as it is.
void FreeDib(CatalogPicture& picture);
