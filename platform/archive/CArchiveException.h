// The exception an archive raises when a stream cannot be read or written as
// the object format says: the stream ended early, a class record names a
// class that is not registered or has another schema, an object number names
// nothing, or the archive was used the wrong way round.
//
// The cause numbers are part of the system's contract: the answer store and
// the error reporter turn them into result codes and texts.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class CArchiveException : public std::runtime_error {
public:
    enum Cause {
        none = 0,
        generic = 1,
        readOnly = 2, // writing to an archive that loads
        endOfFile = 3, // reading past the end of the stream
        writeOnly = 4, // reading from an archive that stores
        badIndex = 5, // an object or class number that names nothing, or too many
        badClass = 6, // an unknown class, a name too long, or an object of another class
        badSchema = 7, // a class record or version word that differs from what is known
    };

    explicit CArchiveException(Cause cause, const std::string& detail = std::string());

    Cause cause() const { return m_cause; }
    // Which check refused the bytes ("template version", "child count out
    // of range"), when the thrower said; empty otherwise.
    const std::string& detail() const { return m_detail; }
    // The stream or file the archive was working on, when known.
    const std::string& fileName() const { return m_fileName; }
    void setFileName(const std::string& name) { m_fileName = name; }

    static const char* causeName(Cause cause);

private:
    Cause m_cause;
    std::string m_detail;
    std::string m_fileName;
};

} // namespace platform
