// One open compound file: its descriptor and sharing locks, the tree of its
// elements in memory (streams that have not changed read their bytes from
// the file on demand), and the saving of that tree back to the disk.
//
// Shared by every handle (root, sub-storages, streams) of the file, and
// closed when the last of them goes. Saving serialises the whole tree and
// replaces the file atomically: the new file "<name>.tmp-XXXXXX" in the
// same folder takes over the sharing locks, the tree is written into it
// (streams straight from the old file or from memory), it is flushed to
// the disk and renamed over the old file, whose folder is then flushed too.
// A crash at any moment leaves the old file or the new one, and a failed
// save leaves the old file and removes the temporary one. What a save cut
// short by a crash leaves is removed by the next open that writes the file
// and denies writing to others (only then can no other save be under way).
// A scratch (delete-on-release) file is saved the same way, without the
// flushes.
#pragma once

#include "platform/storage/StorageNode.h"
#include "platform/storage/StorageStatus.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class FileByteSource;

class CompoundFileState {
public:
    static StorageStatus open(const std::filesystem::path& path, std::uint32_t mode,
                              std::shared_ptr<CompoundFileState>& file);
    static StorageStatus create(const std::filesystem::path& path, std::uint32_t mode,
                                std::shared_ptr<CompoundFileState>& file);
    // A name beside `path` that a save of `path` could have used for its
    // temporary, with `unique` as its unique part (six characters).
    static std::filesystem::path temporaryName(const std::filesystem::path& path, const std::string& unique);

    ~CompoundFileState();
    CompoundFileState(const CompoundFileState&) = delete;
    CompoundFileState& operator=(const CompoundFileState&) = delete;

    const std::shared_ptr<StorageNode>& root() const { return m_root; }
    // Changes whenever a revert replaces the tree, so that handles opened on
    // the old tree can tell.
    std::uint64_t generation() const { return m_generation; }
    bool isWritable() const;
    bool isTransacted() const;

    void markChanged() { m_changed = true; }
    // Saves the tree when it changed (a delete-on-release file only when it
    // is transacted, for its revert).
    StorageStatus commit();
    // Transacted: reloads the tree from the file. Otherwise Ok.
    StorageStatus revert();
    // Called when a handle goes: a direct file saves its changes.
    void handleReleased();

private:
    CompoundFileState(std::filesystem::path path, std::shared_ptr<FileByteSource> source, std::uint32_t mode);
    int fd() const;
    StorageStatus load();
    StorageStatus save();
    StorageStatus writeFresh(); // an empty compound file into a new, empty file

    std::filesystem::path m_path;
    // The open file: its descriptor carries the sharing locks, and streams
    // that have not changed read their bytes from it.
    std::shared_ptr<FileByteSource> m_source;
    std::uint32_t m_mode = 0;
    std::shared_ptr<StorageNode> m_root;
    std::uint64_t m_generation = 0;
    bool m_changed = false;
};

} // namespace platform
