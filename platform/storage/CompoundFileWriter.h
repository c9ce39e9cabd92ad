// Serialises a tree of storage nodes into the bytes of a compound file.
//
// Writes version 3 (512-byte sectors): FAT sectors first, then DIFAT
// sectors when the FAT needs more than the header's 109 entries, the
// directory, the mini FAT, the mini stream and the large streams, each laid
// out contiguously. Every storage's children form a balanced binary tree in
// directory order, coloured so that it is a valid red-black tree: readers
// that recurse over the tree stay shallow even for thousands of streams.
#pragma once

#include "platform/storage/StorageNode.h"
#include "platform/storage/StorageStatus.h"

#include <cstdint>
#include <vector>

namespace platform {

class CompoundFileWriter {
public:
    // Where the bytes of one stream lie in the written file (contiguous).
    struct StreamPlacement {
        const StorageNode* stream;
        std::uint64_t offset;
    };

    // Ok and the whole file in `bytes`; MediumFull when the tree exceeds
    // what the format can address, InsufficientMemory when the file does
    // not fit in memory, or the status of a stream whose bytes could not be
    // read from its file. `placements`, when given, receives the place of
    // every stream that has bytes.
    static StorageStatus write(const StorageNode& root, std::vector<std::uint8_t>& bytes,
                               std::vector<StreamPlacement>* placements = nullptr);
};

} // namespace platform
