// Archive form of the text list: COUNT, then each TEXT.
#include "platform/archive/StringList.h"

#include "platform/archive/Archive.h"

namespace platform {

HOMELEX_IMPLEMENT_PERSISTENT(StringList, "CStringList", 0)

void StringList::serialize(Archive& archive)
{
    if (archive.isStoring()) {
        archive.writeCount(m_items.size());
        for (const std::string& text : m_items)
            archive.writeText(text);
    } else {
        std::vector<std::string> items;
        // Each text is read before it is kept: a count past the data ends
        // with endOfFile, never with a huge allocation.
        for (std::size_t n = archive.readCount(); n > 0; --n)
            items.push_back(archive.readText());
        m_items = std::move(items);
    }
}

} // namespace platform
