// Folder scans in the find-first/find-next form.
#include "platform/files/FileFinder.h"

#include "platform/files/FileAttributes.h"
#include "platform/files/PathLookup.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/Cp1252.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

// Follows a symbolic link to its target and gives 0 when the status cannot be read.
std::time_t modificationTime(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mtime : 0;
}

} // namespace

bool FileFinder::findFirst(std::string_view windowsPathPattern)
{
    // Splits at the last separator of either kind: "CSI\*.CSI" gives the folder "CSI" and the
    // pattern "*.CSI". Text without a separator is a pattern for the current folder.
    const std::size_t slash = windowsPathPattern.find_last_of("\\/");
    if (slash == std::string_view::npos)
        return findFirst(fs::path("."), windowsPathPattern);
    std::string_view folderText = windowsPathPattern.substr(0, slash);
    // The only separator was the first character, as in "\*.CSI", so the folder is the root.
    if (folderText.empty())
        folderText = "/";
    const std::optional<fs::path> folder = resolvePath(folderText);
    if (!folder) {
        // Drops the matches of an earlier search, so that entry() throws instead of returning one
        // of them.
        m_entries.clear();
        m_position = 0;
        return false;
    }
    return findFirst(*folder, windowsPathPattern.substr(slash + 1));
}

bool FileFinder::findFirst(const fs::path& folder, std::string_view pattern)
{
    m_entries.clear();
    m_position = 0;
    std::error_code error;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error);
    if (error)
        return false;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            break;
        FileEntry entry;
        entry.path = it->path();
        // Matching runs on the Windows-1252 form, where '?' stands for one character and not for
        // one byte of UTF-8; the path keeps the native name.
        entry.name = utf8ToCp1252(entry.path.filename().string());
        if (!matchesWildcard(entry.name, pattern))
            continue;
        const std::optional<unsigned> attributes = fileAttributes(entry.path);
        if (!attributes) // a dangling link or an entry removed meanwhile
            continue;
        entry.attributes = *attributes;
        if (!(entry.attributes & FileAttributeDirectory)) {
            const auto size = fs::file_size(entry.path, error);
            entry.size = error ? 0 : size;
        }
        entry.modified = modificationTime(entry.path);
        m_entries.push_back(std::move(entry));
    }
    std::sort(m_entries.begin(), m_entries.end(), [](const FileEntry& a, const FileEntry& b) {
        // Names that differ only in case fall back to byte order, so "A.CSI" comes before "a.csi"
        // whatever order the folder lists them in.
        const int order = compareNoCase(a.name, b.name);
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return !m_entries.empty();
}

bool FileFinder::findNext()
{
    // Adding to the position, not subtracting from the size, keeps an empty list from wrapping
    // around. With three entries, the call at position 2 moves to 3, past the end; entry() then
    // throws and further calls stay false.
    if (m_position + 1 >= m_entries.size()) {
        m_position = m_entries.size();
        return false;
    }
    ++m_position;
    return true;
}

const FileEntry& FileFinder::entry() const
{
    if (m_position >= m_entries.size())
        throw std::out_of_range("FileFinder::entry without a current entry");
    return m_entries[m_position];
}

} // namespace platform
