// Writing the laid-out document into a file as the export command does:
// RTF (RtfWriter.h), a word-processor document (the same RTF in the word
// processor link's temporary file, converted by the word processor), or
// plain text, one layout line a line, UTF-8 with carriage returns and line
// feeds. The file gets the format's extension unless its name already has
// one (ApplyExportExtension).
//
// The user is told how it went in a message box: "Export Complete." only
// when the whole file is at its name; "Unable to open output file." when
// it cannot be made there; a write that fails half-way (a full disk) is
// reported, and an old file of the name stays as it was (ExportTextFile).
#pragma once

#include <cstdint>
#include <string>

class CExportJob;
class ViewLayoutState;

namespace ExportText {
inline constexpr const char* Complete = "Export Complete.";
inline constexpr const char* UnableToOpen = "Unable to open output file.";
inline constexpr const char* UnableToWrite = "Unable to write output file.\nThe disk may be full.";
} // namespace ExportText

// The format's extension (".rtf", ".doc" or ".txt"; none for other
// formats) appended unless the file name (what follows the last "/" or
// "\") has a "." and what follows it, dot included, is at most 4
// characters long; a ".docx" name stays as it is for the word-processor
// format, which writes it in that format.
std::string ApplyExportExtension(const std::string& path, std::uint16_t format);

// Writes the file in the job's format (Windows-1252 path, '/' or '\');
// false when it could not be written (the user was told). The
// word-processor format answers true once its RTF was written, whether the
// word processor then converted it or told the user why not.
bool ExportDocument(CExportJob& job, ViewLayoutState& view, const std::string& path);
