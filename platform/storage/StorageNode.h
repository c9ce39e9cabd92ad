// One element of an open compound file as it is held in memory: a storage
// with its children, or a stream with its content (bytes in memory, or the
// places in the file that hold them).
//
// The tree of nodes is the file's content while it is open: reading a file
// builds it, every edit changes it, and writing serialises it. Handles keep
// their node alive; a node taken out of the tree (destroyed, replaced, or
// dropped by a revert) is marked `removed` so that its handles can tell.
#pragma once

#include "platform/storage/ElementStat.h"
#include "platform/storage/StorageName.h"
#include "platform/storage/StreamContent.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace platform {

struct StorageNode {
    using Children = std::map<std::u16string, std::shared_ptr<StorageNode>, StorageNameOrder>;

    ElementType type = ElementType::Stream;
    bool isRoot = false;
    std::u16string name; // as stored (UTF-16); the children map is keyed by its upper case
    ClassId classId{};
    std::uint32_t stateBits = 0;
    FileTime created = 0;
    FileTime modified = 0;

    StreamContent content; // streams
    Children children; // storages

    bool removed = false;
    int openHandles = 0; // handles that hold the element open (clones count once)

    StorageNode* findChild(std::u16string_view key) const
    {
        auto it = children.find(std::u16string(key));
        return it == children.end() ? nullptr : it->second.get();
    }
};

} // namespace platform
