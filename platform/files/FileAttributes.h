// The attributes of a file in the form the program tests them (the DOS
// attribute bits), and the few changes it makes: clearing the read-only
// attribute and deleting a file.
//
// Read-only means the owner may not write the file (a folder is never
// read-only); hidden means the name starts with a dot; every file that is
// not a folder carries the archive bit, as files on Windows normally do.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

enum FileAttribute : unsigned {
    FileAttributeNormal = 0x00,
    FileAttributeReadOnly = 0x01,
    FileAttributeHidden = 0x02,
    FileAttributeDirectory = 0x10,
    FileAttributeArchive = 0x20,
};

// nullopt when the file does not exist.
std::optional<unsigned> fileAttributes(const std::filesystem::path& path);

// Both return false when the file does not exist or cannot be changed.
// Setting read-only takes every write permission away; clearing it gives
// the owner write permission back.
bool setReadOnly(const std::filesystem::path& path, bool readOnly);
// As on Windows, a folder or a read-only file is not deleted (false): the
// read-only attribute must be cleared first.
bool removeFile(const std::filesystem::path& path);

} // namespace platform
