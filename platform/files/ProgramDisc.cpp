// Finding the program disc among the mounted file systems.
#include "platform/files/ProgramDisc.h"

#include "platform/files/PathLookup.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace platform {

namespace {

// mountinfo writes blanks, tabs, newlines and backslashes in paths as
// three-digit octal escapes ("\040").
std::string unescapeMountField(std::string_view field)
{
    std::string text;
    text.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // The length test leaves room for three digits after the backslash; a shorter or non-octal
        // sequence is copied as it stands. "\040" gives (0 << 6) | (4 << 3) | 0 = 32, a blank.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string_view digits = field.substr(i + 1, 3);
            bool octal = digits.size() == 3;
            for (char c : digits)
                octal = octal && c >= '0' && c <= '7';
            if (octal) {
                text.push_back(
                    static_cast<char>(((digits[0] - '0') << 6) | ((digits[1] - '0') << 3) | (digits[2] - '0')));
                i += 3;
                continue;
            }
        }
        text.push_back(field[i]);
    }
    return text;
}

// Runs of blanks count as one separator, so no field is ever empty. The fields are views into the
// line and are valid only as long as its text is.
std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t position = 0;
    while (position < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', position);
        if (start == std::string_view::npos)
            break;
        std::size_t stop = line.find(' ', start);
        if (stop == std::string_view::npos)
            stop = line.size();
        fields.push_back(line.substr(start, stop - start));
        position = stop;
    }
    return fields;
}

std::string readSmallFile(const fs::path& path)
{
    std::ifstream in(path);
    std::string text;
    // Just the first line, without its newline, so the caller can compare the flag with "1". A
    // file that cannot be opened gives an empty string.
    std::getline(in, text);
    return text;
}

bool blockDeviceIsRemovable(const std::string& deviceNumber)
{
    if (deviceNumber.empty())
        return false;
    const fs::path device = fs::path("/sys/dev/block") / deviceNumber;
    std::error_code error;
    // Device numbers without an entry here, as virtual file systems have, count as not removable.
    if (!fs::exists(device, error))
        return false;
    // A partition carries no flag of its own: the disc it belongs to does.
    fs::path disc = device;
    // The entry in /sys/dev/block is a symbolic link, so its plain parent would be that folder.
    // Only the canonical path of a partition has its disc as the parent.
    if (fs::exists(device / "partition", error))
        disc = fs::canonical(device, error).parent_path();
    return readSmallFile(disc / "removable") == "1";
}

bool isBelow(const fs::path& path, std::string_view folder)
{
    const std::string text = path.generic_string();
    // The folder itself is not below itself, and the '/' test keeps out names that merely begin
    // alike: for "/mnt", "/mnt/cd" has '/' at index 4 and passes, while "/mnt2/cd" has '2' there
    // and fails.
    return text.size() > folder.size() && text.compare(0, folder.size(), folder) == 0 && text[folder.size()] == '/';
}

bool holdsMarker(const fs::path& root)
{
    return resolvePath(root / std::string(ProgramDiscMarker)).has_value();
}

} // namespace

std::vector<MountEntry> parseMountInfo(std::string_view text)
{
    std::vector<MountEntry> mounts;
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t end = text.find('\n', position);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(position, end - position);
        // A last line without a newline puts the position past the end of the text, which ends the
        // loop.
        position = end + 1;
        // id parent major:minor root mount-point options [optional...] - type source super-options
        const std::vector<std::string_view> fields = splitFields(line);
        // The optional fields start at index 6 and there may be none, so the "-" is searched from
        // there. In "36 35 11:0 / /media/cd ro - iso9660 /dev/sr0 ro" it is at 6, the type at 7
        // and the source at 8; one optional field moves each up by one.
        std::size_t separator = 6;
        while (separator < fields.size() && fields[separator] != "-")
            ++separator;
        // Passing this test also proves that fields 2 and 4 exist, since the separator is at least
        // 6.
        if (separator + 2 >= fields.size()) // no "-" or nothing after it
            continue;
        MountEntry mount;
        mount.deviceNumber = std::string(fields[2]);
        // Unescaping comes after the split; done earlier, a blank in a folder's name would cut the
        // path into two fields.
        mount.mountPoint = fs::path(unescapeMountField(fields[4]));
        mount.fileSystemType = unescapeMountField(fields[separator + 1]);
        mount.source = unescapeMountField(fields[separator + 2]);
        if (mount.mountPoint.empty() || mount.fileSystemType.empty())
            continue;
        mounts.push_back(std::move(mount));
    }
    return mounts;
}

bool isRemovableMount(const MountEntry& mount)
{
    static constexpr std::array<std::string_view, 4> opticalTypes = {"iso9660", "udf", "cd9660", "hsfs"};
    for (std::string_view type : opticalTypes)
        if (mount.fileSystemType == type)
            return true;
    if (isBelow(mount.mountPoint, "/media") || isBelow(mount.mountPoint, "/run/media")
        || isBelow(mount.mountPoint, "/mnt"))
        return true;
    // Asked last, as it is the one test that reads the file system; the two above need only the
    // entry's text.
    return blockDeviceIsRemovable(mount.deviceNumber);
}

std::optional<fs::path> findProgramDisc()
{
    // An empty value counts as unset. A folder without the marker ends the search: the mounted
    // discs are not tried instead.
    if (const char* overridden = std::getenv("HOMELEX_PROGRAM_DISC"); overridden && *overridden) {
        const fs::path folder(overridden);
        if (holdsMarker(folder))
            return folder;
        return std::nullopt;
    }
    std::ifstream in("/proc/self/mountinfo");
    std::stringstream text;
    text << in.rdbuf();
    // Mount points in name order stand in for drive letters: with two discs
    // that hold the marker, the same one wins every time.
    std::vector<fs::path> candidates;
    // The entries own their strings, so the temporary text may go once it is parsed. The marker is
    // looked up only on removable mounts, which leaves the other file systems untouched.
    for (const MountEntry& mount : parseMountInfo(text.str()))
        if (isRemovableMount(mount) && holdsMarker(mount.mountPoint))
            candidates.push_back(mount.mountPoint);
    if (candidates.empty())
        return std::nullopt;
    return *std::min_element(candidates.begin(), candidates.end());
}

} // namespace platform
