// The result codes of the answer store, and the turning of a caught
// exception into one. Callers treat every code but Ok as failure; the error
// reporter shows a text for each (ReportError kind 2).
#pragma once

#include <exception>

namespace AnswerStoreResult {
enum Code : int {
    Ok = 0,
    OutOfMemory = 1,
    NotStored = 2, // also: nothing to evict
    NoStreamNumber = 3, // a new data stream is needed past number 0xFFFF
    WrongType = 4, // a typed read found another type
    Corrupt = 5, // a slot past the values, a length that differs, end of file
    ArchiveReadOnly = 6, // writing to an archive that loads
    ArchiveWriteOnly = 8, // reading from an archive that stores
    ArchiveBadIndex = 9,
    ArchiveBadClass = 10,
    ArchiveBadSchema = 11,
    Failed = 13, // not opened nor created, a generic or unlisted cause
    FileNotFound = 14,
    BadPath = 15,
    TooManyOpenFiles = 16,
    AccessDenied = 17,
    InvalidFile = 18,
    RemoveCurrentDir = 19,
    DirectoryFull = 20,
    BadSeek = 21,
    HardIO = 22,
    SharingViolation = 23,
    LockViolation = 24,
    DiskFull = 25,
};

// The code for the exception being handled (call inside a catch block):
// memory 1, file and archive exceptions by their cause, anything else 13.
int fromCurrentException() noexcept;
int fromException(const std::exception_ptr& error) noexcept;
} // namespace AnswerStoreResult
