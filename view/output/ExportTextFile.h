// The file an export writes its text into, as a file opened in text mode
// on the system the document format comes from: every line end written as
// a carriage return and a line feed. The bytes go beside the target and
// replace it only once all of them are written (ReplacementFile), so a
// failed export never leaves a half-written file, and an old file of that
// name stays as it was.
#pragma once

#include "platform/files/ReplacementFile.h"

#include <filesystem>
#include <string_view>

class ExportTextFile {
public:
    explicit ExportTextFile(const std::filesystem::path& target) : m_file(target) {}

    // False when the file could not be made (a folder at the name, no such
    // folder, no right to write there, a write-protected file).
    bool isOpen() const { return m_file.isOpen(); }
    // Writes the text, each "\n" as "\r\n". False once a write failed.
    bool write(std::string_view text);
    // True when every byte reached the disk and the file took the
    // target's name.
    bool close() { return m_file.commit(); }

private:
    platform::ReplacementFile m_file;
};
