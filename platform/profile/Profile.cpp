// The profile functions over INI files: a per-path cache of parsed files,
// checked against the file's identity on every read, and writes that
// replace the file atomically.
#include "platform/profile/Profile.h"

#include "platform/files/DescriptorWrite.h"
#include "platform/files/FileIdentity.h"
#include "platform/files/PathLookup.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/WholeFile.h"
#include "platform/files/WriteTemporaries.h"
#include "platform/profile/IniDocument.h"
#include "platform/text/CaseMapping.h"
#include "platform/text/NumberParsing.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

struct CachedFile {
    FileIdentity identity;
    IniDocument document;
};

std::mutex& cacheMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, CachedFile>& cache()
{
    static std::map<std::string, CachedFile> files;
    return files;
}

std::string cacheKey(const fs::path& file)
{
    return file.native();
}

// Files whose missing keys are read from another one: the user's settings
// over the INI that an installation put beside the program. The caller
// holds the cache mutex.
std::map<std::string, fs::path>& fallbacks()
{
    static std::map<std::string, fs::path> files;
    return files;
}

const fs::path* fallbackOf(const fs::path& file)
{
    const auto found = fallbacks().find(cacheKey(file));
    return found == fallbacks().end() ? nullptr : &found->second;
}

// The names of the first list, then those of the second that it lacks
// (ignoring case, as the files match them).
std::vector<std::string> joinedNames(std::vector<std::string> names, const std::vector<std::string>& more)
{
    for (const std::string& name : more) {
        bool known = false;
        for (const std::string& have : names)
            known = known || equalsNoCase(have, name);
        if (!known)
            names.push_back(name);
    }
    return names;
}

// The cached document of the file, read again when the file changed. The
// caller holds the cache mutex.
const IniDocument& currentDocument(const fs::path& file)
{
    CachedFile& cached = cache()[cacheKey(file)];
    const FileIdentity identity = fileIdentity(file);
    if (!(identity == cached.identity)) {
        std::string text;
        cached.document =
            identity.isRegularFile && readWholeFile(file, text) ? IniDocument(std::move(text)) : IniDocument();
        cached.identity = identity;
    }
    return cached.document;
}

// The temporaries a write makes beside the file start with "." + name + ".".
std::string temporaryPrefix(const fs::path& file)
{
    return "." + file.filename().string() + ".";
}

// Writes the document beside the file and renames it into place, so that
// the file holds the old text or the new one, never part of either. The
// text goes out piece by piece: a large file is never copied whole.
bool replaceFile(const fs::path& file, const IniDocument& document)
{
    std::error_code error;
    const fs::path folder = file.parent_path();
    if (!folder.empty())
        fs::create_directories(folder, error);
    mode_t mode = 0644;
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0) {
        // A read-only INI file is not written, as on Windows.
        if (!(info.st_mode & S_IWUSR))
            return false;
        mode = info.st_mode & 07777;
    }
    // Only the holder of the file's write lock comes here: no other write of
    // the file is under way, so every temporary there is stale.
    removeStaleTemporaries(folder, temporaryPrefix(file));
    std::string temporary = temporaryTemplate(folder, temporaryPrefix(file));
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    const bool ok = ::fchmod(descriptor, mode) == 0
        && document.write([&](std::string_view piece) { return writeAll(descriptor, piece); })
        && ::fsync(descriptor) == 0;
    if (::close(descriptor) != 0 || !ok || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// The file a write goes to: the target of a symbolic link, so that the
// link stays a link.
fs::path writeTarget(const fs::path& file)
{
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(file, error))) {
        const fs::path target = fs::canonical(file, error);
        if (!error)
            return target;
    }
    return file;
}

// An exclusive lock on the file that is at the path now, so that programs
// editing one INI file at the same time take turns and none loses another's
// key. Writers replace the file by rename: a lock that was granted on a file
// replaced meanwhile is dropped and taken again on the new one. A file that
// is not there yet is created empty to have something to lock, and removed
// again when nothing was written into it.
class WriteLock {
public:
    explicit WriteLock(const fs::path& path) : m_path(path)
    {
        std::error_code error;
        if (!path.parent_path().empty())
            fs::create_directories(path.parent_path(), error);
        for (int attempt = 0; attempt < 1000 && m_descriptor < 0; ++attempt) {
            bool created = false;
            // Non-blocking, so that a pipe put where the file should be cannot hang us.
            int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (descriptor < 0 && errno == ENOENT) {
                descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
                created = descriptor >= 0;
                if (descriptor < 0 && errno == EEXIST)
                    continue;
            }
            if (descriptor < 0)
                return;
            while (::flock(descriptor, LOCK_EX) != 0) {
                if (errno != EINTR) {
                    ::close(descriptor);
                    return;
                }
            }
            struct stat locked {
            }, current{};
            if (::fstat(descriptor, &locked) == 0 && ::stat(path.c_str(), &current) == 0
                && locked.st_dev == current.st_dev && locked.st_ino == current.st_ino) {
                m_descriptor = descriptor;
                m_created = created;
                m_inode = locked.st_ino;
            } else {
                ::close(descriptor);
            }
        }
    }
    ~WriteLock()
    {
        if (m_descriptor < 0)
            return;
        struct stat current {};
        if (m_created && !m_written && ::stat(m_path.c_str(), &current) == 0 && current.st_ino == m_inode)
            ::unlink(m_path.c_str());
        ::close(m_descriptor);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    bool held() const { return m_descriptor >= 0; }
    void markWritten() { m_written = true; }

private:
    fs::path m_path;
    int m_descriptor = -1;
    bool m_created = false;
    bool m_written = false;
    ino_t m_inode = 0;
};

using Edit = std::function<bool(IniDocument&, bool&)>;

// Writes of an open batch, by file: the edits, kept to be applied again
// when the file changed on disk before the batch ends. The caller holds the
// cache mutex.
struct PendingFile {
    fs::path target;
    std::vector<Edit> edits;
};
int& batchDepth()
{
    static int depth = 0;
    return depth;
}
std::map<std::string, PendingFile>& pendingFiles()
{
    static std::map<std::string, PendingFile> files;
    return files;
}

// Under the file's write lock: the document as it is in the file now with
// `edits` applied, written back when any of them changed it. The cached
// document is used when the file did not change; `cachedHasEdits` says it
// holds the edits already (the writes of a batch). The cache then holds
// what was written; after a failure it is dropped, so the next read goes
// to the file.
bool applyAndWrite(const fs::path& target, const std::vector<Edit>& edits, bool cachedHasEdits)
{
    WriteLock fileLock(target);
    if (!fileLock.held())
        return false;
    CachedFile& cached = cache()[cacheKey(target)];
    bool changed = false;
    if (cachedHasEdits && fileIdentity(target) == cached.identity) {
        changed = true;
    } else {
        currentDocument(target);
        for (const Edit& edit : edits) {
            bool editChanged = false;
            if (!edit(cached.document, editChanged)) {
                cached.identity = FileIdentity();
                return false;
            }
            changed = changed || editChanged;
        }
    }
    if (!changed)
        return true;
    if (!replaceFile(target, cached.document)) {
        cached.identity = FileIdentity();
        return false;
    }
    fileLock.markWritten();
    cached.identity = fileIdentity(target);
    return true;
}

// Applies an edit to the document as it is in the file now and writes the
// result, or, inside a batch, to the cached document, to be written when
// the batch ends.
bool editFile(const fs::path& file, const Edit& edit)
{
    std::lock_guard lock(cacheMutex());
    const fs::path target = writeTarget(file);
    if (target != file)
        cache().erase(cacheKey(file));
    if (batchDepth() > 0) {
        CachedFile& cached = cache()[cacheKey(target)];
        const FileIdentity before = cached.identity;
        currentDocument(target);
        PendingFile& pending = pendingFiles()[cacheKey(target)];
        pending.target = target;
        if (!(cached.identity == before)) {
            // Read again (another program wrote it): the batch's earlier edits
            // go onto what the file holds now.
            for (const Edit& earlier : pending.edits) {
                bool ignored = false;
                earlier(cached.document, ignored);
            }
        }
        bool changed = false;
        if (!edit(cached.document, changed))
            return false;
        if (changed)
            pending.edits.push_back(edit);
        return true;
    }
    return applyAndWrite(target, {edit}, false);
}

// Ends the outermost batch: each file written once. Another program may
// have written a file meanwhile: its edits are then applied to what is in
// the file now. The caller holds the cache mutex.
bool flushPending()
{
    bool ok = true;
    std::map<std::string, PendingFile> files;
    files.swap(pendingFiles());
    for (const auto& [key, pending] : files)
        if (!pending.edits.empty())
            ok = applyAndWrite(pending.target, pending.edits, true) && ok;
    return ok;
}

fs::path environmentFolder(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? fs::path(value) : fs::path();
}

// GetPrivateProfileInt's reading: the leading decimal number, or a
// hexadecimal one after "0x".
int leadingInteger(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    const std::string_view number = text.substr(start);
    std::string_view digits = number;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    const bool hexadecimal = digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    const ParsedLong parsed = parseLong(number, hexadecimal ? 16 : 10);
    if (parsed.length == 0)
        return 0;
    if (parsed.value > INT_MAX)
        return INT_MAX;
    if (parsed.value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(parsed.value);
}

} // namespace

std::optional<std::string> Profile::value(const fs::path& file, std::string_view section, std::string_view key)
{
    std::lock_guard lock(cacheMutex());
    std::optional<std::string> found = currentDocument(file).value(section, key);
    if (!found)
        if (const fs::path* fallback = fallbackOf(file))
            found = currentDocument(*fallback).value(section, key);
    return found;
}

std::string Profile::getString(const fs::path& file, std::string_view section, std::string_view key,
                               std::string_view defaultValue)
{
    std::optional<std::string> found = value(file, section, key);
    return found ? std::move(*found) : std::string(defaultValue);
}

int Profile::getInt(const fs::path& file, std::string_view section, std::string_view key, int defaultValue)
{
    const std::optional<std::string> found = value(file, section, key);
    if (!found || found->empty())
        return defaultValue;
    return leadingInteger(*found);
}

bool Profile::hasSection(const fs::path& file, std::string_view section)
{
    std::lock_guard lock(cacheMutex());
    if (currentDocument(file).hasSection(section))
        return true;
    const fs::path* fallback = fallbackOf(file);
    return fallback && currentDocument(*fallback).hasSection(section);
}

Profile::Batch::Batch()
{
    std::lock_guard lock(cacheMutex());
    ++batchDepth();
}

Profile::Batch::~Batch()
{
    std::lock_guard lock(cacheMutex());
    if (--batchDepth() == 0)
        flushPending();
}

bool Profile::writeString(const fs::path& file, std::string_view section, std::string_view key,
                          std::optional<std::string_view> value)
{
    if (!value)
        return removeKey(file, section, key);
    // The edit may be applied again at the end of a batch: it owns its text.
    return editFile(file,
                    [section = std::string(section), key = std::string(key),
                     value = std::string(*value)](IniDocument& document, bool& changed) {
                        // Writing the value a key already reads as leaves the file untouched.
                        if (document.value(section, key) == std::optional<std::string>(value)
                            && IniDocument::isValidValue(value))
                            return true;
                        changed = document.setValue(section, key, value);
                        return changed;
                    });
}

bool Profile::writeInt(const fs::path& file, std::string_view section, std::string_view key, int value)
{
    const std::string text = std::to_string(value);
    return writeString(file, section, key, std::string_view(text));
}

bool Profile::removeKey(const fs::path& file, std::string_view section, std::string_view key)
{
    return editFile(file,
                    [section = std::string(section), key = std::string(key)](IniDocument& document, bool& changed) {
                        changed = document.removeKey(section, key);
                        return true;
                    });
}

bool Profile::removeSection(const fs::path& file, std::string_view section)
{
    return editFile(file, [section = std::string(section)](IniDocument& document, bool& changed) {
        changed = document.removeSection(section);
        return true;
    });
}

std::vector<std::string> Profile::sectionNames(const fs::path& file)
{
    std::lock_guard lock(cacheMutex());
    std::vector<std::string> names = currentDocument(file).sectionNames();
    if (const fs::path* fallback = fallbackOf(file))
        names = joinedNames(std::move(names), currentDocument(*fallback).sectionNames());
    return names;
}

std::vector<std::string> Profile::keyNames(const fs::path& file, std::string_view section)
{
    std::lock_guard lock(cacheMutex());
    std::vector<std::string> names = currentDocument(file).keyNames(section);
    if (const fs::path* fallback = fallbackOf(file))
        names = joinedNames(std::move(names), currentDocument(*fallback).keyNames(section));
    return names;
}

fs::path Profile::windowsFolder()
{
    if (fs::path folder = environmentFolder("HOMELEX_WINDOWS_DIR"); !folder.empty())
        return folder;
    if (fs::path folder = environmentFolder("HOMELEX_CONFIG_DIR"); !folder.empty())
        return folder;
    if (fs::path folder = environmentFolder("XDG_CONFIG_HOME"); !folder.empty())
        return folder / "homelex";
    if (fs::path home = environmentFolder("HOME"); !home.empty())
        return home / ".config" / "homelex";
    return fs::path(".config") / "homelex";
}

fs::path Profile::dataFolder(const fs::path& programFolder)
{
    // Asked with the rights the program has, not those of its real user.
    if (::faccessat(AT_FDCWD, programFolder.c_str(), W_OK, AT_EACCESS) == 0)
        return programFolder;
    const fs::path user = windowsFolder();
    std::error_code error;
    fs::create_directories(user, error);
    return user;
}

fs::path Profile::winIniPath()
{
    return resolve("WIN.INI");
}

fs::path Profile::resolve(std::string_view windowsName)
{
    if (windowsName.find_first_of("\\/") == std::string_view::npos)
        return resolveForWriting(windowsFolder() / nativePath(windowsName));
    return resolveForWriting(nativePath(windowsName));
}

fs::path Profile::programProfilePath()
{
    // The settings are the user's, in the user's configuration folder: a
    // program folder belongs to the installation (and to every user of it),
    // and a build's is the source clone's. What the installation wrote
    // beside the program is still read for every key the user has not set.
    const fs::path user = resolveForWriting(windowsFolder() / "HOMELEX.INI");
    const fs::path installed = resolveForWriting(programFolder() / "HOMELEX.INI");
    std::lock_guard lock(cacheMutex());
    if (installed != user)
        fallbacks()[cacheKey(user)] = installed;
    else
        fallbacks().erase(cacheKey(user));
    return user;
}

fs::path Profile::installedProgramProfilePath()
{
    return resolveForWriting(programFolder() / "HOMELEX.INI");
}

void Profile::clearCache()
{
    std::lock_guard lock(cacheMutex());
    cache().clear();
}

} // namespace platform
