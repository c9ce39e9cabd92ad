// Serialises a tree of storage nodes into the bytes of a compound file.
//
// Writes version 3 (512-byte sectors): FAT sectors first, then DIFAT
// sectors when the FAT needs more than the header's 109 entries, the
// directory, the mini FAT, the mini stream and the large streams, each laid
// out contiguously. Every storage's children form a balanced binary tree in
// directory order, coloured so that it is a valid red-black tree: readers
// that recurse over the tree stay shallow even for thousands of streams.
//
// The whole layout is known before the first byte is written, so the file
// is written front to back in one pass: the header and the tables (a few
// bytes per sector and per element) are made in memory, and the streams'
// bytes go to the file straight from where they lie, a stream in memory as
// it is, a stream of another file through a small buffer. No image of the
// whole file is made.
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

    // Writes the file to `fd` from where its offset stands (the start of a
    // new, empty file), and leaves the offset at its end. MediumFull when
    // the tree exceeds what the format can address or the disk is full,
    // the status of a failed write, or the status of a stream whose bytes
    // could not be read from its file; the file then holds part of the
    // bytes. `placements`, when given, receives the place of every stream
    // that has bytes. With `startWriteback` the disk is asked to take each
    // part as soon as it is written, for a caller that flushes the file to
    // the disk next.
    static StorageStatus write(const StorageNode& root, int fd, bool startWriteback,
                               std::vector<StreamPlacement>* placements = nullptr);
    // The same into `bytes` (the whole file); InsufficientMemory when it
    // does not fit in memory.
    static StorageStatus write(const StorageNode& root, std::vector<std::uint8_t>& bytes,
                               std::vector<StreamPlacement>* placements = nullptr);
};

} // namespace platform
