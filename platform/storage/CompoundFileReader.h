// Reads the structures of a compound file into a tree of storage nodes.
//
// Accepts every valid file: 512- and 4096-byte sectors, FAT lists that go on
// in DIFAT sectors past the header's 109 entries, the mini stream, and any
// shape of directory tree (walked with explicit stacks, never recursively,
// so a long chain of siblings costs no stack). The input is treated as
// hostile: every sector number, chain, count and size is checked before it
// is used, a chain is never followed further than the file has sectors nor
// through a sector that a chain has already passed (a cycle, or two streams
// sharing sectors), and the bytes claimed by all streams together may not
// exceed the file, so a damaged file gives a status code, never a crash, a
// hang or a huge allocation.
//
// Only the header, the FAT, the directory and the mini FAT are read. Each
// stream's content is the list of checked places in the file that hold its
// bytes; the bytes themselves are read when a caller reads the stream.
#pragma once

#include "platform/storage/ByteSource.h"
#include "platform/storage/StorageNode.h"
#include "platform/storage/StorageStatus.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

class CompoundFileReader {
public:
    // Ok and the root of the tree, whose streams read their bytes from
    // `source` when asked; InvalidHeader when the bytes are not a compound
    // file, DocFileCorrupt when its structures are damaged,
    // InsufficientMemory when the tree does not fit in memory, or the
    // status of a failed read.
    static StorageStatus read(std::shared_ptr<const ByteSource> source, std::shared_ptr<StorageNode>& root);

    // The same for a file image in memory; every stream's bytes are copied
    // into the tree, which does not refer to `bytes` afterwards.
    static StorageStatus read(const std::uint8_t* bytes, std::size_t size, std::shared_ptr<StorageNode>& root);
};

} // namespace platform
