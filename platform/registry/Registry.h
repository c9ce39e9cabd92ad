// The registration database: a small tree of keys with string values, kept
// in one file of the user's configuration folder and shared by every
// Homelex program of the user (the main program reads what an automation
// server has registered).
//
// A key path has '\' separators ("CLSID\{...}\LocalServer32") and is matched
// ignoring case; each key has a default value (the empty name) and named
// values. Every call reads the file again when it changed on disk, and
// every change is written at once, atomically (temporary file, rename),
// under a lock so that two programs registering at the same time lose
// nothing; the temporaries of writes cut short are removed by the next
// write. A change that cannot be written reports false and leaves the file
// as it was (the tree in memory is read from it again). The tree costs a
// small multiple of the file's size, and a change is written out without
// a copy of the tree or of the whole text. Only a regular file is read: a
// FIFO or a folder in its place is refused with the reason, never waited
// on.
//
// The file is text: a header line, then one line per key ("[path]") and
// one per value ("name=value", with '\', '=', newline and other control
// bytes escaped as \\, \=, \n, \xHH; "@" is the default value's name).
// Key names cannot hold control bytes, and a path has at most 64 keys. A
// file that does not start with the header is not ours: it reads as empty
// and is never overwritten (every change then fails).
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Registry {
public:
    // The database of the file; it need not exist yet.
    explicit Registry(std::filesystem::path file);
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // $HOMELEX_CONFIG_DIR, else $XDG_CONFIG_HOME/homelex, else ~/.config/homelex.
    static std::filesystem::path configFolder();
    static std::filesystem::path defaultPath(); // registry.dat in configFolder()
    // The user's database at defaultPath(), resolved on every call (so a test
    // that changes HOMELEX_CONFIG_DIR gets its own).
    static Registry& user();

    const std::filesystem::path& path() const { return m_file; }

    // Writes one value; an empty name is the key's default value. Creates the
    // key and its parents.
    bool setValue(std::string_view keyPath, std::string_view name, std::string_view value);
    bool setDefaultValue(std::string_view keyPath, std::string_view value) { return setValue(keyPath, {}, value); }
    // nullopt when the key or the value is not there.
    std::optional<std::string> value(std::string_view keyPath, std::string_view name = {});
    bool createKey(std::string_view keyPath);
    bool keyExists(std::string_view keyPath);
    // Removes the key with all its subkeys; true also when it did not exist.
    bool removeKey(std::string_view keyPath);
    // True also when there was no such value.
    bool removeValue(std::string_view keyPath, std::string_view name);
    // Names as first written, in ignoring-case order ("" for a default value
    // that is set, which comes first).
    std::vector<std::string> subkeys(std::string_view keyPath);
    std::vector<std::string> valueNames(std::string_view keyPath);

    // Why the last failed call failed (empty after a success).
    const std::string& lastError() const { return m_lastError; }

private:
    struct Node;
    struct State;
    bool refresh();
    bool commit(const std::function<bool(Node&)>& change);

    std::filesystem::path m_file;
    std::unique_ptr<State> m_state;
    std::string m_lastError;
};

} // namespace platform
