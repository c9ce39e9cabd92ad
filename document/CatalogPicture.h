// A picture of a catalogue category (its button or go-to item, in 16 or 256
// colours) as the category record keeps it: a loaded bitmap with its size,
// owned by the record, absent when its handle is null. The pictures are read
// from a category file's BMP streams and never written to the cache.
#pragma once

#include <cstdint>
#include <string>

namespace platform {
class ArchiveStream;
class Bitmap;
}

struct CatalogPicture {
    platform::Bitmap* image;  // owned; null when the picture is absent
    int width;
    int height;

    bool IsPresent() const { return image != nullptr; }
};

// Reads the image of a BMP file from the stream's position to its end into
// the picture (freeing what it held). FALSE, without a message and with the
// picture absent, when the bytes are no BMP image or do not decode.
bool ReadDib(platform::ArchiveStream& stream, CatalogPicture& picture);
// A picture of the program's built-in picture resources by name. The
// program ships none, so this always answers FALSE with the picture absent.
bool LoadDibResource(const std::string& name, CatalogPicture& picture);
// Releases the picture; an absent one is left as it is.
void FreeDib(CatalogPicture& picture);
