// The registration database: a tree of keys kept in one text file, read
// again whenever the file changed and replaced atomically on every change.
//
// The file is outside input (another program, or the user, may have written
// it): lines that do not parse are skipped, keys deeper than a fixed limit
// are dropped, and a file that does not start with our header is never
// overwritten.
#include "platform/registry/Registry.h"

#include "platform/files/DescriptorWrite.h"
#include "platform/files/FileIdentity.h"
#include "platform/files/WholeFile.h"
#include "platform/files/WriteTemporaries.h"
#include "platform/text/CaseMapping.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr std::string_view Header = "HOMELEX REGISTRY 1";
// Deeper paths than any registration needs; the bound keeps a hostile file
// from building a tree that the recursive copy and writer could not handle.
constexpr std::size_t MaximumDepth = 64;

// The temporaries of writes start with the file's name and a dot (the
// lock file's ".lock" is shorter than a temporary's name and never
// matches).
std::string temporaryPrefix(const fs::path& file)
{
    return file.filename().string() + ".";
}

std::string systemError(const std::string& what, const fs::path& path)
{
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// The components of a key path; nullopt for a path that names no key (a
// control character in a name, or too deep).
std::optional<std::vector<std::string>> splitKeyPath(std::string_view keyPath)
{
    std::vector<std::string> parts;
    std::size_t position = 0;
    while (position <= keyPath.size()) {
        std::size_t stop = keyPath.find('\\', position);
        if (stop == std::string_view::npos)
            stop = keyPath.size();
        const std::string_view part = keyPath.substr(position, stop - position);
        position = stop + 1;
        if (part.empty())
            continue;
        for (char c : part)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                return std::nullopt;
        parts.emplace_back(part);
    }
    if (parts.size() > MaximumDepth)
        return std::nullopt;
    return parts;
}

std::string escape(std::string_view text, bool isName)
{
    static const char* digits = "0123456789ABCDEF";
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            escaped += "\\\\";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (isName && c == '=') {
            escaped += "\\=";
        } else if (c < 0x20 || c == 0x7F || (isName && i == 0 && (c == '@' || c == '['))) {
            escaped += "\\x";
            escaped += digits[c >> 4];
            escaped += digits[c & 15];
        } else {
            escaped += static_cast<char>(c);
        }
    }
    return escaped;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Unescapes from `position` up to an unescaped '=' (when `stopAtEquals`) or
// the end; `position` is left on the '=' or at the end.
std::string unescape(std::string_view text, std::size_t& position, bool stopAtEquals)
{
    std::string plain;
    while (position < text.size()) {
        const char c = text[position];
        if (stopAtEquals && c == '=')
            break;
        if (c != '\\' || position + 1 >= text.size()) {
            plain += c;
            ++position;
            continue;
        }
        const char next = text[position + 1];
        if (next == 'n') {
            plain += '\n';
            position += 2;
        } else if (next == 'x' && position + 3 < text.size() && hexDigit(text[position + 2]) >= 0
                   && hexDigit(text[position + 3]) >= 0) {
            plain += static_cast<char>(hexDigit(text[position + 2]) * 16 + hexDigit(text[position + 3]));
            position += 4;
        } else if (next == '\\' || next == '=') {
            plain += next;
            position += 2;
        } else { // not an escape of ours: kept as written
            plain += c;
            ++position;
        }
    }
    return plain;
}

} // namespace

// One key: its values and its subkeys, each a vector sorted by name
// ignoring case, so that a large database costs little more than its text
// (a tree of maps would cost many times the file).
struct Registry::Node {
    std::vector<std::pair<std::string, std::string>> values; // "" is the default value
    std::vector<std::pair<std::string, std::unique_ptr<Node>>> children;

    template <typename Entries>
    static auto position(Entries& entries, std::string_view name)
    {
        return std::lower_bound(entries.begin(), entries.end(), name, [](const auto& entry, std::string_view wanted) {
            return compareNoCase(entry.first, wanted) < 0;
        });
    }
    template <typename Entries>
    static auto find(Entries& entries, std::string_view name)
    {
        auto it = position(entries, name);
        return it != entries.end() && equalsNoCase(it->first, name) ? it : entries.end();
    }

    const std::string* value(std::string_view name) const
    {
        const auto it = find(values, name);
        return it == values.end() ? nullptr : &it->second;
    }
    void setValue(std::string_view name, std::string value)
    {
        auto it = position(values, name);
        if (it != values.end() && equalsNoCase(it->first, name))
            it->second = std::move(value); // the name keeps its first spelling
        else
            values.emplace(it, std::string(name), std::move(value));
    }
    bool eraseValue(std::string_view name)
    {
        const auto it = find(values, name);
        if (it == values.end())
            return false;
        values.erase(it);
        return true;
    }

    Node* find(const std::vector<std::string>& parts)
    {
        Node* node = this;
        for (const std::string& part : parts) {
            const auto it = find(node->children, part);
            if (it == node->children.end())
                return nullptr;
            node = it->second.get();
        }
        return node;
    }

    Node& make(const std::vector<std::string>& parts)
    {
        Node* node = this;
        for (const std::string& part : parts) {
            auto it = position(node->children, part);
            if (it == node->children.end() || !equalsNoCase(it->first, part))
                it = node->children.emplace(it, part, std::make_unique<Node>());
            node = it->second.get();
        }
        return *node;
    }

    bool eraseChild(std::string_view name)
    {
        const auto it = find(children, name);
        if (it == children.end())
            return false;
        children.erase(it);
        return true;
    }

    // Writes the key and everything below it; `emit` takes the text piece by
    // piece and returns false to stop. The walk keeps its own stack, so a
    // deep tree cannot exhaust the thread's.
    bool write(const std::function<bool(const std::string&)>& emit) const
    {
        struct Pending {
            const Node* node;
            std::string path;
        };
        std::vector<Pending> stack{{this, std::string()}};
        std::string text;
        while (!stack.empty()) {
            Pending current = std::move(stack.back());
            stack.pop_back();
            const bool isRoot = current.node == this;
            if (!isRoot || !current.node->values.empty()) {
                text += "[" + current.path + "]\n";
                for (const auto& [name, value] : current.node->values)
                    text += (name.empty() ? std::string("@") : escape(name, true)) + "=" + escape(value, false) + "\n";
            }
            if (text.size() > 64 * 1024) {
                if (!emit(text))
                    return false;
                text.clear();
            }
            // Pushed in reverse, so that they come off the stack in name order.
            for (auto it = current.node->children.rbegin(); it != current.node->children.rend(); ++it)
                stack.push_back({it->second.get(), isRoot ? it->first : current.path + "\\" + it->first});
        }
        return text.empty() || emit(text);
    }
};

struct Registry::State {
    std::mutex mutex;
    std::unique_ptr<Node> root = std::make_unique<Node>();
    FileIdentity identity;
    bool foreign = false; // the file exists but is not a registration database
};

Registry::Registry(fs::path file) : m_file(std::move(file)), m_state(std::make_unique<State>()) {}

Registry::~Registry() = default;

fs::path Registry::configFolder()
{
    if (const char* folder = std::getenv("HOMELEX_CONFIG_DIR"); folder && *folder)
        return fs::path(folder);
    if (const char* folder = std::getenv("XDG_CONFIG_HOME"); folder && *folder)
        return fs::path(folder) / "homelex";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".config" / "homelex";
    return fs::path(".config") / "homelex";
}

fs::path Registry::defaultPath()
{
    return configFolder() / "registry.dat";
}

Registry& Registry::user()
{
    static std::mutex mutex;
    static std::map<fs::path, std::unique_ptr<Registry>> databases;
    std::lock_guard lock(mutex);
    auto& database = databases[defaultPath()];
    if (!database)
        database = std::make_unique<Registry>(defaultPath());
    return *database;
}

// Reads the file again when it changed. The caller holds the state mutex.
bool Registry::refresh()
{
    State& state = *m_state;
    const FileIdentity identity = fileIdentity(m_file);
    if (identity == state.identity) {
        if (state.foreign)
            m_lastError = m_file.string() + " is not a registration database";
        return !state.foreign;
    }
    state.identity = identity;
    state.foreign = false;
    state.root = std::make_unique<Node>();
    if (!identity.exists)
        return true;
    // A read that fails part-way gives no tree at all: a partial one would be
    // written back over the whole file by the next change.
    std::string text;
    FileOpenResult problem;
    if (!readWholeFile(m_file, text, &problem)) {
        // A FIFO or a folder in its place is refused, never waited on.
        m_lastError = "Cannot read " + m_file.string() + ": " + fileProblemReason(problem);
        state.identity = FileIdentity();
        return false;
    }

    std::size_t position = 0;
    auto nextLine = [&]() -> std::optional<std::string_view> {
        if (position >= text.size())
            return std::nullopt;
        std::size_t stop = text.find('\n', position);
        if (stop == std::string::npos)
            stop = text.size();
        std::string_view line(text.data() + position, stop - position);
        position = stop + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    };
    const auto first = nextLine();
    if (!first || *first != Header) {
        state.foreign = true;
        m_lastError = m_file.string() + " is not a registration database";
        return false;
    }
    Node* current = nullptr;
    while (const auto line = nextLine()) {
        if (line->size() >= 2 && line->front() == '[' && line->back() == ']') {
            const auto parts = splitKeyPath(line->substr(1, line->size() - 2));
            current = parts ? &state.root->make(*parts) : nullptr;
            continue;
        }
        if (!current)
            continue;
        std::size_t at = 0;
        std::string name = unescape(*line, at, true);
        if (at >= line->size())
            continue; // no '=': not a value line
        if (name == "@" && line->substr(0, 2) == "@=")
            name.clear();
        ++at;
        current->setValue(name, unescape(*line, at, false));
    }
    return true;
}

bool Registry::commit(const std::function<bool(Node&)>& change)
{
    State& state = *m_state;
    std::error_code error;
    const fs::path folder = m_file.parent_path();
    if (!folder.empty())
        fs::create_directories(folder, error);
    // The lock lives in a file of its own: the database file itself is
    // replaced by every write, so a lock on it would not hold.
    const fs::path lockPath = m_file.string() + ".lock";
    const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0) {
        m_lastError = systemError("Cannot lock", lockPath);
        return false;
    }
    while (::flock(lock, LOCK_EX) != 0 && errno == EINTR) {}
    auto release = [&] { ::close(lock); };

    // Another program may have written since our last read: start from what
    // is in the file now (every writer replaces it, so its identity tells).
    if (!refresh()) {
        release();
        return false;
    }
    // The change goes straight into the tree (a copy of a large tree would
    // cost its size again); when it cannot be written, the tree is dropped
    // and read from the unchanged file at the next call.
    auto forget = [&] {
        state.root = std::make_unique<Node>();
        state.identity = FileIdentity();
    };
    if (!change(*state.root)) {
        forget();
        release();
        return false;
    }
    // What writes cut short left: the lock makes this the only writer.
    removeStaleTemporaries(m_file.parent_path(), temporaryPrefix(m_file));
    std::string temporary = temporaryTemplate(m_file.parent_path(), temporaryPrefix(m_file));
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        m_lastError = systemError("Cannot write beside", m_file);
        forget();
        release();
        return false;
    }
    bool ok = ::fchmod(descriptor, 0644) == 0;
    auto writeText = [&](const std::string& text) { return writeAll(descriptor, text); };
    ok = ok && writeText(std::string(Header) + "\n") && state.root->write(writeText);
    ok = ok && ::fsync(descriptor) == 0;
    if (!ok)
        m_lastError = systemError("Cannot write", temporary);
    ok = ::close(descriptor) == 0 && ok;
    if (ok && ::rename(temporary.c_str(), m_file.c_str()) != 0) {
        m_lastError = systemError("Cannot replace", m_file);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        forget();
        release();
        return false;
    }
    // The rename reaches the disc with the folder's own entry.
    if (const int directory = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    state.identity = fileIdentity(m_file);
    release();
    return true;
}

bool Registry::setValue(std::string_view keyPath, std::string_view name, std::string_view value)
{
    std::lock_guard guard(m_state->mutex);
    m_lastError.clear();
    const auto parts = splitKeyPath(keyPath);
    if (!parts) {
        m_lastError = "Not a key path: " + std::string(keyPath);
        return false;
    }
    return commit([&](Node& root) {
        root.make(*parts).setValue(name, std::string(value));
        return true;
    });
}

std::optional<std::string> Registry::value(std::string_view keyPath, std::string_view name)
{
    std::lock_guard guard(m_state->mutex);
    m_lastError.clear();
    const auto parts = splitKeyPath(keyPath);
    if (!parts || !refresh())
        return std::nullopt;
    Node* node = m_state->root->find(*parts);
    if (!node)
        return std::nullopt;
    const std::string* found = node->value(name);
    if (!found)
        return std::nullopt;
    return *found;
}

bool Registry::createKey(std::string_view keyPath)
{
    std::lock_guard guard(m_state->mutex);
    m_lastError.clear();
    const auto parts = splitKeyPath(keyPath);
    if (!parts) {
        m_lastError = "Not a key path: " + std::string(keyPath);
        return false;
    }
    if (refresh() && m_state->root->find(*parts))
        return true;
    return commit([&](Node& root) {
        root.make(*parts);
        return true;
    });
}

bool Registry::keyExists(std::string_view keyPath)
{
    std::lock_guard guard(m_state->mutex);
    m_lastError.clear();
    const auto parts = splitKeyPath(keyPath);
    return parts && refresh() && m_state->root->find(*parts) != nullptr;
}

bool Registry::removeKey(std::string_view keyPath)
{
    std::lock_guard guard(m_state->mutex);
    m_lastError.clear();
    const auto parts = splitKeyPath(keyPath);
    if (!parts || parts->empty()) {
        m_lastError = "Not a key that can be removed: " + std::string(keyPath);
        return false;
    }
    if (!refresh())
        return false;
    if (!m_state->root->find(*parts))
        return true;
    return commit([&](Node& root) {
        const std::vector<std::string> parentParts(parts->begin(), parts->end() - 1);
        if (Node* parent = root.find(parentParts))
            parent->eraseChild(parts->back());
        return true;
    });
}

bool Registry::removeValue(std::string_view keyPath, std::string_view name)
{
    std::lock_guard guard(m_state->mutex);
    m_lastError.clear();
    const auto parts = splitKeyPath(keyPath);
    if (!parts) {
        m_lastError = "Not a key path: " + std::string(keyPath);
        return false;
    }
    if (!refresh())
        return false;
    Node* node = m_state->root->find(*parts);
    if (!node || !node->value(name))
        return true;
    return commit([&](Node& root) {
        if (Node* changed = root.find(*parts))
            changed->eraseValue(name);
        return true;
    });
}

std::vector<std::string> Registry::subkeys(std::string_view keyPath)
{
    std::lock_guard guard(m_state->mutex);
    m_lastError.clear();
    std::vector<std::string> names;
    const auto parts = splitKeyPath(keyPath);
    if (!parts || !refresh())
        return names;
    if (Node* node = m_state->root->find(*parts))
        for (const auto& entry : node->children)
            names.push_back(entry.first);
    return names;
}

std::vector<std::string> Registry::valueNames(std::string_view keyPath)
{
    std::lock_guard guard(m_state->mutex);
    m_lastError.clear();
    std::vector<std::string> names;
    const auto parts = splitKeyPath(keyPath);
    if (!parts || !refresh())
        return names;
    if (Node* node = m_state->root->find(*parts))
        for (const auto& entry : node->values)
            names.push_back(entry.first);
    return names;
}

} // namespace platform
