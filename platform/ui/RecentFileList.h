// The most recently used files: newest first, each path once (compared
// without regard to case), at most the list's size. Read from and written
// to a section of an INI file as "File1", "File2", ...
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class RecentFileList {
public:
    explicit RecentFileList(int size = 4, std::string section = "Recent File List");

    int size() const { return m_size; }
    const std::vector<std::string>& entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.empty(); }

    void add(const std::string& path);
    void remove(int index);
    void clear() { m_entries.clear(); }

    void read(const std::filesystem::path& profile);
    void write(const std::filesystem::path& profile) const;

    // The menu text of entry index: "&1 " and the path.
    std::string menuText(int index) const;

private:
    int m_size;
    std::string m_section;
    std::vector<std::string> m_entries;
};

} // namespace platform
