// Helpers shared by the compound-file tests: a plain model of a tree of
// storages and streams, random trees, writing a model into a storage and
// reading one back, temporary folders, and running the outside readers.
#pragma once

#include "platform/storage/Storage.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace storagetest {

// The mode words as callers pass them, written as numbers so that the tests
// also pin the values of the flags.
constexpr std::uint32_t ReadExclusive = 0x10; // Read | ShareExclusive
constexpr std::uint32_t ReadWriteExclusive = 0x12; // ReadWrite | ShareExclusive
constexpr std::uint32_t ReadDenyWrite = 0x20; // Read | ShareDenyWrite
constexpr std::uint32_t CreateReadWrite = 0x1012; // Create | ReadWrite | ShareExclusive

struct ModelNode {
    bool isStorage = true;
    std::string data; // streams
    std::map<std::string, ModelNode> children; // storages, by exact name

    bool operator==(const ModelNode&) const = default;
};

struct RandomTreeShape {
    int maxDepth = 3;
    int maxChildren = 6;
    std::size_t maxStreamSize = 100 * 1024;
    bool plainNames = false; // letters, digits and blanks only (for line-based outside tools)
};

ModelNode randomTree(std::mt19937& random, const RandomTreeShape& shape);
std::string randomBytes(std::mt19937& random, std::size_t size);
// A random name that no element of `storage` has yet (in any case).
std::string randomElementName(std::mt19937& random, const ModelNode& storage, bool plain);
// The form in which two names that the file counts as one are equal.
std::string upperKey(const std::string& name);

// Writes the model's elements into `storage` (which may already hold some).
void writeModel(platform::Storage& storage, const ModelNode& model);
ModelNode readModel(platform::Storage& storage);
ModelNode readFile(const std::filesystem::path& path);

// Flattened view, "a/b/c" paths to stream contents or to a storage marker,
// used to compare with what outside readers list.
struct FlatEntry {
    bool isStorage = false;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
    bool operator==(const FlatEntry&) const = default;
};
using FlatTree = std::map<std::string, FlatEntry>;
// `nameForm` turns one element name into the form the outside tool prints.
FlatTree flatten(const ModelNode& model, std::string (*nameForm)(const std::string&));

std::uint32_t crc32(const std::string& bytes);

// The folder of the test sources (HOMELEX_SOURCE_DIR/tests/platform/storage,
// or this file's folder when the variable is not set).
std::filesystem::path testSourceFolder();
// /usr/bin/python3 running one of the scripts beside the tests.
std::string pythonScript(const std::string& script);

// A name in the form olefile_dump.py prints it: hex of its UTF-16LE units.
std::string hexName(const std::string& name);
// A name as gsf prints it: UTF-8.
std::string utf8Name(const std::string& name);

// The tree as olefile reads it (strictly: any defect fails), in the form of
// flatten(model, hexName). Fills `error` with its complaint when it fails.
FlatTree olefileTree(const std::filesystem::path& path, std::string& error);
// The tree as `gsf list` shows it, each stream's bytes taken with `gsf cat`,
// in the form of flatten(model, utf8Name).
FlatTree gsfTree(const std::filesystem::path& path, std::string& error);
// `gsf list` shows a storage without children as a stream of 0 bytes: the
// tree in the form gsfTree gives it.
FlatTree asGsfLists(const FlatTree& tree);

// Writes the model as files and folders below `folder` (for gsf createole
// and make_compound_file.py).
void writeFolderTree(const std::filesystem::path& folder, const ModelNode& model);

// The outside readers' view of a file that ours reads: olefile's and gsf's
// trees compared with ours. Empty when they agree, else what differs.
std::string outsideReadersDisagree(const std::filesystem::path& path);

// A fresh folder removed again at the end of the test. Before it goes,
// every compound file left in it is read by ours, olefile and gsf, which
// must agree on its tree and bytes: so every file that the tests write is
// checked by the outside readers. Files that ours did not write (or that
// are damaged on purpose, or were checked already) are left out by name.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    void leaveOut(const std::filesystem::path& file) { m_leftOut.push_back(file); }
    void leaveAllOut() { m_checkFiles = false; }

private:
    std::filesystem::path m_path;
    std::vector<std::filesystem::path> m_leftOut;
    bool m_checkFiles = true;
};

} // namespace storagetest
