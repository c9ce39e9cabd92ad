// File Find's drives and folders on this system (see FileFindFolders.h).
#include "document/FileFindFolders.h"

#include "platform/files/PathLookup.h"
#include "platform/files/ProgramDisc.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace FileFindFolders {

namespace {

// The kernel's own file systems: nobody keeps documents there.
const std::set<std::string> PseudoFileSystems = {"proc",    "sysfs",       "devtmpfs",        "devpts",     "cgroup",
                                                 "cgroup2", "securityfs",  "pstore",          "debugfs",    "tracefs",
                                                 "mqueue",  "hugetlbfs",   "configfs",        "fusectl",    "bpf",
                                                 "autofs",  "binfmt_misc", "efivarfs",        "rpc_pipefs", "nsfs",
                                                 "ramfs",   "selinuxfs",   "fuse.gvfsd-fuse", "fuse.portal"};

// Compares whole path components as text: the character after the prefix must be a slash, so
// "/devices" is not under "/dev". The root needs its own case because it already ends in that
// slash. The folder must otherwise come without a trailing slash, or its children would not match.
bool under(const std::string& path, const std::string& folder)
{
    if (folder == "/")
        return !path.empty() && path.front() == '/';
    return path == folder
        || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/');
}

} // namespace

std::vector<std::string> DrivesOf(std::string_view mountInfo)
{
    // The set sorts the points and merges one that is mounted more than once; starting with "/"
    // keeps the root present even for an empty text.
    std::set<std::string> drives{"/"};
    for (const platform::MountEntry& mount : platform::parseMountInfo(mountInfo)) {
        const std::string point = platform::windowsText(mount.mountPoint);
        if (PseudoFileSystems.count(mount.fileSystemType) || point.empty() || point.front() != '/')
            continue;
        // The system's own places, the removable media below /run/media aside.
        if (under(point, "/proc") || under(point, "/sys") || under(point, "/dev")
            || (under(point, "/run") && !under(point, "/run/media")))
            continue;
        drives.insert(point);
    }
    return {drives.begin(), drives.end()};
}

std::vector<std::string> Drives()
{
    // If this cannot be opened, the text stays empty and DrivesOf yields just "/".
    std::ifstream in("/proc/self/mountinfo");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> drives = DrivesOf(text);
    // Mount points can also be single files or be out of reach, so only those that are folders now
    // stay.
    drives.erase(std::remove_if(drives.begin(), drives.end(), [](const std::string& d) { return !FolderExists(d); }),
                 drives.end());
    if (drives.empty())
        drives.push_back("/");
    return drives;
}

std::string DriveOf(const std::string& folder, const std::vector<std::string>& drives)
{
    // With drives "/" and "/run/media/disk", the folder "/run/media/disk/a" gets the second, the
    // longer match. A folder under none of them falls back to "/".
    std::string best = "/";
    for (const std::string& drive : drives)
        if (under(folder, drive) && drive.size() > best.size())
            best = drive;
    return best;
}

bool FolderExists(const std::string& text)
{
    // The error-code overload makes a failed lookup count as no folder instead of throwing.
    std::error_code error;
    return !text.empty() && fs::is_directory(platform::nativePath(text), error);
}

std::vector<std::string> SubfolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives no names, and an error on the way ends the list with
    // the names found so far.
    for (fs::directory_iterator it(platform::nativePath(folder), error), end; !error && it != end;
         it.increment(error)) {
        // Kept apart from the loop's error, so one entry whose type cannot be determined is left
        // out without ending the listing.
        std::error_code kind;
        const std::string name = platform::windowsText(it->path().filename());
        if (it->is_directory(kind) && !name.empty() && name.front() != '.')
            names.push_back("[" + name + "]");
    }
    // Sorting comes before "[..]" is put in front, since a name such as "[!a]" would otherwise
    // sort ahead of it.
    std::sort(names.begin(), names.end());
    if (fs::path(platform::nativePath(folder)).has_relative_path())
        names.insert(names.begin(), "[..]");
    return names;
}

std::string FolderOfEntry(const std::string& folder, const std::string& entry)
{
    // The shortest entry that can name a folder is three characters long, such as "[a]".
    if (entry.size() < 3 || entry.front() != '[' || entry.back() != ']')
        return {};
    const std::string name = entry.substr(1, entry.size() - 2);
    fs::path base = platform::nativePath(folder).lexically_normal();
    // A trailing slash leaves an empty last component. Without dropping it, ".." from
    // "/home/docs/" would lead to "/home/docs" instead of "/home".
    if (base.filename().empty() && base.has_relative_path())
        base = base.parent_path();
    fs::path next = name == ".." ? base.parent_path() : base / platform::nativePath(name);
    return platform::windowsText(next.lexically_normal());
}

} // namespace FileFindFolders
