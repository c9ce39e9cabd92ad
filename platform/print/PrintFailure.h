// Why a step of a print job failed: the cause and the file or folder it
// concerns, for the message that tells the user. Filled by Printer; the
// program's error reporter turns it into words.
#pragma once

#include <string>

namespace platform {

// Why the last step of a job failed, for the message that tells the user.
struct PrintFailure {
    enum class Cause {
        None,
        FolderMissing, // the PDF file's folder does not exist (path: the folder)
        AccessDenied, // no permission to write in the PDF file's folder (path: the folder)
        TargetIsFolder, // the PDF file's name is a folder's (path: the name)
        CannotWrite, // the file could not be written or put in place (path: the file)
        PrinterFailed, // the printer refused the job
    };
    Cause cause = Cause::None;
    std::string path; // UTF-8
};

} // namespace platform
