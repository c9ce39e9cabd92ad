// The recent-file list and its INI section.

#include "platform/ui/RecentFileList.h"

#include "platform/profile/Profile.h"
#include "platform/text/CaseMapping.h"

namespace platform {

// Keeps the entries in a vector whose front is the newest path and moves them to and from numbered
// keys of one INI section. Adding puts a path at the front and trims the tail, reading replaces
// the entries held in memory, and writing makes the section match them. Indexes into the list
// start at zero, while the keys and the menu numbers start at one.
RecentFileList::RecentFileList(int size, std::string section) : m_size(size), m_section(std::move(section)) {}

void RecentFileList::add(const std::string& path)
{
    if (path.empty())
        return;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        // The old spelling goes and the new one is inserted at the front, so using an entry again
        // moves it up instead of repeating it.
        if (toUpper(*it) == toUpper(path)) {
            m_entries.erase(it);
            break;
        }
    }
    m_entries.insert(m_entries.begin(), path);
    if (static_cast<int>(m_entries.size()) > m_size)
        m_entries.resize(static_cast<std::size_t>(m_size));
}

void RecentFileList::remove(int index)
{
    if (index >= 0 && index < static_cast<int>(m_entries.size()))
        m_entries.erase(m_entries.begin() + index);
}

void RecentFileList::read(const std::filesystem::path& profile)
{
    m_entries.clear();
    for (int i = 1; i <= m_size; ++i) {
        std::string path = Profile::getString(profile, m_section, "File" + std::to_string(i));
        // Missing keys leave no gap: File1 and File3 alone become entries 0 and 1.
        if (!path.empty())
            m_entries.push_back(path);
    }
}

void RecentFileList::write(const std::filesystem::path& profile) const
{
    // Every entry in one writing of the file.
    Profile::Batch batch;
    // Runs to the list's size, not the entry count, so keys of dropped entries are removed and
    // cannot come back at the next read.
    for (int i = 1; i <= m_size; ++i) {
        std::string key = "File" + std::to_string(i);
        if (i <= static_cast<int>(m_entries.size()))
            Profile::writeString(profile, m_section, key, m_entries[static_cast<std::size_t>(i - 1)]);
        else if (Profile::value(profile, m_section, key))
            Profile::removeKey(profile, m_section, key);
    }
}

std::string RecentFileList::menuText(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return std::string();
    // '&' in a path would mark a mnemonic: doubled, it shows as itself.
    std::string shown;
    for (char c : m_entries[static_cast<std::size_t>(index)]) {
        shown += c;
        if (c == '&')
            shown += '&';
    }
    // Index 0 with "C:\R&D\a.txt" gives "&1 C:\R&&D\a.txt".
    return "&" + std::to_string(index + 1) + " " + shown;
}

} // namespace platform
