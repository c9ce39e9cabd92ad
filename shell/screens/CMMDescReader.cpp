// The screen-script line reader (see CMMDescReader.h).

#include "shell/screens/CMMDescReader.h"

#include "platform/files/PathLookup.h"
#include "platform/files/ProgramFolder.h"
#include "platform/message/MessageBox.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/ProgramResources.h"
#include "shell/screens/ScriptKeywords.h"

namespace shell {

namespace {
// Delivers script text line by line from whichever source is open, tried in the order file, table,
// resource. Each Open call closes the previous source first, and one position field serves both
// table and resource, while a file keeps its own. TakeSource and RestoreSource let a caller set
// the current reading aside and resume it later.
constexpr std::size_t ResourceNameLength = 49;
}

CMMDescReader::~CMMDescReader()
{
    // Only Close releases the source; the parser's destructor calls it.
}

void CMMDescReader::Close()
{
    m_source.position = 0;
    m_source.table = nullptr;
    if (m_source.file) {
        std::fclose(m_source.file);
        m_source.file = nullptr;
    } else if (m_hasResource) {
        m_resource.clear();
        m_hasResource = false;
    }
}

bool CMMDescReader::OpenFile(const std::string& name)
{
    Close();
    const std::filesystem::path literal = platform::programFolder() / platform::nativePath(name);
    std::optional<std::filesystem::path> found = platform::resolvePath(literal);
    // When the lookup finds nothing, the literal path is kept so that the message can still name
    // it.
    const std::filesystem::path path = found ? *found : literal;
    std::error_code error;
    // Opening a directory for reading can succeed on some systems, so anything but a regular file
    // is refused first.
    if (std::filesystem::is_regular_file(path, error))
        m_source.file = std::fopen(path.c_str(), "r");
    if (!m_source.file) {
        platform::showMessageBox("Could not open Multimedia Description file - " + platform::windowsText(path), "",
                                 platform::MB_OK);
        return false;
    }
    return true;
}

bool CMMDescReader::OpenTable(const char* const* table)
{
    Close();
    m_source.table = table;
    return true;
}

bool CMMDescReader::OpenResource(const std::string& name)
{
    Close();
    std::optional<std::vector<std::uint8_t>> bytes =
        platform::findProgramResource("MMDESC", name.substr(0, ResourceNameLength));
    if (!bytes)
        return false;
    return OpenResourceText(std::string(bytes->begin(), bytes->end()));
}

bool CMMDescReader::OpenResourceText(const std::string& text)
{
    Close();
    m_resource.assign(text.begin(), text.end());
    m_hasResource = true;
    return true;
}

bool CMMDescReader::ReadLine(std::string& line)
{
    line.clear();
    if (m_source.file)
        return ReadFileLine(line);
    if (m_source.table) {
        // The position does not move past the null entry, so further reads keep returning false.
        const char* entry = m_source.table[m_source.position];
        if (!entry)
            return false;
        for (std::size_t i = 0; i < LineLength && entry[i] != '\0'; ++i)
            line.push_back(entry[i]);
        ++m_source.position;
        return true;
    }
    if (m_hasResource)
        return ReadResourceLine(line);
    return false;
}

bool CMMDescReader::ReadFileLine(std::string& line)
{
    int c = std::fgetc(m_source.file);
    // Only an end of file before any character ends the text; a blank line returns true with an
    // empty string, and a last line without a line feed is still delivered.
    if (c == EOF)
        return false;
    // The first 255 characters are the line; what follows up to its end
    // is skipped, so the tail of an overlong line never becomes a
    // statement of its own.
    while (c != EOF && c != '\n') {
        if (line.size() < LineLength)
            line.push_back(static_cast<char>(c));
        c = std::fgetc(m_source.file);
    }
    return true;
}

bool CMMDescReader::ReadResourceLine(std::string& line)
{
    const std::size_t size = m_resource.size();
    std::size_t position = m_source.position;
    // The text ends at the "@END" line or, when the resource lacks one, at
    // its last byte.
    if (position >= size)
        return false;
    const std::string_view end = ScriptKeyword::EndOfResource;
    // The test is made at the start of a line, ignores case and matches a prefix, so "@end of
    // text" also stops the reading.
    if (size - position >= end.size() && platform::toUpper(std::string_view(&m_resource[position], end.size())) == end)
        return false;
    while (position < size && m_resource[position] != '\n') {
        if (line.size() < LineLength)
            line.push_back(m_resource[position]);
        ++position;
    }
    if (position < size)
        ++position; // past the line feed
    // With "AB\nCD" the first read returns "AB" and leaves position 3, the second returns "CD" and
    // leaves 5, and the third finds the end.
    m_source.position = position;
    return true;
}

// The unit depends on the source: a file offset, an entry index for a table or a byte index for a
// resource. A value is meaningful only for the source it came from.
long CMMDescReader::Tell()
{
    if (m_source.file)
        return std::ftell(m_source.file);
    return static_cast<long>(m_source.position);
}

void CMMDescReader::Seek(long position)
{
    // This makes the -1 of a failed Tell harmless to pass back: the position stays where it is.
    if (position < 0)
        return;
    if (m_source.file)
        std::fseek(m_source.file, position, SEEK_SET);
    else
        m_source.position = static_cast<std::size_t>(position);
}

// The file stays open and its handle passes to the caller, since Close can no longer reach it
// until RestoreSource puts it back.
CMMDescReader::Source CMMDescReader::TakeSource()
{
    Source taken = m_source;
    m_source = Source{};
    return taken;
}

// Overwrites the current source without closing it, so a file opened in the meantime must be
// closed first.
void CMMDescReader::RestoreSource(const Source& source)
{
    m_source = source;
}

} // namespace shell
