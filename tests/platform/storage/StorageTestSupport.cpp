// Helpers shared by the compound-file tests (see StorageTestSupport.h).

#include "StorageTestSupport.h"

#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/StorageName.h"
#include "platform/storage/Stream.h"
#include "platform/text/Cp1252.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ShellCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

using namespace platform;
using testsupport::commandOutput;
using testsupport::shellQuoted;
using testsupport::writeFileBytes;

namespace storagetest {

namespace {

// Builds random trees, stores them through the platform's Storage interface, reads them back and
// compares them with what olefile and gsf report. ModelNode is the nested form for writing and
// reading; FlatTree is the form for comparing, which flatten makes from a model and olefileTree
// and gsfTree make from program output, with stream contents reduced to size and CRC. The name
// form has to match the tool: hexName for olefile, utf8Name for gsf. TemporaryFolder ties this
// together by running outsideReadersDisagree over the compound files left in it before it deletes
// them.
constexpr std::uint32_t ElementWrite = StorageMode::ReadWrite | StorageMode::ShareExclusive | StorageMode::Create;
constexpr std::uint32_t ElementRead = StorageMode::Read | StorageMode::ShareExclusive;

std::string randomName(std::mt19937& random, bool plain)
{
    static const std::string plainLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";
    // Windows-1252 letters and marks beyond ASCII, and the control
    // characters that leading bytes of reserved names use.
    static const std::string richLetters = plainLetters + "\xE9\xC9\xFC\xDC\xF1\x9A\x8A\xFF\x80\x05\x01_.-";
    const std::string& letters = plain ? plainLetters : richLetters;
    std::string name;
    // The remainder is 0 to 30, so lengths run from 1 to 31, the longest name a compound-file
    // directory entry holds beside its terminating zero.
    const std::size_t length = 1 + random() % 31;
    for (std::size_t i = 0; i < length; ++i)
        name += letters[random() % letters.size()];
    if (plain) {
        // Outside tools print names in lines: keep the ends free of blanks.
        name.front() = 'n';
        // With one letter, front and back are the same character and this second assignment wins,
        // so a plain name of length 1 is "e".
        name.back() = 'e';
    }
    return name;
}

} // namespace

// Leaves the folding to StorageName::key and turns the result back into a std::string. The result
// serves for comparing names, not for naming elements.
std::string upperKey(const std::string& name)
{
    return platform::StorageName::fromStored(platform::StorageName::key(platform::StorageName::toStored(name)));
}

// Draws names until one is free, so the number of values taken from the generator depends on the
// clashes met.
std::string randomElementName(std::mt19937& random, const ModelNode& storage, bool plain)
{
    for (;;) {
        std::string name = randomName(random, plain);
        bool clash = false;
        // Keys are compared, not the names themselves: the children map is ordered by exact name
        // and would take "Ab" beside "aB", which the file counts as one element.
        for (const auto& child : storage.children)
            clash = clash || upperKey(child.first) == upperKey(name);
        if (!clash)
            return name;
    }
}

std::string randomBytes(std::mt19937& random, std::size_t size)
{
    std::string bytes(size, '\0');
    // Each byte uses up one generator value and keeps its low eight bits, so a seed gives the same
    // tree again only while the order and sizes of the draws stay the same.
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

ModelNode randomTree(std::mt19937& random, const RandomTreeShape& shape)
{
    ModelNode root;
    // Work list of storages still to fill, with their depth. The pointers stay valid while
    // siblings are added because std::map never moves its elements.
    std::vector<std::pair<ModelNode*, int>> pending{{&root, 0}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        // From 0 up to and including maxChildren, which must not be negative. It is an upper
        // limit: names that clash are skipped below without a new draw.
        const int count = static_cast<int>(random() % (shape.maxChildren + 1));
        std::vector<std::string> keys;
        for (const auto& child : node->children)
            keys.push_back(upperKey(child.first));
        for (int i = 0; i < count; ++i) {
            std::string name = randomName(random, shape.plainNames);
            bool clash = false;
            for (const auto& key : keys)
                clash = clash || key == upperKey(name);
            if (clash)
                continue;
            keys.push_back(upperKey(name));
            ModelNode child;
            // With maxDepth 3, children of nodes at depth 0 and 1 become storages one time in
            // three. At depth 2 the test 3 < 3 fails, so only streams are made and the walk ends.
            child.isStorage = depth + 1 < shape.maxDepth && random() % 3 == 0;
            if (!child.isStorage) {
                // Sizes cluster around the mini-stream cut-off and sector
                // boundaries, where layout faults show.
                static const std::size_t edges[] = {0, 1, 63, 64, 65, 511, 512, 513, 4095, 4096, 4097};
                const std::size_t size =
                    random() % 2 ? edges[random() % std::size(edges)] : random() % (shape.maxStreamSize + 1);
                // The cap matters for the edge sizes: with a maxStreamSize of 1000, a drawn 4096
                // becomes 1000.
                child.data = randomBytes(random, std::min(size, shape.maxStreamSize));
            }
            auto [it, inserted] = node->children.emplace(name, std::move(child));
            // The pointer must be to the element inside the map, since the local child has been
            // moved from and dies with this iteration.
            if (it->second.isStorage)
                pending.emplace_back(&it->second, depth + 1);
        }
    }
    return root;
}

// Returns void because the ASSERT macros need it. A fatal failure leaves only the current call of
// this recursion; the test itself goes on unless it checks for one.
void writeModel(Storage& storage, const ModelNode& model)
{
    for (const auto& [name, child] : model.children) {
        if (child.isStorage) {
            std::shared_ptr<Storage> sub;
            ASSERT_EQ(storage.createStorage(name, ElementWrite, sub), StorageStatus::Ok) << name;
            writeModel(*sub, child);
        } else {
            std::shared_ptr<Stream> stream;
            ASSERT_EQ(storage.createStream(name, ElementWrite, stream), StorageStatus::Ok) << name;
            std::size_t written = 0;
            ASSERT_EQ(stream->write(child.data.data(), child.data.size(), &written), StorageStatus::Ok);
            // Checked apart from the status, so that a short write reported as Ok is still
            // noticed.
            ASSERT_EQ(written, child.data.size());
        }
    }
}

// Uses EXPECT because it returns a value, and so has to test each handle itself before use. A
// storage that does not open stays in the model as an empty one.
ModelNode readModel(Storage& storage)
{
    ModelNode model;
    std::vector<ElementStat> elements;
    EXPECT_EQ(storage.enumerateElements(elements), StorageStatus::Ok);
    for (const ElementStat& element : elements) {
        ModelNode child;
        if (element.type == ElementType::Storage) {
            std::shared_ptr<Storage> sub;
            EXPECT_EQ(storage.openStorage(element.name, ElementRead, sub), StorageStatus::Ok) << element.name;
            if (sub)
                child = readModel(*sub);
        } else {
            child.isStorage = false;
            std::shared_ptr<Stream> stream;
            EXPECT_EQ(storage.openStream(element.name, ElementRead, stream), StorageStatus::Ok) << element.name;
            if (stream) {
                // The buffer takes the size from the enumeration, so the count compared below also
                // checks that the directory's size and the readable bytes agree.
                child.data.resize(element.size);
                std::size_t got = 0;
                EXPECT_EQ(stream->read(child.data.data(), child.data.size(), &got), StorageStatus::Ok);
                EXPECT_EQ(got, element.size);
            }
        }
        model.children.emplace(element.name, std::move(child));
    }
    return model;
}

ModelNode readFile(const std::filesystem::path& path)
{
    std::shared_ptr<Storage> root;
    const StorageStatus status = CompoundFile::open(path, StorageMode::Read | StorageMode::ShareDenyWrite, root);
    EXPECT_EQ(status, StorageStatus::Ok) << path;
    // A file that does not open gives an empty root, so the caller can go on after the recorded
    // failure.
    return root ? readModel(*root) : ModelNode{};
}

FlatTree flatten(const ModelNode& model, std::string (*nameForm)(const std::string&))
{
    FlatTree flat;
    std::vector<std::pair<const ModelNode*, std::string>> pending{{&model, ""}};
    while (!pending.empty()) {
        auto [node, prefix] = pending.back();
        pending.pop_back();
        for (const auto& [name, child] : node->children) {
            // Top-level paths have no leading slash: "a", then "a/b". The name form is applied to
            // each element alone, which leaves the separators as they are.
            const std::string path = prefix.empty() ? nameForm(name) : prefix + "/" + nameForm(name);
            if (child.isStorage) {
                flat[path] = FlatEntry{true, 0, 0};
                pending.emplace_back(&child, path);
            } else {
                flat[path] = FlatEntry{false, child.data.size(), crc32(child.data)};
            }
        }
    }
    return flat;
}

// The usual reflected CRC-32, as in zlib. No bytes give 0, because the start value and the final
// inversion cancel out; asGsfLists relies on this.
std::uint32_t crc32(const std::string& bytes)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            // One step for each bit of the index. For i = 128, seven shifts bring c to 1 and the
            // eighth gives 0xEDB88320, which becomes t[128].
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes)
        crc = table[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::filesystem::path testSourceFolder()
{
    // The environment is asked at run time and wins over the path compiled in. A variable set to
    // nothing still counts and gives a path relative to the working directory.
    if (const char* source = std::getenv("HOMELEX_SOURCE_DIR"))
        return std::filesystem::path(source) / "tests" / "platform" / "storage";
    return std::filesystem::path(HOMELEX_TEST_SOURCE_DIR) / "tests" / "platform" / "storage";
}

// Gives the start of a shell command; callers append a blank and their own quoted arguments.
std::string pythonScript(const std::string& script)
{
    return "/usr/bin/python3 " + shellQuoted((testSourceFolder() / script).string());
}

std::string hexName(const std::string& name)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (char16_t unit : platform::StorageName::toStored(name)) {
        // Low byte first, high digit before low digit within each byte: 0x0061 becomes "6100" and
        // 0x20AC becomes "ac20".
        for (int shift : {4, 0, 12, 8})
            hex += digits[(unit >> shift) & 0xF];
    }
    return hex;
}

std::string utf8Name(const std::string& name)
{
    return platform::cp1252ToUtf8(name);
}

// Does not clear `error`, so callers must pass it in empty to tell success from failure.
FlatTree olefileTree(const std::filesystem::path& path, std::string& error)
{
    FlatTree flat;
    int exitCode = 0;
    const std::string output =
        commandOutput(pythonScript("olefile_dump.py") + " " + shellQuoted(path.string()) + " 2>&1", &exitCode);
    if (exitCode != 0) {
        error = "olefile: " + output;
        return flat;
    }
    std::istringstream lines(output);
    std::string kind;
    // Reads by words, which works because hex names hold no blanks. "S 6100" is a storage; any
    // other first word is followed by size, checksum in decimal, and name.
    while (lines >> kind) {
        if (kind == "S") {
            std::string name;
            lines >> name;
            flat[name] = FlatEntry{true, 0, 0};
        } else {
            FlatEntry entry;
            std::string name;
            lines >> entry.size >> entry.crc >> name;
            flat[name] = entry;
        }
    }
    return flat;
}

namespace {

struct GsfListLine {
    bool isStorage = false;
    std::uint64_t size = 0;
    std::string name;
};

bool digitsAt(const std::string& text, std::size_t at, std::size_t count)
{
    // Because a range past the end fails here, the caller may look at the character just after a
    // matched range; at the very end std::string gives a zero character there.
    if (at + count > text.size())
        return false;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
    }
    return true;
}

// A line of `gsf list`: "f  2026-12-26 10:48:35        5000 sub/big" (the
// time only where the file records one), "d      0 sub".
bool parseGsfListLine(const std::string& text, GsfListLine& line)
{
    if (text.size() < 2 || (text[0] != 'd' && text[0] != 'f') || text[1] != ' ')
        return false;
    std::size_t at = text.find_first_not_of(' ', 1);
    if (at == std::string::npos)
        return false;
    // In the dated example above, `at` is 3 and the blank after the time is at 22. An undated size
    // such as 5000 also begins with four digits, but no hyphen follows.
    const bool timed = digitsAt(text, at, 4) && text[at + 4] == '-' && digitsAt(text, at + 5, 2) && text[at + 7] == '-'
        && digitsAt(text, at + 8, 2) && text[at + 10] == ' ' && digitsAt(text, at + 11, 2) && text[at + 13] == ':'
        && digitsAt(text, at + 14, 2) && text[at + 16] == ':' && digitsAt(text, at + 17, 2) && at + 19 < text.size()
        && text[at + 19] == ' ';
    if (timed)
        at = text.find_first_not_of(' ', at + 19);
    if (at == std::string::npos)
        return false;
    const std::size_t end = text.find_first_not_of("0123456789", at);
    // There must be at least one digit, and a blank directly after the digits.
    if (end == at || end == std::string::npos || text[end] != ' ')
        return false;
    line.isStorage = text[0] == 'd';
    line.size = std::stoull(text.substr(at, end - at));
    // Takes all that follows the single blank, so blanks inside or at the start of a name are
    // kept.
    line.name = text.substr(end + 1);
    return true;
}

} // namespace

FlatTree gsfTree(const std::filesystem::path& path, std::string& error)
{
    FlatTree flat;
    int exitCode = 0;
    const std::string output = commandOutput("gsf list " + shellQuoted(path.string()) + " 2>&1", &exitCode);
    if (exitCode != 0) {
        error = "gsf list: " + output;
        return flat;
    }
    std::istringstream lines(output);
    std::string text;
    std::getline(lines, text); // "<file>:"
    std::vector<std::pair<std::string, std::uint64_t>> streams;
    while (std::getline(lines, text)) {
        GsfListLine line;
        // Error output is merged into the listing, so a warning from gsf also ends here and fails
        // the reading instead of being skipped.
        if (!parseGsfListLine(text, line)) {
            error = "gsf list printed: " + text;
            return flat;
        }
        // The root has no entry in a FlatTree; flatten does not make one either.
        if (line.name == "*root*")
            continue;
        if (line.isStorage)
            flat[line.name] = FlatEntry{true, 0, 0};
        else
            streams.emplace_back(line.name, line.size);
    }
    // `gsf cat` with many names prints their bytes one after the other.
    for (std::size_t first = 0; first < streams.size(); first += 200) {
        // Batches limit the length of the command line without starting a process for each stream:
        // 450 streams go as 0 to 199, 200 to 399 and 400 to 449.
        const std::size_t last = std::min(streams.size(), first + 200);
        std::string command = "gsf cat " + shellQuoted(path.string());
        std::uint64_t expected = 0;
        for (std::size_t i = first; i < last; ++i) {
            command += " " + shellQuoted(streams[i].first);
            expected += streams[i].second;
        }
        // Error output is not merged here, as its text would be counted and cut up as stream
        // bytes.
        const std::string data = commandOutput(command, &exitCode);
        if (exitCode != 0 || data.size() != expected) {
            error = "gsf cat gave " + std::to_string(data.size()) + " bytes of " + std::to_string(expected);
            return flat;
        }
        // The bytes come without separators and are cut by the listed sizes, in the order of the
        // command: sizes 5, 0 and 3 start at 0, 5 and 5. The total checked above keeps each offset
        // within the data.
        std::size_t offset = 0;
        for (std::size_t i = first; i < last; ++i) {
            const std::size_t size = static_cast<std::size_t>(streams[i].second);
            flat[streams[i].first] = FlatEntry{false, size, crc32(data.substr(offset, size))};
            offset += size;
        }
    }
    return flat;
}

FlatTree asGsfLists(const FlatTree& tree)
{
    FlatTree shown = tree;
    for (auto& [path, entry] : shown) {
        if (!entry.isStorage)
            continue;
        // The next key after the path is not enough: "a b" sorts between "a" and "a/x", since a
        // blank comes before a slash. Searching from "a/" finds the first child if there is one.
        auto next = tree.lower_bound(path + "/");
        const bool hasChildren = next != tree.end() && next->first.rfind(path + "/", 0) == 0;
        if (!hasChildren)
            entry = FlatEntry{false, 0, 0};
    }
    return shown;
}

void writeFolderTree(const std::filesystem::path& folder, const ModelNode& model)
{
    // Comes first so that the files have a place to go and a storage without children still
    // appears, as an empty folder.
    std::filesystem::create_directories(folder);
    for (const auto& [name, child] : model.children) {
        const std::filesystem::path path = folder / utf8Name(name);
        if (child.isStorage)
            writeFolderTree(path, child);
        else
            writeFileBytes(path, child.data);
    }
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "storage-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs a buffer of its own that
    // may be changed.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    m_path = pattern;
}

std::string outsideReadersDisagree(const std::filesystem::path& path)
{
    std::shared_ptr<Storage> root;
    const StorageStatus status = CompoundFile::open(path, StorageMode::Read | StorageMode::ShareDenyNone, root);
    if (status != StorageStatus::Ok)
        return "ours cannot open it";
    const ModelNode ours = readModel(*root);
    // Our handle is released before the outside programs start on the same file.
    root.reset();
    std::string error;
    const FlatTree olefile = olefileTree(path, error);
    if (!error.empty())
        return error;
    if (olefile != flatten(ours, hexName))
        return "olefile reads another tree";
    const FlatTree gsf = gsfTree(path, error);
    if (!error.empty())
        return error;
    // Only gsf needs the extra step; olefile reports an empty storage as a storage.
    if (gsf != asGsfLists(flatten(ours, utf8Name)))
        return "gsf reads another tree";
    return {};
}

TemporaryFolder::~TemporaryFolder()
{
    // After a fatal failure the test stopped early and its files may be half made, so they are not
    // checked. A failed EXPECT does not prevent the check.
    if (m_checkFiles && !::testing::Test::HasFatalFailure()) {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(m_path, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            // Paths are compared as spelled, so leaveOut needs the form the iterator gives, such
            // as folder / "t.cfb".
            if (!it->is_regular_file() || std::find(m_leftOut.begin(), m_leftOut.end(), it->path()) != m_leftOut.end())
                continue;
            if (CompoundFile::isCompoundFile(it->path()) != StorageStatus::Ok)
                continue;
            const std::string complaint = outsideReadersDisagree(it->path());
            EXPECT_EQ(complaint, "") << it->path();
        }
    }
    // The form with an error code does not throw on a file system error, which in a destructor
    // would end the whole test program.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace storagetest
