// DOS attribute bits of a file, and the two changes the program makes.
#include "platform/files/FileAttributes.h"

#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr fs::perms AnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

} // namespace

std::optional<unsigned> fileAttributes(const fs::path& path)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status))
        return std::nullopt;
    unsigned attributes = FileAttributeNormal;
    if (fs::is_directory(status)) {
        attributes |= FileAttributeDirectory;
    } else {
        attributes |= FileAttributeArchive;
        if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
            attributes |= FileAttributeReadOnly;
    }
    const std::string name = path.filename().string();
    if (!name.empty() && name.front() == '.' && name != "." && name != "..")
        attributes |= FileAttributeHidden;
    return attributes;
}

bool setReadOnly(const fs::path& path, bool readOnly)
{
    std::error_code error;
    if (!fs::exists(fs::status(path, error)))
        return false;
    if (readOnly)
        fs::permissions(path, AnyWrite, fs::perm_options::remove, error);
    else
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
    return !error;
}

bool removeFile(const fs::path& path)
{
    const std::optional<unsigned> attributes = fileAttributes(path);
    // A folder is no file, and a read-only file is protected until its
    // attribute is cleared, as on Windows.
    if (!attributes || (*attributes & (FileAttributeDirectory | FileAttributeReadOnly)))
        return false;
    std::error_code error;
    return fs::remove(path, error) && !error;
}

} // namespace platform
