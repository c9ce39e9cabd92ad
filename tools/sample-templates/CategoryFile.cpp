// Writing a category file (see CategoryFile.h).
#include "tools/sample-templates/CategoryFile.h"

#include "tools/sample-templates/BmpImage.h"
#include "tools/sample-templates/CategoryPictures.h"

#include "platform/archive/Archive.h"
#include "platform/archive/StorageArchiveStream.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageMode.h"
#include "platform/text/Cp1252.h"

#include <memory>

namespace {

// Serves both for the compound file itself and for each stream in it.
constexpr std::uint32_t StreamMode =
    platform::StorageMode::Create | platform::StorageMode::ReadWrite | platform::StorageMode::ShareExclusive;

// Creates one named stream and fills it in a single write; a failure of either step comes back as
// the status.
platform::StorageStatus writeBytes(platform::Storage& storage, const std::string& name,
                                   const std::vector<std::uint8_t>& bytes)
{
    std::shared_ptr<platform::Stream> stream;
    platform::StorageStatus status = storage.createStream(name, StreamMode, stream);
    if (!platform::isSuccess(status))
        return status;
    return stream->write(bytes.data(), bytes.size());
}

} // namespace

// Writes the info stream, then the four pictures, and commits last. The first failing step ends
// the work with its status, before the commit is reached.
platform::StorageStatus CategoryFile::write(const std::filesystem::path& folder) const
{
    std::shared_ptr<platform::Storage> storage;
    platform::StorageStatus status = platform::CompoundFile::create(folder / fileName, StreamMode, storage);
    if (!platform::isSuccess(status))
        return status;

    std::shared_ptr<platform::Stream> info;
    status = storage->createStream(InfoStream, StreamMode, info);
    if (!platform::isSuccess(status))
        return status;
    {
        // The block ends the life of the archive and its adapter before the pictures are written.
        // The values carry the order hot key, description, code, name, order key, which a reader
        // has to follow.
        platform::StorageArchiveStream bytes(info, InfoStream);
        platform::Archive archive(bytes, platform::Archive::Mode::Store);
        archive.writeText(std::string(1, hotKey));
        archive.writeText(description);
        archive.writeText(code);
        archive.writeText(name);
        archive.writeDword(orderKey);
        archive.close();
    }

    // The description is held in code page 1252, but QString::fromStdString expects UTF-8; without
    // the conversion accented letters would be spoilt in the pictures. The archive above gets the
    // unconverted bytes.
    const QString text = QString::fromStdString(platform::cp1252ToUtf8(description));
    const QImage pictures[4] = {CategoryPictures::button(text, colour), CategoryPictures::gotoItem(text, colour),
                                CategoryPictures::button(text, colour), CategoryPictures::gotoItem(text, colour)};
    for (int i = 0; i < 4; ++i) {
        // The order of pictures must match PictureStreams: indexes 0 and 1 are the 16-colour forms
        // at 4 bits, 2 and 3 the same two drawings at 8 bits.
        status = writeBytes(*storage, PictureStreams[i], BmpImage::encode(pictures[i], i < 2 ? 4 : 8));
        if (!platform::isSuccess(status))
            return status;
    }
    return storage->commit();
}
