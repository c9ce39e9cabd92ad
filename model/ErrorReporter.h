// The program's error messages: one message box per report, shown through
// the platform's message-box service with the program's name as caption,
// and the box's result returned. There is no log: a report is a box or
// nothing.
//
// Kinds of ReportError:
//   0  out of memory (fixed text, stop icon, system modal)
//   1  "Unrecoverable Error"
//   2  a failure of the answer store or a file, by its result code, naming
//      the file given as text
//   3  a corrupted file, naming it
//   4  the request to insert the program disc (Retry and Cancel), naming
//      the missing file when there is one
// Any other kind shows nothing and returns 0.
#pragma once

#include "platform/files/RegularFile.h"
#include "platform/print/PrintFailure.h"
#include "platform/storage/StorageStatus.h"

#include <cstdint>
#include <exception>
#include <string>

namespace ErrorKind {
enum : int {
    OutOfMemory = 0,
    Unrecoverable = 1,
    FileError = 2,
    CorruptedFile = 3,
    InsertDisc = 4,
};
}

int ReportError(int kind, int code, const std::string& text);
int ReportErrorKind(int kind, const std::string& text);
// Shows nothing and returns 1 for a success status (0 or more).
int ReportStorageError(std::int32_t status, const std::string& fileName);
int ReportStorageError(platform::StorageStatus status, const std::string& fileName);
// The text for a caught memory, file or archive exception. Damaged data
// (an archive exception other than a misuse) names the file as corrupted,
// and a line tells which stream and which check refused it; a stream that
// is missing from the file is told so.
int ReportException(const std::exception& error, const std::string& fileName);
// A box with an OK button.
int ShowErrorText(const std::string& text);
// A box with the given message-box style. As the application's message
// box does, a style without an icon and with only OK (or OK and Cancel)
// gets the exclamation icon.
int ShowMessage(const std::string& text, unsigned style);

// The message texts, as shown (for callers that build their own boxes).
std::string FileErrorText(int code, const std::string& fileName);
std::string StorageErrorText(std::int32_t status, const std::string& fileName);
std::string ExceptionText(const std::exception& error, const std::string& fileName);
// A data file that cannot be read at all, and why: "<path> cannot be read:
// it is a FIFO (a named pipe), not a file." (a folder, a link loop, no
// permission ...).
std::string CannotReadFileText(const std::string& path, const platform::FileOpenResult& problem);
// Why a print job failed, as a sentence (the file texts where they fit:
// "The path %s could not be found.", "Access Denied - %s."); empty when
// the printer gave no cause.
std::string PrintFailureText(const platform::PrintFailure& failure);
std::string InsertDiscText(const std::string& fileName);
