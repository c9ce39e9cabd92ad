// The exception raised when a file or a stream cannot be opened, read or
// written. It carries the cause (numbers fixed by the system's error tables)
// and the operating system's own code, -1 when there is none.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

class CFileException : public std::runtime_error {
public:
    enum Cause {
        none = 0,
        generic = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };

    explicit CFileException(Cause cause, std::int32_t osError = -1, const std::string& fileName = std::string());

    Cause cause() const { return m_cause; }
    std::int32_t osError() const { return m_osError; }
    const std::string& fileName() const { return m_fileName; }

    static const char* causeName(Cause cause);

private:
    Cause m_cause;
    std::int32_t m_osError;
    std::string m_fileName;
};

} // namespace platform
