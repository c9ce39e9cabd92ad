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
#include <vector>

namespace {

class FuzzNode : public platform::PersistentObject {
    HOMELEX_DECLARE_PERSISTENT(FuzzNode)
public:
    std::vector<std::unique_ptr<platform::PersistentObject>> children;
    std::vector<platform::PersistentObject*> shared;
    void serialize(platform::Archive& ar) override
    {
        for (std::uint16_t n = ar.readWord(); n > 0; --n)
            children.push_back(ar.readOwnedObject<platform::PersistentObject>());
        // Shared references: objects read before, not owned here.
        for (std::uint16_t n = ar.readByte(); n > 0; --n)
            shared.push_back(ar.readObject());
    }
};
HOMELEX_IMPLEMENT_PERSISTENT(FuzzNode, "FuzzNode", 0)

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = platform::ClassRegistry::add(&FuzzNode::persistentClass);
    (void)registered;
    platform::MemoryStream stream(std::vector<std::uint8_t>(data, data + size));
    platform::Archive ar(stream, platform::Archive::Mode::Load);
    std::vector<std::unique_ptr<platform::PersistentObject>> owned;
    try {
        for (int round = 0; round < 64; ++round) {
            switch (ar.readByte() % 6) {
            case 0: owned.push_back(ar.readOwnedObject<platform::PersistentObject>()); break;
            case 1: ar.readObject(); break;
            case 2: ar.readText(); break;
            case 3: {
                std::vector<std::string> texts;
                platform::serializeStringArray(ar, texts);
                break;
            }
            case 4: ar.readClass(); break;
            case 5: ar.readDouble(); ar.readCount(); break;
            }
        }
        ar.close();
    } catch (const platform::CArchiveException&) {
    } catch (const platform::CMemoryException&) {
    }
    return 0;
}
