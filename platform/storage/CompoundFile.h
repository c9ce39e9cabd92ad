// Entry points to compound files on disk: create or open a root storage by
// path, and test whether a file is a compound file.
//
// The tree of an open file's storages and streams is held in memory; the
// bytes of a stream stay in the file, and go from there straight into the
// caller's buffer, until the stream is changed. The file is written whole,
// atomically, when changes are saved: the new file is written beside the
// old one ("<name>.tmp-XXXXXX"), each stream straight from the old file or
// from memory, flushed to the disk and renamed over it, so that a crash at
// any moment leaves either the old file or the new one.
//
// When changes reach the file:
// - Transacted root: only when the root is committed. Releasing the root
//   without a commit (or `revert`) discards the changes.
// - Direct root: when the stream or storage handle through which a change
//   was made is committed or released, and when the last handle of the file
//   goes away. (Each save rewrites the whole file, atomically.)
// - DeleteOnRelease: the file is scratch, removed when the last handle of
//   the file is released. A transacted one is rewritten at each commit (so
//   that a revert goes back to what was committed), without the flushes to
//   the disk; a direct one never.
//
// The file stays open, and its sharing locks held, until the last handle of
// the file (the root, a sub-storage or a stream) is released.
#pragma once

#include "platform/storage/Storage.h"
#include "platform/storage/StorageStatus.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace platform {

class CompoundFile {
public:
    // Creates a new compound file holding an empty root storage. `mode` must
    // give Write or ReadWrite access. Without StorageMode::Create an
    // existing file gives FileAlreadyExists; with it the file is replaced
    // (at once, by an empty compound file). An empty path creates a file
    // with a unique name in the temporary folder (usually together with
    // DeleteOnRelease).
    static StorageStatus create(const std::filesystem::path& path, std::uint32_t mode, std::shared_ptr<Storage>& root);

    // Opens an existing compound file. Damaged files give InvalidHeader (not
    // a compound file at all) or DocFileCorrupt; a missing file
    // FileNotFound; a conflict with another open of the file
    // ShareViolation.
    // Creates a new, empty compound file beside `target` under a name that
    // marks it as a temporary of the target ("<name>.tmp-" and six unique
    // characters), for a file that is to replace the target once complete
    // (a Save As). Should the writer be cut short, the file it leaves is
    // removed as the target's own save temporaries are, by the next open
    // of the target that writes and denies writing to others. `created`
    // receives its path. `mode` as for create, without Create.
    static StorageStatus createBeside(const std::filesystem::path& target, std::uint32_t mode,
                                      std::shared_ptr<Storage>& root, std::filesystem::path& created);
    static StorageStatus open(const std::filesystem::path& path, std::uint32_t mode, std::shared_ptr<Storage>& root);

    // Ok when the file starts with the compound-file signature and holds a
    // whole header, False when it does not, or the error of opening it.
    static StorageStatus isCompoundFile(const std::filesystem::path& path);
};

} // namespace platform
