// Private INI files with the semantics of the Windows profile functions.
//
// Sections and keys are matched ignoring case; values are trimmed of the
// blanks around them, and a value wholly enclosed in one pair of matching
// quotes (" or ') is read without them. A missing file, section or key
// gives the default. Text is Windows-1252, as the files hold it.
//
// Writing changes one key and keeps every other line of the file, comments
// and blank lines included, byte for byte; a section, key or value that
// would break a line (a line break, a key with '=', a section with ']') is
// refused (false) rather than written; it creates the file (and its folder), the
// section or the key on first write. Every write replaces the file
// atomically (a temporary file beside it, then a rename), so a reader never
// sees half a file, and holds a lock on the file while it reads, edits and
// replaces it, so that two programs writing one file lose no key; the
// temporaries of writes cut short are removed by the next write. A
// read-only file (no owner write permission) is not written. Reads are served from a cache keyed by path, which is
// refreshed after our own writes and whenever the file's modification time
// or size changes on disk, so reading a key per keystroke costs nothing.
//
// Integers are read as GetPrivateProfileInt reads them: the leading number
// of the value ("12abc" gives 12, "-5" gives -5, "0x1F" gives 31), 0 when the
// value does not start with a number, and the default only when the key is
// missing or its value is empty.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Profile {
public:
    // While a batch lives, writes change the cached files (reads see them at
    // once) and the files themselves are written when the outermost batch
    // ends: each file once, with one flush to the disc, however many keys
    // changed. A file that another program changed meanwhile gets the edits
    // on what it holds then. Writes inside a batch report only whether the
    // edit is valid; the final writing reports to nobody (a file that cannot
    // be written is left as it was). For the many keys written together, as
    // at exit.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    static std::string getString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                                 std::string_view defaultValue = {});
    static int getInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
                      int defaultValue);
    // nullopt when the key is missing.
    static std::optional<std::string> value(const std::filesystem::path& file, std::string_view section,
                                            std::string_view key);

    // A value of nullopt deletes the key. False when the file cannot be
    // written (it is then left as it was).
    static bool writeString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                            std::optional<std::string_view> value);
    static bool writeInt(const std::filesystem::path& file, std::string_view section, std::string_view key, int value);
    static bool removeKey(const std::filesystem::path& file, std::string_view section, std::string_view key);
    static bool removeSection(const std::filesystem::path& file, std::string_view section);

    // Whether the file has the section (even with no key in it): what a read
    // of the key names with a default tells the Windows profile functions.
    static bool hasSection(const std::filesystem::path& file, std::string_view section);

    // The names as written in the file, in file order, each once.
    static std::vector<std::string> sectionNames(const std::filesystem::path& file);
    static std::vector<std::string> keyNames(const std::filesystem::path& file, std::string_view section);

    // "The Windows folder": $HOMELEX_WINDOWS_DIR, else $HOMELEX_CONFIG_DIR
    // (the user's configuration folder of the registration database), else
    // $XDG_CONFIG_HOME/homelex, else ~/.config/homelex. Created by the first
    // write into it.
    static std::filesystem::path windowsFolder();
    // Where the program keeps a data file of its own (the catalogue cache,
    // the address store): the program folder when it may be written, else
    // windowsFolder, which is then created.
    static std::filesystem::path dataFolder(const std::filesystem::path& programFolder);
    // WIN.INI in the Windows folder.
    static std::filesystem::path winIniPath();
    // An INI file named as the Windows profile functions take it: a name
    // without a folder ("AMORTA.INI") lies in the Windows folder, anything
    // else is a path ('\' or '/'). Existing files are found ignoring case.
    static std::filesystem::path resolve(std::string_view windowsName);
    // The main program's own INI: "HOMELEX.INI" in the Windows folder (the
    // user's configuration folder), found ignoring case when a file of
    // another case exists. Reads of it fall back, key by key, to the
    // installation's INI beside the program (installedProgramProfilePath);
    // writes go to the user's file only.
    static std::filesystem::path programProfilePath();
    static std::filesystem::path installedProgramProfilePath();

    // Forgets every cached file (for tests that rewrite files within one
    // clock tick and with the same size).
    static void clearCache();
};

} // namespace platform
