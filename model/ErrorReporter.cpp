// The error reporter's texts and boxes.
#include "model/ErrorReporter.h"

#include "platform/archive/CArchiveException.h"
#include "platform/archive/CFileException.h"
#include "platform/archive/CMemoryException.h"
#include "platform/message/MessageBox.h"
#include "platform/text/Cp1252.h"

#include <new>

using namespace platform;

namespace {

// Turns error codes, status values and exceptions into message texts and shows them in a box. The
// functions that build texts show nothing, so callers can use them for boxes of their own; the
// reporting functions pass such texts to ShowMessage, which settles the icon and returns the box's
// result. Out-of-memory reports take a separate path with a fixed text and a sterner style. No
// state is kept between calls.
const char* const OutOfMemoryText = "Available memory is insufficient.\nClose unrelated open windows and retry.";
const char* const UnrecoverableText = "Unrecoverable Error";
const char* const CorruptedText = "Corrupted file encountered\n * %s *";
const char* const UnableText = "Unable to perform requested operation.";
const char* const UnexpectedText = "An unexpected error occurred.";
const char* const NotFoundText = "%s could not be found.";
const char* const PathText = "The path %s could not be found.";
const char* const ResourcesText = "There are insufficient resources to open another file.";
const char* const AccessText = "Access Denied - %s.";
const char* const DirectoryText = "There are no more directory entries.";
const char* const ShareText = "A share violation has occurred.";
const char* const InUseText = "File already in use - %s.";
const char* const DiskFullText = "There is insufficient disk space to complete operation.";

// No button flag is given, which means a lone OK button, since MB_OK is 0. The stop icon keeps
// ShowMessage from adding its exclamation icon.
constexpr unsigned OutOfMemoryStyle = MB_ICONSTOP | MB_SYSTEMMODAL;

// Puts the name in place of "%s" and "%1" (the name itself is not searched).
std::string withName(const char* pattern, const std::string& name)
{
    std::string text;
    for (const char* p = pattern; *p != '\0'; ++p) {
        // At the last character p[1] is the terminating zero, so a lone percent sign there is
        // copied as it stands. Otherwise the extra step below and the loop's own step pass both
        // characters: after "%s could" takes the name, copying goes on at the space.
        if (p[0] == '%' && (p[1] == 's' || p[1] == '1')) {
            text += name;
            ++p;
        } else {
            text.push_back(*p);
        }
    }
    return text;
}

int showOutOfMemory()
{
    return ShowMessage(OutOfMemoryText, OutOfMemoryStyle);
}

// What a stream's bytes failed, as the end of a sentence.
std::string damageOf(const CArchiveException& error)
{
    std::string what;
    // Each phrase starts with a verb, because ExceptionText puts it straight after the subject
    // from subjectOf.
    switch (error.cause()) {
    case CArchiveException::endOfFile:
        what = "ends before its data does";
        break;
    case CArchiveException::badSchema:
        what = "has a version or a form this program does not read";
        break;
    case CArchiveException::badClass:
        what = "holds an object of a class this program does not expect";
        break;
    case CArchiveException::badIndex:
        what = "holds a count or a reference that is out of range";
        break;
    default:
        what = "holds data that is not valid";
        break;
    }
    // The detail is the thrower's own wording, put in brackets: a bad paragraph style gives "holds
    // a count or a reference that is out of range (paragraph style number names no style)".
    if (!error.detail().empty())
        what += " (" + error.detail() + ")";
    return what;
}

// "The "Screens Stream" stream", or the file itself when no stream is named.
std::string subjectOf(const std::string& part)
{
    return part.empty() ? std::string("The file") : "The \"" + part + "\" stream";
}

} // namespace

int ShowMessage(const std::string& text, unsigned style)
{
    // Button and icon bits are masked apart so that each can be tested alone. The Retry and Cancel
    // box for the disc gets no icon added, and a style that names an icon keeps it.
    const unsigned buttons = style & MB_TYPEMASK;
    if ((style & MB_ICONMASK) == 0 && (buttons == MB_OK || buttons == MB_OKCANCEL))
        style |= MB_ICONEXCLAMATION;
    return showMessageBox(text, std::string(), style);
}

int ShowErrorText(const std::string& text)
{
    return ShowMessage(text, MB_OK);
}

std::string FileErrorText(int code, const std::string& fileName)
{
    // Texts without a placeholder drop the file name. A code not listed, 0 among them, gets the
    // general text, so the result is never empty.
    switch (code) {
    case 5:
        return withName(CorruptedText, fileName);
    case 6:
    case 8:
        return UnableText;
    case 14:
        return withName(NotFoundText, fileName);
    case 15:
        return withName(PathText, fileName);
    case 16:
        return ResourcesText;
    case 17:
        return withName(AccessText, fileName);
    case 20:
        return DirectoryText;
    case 23:
        return ShareText;
    case 24:
        return withName(InUseText, fileName);
    case 25:
        return DiskFullText;
    default:
        return UnexpectedText;
    }
}

std::string InsertDiscText(const std::string& fileName)
{
    std::string text;
    // Without a name this sentence is left out, or the user would see a pair of asterisks with
    // nothing between them.
    if (!fileName.empty())
        text = "Could not find file *" + fileName + "*. ";
    text += "Please insert the ";
    text += "program";
    text += " CD into the CD-ROM drive";
    return text;
}

int ReportError(int kind, int code, const std::string& text)
{
    switch (kind) {
    case ErrorKind::OutOfMemory:
        return showOutOfMemory();
    case ErrorKind::Unrecoverable:
        return ShowMessage(UnrecoverableText, OutOfMemoryStyle);
    case ErrorKind::FileError:
        return ShowMessage(FileErrorText(code, text), MB_OK);
    case ErrorKind::CorruptedFile:
        return ShowMessage(withName(CorruptedText, text), MB_OK);
    case ErrorKind::InsertDisc: {
        std::string message;
        // Only the building of the text is guarded: if memory runs out there, the user gets the
        // memory report and the exception does not leave this function.
        try {
            message = InsertDiscText(text);
        } catch (const std::bad_alloc&) {
            return showOutOfMemory();
        }
        return ShowMessage(message, MB_RETRYCANCEL);
    }
    default:
        return 0;
    }
}

int ReportErrorKind(int kind, const std::string& text)
{
    // The code is passed as 0, so the kind FileError shows the unexpected-error text here; a
    // caller with a result code needs ReportError.
    return ReportError(kind, 0, text);
}

std::string StorageErrorText(std::int32_t status, const std::string& fileName)
{
    const auto code = static_cast<std::uint32_t>(status);
    // The mask keeps the failure bit and the low four facility bits. For example, 0x80030002
    // splits into 0x8003 and 2, which leads to the "could not be found" text. The unsigned copy
    // makes the shift bring in zeros.
    const std::uint32_t facility = (code >> 16) & 0x800F;
    const std::uint32_t low = code & 0xFFFF;
    // The general text names no file: the file goes on a line of its own,
    // so that the user knows which one failed.
    const std::string unexpected = fileName.empty() ? std::string(UnexpectedText) : UnexpectedText + ("\n" + fileName);
    // This must come before the facility test below, which would answer 0x80070015 with the
    // general text.
    if (facility == 0x8007 && low == 21) // the device is not ready
        return withName(NotFoundText, fileName);
    // The table below holds for storage failures alone; the same low word under another facility
    // has another meaning.
    if (facility != 0x8003)
        return unexpected;
    switch (low) {
    case 0x01:
        return UnableText;
    case 0x02:
        return withName(NotFoundText, fileName);
    case 0x03:
        return withName(PathText, fileName);
    case 0x04:
        return ResourcesText;
    case 0x05:
        return withName(AccessText, fileName);
    case 0x08:
        return OutOfMemoryText;
    case 0x12:
        return "There are no more entries to return.";
    case 0x13:
        return "Disk is write-protected.";
    case 0x19:
        return "A disk error occured";
    case 0x1D:
        return "A disk error occurred during a write operation.";
    case 0x1E:
        return "A disk error occurred during a read operation.";
    case 0x20:
        return ShareText;
    case 0x21:
        return withName(InUseText, fileName);
    case 0x50:
        return withName("%s already exists.", fileName);
    case 0x70:
        return DiskFullText;
    case 0xFB:
        return withName("The file %1 is not a valid compound file.", fileName);
    case 0xFC:
        return withName("The name %1 is not valid.", fileName);
    case 0x100:
        return "Attempted to use an object that is busy.";
    case 0x104:
        return withName("The compound file %1 was produced with an incompatible version of storage.", fileName);
    case 0x105:
        return withName("The compound file %1 was produced with a newer version of storage.", fileName);
    case 0x106:
        return "Share.exe or equivalent is required for operation.";
    case 0x109:
        return withName(CorruptedText, fileName); // the compound file's own structures are damaged
    default:
        return unexpected;
    }
}

int ReportStorageError(std::int32_t status, const std::string& fileName)
{
    if (status >= 0)
        return 1;
    const auto code = static_cast<std::uint32_t>(status);
    // Status 0x80030008 is picked out here because StorageErrorText can return only the words, not
    // the stop icon and modal style that go with them.
    if (((code >> 16) & 0x800F) == 0x8003 && (code & 0xFFFF) == 0x08)
        return showOutOfMemory();
    return ShowMessage(StorageErrorText(status, fileName), MB_OK);
}

int ReportStorageError(StorageStatus status, const std::string& fileName)
{
    return ReportStorageError(toCode(status), fileName);
}

std::string ExceptionText(const std::exception& error, const std::string& fileName)
{
    if (dynamic_cast<const CMemoryException*>(&error) != nullptr
        || dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
        return OutOfMemoryText;
    // This text stands for exception types not handled below and for file causes without a case.
    std::string text = UnexpectedText;
    if (const auto* file = dynamic_cast<const CFileException*>(&error)) {
        // The exception names the stream of the file that failed, when it was
        // a stream.
        const std::string part = file->fileName() != fileName ? file->fileName() : std::string();
        // A stream missing from a named file means that the file is incomplete, so it is reported
        // as corrupted; the plain not-found text would wrongly say that the file itself is absent.
        if (!part.empty() && file->cause() == CFileException::fileNotFound && !fileName.empty())
            return withName(CorruptedText, fileName) + "\nThe \"" + part + "\" stream is missing.";
        // The patterns take the caller's file name; a stream name that differs from it goes on a
        // line of its own below.
        switch (file->cause()) {
        case CFileException::fileNotFound:
            text = withName(NotFoundText, fileName);
            break;
        case CFileException::badPath:
            text = withName(PathText, fileName);
            break;
        case CFileException::tooManyOpenFiles:
            text = ResourcesText;
            break;
        case CFileException::accessDenied:
            text = withName(AccessText, fileName);
            break;
        case CFileException::directoryFull:
            text = DirectoryText;
            break;
        case CFileException::sharingViolation:
            text = ShareText;
            break;
        case CFileException::lockViolation:
            text = withName(InUseText, fileName);
            break;
        case CFileException::diskFull:
            text = DiskFullText;
            break;
        default:
            break;
        }
        if (!part.empty())
            text += "\nThe failure was in the \"" + part + "\" stream.";
    } else if (const auto* archive = dynamic_cast<const CArchiveException*>(&error)) {
        // These two causes mean that the archive was used in the wrong direction, which says
        // nothing about the data, so the file is not called corrupted.
        if (archive->cause() == CArchiveException::readOnly || archive->cause() == CArchiveException::writeOnly)
            return UnableText;
        // Damaged data: the file is named as corrupted, and which stream and
        // which check refused it.
        const std::string part = archive->fileName() != fileName ? archive->fileName() : std::string();
        text = fileName.empty() ? std::string(UnexpectedText) : withName(CorruptedText, fileName);
        // For an endOfFile in "Screens Stream" this line reads: The "Screens Stream" stream ends
        // before its data does.
        text += "\n" + subjectOf(part) + " " + damageOf(*archive) + ".";
    }
    return text;
}

std::string CannotReadFileText(const std::string& path, const FileOpenResult& problem)
{
    return path + " cannot be read: " + fileProblemReason(problem) + ".";
}

std::string PrintFailureText(const PrintFailure& failure)
{
    using Cause = PrintFailure::Cause;
    // The failure holds its path in UTF-8 while the message texts use code page 1252, so it is
    // converted once before any case uses it.
    const std::string path = utf8ToCp1252(failure.path);
    switch (failure.cause) {
    case Cause::None:
        return {};
    case Cause::FolderMissing:
        return withName(PathText, path);
    case Cause::AccessDenied:
        return withName(AccessText, path);
    case Cause::TargetIsFolder:
        return path + " is a folder, not a file.";
    case Cause::CannotWrite:
        return path + " could not be written.";
    case Cause::PrinterFailed:
        return "The printer " + path + " did not take the job.";
    }
    // Reached only with a value outside the listed causes; the answer is then the same as for
    // None.
    return {};
}

int ReportException(const std::exception& error, const std::string& fileName)
{
    // Memory failures are tested before the general path because ExceptionText would give the same
    // words but in a plain OK box.
    if (dynamic_cast<const CMemoryException*>(&error) != nullptr
        || dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
        return showOutOfMemory();
    return ShowMessage(ExceptionText(error, fileName), MB_OK);
}
