// Turning the exceptions of the archive and the file layer into the answer
// store's result codes.
#include "model/AnswerStoreResult.h"

#include "platform/archive/CArchiveException.h"
#include "platform/archive/CFileException.h"
#include "platform/archive/CMemoryException.h"

#include <new>

namespace AnswerStoreResult {

namespace {

// Maps exceptions from memory, file and archive work to the store's integer codes, so that callers
// can test one number. fromCurrentException picks up the exception being handled and passes it to
// fromException, which sorts it by type and leaves the cause of a file or archive exception to one
// of two switches. Causes that no case names become Failed.
int fromFileCause(platform::CFileException::Cause cause)
{
    using platform::CFileException;
    switch (cause) {
    case CFileException::none:
        return Ok;
    case CFileException::fileNotFound:
        return FileNotFound;
    case CFileException::badPath:
        return BadPath;
    case CFileException::tooManyOpenFiles:
        return TooManyOpenFiles;
    case CFileException::accessDenied:
        return AccessDenied;
    case CFileException::invalidFile:
        return InvalidFile;
    case CFileException::removeCurrentDir:
        return RemoveCurrentDir;
    case CFileException::directoryFull:
        return DirectoryFull;
    case CFileException::badSeek:
        return BadSeek;
    case CFileException::hardIO:
        return HardIO;
    case CFileException::sharingViolation:
        return SharingViolation;
    case CFileException::lockViolation:
        return LockViolation;
    case CFileException::diskFull:
        return DiskFull;
    // A file that ends too soon counts as damaged data, the same code the archive switch gives for
    // its end of file.
    case CFileException::endOfFile:
        return Corrupt;
    default:
        return Failed;
    }
}

// Separate from the file switch because the two exception classes have their own cause lists, with
// names such as endOfFile in both.
int fromArchiveCause(platform::CArchiveException::Cause cause)
{
    using platform::CArchiveException;
    switch (cause) {
    case CArchiveException::none:
        return Ok;
    case CArchiveException::readOnly:
        return ArchiveReadOnly;
    case CArchiveException::endOfFile:
        return Corrupt;
    case CArchiveException::writeOnly:
        return ArchiveWriteOnly;
    case CArchiveException::badIndex:
        return ArchiveBadIndex;
    case CArchiveException::badClass:
        return ArchiveBadClass;
    case CArchiveException::badSchema:
        return ArchiveBadSchema;
    default:
        return Failed;
    }
}

} // namespace

// Rethrows the stored exception so that the catch clauses can sort it by type. The pointer must
// hold an exception, since rethrowing a null one is undefined. The last clause takes everything
// else; an exception leaving this noexcept function would end the program.
int fromException(const std::exception_ptr& error) noexcept
{
    try {
        std::rethrow_exception(error);
    } catch (const platform::CMemoryException&) {
        return OutOfMemory;
    } catch (const std::bad_alloc&) {
        return OutOfMemory;
    } catch (const platform::CFileException& e) {
        return fromFileCause(e.cause());
    } catch (const platform::CArchiveException& e) {
        return fromArchiveCause(e.cause());
    } catch (...) {
        return Failed;
    }
}

int fromCurrentException() noexcept
{
    return fromException(std::current_exception());
}

} // namespace AnswerStoreResult
