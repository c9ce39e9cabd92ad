// Texts and construction of the file exception.
#include "platform/archive/CFileException.h"

namespace platform {

namespace {
// Builds the message of the exception from its cause and an optional file name, and gives each
// cause fixed English words. The constructor calls describe for the what() text, and describe
// takes the words from causeName: diskFull with the name a.dat gives "file: disk full: a.dat".
std::string describe(CFileException::Cause cause, const std::string& fileName)
{
    std::string text = "file: ";
    text += CFileException::causeName(cause);
    if (!fileName.empty()) {
        text += ": ";
        text += fileName;
    }
    return text;
}
} // namespace

// The operating system's code is kept beside the message but does not appear in it.
CFileException::CFileException(Cause cause, std::int32_t osError, const std::string& fileName)
    : std::runtime_error(describe(cause, fileName)), m_cause(cause), m_osError(osError), m_fileName(fileName)
{}

const char* CFileException::causeName(Cause cause)
{
    switch (cause) {
    case none:
        return "none";
    case generic:
        return "generic";
    case fileNotFound:
        return "file not found";
    case badPath:
        return "bad path";
    case tooManyOpenFiles:
        return "too many open files";
    case accessDenied:
        return "access denied";
    case invalidFile:
        return "invalid file";
    case removeCurrentDir:
        return "remove current directory";
    case directoryFull:
        return "directory full";
    case badSeek:
        return "bad seek";
    case hardIO:
        return "hardware I/O error";
    case sharingViolation:
        return "sharing violation";
    case lockViolation:
        return "lock violation";
    case diskFull:
        return "disk full";
    case endOfFile:
        return "end of file";
    }
    // Reached by a value outside the enumerators, such as 15 made by a cast; the switch has no
    // default.
    return "unknown";
}

} // namespace platform
