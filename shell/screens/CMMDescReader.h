// The line reader of screen scripts over one of three sources: a text file
// in the program folder, a "MMDESC" resource of the program (its text ends
// at the first line that begins with "@END", or at the end of its bytes),
// or a table of lines ended by a null entry. A line is at most 255
// characters; the rest of a longer line is dropped, never read as a line
// of its own. It knows nothing of what the lines say.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace shell {

class CMMDescReader {
public:
    static constexpr std::size_t LineLength = 255;

    CMMDescReader() = default;
    ~CMMDescReader();
    CMMDescReader(const CMMDescReader&) = delete;
    CMMDescReader& operator=(const CMMDescReader&) = delete;

    // The file is the program folder followed by name; on failure the
    // message "Could not open Multimedia Description file - <path>".
    bool OpenFile(const std::string& name);
    // The table belongs to the caller and must outlive the reading.
    bool OpenTable(const char* const* table);
    // FALSE without a message when the program has no such resource. The
    // name is taken to 49 characters.
    bool OpenResource(const std::string& name);
    // A resource's text already in memory, read as OpenResource reads.
    bool OpenResourceText(const std::string& text);
    void Close();

    // The next line without its end, at most 255 characters; FALSE at the
    // end of the text.
    bool ReadLine(std::string& line);
    // The position of the next line; -1 when it cannot be told.
    long Tell();
    void Seek(long position);

    // The part that reading a table in the middle of another source swaps:
    // file, table and position (the resource stays).
    struct Source {
        std::FILE* file = nullptr;
        const char* const* table = nullptr;
        std::size_t position = 0;
    };
    Source TakeSource();
    void RestoreSource(const Source& source);

private:
    bool ReadFileLine(std::string& line);
    bool ReadResourceLine(std::string& line);

    Source m_source;
    std::vector<char> m_resource;
    bool m_hasResource = false;
};

} // namespace shell
