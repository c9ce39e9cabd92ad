// The search of File Find (see FileFindSearch.h).
#include "document/FileFindSearch.h"

#include "document/CHeaderInfo.h"
#include "document/CSummaryInfo.h"
#include "platform/files/PathLookup.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/text/CaseMapping.h"

#include <algorithm>
#include <set>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// A folder's identity, which two paths to it (through links) share.
using FolderIdentity = std::pair<dev_t, ino_t>;

// Follows links, so a link and its target give the same device and inode pair. False for a path
// that cannot be examined or is no folder.
bool identityOf(const fs::path& folder, FolderIdentity& identity)
{
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    identity = {status.st_dev, status.st_ino};
    return true;
}

bool isHidden(const fs::path& path)
{
    const std::string name = path.filename().string();
    return !name.empty() && name.front() == '.';
}

// The entries of a folder in name order; false when it cannot be read.
bool entriesOf(const fs::path& folder, std::vector<fs::directory_entry>& entries)
{
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return false;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            return false;
        entries.push_back(*it);
    }
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
    return true;
}

} // namespace

// An empty criterion accepts any value. Otherwise the whole value must be equal, not just contain
// the text: "Tax" does not match "Tax form".
bool FileFindSearch::FieldMatches(bool matchCase, const std::string& criterion, const std::string& value)
{
    if (criterion.empty())
        return true;
    return matchCase ? criterion == value : equalsNoCase(criterion, value);
}

// The length is counted in bytes. The wildcards "*" and "?" are not among the refused characters,
// so a pattern can pass.
bool FileFindSearch::IsValidFileName(const std::string& text)
{
    return !text.empty() && text.size() <= 12 && text.find_first_of(" #%;/\\") == std::string::npos;
}

// Opens the file and compares its summary texts; all four criteria must match. The compound-file
// test comes first, so other files are turned away before a storage is opened.
bool FileFindSearch::FileMatches(const fs::path& path) const
{
    if (CompoundFile::isCompoundFile(path) != StorageStatus::Ok)
        return false;
    // Read only, as the Open dialog reads a file it describes: a search
    // takes nothing from a file that it would have to write, and finds
    // documents on read-only media too.
    std::shared_ptr<Storage> storage;
    if (!isSuccess(CompoundFile::open(path, StorageMode::Read | StorageMode::ShareDenyWrite, storage)) || !storage)
        return false;
    try {
        CHeaderInfo header;
        // Nothing in the header is compared; reading it only sorts out compound files that are not
        // documents.
        if (!header.ReadStream(*storage))
            return false;
        CSummaryInfo summary;
        if (!summary.ReadFromStorage(*storage))
            return false;
        const FileFindCriteria& c = m_criteria;
        return FieldMatches(c.matchCase, c.author, summary.GetAuthor())
            && FieldMatches(c.matchCase, c.title, summary.GetTitle())
            && FieldMatches(c.matchCase, c.subject, summary.GetSubject())
            && FieldMatches(c.matchCase, c.keywords, summary.GetKeywords());
    } catch (const std::exception&) {
        // A damaged document simply does not match.
        return false;
    }
}

// On failure the caller's list is left as it was, so it should be passed in empty.
bool FileFindSearch::CandidateFiles(const fs::path& folder, std::vector<fs::path>& files) const
{
    std::vector<fs::directory_entry> entries;
    if (!entriesOf(folder, entries))
        return false;
    files = CandidatesAmong(entries);
    return true;
}

// Chooses by type and name alone, without opening a file, and keeps the order of the entries.
// Hidden files, names starting with "~" and entries whose type cannot be determined are left out.
std::vector<fs::path> FileFindSearch::CandidatesAmong(const std::vector<fs::directory_entry>& entries) const
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : entries) {
        std::error_code error;
        if (!entry.is_regular_file(error) || isHidden(entry.path()))
            continue;
        const std::string name = windowsText(entry.path().filename());
        if (name.empty() || name.front() == '~' || !matchesWildcard(name, m_criteria.pattern))
            continue;
        files.push_back(entry.path());
    }
    return files;
}

std::vector<std::string> FileFindSearch::MatchingFiles(const fs::path& folder) const
{
    std::vector<fs::path> files;
    // The result is not needed: an unreadable folder leaves the list empty, and so no names are
    // returned.
    CandidateFiles(folder, files);
    std::vector<std::string> names;
    for (const fs::path& file : files)
        if (FileMatches(file))
            names.push_back(windowsText(file.filename()));
    return names;
}

bool FileFindSearch::HoldsMatch(const fs::path& folder) const
{
    std::vector<fs::path> files;
    CandidateFiles(folder, files);
    // Stops at the first matching file, so the remaining ones are not opened.
    return std::any_of(files.begin(), files.end(), [this](const fs::path& file) { return FileMatches(file); });
}

// Collects the folders that hold at least one match, in the order they are searched. The callback,
// if given, is told of each folder that could be read, before its files are opened.
FileFindSearch::WalkResult FileFindSearch::Walk(const fs::path& start,
                                                const std::function<void(const fs::path&)>& visiting) const
{
    WalkResult result;
    std::set<FolderIdentity> visited;
    // Depth first, each folder before its subfolders, subfolders in name
    // order: a stack of the folders still to search, the next on top.
    std::vector<fs::path> pending{start};
    while (!pending.empty()) {
        const fs::path folder = std::move(pending.back());
        pending.pop_back();
        FolderIdentity identity;
        std::vector<fs::directory_entry> entries;
        // The order of the tests matters: a folder is recorded as visited before it is listed, so
        // links that lead back to it cannot make the walk endless. A repeated folder counts as
        // skipped, just like an unreadable one.
        if (!identityOf(folder, identity) || !visited.insert(identity).second || !entriesOf(folder, entries)) {
            ++result.skipped;
            continue;
        }
        if (visiting)
            visiting(folder);
        // Uses the entries already read, so files and subfolders come from a single listing of the
        // folder.
        const std::vector<fs::path> files = CandidatesAmong(entries);
        if (std::any_of(files.begin(), files.end(), [this](const fs::path& file) { return FileMatches(file); }))
            result.folders.push_back(folder);
        // Nothing is pushed in this case, so the loop ends after the start folder.
        if (!m_criteria.subfolders)
            continue;
        std::vector<fs::path> subfolders;
        for (const fs::directory_entry& entry : entries) {
            std::error_code error;
            // Links to folders are followed here, which is why the visited set is needed. The
            // hidden test applies to subfolders only; a hidden start folder is still searched.
            if (entry.is_directory(error) && !isHidden(entry.path()))
                subfolders.push_back(entry.path());
        }
        // Pushed in reverse because the back is taken first: a, b, c go in as c, b, a, so a is
        // searched next, and its own subfolders before b.
        pending.insert(pending.end(), subfolders.rbegin(), subfolders.rend());
    }
    return result;
}
