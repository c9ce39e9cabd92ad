// Category files.
#include "document/CategoryFileReader.h"

#include "model/ErrorReporter.h"
#include "platform/archive/CArchiveException.h"
#include "platform/archive/StorageArchiveStream.h"
#include "platform/files/RegularFile.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <exception>

namespace {

// Reads a category file, a compound file with an information stream and one stream per picture,
// into a category record. ReadCategoryFile checks and opens the file, reads the texts through
// ReadCategoryInfo when the whole record is wanted, and then loads the pictures. Failures to open
// and exceptions are reported, while a missing stream or a bad picture just answers false.
constexpr std::uint32_t StreamMode = platform::StorageMode::Read | platform::StorageMode::ShareExclusive;

void freePictures(CCatalogCategory& category)
{
    for (CatalogPicture& picture : category.m_pictures)
        FreeDib(picture);
}

// Stops at the first picture that fails and leaves the earlier ones loaded, so the caller has to
// free them. ReadDib frees what a picture held before, so each one must be absent or validly owned
// on entry.
bool readPictures(platform::Storage& root, CCatalogCategory& category)
{
    for (int i = 0; i < CCatalogCategory::PictureCount; ++i) {
        std::shared_ptr<platform::Stream> stream;
        if (!platform::isSuccess(root.openStream(CategoryFileStream::Pictures[i], StreamMode, stream)) || !stream)
            return false;
        platform::StorageArchiveStream bytes(stream, CategoryFileStream::Pictures[i]);
        if (!ReadDib(bytes, category.m_pictures[i]))
            return false;
    }
    return true;
}

} // namespace

// The fields have no tags, so the order of these reads is the stream's format: hot key,
// description, code, name, order key.
void ReadCategoryInfo(platform::Archive& archive, CCatalogCategory& category)
{
    const std::string hotKey = archive.readText();
    // Only the first byte counts; the unsigned cast keeps codes above 127 positive, and 0 means no
    // hot key.
    category.m_hotKey = hotKey.empty() ? 0 : static_cast<std::uint8_t>(hotKey[0]);
    category.SetDescription(archive.readText());
    category.SetCode(archive.readText());
    category.SetName(archive.readText());
    category.m_orderKey = archive.readDword();
}

bool ReadCategoryFile(const std::filesystem::path& file, const std::string& shownPath, CCatalogCategory& category,
                      bool whole)
{
    // A FIFO or a folder that the search took for a category file is told
    // as what it is, not as a file that may not be read.
    const platform::FileOpenResult readable = platform::checkReadableFile(file);
    // A denied file goes on to the open, whose storage status then supplies the message.
    if (!readable.ok() && readable.problem != platform::FileProblem::AccessDenied) {
        ShowErrorText(CannotReadFileText(shownPath, readable));
        return false;
    }
    std::shared_ptr<platform::Storage> root;
    const platform::StorageStatus status = platform::CompoundFile::open(file, StreamMode, root);
    if (!platform::isSuccess(status) || !root) {
        ReportStorageError(status, shownPath);
        return false;
    }
    try {
        // Without whole, just the pictures are read and the record's texts stay as they are.
        if (whole) {
            // Either separator ends the folder part: "/app/CSI/LETTER.CAT" gives "LETTER.CAT", and
            // a path without one is taken entire.
            const std::size_t separator = shownPath.find_last_of("/\\");
            category.SetFileName(separator == std::string::npos ? shownPath : shownPath.substr(separator + 1));
            std::shared_ptr<platform::Stream> stream;
            if (!platform::isSuccess(root->openStream(CategoryFileStream::Info, StreamMode, stream)) || !stream)
                return false;
            platform::StorageArchiveStream bytes(stream, CategoryFileStream::Info);
            platform::Archive archive(bytes, platform::Archive::Mode::Load);
            try {
                ReadCategoryInfo(archive, category);
            } catch (platform::CArchiveException& error) {
                // The message names the stream that failed.
                if (error.fileName().empty())
                    error.setFileName(CategoryFileStream::Info);
                // Rethrows the same exception object, now with its stream name, to the outer
                // handler, which reports it.
                throw;
            }
        }
        if (!readPictures(*root, category)) {
            freePictures(category);
            return false;
        }
    } catch (const std::exception& error) {
        // Pictures own heap data, so they are released here; text fields read before the exception
        // keep their new values.
        freePictures(category);
        ReportException(error, shownPath);
        return false;
    }
    return true;
}
