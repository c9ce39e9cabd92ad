// The error reporter's boxes: the exact texts of every kind, result code,
// storage status and exception, the box styles, and the result that the
// user's answer gives back.
#include "model/ErrorReporter.h"

#include "platform/archive/CArchiveException.h"
#include "platform/archive/CFileException.h"
#include "platform/archive/CMemoryException.h"
#include "platform/message/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Three routes must end in this same text: kind 0, storage status 0x08 and the memory exception.
const std::string OutOfMemory = "Available memory is insufficient.\nClose unrelated open windows and retry.";
const std::string Unexpected = "An unexpected error occurred.";

// The style holds button and icon flags together, so the tests compare it as a whole.
struct Shown {
    std::string text;
    unsigned style;
};

// What one report showed; empty text when it showed nothing.
Shown shownBy(const std::function<int()>& report, int* result = nullptr, std::vector<int> answers = {})
{
    // The recorder has to exist before the report runs: it catches the box request and supplies
    // the prepared answers in place of a user.
    MessageBoxRecorder recorder(std::move(answers));
    const int r = report();
    // The result is passed on even when no box appeared, which lets the tests check silent reports
    // too.
    if (result != nullptr)
        *result = r;
    if (recorder.requests().empty())
        return {"", 0};
    // Every report that shows something must show exactly one box, with an empty caption. Checking
    // it here covers all tests that use this helper.
    EXPECT_EQ(recorder.requests().size(), 1u);
    EXPECT_EQ(recorder.requests().front().caption, "");
    return {recorder.requests().front().text, recorder.requests().front().style};
}

TEST(ErrorReporter, EachKindShowsItsTextInItsBox)
{
    struct Case {
        int kind;
        int code;
        std::string text;
        std::string shown;
        unsigned style;
    };
    // Kinds 0 and 1 ignore the text. Kind 2 chooses its message by the code, so 25 gives the disk
    // space text and "a.hlx" does not appear. Kinds 3 and 4 put the text into the message, and
    // kind 4 has a shorter wording when it is empty.
    const std::vector<Case> cases = {
        {0, 0, "", OutOfMemory, MB_ICONSTOP | MB_SYSTEMMODAL},
        {0, 0, "ignored text", OutOfMemory, MB_ICONSTOP | MB_SYSTEMMODAL},
        {1, 0, "ignored", "Unrecoverable Error", MB_ICONSTOP | MB_SYSTEMMODAL},
        {2, 25, "a.hlx", "There is insufficient disk space to complete operation.", MB_OK | MB_ICONEXCLAMATION},
        {3, 0, "C:\\DOCS\\WILL.HLX", "Corrupted file encountered\n * C:\\DOCS\\WILL.HLX *", MB_OK | MB_ICONEXCLAMATION},
        {4, 0, "WILL.CSI", "Could not find file *WILL.CSI*. Please insert the program CD into the CD-ROM drive",
         MB_RETRYCANCEL},
        {4, 0, "", "Please insert the program CD into the CD-ROM drive", MB_RETRYCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const Shown shown = shownBy([&] { return ReportError(c.kind, c.code, c.text); });
        EXPECT_EQ(shown.text, c.shown);
        EXPECT_EQ(shown.style, c.style);
    }
    // The start value differs from the expected 0, so the checks prove that a kind outside 0 to 4
    // returns 0 and shows no box.
    int result = -1;
    EXPECT_EQ(shownBy([] { return ReportError(5, 0, "x"); }, &result).text, "");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(shownBy([] { return ReportError(-1, 0, "x"); }, &result).text, "");
    EXPECT_EQ(result, 0);
}

TEST(ErrorReporter, TheDiscPromptGivesBackRetryOrCancel)
{
    int result = 0;
    // The single prepared answer stands for the button the user presses; the report must hand it
    // back unchanged so that the caller can decide whether to try again.
    shownBy([] { return ReportErrorKind(4, ""); }, &result, {IDCANCEL});
    EXPECT_EQ(result, IDCANCEL);
    shownBy([] { return ReportErrorKind(4, "X.CSI"); }, &result, {IDRETRY});
    EXPECT_EQ(result, IDRETRY);
}

TEST(ErrorReporter, AnswerStoreCodesHaveTheirTexts)
{
    // Codes without a text of their own get the general one. Here it stands alone, while the same
    // text for a storage status is followed by the file name.
    const std::vector<std::pair<int, std::string>> cases = {
        {5, "Corrupted file encountered\n * F.HLX *"},
        {6, "Unable to perform requested operation."},
        {8, "Unable to perform requested operation."},
        {14, "F.HLX could not be found."},
        {15, "The path F.HLX could not be found."},
        {16, "There are insufficient resources to open another file."},
        {17, "Access Denied - F.HLX."},
        {20, "There are no more directory entries."},
        {23, "A share violation has occurred."},
        {24, "File already in use - F.HLX."},
        {25, "There is insufficient disk space to complete operation."},
        {7, Unexpected},
        {1, Unexpected},
        {13, Unexpected},
        {18, Unexpected},
        {0, Unexpected},
    };
    // Plain names, not a structured binding: clang 14 cannot capture one.
    for (const auto& row : cases) {
        const auto code = row.first;
        const std::string& text = row.second;
        SCOPED_TRACE(code);
        EXPECT_EQ(shownBy([&] { return ReportError(2, code, "F.HLX"); }).text, text);
    }
}

TEST(ErrorReporter, StorageStatusesHaveTheirTexts)
{
    // Builds a full status from its low part, so 0x02 becomes 0x80030002, which is negative as a
    // signed number. The low part must fit in 16 bits to leave the facility untouched.
    auto status = [](std::uint32_t low) { return std::int32_t(0x80030000u | low); };
    // The general text names no file: the file follows on a line of its own.
    const std::string unexpected = Unexpected + "\npersonal.dat";
    // The facility matters as well as the low part: 0x80030005 is "Access Denied", yet 0x80070005
    // gets the general text. In the last row the mask turns 0x8013 into 0x8003, because bit 0x0010
    // is not in 0x800F, and the status is then treated as 0x80030002.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {status(0x01), "Unable to perform requested operation."},
        {status(0x02), "personal.dat could not be found."},
        {status(0x03), "The path personal.dat could not be found."},
        {status(0x04), "There are insufficient resources to open another file."},
        {status(0x05), "Access Denied - personal.dat."},
        {status(0x06), unexpected},
        {status(0x09), unexpected},
        {status(0x12), "There are no more entries to return."},
        {status(0x13), "Disk is write-protected."},
        {status(0x19), "A disk error occured"},
        {status(0x1D), "A disk error occurred during a write operation."},
        {status(0x1E), "A disk error occurred during a read operation."},
        {status(0x20), "A share violation has occurred."},
        {status(0x21), "File already in use - personal.dat."},
        {status(0x50), "personal.dat already exists."},
        {status(0x57), unexpected},
        {status(0x70), "There is insufficient disk space to complete operation."},
        {status(0xFA), unexpected},
        {status(0xFB), "The file personal.dat is not a valid compound file."},
        {status(0xFC), "The name personal.dat is not valid."},
        {status(0xFD), unexpected},
        {status(0xFF), unexpected},
        {status(0x100), "Attempted to use an object that is busy."},
        {status(0x101), unexpected},
        {status(0x103), unexpected},
        {status(0x104), "The compound file personal.dat was produced with an incompatible version of storage."},
        {status(0x105), "The compound file personal.dat was produced with a newer version of storage."},
        {status(0x106), "Share.exe or equivalent is required for operation."},
        {status(0x107), unexpected},
        {status(0x108), unexpected},
        {status(0x109), "Corrupted file encountered\n * personal.dat *"}, // the file's own structures damaged
        {std::int32_t(0x80070015u), "personal.dat could not be found."}, // device not ready
        {std::int32_t(0x80070005u), unexpected},
        {std::int32_t(0x80040002u), unexpected},
        // The facility is masked with 0x800F: 0x8013 counts as 0x8003.
        {std::int32_t(0x80130002u), "personal.dat could not be found."},
    };
    for (const auto& row : cases) {
        const std::int32_t code = row.first;
        const std::string& text = row.second;
        SCOPED_TRACE(code);
        const Shown shown = shownBy([&] { return ReportStorageError(code, "personal.dat"); });
        EXPECT_EQ(shown.text, text);
        // One style holds for the whole table; the status for lack of memory is checked separately
        // because its box differs.
        EXPECT_EQ(shown.style, MB_OK | MB_ICONEXCLAMATION);
    }
    // Lack of memory takes the stop box of kind 0 and does not name the file, although one was
    // given.
    const Shown memory = shownBy([&] { return ReportStorageError(status(0x08), "personal.dat"); });
    EXPECT_EQ(memory.text, OutOfMemory);
    EXPECT_EQ(memory.style, MB_ICONSTOP | MB_SYSTEMMODAL);
    // The platform's named constant must lead to the same text as the number 0xFB in the table
    // above, so the two cannot drift apart unnoticed.
    EXPECT_EQ(shownBy([] { return ReportStorageError(StorageStatus::InvalidHeader, "x.dat"); }).text,
              "The file x.dat is not a valid compound file.");
}

TEST(ErrorReporter, SuccessStatusesShowNothingAndGiveOne)
{
    // Any status that is not negative counts as success, up to the largest signed value. The
    // result of 1 tells this apart from the 0 that an unknown kind gives.
    for (const std::int32_t code : {0, 1, 0x7FFFFFFF}) {
        int result = 0;
        EXPECT_EQ(shownBy([&] { return ReportStorageError(code, "f"); }, &result).text, "");
        EXPECT_EQ(result, 1);
    }
}

TEST(ErrorReporter, CaughtExceptionsHaveTheirTexts)
{
    // These exceptions carry no name of their own, so the name passed to the report is used. A
    // missing file is then simply not found, while the same cause with a stream name further down
    // means damage.
    const std::vector<std::pair<CFileException::Cause, std::string>> fileCases = {
        {CFileException::fileNotFound, "A.HLX could not be found."},
        {CFileException::badPath, "The path A.HLX could not be found."},
        {CFileException::tooManyOpenFiles, "There are insufficient resources to open another file."},
        {CFileException::accessDenied, "Access Denied - A.HLX."},
        {CFileException::directoryFull, "There are no more directory entries."},
        {CFileException::sharingViolation, "A share violation has occurred."},
        {CFileException::lockViolation, "File already in use - A.HLX."},
        {CFileException::diskFull, "There is insufficient disk space to complete operation."},
        {CFileException::generic, Unexpected},
        {CFileException::endOfFile, Unexpected},
        {CFileException::hardIO, Unexpected},
    };
    for (const auto& row : fileCases) {
        const auto cause = row.first;
        const std::string& text = row.second;
        SCOPED_TRACE(text);
        EXPECT_EQ(shownBy([&] { return ReportException(CFileException(cause), "A.HLX"); }).text, text);
    }
    // Using an archive in the wrong direction says nothing about the file, so both causes give the
    // general refusal without a name.
    EXPECT_EQ(shownBy([] { return ReportException(CArchiveException(CArchiveException::readOnly), "A"); }).text,
              "Unable to perform requested operation.");
    EXPECT_EQ(shownBy([] { return ReportException(CArchiveException(CArchiveException::writeOnly), "A"); }).text,
              "Unable to perform requested operation.");
    // Damaged data names the file as corrupted, and which stream and which
    // check refused it; a stream missing from the file is told so.
    auto inStream = [](CArchiveException error, const std::string& stream) {
        // The exception's file name field carries the stream's name here. The error was taken by
        // value, so the changed copy is what goes back.
        error.setFileName(stream);
        return error;
    };
    // Each pair holds the text really shown and the text expected; the reports run while the list
    // is being built. The message grows in parts: first the file, then the stream and the reason,
    // then the detail in parentheses if there is one. Without a stream name the sentence speaks of
    // "the file", and without a file name the general text replaces the line about corruption. A
    // refused access keeps its own wording and only gains a line naming the stream.
    const std::vector<std::pair<std::string, std::string>> damageCases = {
        {shownBy([&] {
             return ReportException(
                 inStream(CArchiveException(CArchiveException::badSchema, "template version"), "DocInfo Stream"),
                 "A.HLX");
         }).text,
         "Corrupted file encountered\n * A.HLX *\nThe \"DocInfo Stream\" stream has a version or a form this "
         "program does not read (template version)."},
        {shownBy([&] {
             return ReportException(inStream(CArchiveException(CArchiveException::endOfFile), "Screens Stream"),
                                    "A.HLX");
         }).text,
         "Corrupted file encountered\n * A.HLX *\nThe \"Screens Stream\" stream ends before its data does."},
        {shownBy([&] {
             return ReportException(
                 inStream(CArchiveException(CArchiveException::badIndex, "child count out of range"), "Fields Stream"),
                 "A.HLX");
         }).text,
         "Corrupted file encountered\n * A.HLX *\nThe \"Fields Stream\" stream holds a count or a reference that is "
         "out of range (child count out of range)."},
        {shownBy([] { return ReportException(CArchiveException(CArchiveException::badClass, "CWhat"), "A.HLX"); }).text,
         "Corrupted file encountered\n * A.HLX *\nThe file holds an object of a class this program does not expect "
         "(CWhat)."},
        {shownBy([] { return ReportException(CArchiveException(CArchiveException::endOfFile), ""); }).text,
         Unexpected + "\nThe file ends before its data does."},
        {shownBy([] {
             return ReportException(CFileException(CFileException::fileNotFound, -1, "Fields Stream"), "A.HLX");
         }).text,
         "Corrupted file encountered\n * A.HLX *\nThe \"Fields Stream\" stream is missing."},
        {shownBy([] {
             return ReportException(CFileException(CFileException::accessDenied, -1, "Contents"), "A.HLX");
         }).text,
         "Access Denied - A.HLX.\nThe failure was in the \"Contents\" stream."},
    };
    // The names are not captured by a lambda here, so a structured binding can be used.
    for (const auto& [shown, expected] : damageCases)
        EXPECT_EQ(shown, expected);
    // An exception of a foreign type gets the general text; its own message, "other", is not shown
    // to the user.
    EXPECT_EQ(shownBy([] { return ReportException(std::runtime_error("other"), "A"); }).text, Unexpected);
    // The exception for lack of memory must give the same text and the same stop box as kind 0 and
    // status 0x08.
    const Shown memory = shownBy([] { return ReportException(CMemoryException(), "A"); });
    EXPECT_EQ(memory.text, OutOfMemory);
    EXPECT_EQ(memory.style, MB_ICONSTOP | MB_SYSTEMMODAL);
}

TEST(ErrorReporter, ALongFileNameStandsWhole)
{
    // The name is 604 characters long, so a message built in a short fixed buffer or cut to a
    // usual path length would fail the comparison.
    const std::string name = std::string(600, 'n') + ".hlx";
    EXPECT_EQ(shownBy([&] { return ReportError(3, 0, name); }).text, "Corrupted file encountered\n * " + name + " *");
    // A name holding the placeholders is shown as it is.
    EXPECT_EQ(shownBy([] { return ReportError(2, 14, "%s%1.hlx"); }).text, "%s%1.hlx could not be found.");
}

TEST(ErrorReporter, PlainBoxesGetTheExclamationIconOnlyWithoutAnIcon)
{
    struct Case {
        unsigned given;
        unsigned shown;
    };
    // The exclamation icon is added only to boxes with an OK button, alone or with Cancel, that
    // bring no icon. MB_OK becomes MB_OK with the icon, an information icon stays as given, and
    // the yes/no and retry boxes pass through unchanged.
    const std::vector<Case> cases = {
        {MB_OK, MB_OK | MB_ICONEXCLAMATION},
        {MB_OKCANCEL, MB_OKCANCEL | MB_ICONEXCLAMATION},
        {MB_YESNO, MB_YESNO},
        {MB_OK | MB_ICONINFORMATION, MB_OK | MB_ICONINFORMATION},
        {MB_RETRYCANCEL, MB_RETRYCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(shownBy([&] { return ShowMessage("m", c.given); }).style, c.shown);
    }
    int result = 0;
    // The short form for a plain text also returns the user's answer, which the prepared IDOK
    // shows.
    EXPECT_EQ(shownBy([] { return ShowErrorText("plain"); }, &result, {IDOK}).text, "plain");
    EXPECT_EQ(result, IDOK);
}

} // namespace
