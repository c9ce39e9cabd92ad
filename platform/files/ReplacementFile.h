// A file written beside its target and renamed over it once it is whole,
// so that the target holds its old bytes or all of the new ones, never a
// part: a full disk, a failed write or a crash leave it as it was, and the
// half-written new file is removed.
//
// The target is refused before anything is written when it could not be
// written in place either: a folder, a device or a FIFO at its name, a
// write-protected file (its owner's write bit clear, or no write access),
// or a folder that does not exist or takes no new file. A symbolic link
// stays a link: the file it leads to is replaced. The new file keeps the
// mode of the file it replaces; a new target gets 0666 less the umask, as
// a file the program creates directly would.
//
// Not a lock: two writers of one target each replace it whole, and the
// last rename wins.
#pragma once

#include "platform/files/RegularFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class ReplacementFile {
public:
    // Makes the new, empty file beside the target; isOpen() tells whether
    // that worked, openResult() why not.
    explicit ReplacementFile(const std::filesystem::path& target);
    // Removes the new file unless it was committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    const FileOpenResult& openResult() const { return m_openResult; }

    // Appends the bytes (buffered). False once any write failed; later
    // writes then do nothing and commit() fails.
    bool write(std::string_view bytes);
    // Writes what is buffered, flushes it to the disk and renames the new
    // file over the target. False (the target untouched, the new file
    // removed) when any step failed; error() holds its errno.
    bool commit();
    int error() const { return m_error; }

private:
    bool flushBuffer();
    void discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    FileOpenResult m_openResult;
    int m_descriptor = -1;
    int m_error = 0;
    bool m_failed = false;
    std::string m_buffer;
};

} // namespace platform
