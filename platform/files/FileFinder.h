// Find-first/find-next over the entries of one folder that match a wildcard
// pattern ("*.CSI", "*.*", "WILL?.CSI"), ignoring case as Windows does. The
// folder is read once, at findFirst, and the entries come in name order;
// "." and ".." are never returned.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FileEntry {
    std::string name; // Windows-1252
    std::filesystem::path path; // the full native path
    std::uint64_t size = 0; // 0 for a folder
    unsigned attributes = 0; // FileAttribute bits
    std::time_t modified = 0; // last write, seconds since 1970
};

class FileFinder {
public:
    // A pattern that ends a path: "CSI\*.CSI" or "/x/y/*.*"; the folder part is
    // looked up case-insensitively. False when nothing matches.
    bool findFirst(std::string_view windowsPathPattern);
    bool findFirst(const std::filesystem::path& folder, std::string_view pattern);
    bool findNext();
    // The current entry; valid after a findFirst or findNext that returned true.
    const FileEntry& entry() const;

private:
    std::vector<FileEntry> m_entries;
    std::size_t m_position = 0;
};

} // namespace platform
