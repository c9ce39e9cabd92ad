// The word processor that turns the program's RTF into its own document
// format: LibreOffice Writer, run headless for one conversion. Finding its
// program stands for the word processor's registration, and a conversion
// stands for the open and save-as commands of the conversation with it:
// the RTF is opened and saved under the target's name as a Word 97 document
// (".doc") or an Office Open XML one (".docx").
//
// LibreOffice is started from an argument list, never through a shell, with
// a user profile of its own in a private temporary folder, so that a
// LibreOffice the user has open is neither used nor disturbed and no
// setting of the user's changes what is written. It writes into that
// folder; the result is moved to the target as a whole (written beside it
// and renamed), and the folder, profile and all, is removed afterwards in
// every outcome.
//
// The program: HOMELEX_WORD_PROCESSOR when set (for tests; empty or a path
// that is no program means none), else "soffice" or "libreoffice" on PATH,
// else /usr/lib/libreoffice/program/soffice.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace platform {

class WordProcessor {
public:
    enum class Format { Doc, Docx };

    // The word processor's program; empty when none is installed.
    static std::filesystem::path find();

    explicit WordProcessor(std::filesystem::path program);

    enum class Outcome { Converted, NotStarted, Failed, TimedOut };
    // Opens the RTF file and saves it as the target in the format, waiting
    // up to the time limit. Nothing is at the target unless Converted (an
    // existing file there stays as it was).
    Outcome convert(const std::filesystem::path& rtf, const std::filesystem::path& target, Format format,
                    std::chrono::milliseconds timeLimit = std::chrono::seconds(120)) const;

    // The format a target's name asks for: Office Open XML for ".docx"
    // (any case), Word 97 for anything else.
    static Format formatOf(const std::filesystem::path& target);

    const std::filesystem::path& program() const { return m_program; }

private:
    std::filesystem::path m_program;
};

} // namespace platform
