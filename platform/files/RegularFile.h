// Opening the files that the program reads as data (documents, older data
// files, INI files, the registration database): only regular files, and
// never in a way that a FIFO or a device put at the path could hang.
//
// The open is non-blocking (a FIFO with no writer would otherwise wait for
// ever in open(2)); what it finds is checked with fstat before a byte is
// read, and anything but a regular file is refused and closed again. The
// descriptor handed out is blocking again, as plain reads expect.
//
// The refusal comes with its reason, in words a user reads in a message
// ("permission denied", "it is not a regular file"), so that a file that
// cannot be read is never reported as missing or as damaged.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

enum class FileProblem {
    None,
    NotFound, // nothing at the path (or a link to nothing)
    NotRegularFile, // a folder, a FIFO, a device, a socket
    AccessDenied, // no permission to open it as asked
    LinkLoop, // symbolic links that lead round in a circle
    Other, // another failure of the system; `error` says which
};

struct FileOpenResult {
    FileProblem problem = FileProblem::None;
    int error = 0; // the errno behind the problem, 0 for NotRegularFile
    // For NotRegularFile: what is there instead (a folder, a FIFO ...), when
    // it can be told.
    std::filesystem::file_type type = std::filesystem::file_type::unknown;

    bool ok() const { return problem == FileProblem::None; }
};

// Opens the path with the open(2) flags (O_RDONLY, O_RDWR, O_CREAT ...;
// O_CLOEXEC is added) when it is a regular file. On success `descriptor`
// holds the open, blocking descriptor; otherwise it is -1.
FileOpenResult openRegularFile(const std::filesystem::path& path, int flags, int& descriptor,
                               unsigned permissions = 0644);

// Whether the path is a regular file that this process can open for reading,
// tested by opening it (and closing it at once).
FileOpenResult checkReadableFile(const std::filesystem::path& path);

// Why the file could not be opened, as the end of a sentence: "permission
// denied", "it is a folder, not a file" (a FIFO, a device, a socket),
// "its symbolic links form a loop", "it does not exist", or the system's
// text for another failure.
std::string fileProblemReason(const FileOpenResult& result);

} // namespace platform
