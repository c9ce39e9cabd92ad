// A storage of a compound file: the root or a sub-storage. It holds streams
// and further storages by name.
//
// Names are Windows-1252 text of 1 to 31 characters without '/', '\\', ':'
// or '!', stored as UTF-16; they are compared without regard to case.
// Handles are shared pointers: an element stays open until its last handle
// is released. After the root is reverted, or after an element is
// destroyed, handles opened on the old elements answer Reverted.
#pragma once

#include "platform/storage/ElementStat.h"
#include "platform/storage/StorageStatus.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class CompoundFileState;
class Stream;
struct StorageNode;

class Storage {
public:
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    // Creates a stream. `mode` needs Write or ReadWrite access and
    // ShareExclusive. An element of that name gives FileAlreadyExists unless
    // the mode holds StorageMode::Create, which replaces it (an element that
    // is open cannot be replaced: AccessDenied).
    StorageStatus createStream(const std::string& name, std::uint32_t mode, std::shared_ptr<Stream>& stream);
    // Opens an existing stream: FileNotFound when there is none of that name
    // (or the name is a storage).
    StorageStatus openStream(const std::string& name, std::uint32_t mode, std::shared_ptr<Stream>& stream);

    StorageStatus createStorage(const std::string& name, std::uint32_t mode, std::shared_ptr<Storage>& storage);
    StorageStatus openStorage(const std::string& name, std::uint32_t mode, std::shared_ptr<Storage>& storage);

    // Removes a stream, or a storage with everything in it. FileNotFound
    // when there is no such element.
    StorageStatus destroyElement(const std::string& name);
    // FileNotFound when the old name is missing, FileAlreadyExists when the
    // new one is taken, AccessDenied when the element is open.
    StorageStatus renameElement(const std::string& oldName, const std::string& newName);

    // The elements directly below this storage, in the order of the file's
    // directory (shorter names first, then by upper-case comparison).
    StorageStatus enumerateElements(std::vector<ElementStat>& elements) const;
    StorageStatus stat(ElementStat& stat) const;

    // Sets the class identifier recorded for this storage.
    StorageStatus setClassId(const ClassId& classId);

    // Copies every element of this storage, and its class identifier, into
    // `destination`, which may belong to another file. A stream replaces an
    // element of the same name; a storage is merged into a storage of the
    // same name. InvalidParameter when the destination lies inside this
    // storage; AccessDenied when an element to replace is open.
    StorageStatus copyTo(Storage& destination) const;

    // Root: saves the tree to the file (see CompoundFile.h; `flags` are the
    // CommitFlag values, all of which save safely). Sub-storage: Ok, since
    // its changes belong to the root's transaction.
    StorageStatus commit(std::uint32_t flags = 0);
    // Transacted root: drops every change since the last commit; handles of
    // elements below become Reverted. Otherwise Ok and nothing happens.
    StorageStatus revert();

    bool isRoot() const;
    std::uint32_t mode() const { return m_mode; }

private:
    friend class CompoundFile;
    friend class CompoundFileState;
    Storage(std::shared_ptr<CompoundFileState> file, std::shared_ptr<StorageNode> node, std::uint32_t mode);

    StorageNode* liveNode(StorageStatus& status) const;
    bool canWrite() const;
    // What creating a stream and a storage share: the checks of the mode
    // (which may hold `extraFlags` besides access and sharing) and the name,
    // and the replacing of an element of that name. `open` makes the
    // handle on the new node before the tree changes, so that a failure
    // leaves this storage as it was.
    StorageStatus createElement(const std::string& name, std::uint32_t mode, std::uint32_t extraFlags, ElementType type,
                                const std::function<StorageStatus(const std::shared_ptr<StorageNode>&)>& open);
    // What opening a stream and a storage share: the checks, and the element
    // of that name and type, which must not be open already.
    StorageStatus findElementToOpen(const std::string& name, std::uint32_t mode, std::uint32_t extraFlags,
                                    ElementType type, std::shared_ptr<StorageNode>& found) const;

    std::shared_ptr<CompoundFileState> m_file;
    std::shared_ptr<StorageNode> m_node; // empty for the root, which follows revert
    std::uint32_t m_mode = 0;
    std::uint64_t m_generation = 0;
};

} // namespace platform
