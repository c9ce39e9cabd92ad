// Storages of compound files: the elements of one storage node, by name.

#include "platform/storage/Storage.h"

#include "platform/storage/CompoundFileState.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/StorageNode.h"
#include "platform/storage/Stream.h"

#include <new>
#include <utility>

namespace platform {

namespace {

bool writes(std::uint32_t mode)
{
    return (mode & StorageMode::AccessMask) != StorageMode::Read;
}

// Streams and sub-storages take an access value, exclusive sharing and, as
// `extra` allows, the create or transacted flag; nothing else.
StorageStatus checkElementMode(std::uint32_t mode, std::uint32_t extra)
{
    if ((mode & StorageMode::AccessMask) == StorageMode::AccessMask)
        return StorageStatus::InvalidFlag;
    if ((mode & StorageMode::ShareMask) != StorageMode::ShareExclusive)
        return StorageStatus::InvalidFlag;
    if (mode & ~(StorageMode::AccessMask | StorageMode::ShareMask | extra))
        return StorageStatus::InvalidFlag;
    return StorageStatus::Ok;
}

// A name looked up need only be one that could exist: other writers store
// names this service would not create.
StorageStatus checkLookupName(const std::string& name)
{
    if (name.empty() || name.size() > StorageName::MaximumLength)
        return StorageStatus::InvalidName;
    return StorageStatus::Ok;
}

std::u16string keyOf(const std::string& name)
{
    return StorageName::key(StorageName::toStored(name));
}

// Visits an element and everything below it, without recursion (a foreign
// file may nest storages deeply), until `visit` answers true; answers
// whether it did.
template <typename Node, typename Visit>
bool anyInTree(Node& top, Visit visit)
{
    std::vector<Node*> pending{&top};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (visit(*node))
            return true;
        for (auto& child : node->children)
            pending.push_back(child.second.get());
    }
    return false;
}

// Marks an element and everything below it as gone, so that open handles
// answer Reverted.
void markRemoved(StorageNode& top)
{
    anyInTree(top, [](StorageNode& node) {
        node.removed = true;
        return false;
    });
}

bool isOpenBelow(const StorageNode& top)
{
    return anyInTree(top, [](const StorageNode& node) { return node.openHandles > 0; });
}

bool contains(const StorageNode& top, const StorageNode* wanted)
{
    return anyInTree(top, [wanted](const StorageNode& node) { return &node == wanted; });
}

// A copy of an element and everything below it. Within one file the copy's
// streams go on reading the bytes where the file holds them; a copy into
// another file takes the bytes into memory, so that it does not keep this
// file (and its sharing locks) open after this file is released.
StorageStatus copyTree(const StorageNode& source, bool intoOtherFile, std::shared_ptr<StorageNode>& top)
{
    StorageStatus status = StorageStatus::Ok;
    auto copyOne = [&](const StorageNode& from) {
        auto node = std::make_shared<StorageNode>();
        node->type = from.type;
        node->name = from.name;
        node->classId = from.classId;
        node->stateBits = from.stateBits;
        node->created = from.created;
        node->modified = from.modified;
        node->content = from.content;
        if (intoOtherFile && isSuccess(status))
            status = node->content.load();
        return node;
    };
    top = copyOne(source);
    std::vector<std::pair<const StorageNode*, StorageNode*>> pending{{&source, top.get()}};
    while (!pending.empty() && isSuccess(status)) {
        auto [from, to] = pending.back();
        pending.pop_back();
        for (const auto& [key, child] : from->children) {
            std::shared_ptr<StorageNode> copy = copyOne(*child);
            pending.emplace_back(child.get(), copy.get());
            to->children.emplace(key, std::move(copy));
        }
    }
    if (isFailure(status))
        top.reset();
    return status;
}

void fillStat(const StorageNode& node, ElementStat& stat)
{
    stat = ElementStat{};
    stat.name = node.isRoot ? std::string("Root Entry") : StorageName::fromStored(node.name);
    stat.type = node.type;
    stat.stateBits = node.stateBits;
    if (node.type == ElementType::Stream) {
        stat.size = node.content.size();
    } else {
        stat.classId = node.classId;
        stat.created = node.created;
        stat.modified = node.modified;
    }
}

} // namespace

Storage::Storage(std::shared_ptr<CompoundFileState> file, std::shared_ptr<StorageNode> node, std::uint32_t mode)
    : m_file(std::move(file)), m_node(std::move(node)), m_mode(mode), m_generation(m_file->generation())
{
    if (m_node)
        ++m_node->openHandles;
}

Storage::~Storage()
{
    if (m_node)
        --m_node->openHandles;
    m_file->handleReleased();
}

bool Storage::isRoot() const
{
    return !m_node;
}

StorageNode* Storage::liveNode(StorageStatus& status) const
{
    status = StorageStatus::Ok;
    if (!m_node)
        return m_file->root().get();
    if (m_generation != m_file->generation() || m_node->removed) {
        status = StorageStatus::Reverted;
        return nullptr;
    }
    return m_node.get();
}

bool Storage::canWrite() const
{
    return writes(m_mode) && m_file->isWritable();
}

StorageStatus Storage::createElement(const std::string& name, std::uint32_t mode, std::uint32_t extraFlags,
                                     ElementType type,
                                     const std::function<StorageStatus(const std::shared_ptr<StorageNode>&)>& open)
{
    StorageStatus status;
    StorageNode* node = liveNode(status);
    if (!node)
        return status;
    if (isFailure(status = checkElementMode(mode, extraFlags)))
        return status;
    if (!writes(mode))
        return StorageStatus::InvalidFlag;
    if (!canWrite())
        return StorageStatus::AccessDenied;
    if (isFailure(status = StorageName::check(name)))
        return status;
    try {
        std::u16string stored = StorageName::toStored(name);
        std::u16string key = StorageName::key(stored);
        auto existing = node->children.find(key);
        if (existing != node->children.end()) {
            if (!(mode & StorageMode::Create))
                return StorageStatus::FileAlreadyExists;
            if (isOpenBelow(*existing->second))
                return StorageStatus::AccessDenied;
        }
        const FileTime now = currentFileTime();
        auto created = std::make_shared<StorageNode>();
        created->type = type;
        created->name = std::move(stored);
        if (type == ElementType::Storage)
            created->created = created->modified = now;
        if (isFailure(status = open(created)))
            return status;
        if (existing != node->children.end()) {
            markRemoved(*existing->second);
            existing->second = created;
        } else {
            node->children.emplace(std::move(key), created);
        }
        node->modified = now;
        m_file->markChanged();
        return StorageStatus::Ok;
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    }
}

StorageStatus Storage::findElementToOpen(const std::string& name, std::uint32_t mode, std::uint32_t extraFlags,
                                         ElementType type, std::shared_ptr<StorageNode>& found) const
{
    StorageStatus status;
    StorageNode* node = liveNode(status);
    if (!node)
        return status;
    if (isFailure(status = checkElementMode(mode, extraFlags)))
        return status;
    if (writes(mode) && !canWrite())
        return StorageStatus::AccessDenied;
    if (isFailure(status = checkLookupName(name)))
        return status;
    try {
        auto element = node->children.find(keyOf(name));
        if (element == node->children.end() || element->second->type != type)
            return StorageStatus::FileNotFound;
        if (element->second->openHandles > 0)
            return StorageStatus::AccessDenied;
        found = element->second;
        return StorageStatus::Ok;
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    }
}

StorageStatus Storage::createStream(const std::string& name, std::uint32_t mode, std::shared_ptr<Stream>& stream)
{
    std::shared_ptr<Stream> handle;
    const StorageStatus status = createElement(
        name, mode, StorageMode::Create, ElementType::Stream,
        [&](const std::shared_ptr<StorageNode>& created) { return Stream::make(m_file, created, mode, handle); });
    if (status == StorageStatus::Ok)
        stream = std::move(handle);
    return status;
}

StorageStatus Storage::openStream(const std::string& name, std::uint32_t mode, std::shared_ptr<Stream>& stream)
{
    std::shared_ptr<StorageNode> found;
    const StorageStatus status = findElementToOpen(name, mode, 0, ElementType::Stream, found);
    if (isFailure(status))
        return status;
    return Stream::make(m_file, found, mode, stream);
}

StorageStatus Storage::createStorage(const std::string& name, std::uint32_t mode, std::shared_ptr<Storage>& storage)
{
    std::shared_ptr<Storage> handle;
    const StorageStatus status = createElement(name, mode, StorageMode::Create | StorageMode::Transacted,
                                               ElementType::Storage, [&](const std::shared_ptr<StorageNode>& created) {
                                                   handle.reset(new Storage(m_file, created, mode));
                                                   return StorageStatus::Ok;
                                               });
    if (status == StorageStatus::Ok)
        storage = std::move(handle);
    return status;
}

StorageStatus Storage::openStorage(const std::string& name, std::uint32_t mode, std::shared_ptr<Storage>& storage)
{
    std::shared_ptr<StorageNode> found;
    const StorageStatus status = findElementToOpen(name, mode, StorageMode::Transacted, ElementType::Storage, found);
    if (isFailure(status))
        return status;
    try {
        storage.reset(new Storage(m_file, found, mode));
        return StorageStatus::Ok;
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    }
}

StorageStatus Storage::destroyElement(const std::string& name)
{
    StorageStatus status;
    StorageNode* node = liveNode(status);
    if (!node)
        return status;
    if (!canWrite())
        return StorageStatus::AccessDenied;
    if (isFailure(status = checkLookupName(name)))
        return status;
    auto found = node->children.find(keyOf(name));
    if (found == node->children.end())
        return StorageStatus::FileNotFound;
    markRemoved(*found->second);
    node->children.erase(found);
    node->modified = currentFileTime();
    m_file->markChanged();
    return StorageStatus::Ok;
}

StorageStatus Storage::renameElement(const std::string& oldName, const std::string& newName)
{
    StorageStatus status;
    StorageNode* node = liveNode(status);
    if (!node)
        return status;
    if (!canWrite())
        return StorageStatus::AccessDenied;
    if (isFailure(status = checkLookupName(oldName)) || isFailure(status = StorageName::check(newName)))
        return status;
    try {
        const std::u16string oldKey = keyOf(oldName);
        std::u16string stored = StorageName::toStored(newName);
        std::u16string newKey = StorageName::key(stored);
        auto found = node->children.find(oldKey);
        if (found == node->children.end())
            return StorageStatus::FileNotFound;
        if (newKey != oldKey && node->children.count(newKey) > 0)
            return StorageStatus::FileAlreadyExists;
        if (isOpenBelow(*found->second))
            return StorageStatus::AccessDenied;
        auto extracted = node->children.extract(found);
        extracted.key() = std::move(newKey);
        extracted.mapped()->name = std::move(stored);
        node->children.insert(std::move(extracted));
        node->modified = currentFileTime();
        m_file->markChanged();
        return StorageStatus::Ok;
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    }
}

StorageStatus Storage::enumerateElements(std::vector<ElementStat>& elements) const
{
    StorageStatus status;
    StorageNode* node = liveNode(status);
    if (!node)
        return status;
    try {
        elements.clear();
        elements.reserve(node->children.size());
        for (const auto& child : node->children) {
            elements.emplace_back();
            fillStat(*child.second, elements.back());
        }
        return StorageStatus::Ok;
    } catch (const std::bad_alloc&) {
        return StorageStatus::InsufficientMemory;
    }
}

StorageStatus Storage::stat(ElementStat& stat) const
{
    StorageStatus status;
    StorageNode* node = liveNode(status);
    if (!node)
        return status;
    fillStat(*node, stat);
    return StorageStatus::Ok;
}

StorageStatus Storage::setClassId(const ClassId& classId)
{
    StorageStatus status;
    StorageNode* node = liveNode(status);
    if (!node)
        return status;
    if (!canWrite())
        return StorageStatus::AccessDenied;
    node->classId = classId;
    m_file->markChanged();
    return StorageStatus::Ok;
}

StorageStatus Storage::copyTo(Storage& destination) const
{
    StorageStatus status;
    StorageNode* source = liveNode(status);
    if (!source)
        return status;
    StorageNode* target = destination.liveNode(status);
    if (!target)
        return status;
    if (!destination.canWrite())
        return StorageStatus::AccessDenied;
    if (contains(*source, target))
        return StorageStatus::InvalidParameter;
    const bool intoOtherFile = destination.m_file != m_file;
    try {
        std::vector<std::pair<const StorageNode*, StorageNode*>> pending{{source, target}};
        while (!pending.empty()) {
            auto [from, to] = pending.back();
            pending.pop_back();
            to->classId = from->classId;
            to->stateBits = from->stateBits;
            for (const auto& [key, child] : from->children) {
                auto existing = to->children.find(key);
                if (existing != to->children.end()) {
                    if (child->type == ElementType::Storage && existing->second->type == ElementType::Storage) {
                        pending.emplace_back(child.get(), existing->second.get());
                        continue;
                    }
                    if (isOpenBelow(*existing->second))
                        return StorageStatus::AccessDenied;
                }
                std::shared_ptr<StorageNode> copy;
                if (isFailure(status = copyTree(*child, intoOtherFile, copy))) {
                    destination.m_file->markChanged(); // what was copied before stays
                    return status;
                }
                if (existing != to->children.end()) {
                    markRemoved(*existing->second);
                    existing->second = std::move(copy);
                } else {
                    to->children.emplace(key, std::move(copy));
                }
            }
        }
        destination.m_file->markChanged();
        return StorageStatus::Ok;
    } catch (const std::bad_alloc&) {
        destination.m_file->markChanged();
        return StorageStatus::InsufficientMemory;
    }
}

StorageStatus Storage::commit(std::uint32_t)
{
    StorageStatus status;
    if (!liveNode(status))
        return status;
    if (!isRoot() && m_file->isTransacted())
        return StorageStatus::Ok;
    return m_file->commit();
}

StorageStatus Storage::revert()
{
    StorageStatus status;
    if (!liveNode(status))
        return status;
    if (!isRoot())
        return StorageStatus::Ok;
    return m_file->revert();
}

} // namespace platform
