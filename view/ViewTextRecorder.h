// For outside testing tools, which cannot look into the program's windows
// on this system: when the environment variable HOMELEX_VIEW_TEXT_FILE
// names a file, the document view writes there, after each of its paints,
// the texts of the lines it shows, one line of the file per laid-out line
// (UTF-8), and nothing while it shows no document. The file is replaced
// whole (written beside it, then renamed), so a reader never sees half of
// it, and rewritten only when the texts changed.
//
// Without the variable nothing is written. The program never reads the
// file.
#pragma once

#include <filesystem>
#include <string>

class CDocLayout;

class ViewTextRecorder {
public:
    static constexpr const char* EnvironmentVariable = "HOMELEX_VIEW_TEXT_FILE";

    ViewTextRecorder();

    bool IsRecording() const { return !m_file.empty(); }
    // The lines of the layout, or none for a null layout.
    void Record(const CDocLayout* layout);

private:
    std::filesystem::path m_file;
    std::string m_written;
    bool m_hasWritten = false;
};
