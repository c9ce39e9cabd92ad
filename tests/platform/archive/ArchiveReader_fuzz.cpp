// Feeds arbitrary bytes to the archive's loading side: objects of a tree
// shape and text lists, then every primitive, until the data ends. Any
// archive or memory exception is an accepted outcome; a crash, a hang or
// an over-read is a fault.
#include "platform/archive/Archive.h"
#include "platform/archive/ArchiveCollections.h"
#include "platform/archive/CMemoryException.h"
#include "platform/archive/ClassRegistry.h"
#include "platform/archive/MemoryStream.h"
#include "platform/archive/StringList.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace {

// The objects of one input that readObject made. The archive hands a new
// object to the caller the first time and the same pointer for every repeat
// reference after it, so the first sight adopts it and the run frees it.
// An object still being read (a reference to itself or to an object it lies
// in) belongs to whoever reads it, and is not adopted there.
struct SharedObjects {
    std::set<const platform::PersistentObject*> seen;
    std::set<const platform::PersistentObject*> beingRead;
    std::vector<std::unique_ptr<platform::PersistentObject>> owned;

    platform::PersistentObject* read(platform::Archive& ar)
    {
        platform::PersistentObject* object = ar.readObject();
        if (object && !beingRead.count(object) && seen.insert(object).second)
            owned.emplace_back(object);
        return object;
    }
};
SharedObjects* g_sharedObjects = nullptr;

class FuzzNode : public platform::PersistentObject {
    HOMELEX_DECLARE_PERSISTENT(FuzzNode)
public:
    std::vector<std::unique_ptr<platform::PersistentObject>> children;
    std::vector<platform::PersistentObject*> shared;
    void serialize(platform::Archive& ar) override
    {
        struct Reading {
            const FuzzNode* node;
            explicit Reading(const FuzzNode* n) : node(n) { g_sharedObjects->beingRead.insert(node); }
            ~Reading() { g_sharedObjects->beingRead.erase(node); }
        } reading(this);
        for (std::uint16_t n = ar.readWord(); n > 0; --n)
            children.push_back(ar.readOwnedObject<platform::PersistentObject>());
        // Shared references, not owned here: objects read before, or new ones
        // that the run adopts.
        for (std::uint16_t n = ar.readByte(); n > 0; --n)
            shared.push_back(g_sharedObjects->read(ar));
    }
};
HOMELEX_IMPLEMENT_PERSISTENT(FuzzNode, "FuzzNode", 0)

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = platform::ClassRegistry::add(&FuzzNode::persistentClass);
    (void)registered;
    // Freed after the archive and every object that points into it.
    SharedObjects sharedObjects;
    g_sharedObjects = &sharedObjects;
    platform::MemoryStream stream(std::vector<std::uint8_t>(data, data + size));
    platform::Archive ar(stream, platform::Archive::Mode::Load);
    std::vector<std::unique_ptr<platform::PersistentObject>> owned;
    try {
        for (int round = 0; round < 64; ++round) {
            switch (ar.readByte() % 6) {
            case 0:
                owned.push_back(ar.readOwnedObject<platform::PersistentObject>());
                break;
            case 1:
                sharedObjects.read(ar);
                break;
            case 2:
                ar.readText();
                break;
            case 3: {
                std::vector<std::string> texts;
                platform::serializeStringArray(ar, texts);
                break;
            }
            case 4:
                ar.readClass();
                break;
            case 5:
                ar.readDouble();
                ar.readCount();
                break;
            }
        }
        ar.close();
    } catch (const platform::CArchiveException&) {
    } catch (const platform::CMemoryException&) {}
    return 0;
}
