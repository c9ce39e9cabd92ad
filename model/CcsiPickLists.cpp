// Pick-list map lookup and stored form.
#include "model/CcsiPickLists.h"

#include "platform/archive/Archive.h"
#include "platform/archive/CArchiveException.h"

// Keeps the lists in a vector, which holds their order, and a map from number to position, which
// finds them. SetAt is where entries are added to both, and loading goes through it, so the two
// stay in step.
HOMELEX_IMPLEMENT_PERSISTENT(CcsiPickLists, "CcsiPickLists", 0)

platform::StringList* CcsiPickLists::Lookup(std::uint16_t number) const
{
    auto it = m_index.find(number);
    return it == m_index.end() ? nullptr : m_entries[it->second].second.get();
}

void CcsiPickLists::SetAt(std::uint16_t number, std::unique_ptr<platform::StringList> list)
{
    auto it = m_index.find(number);
    if (it != m_index.end()) {
        // A known number keeps its position; the old list is destroyed here, so pointers to it
        // from Lookup end.
        m_entries[it->second].second = std::move(list);
        return;
    }
    // The size before the append is the new position: with two lists held, the third gets 2.
    m_index.emplace(number, m_entries.size());
    m_entries.emplace_back(number, std::move(list));
}

void CcsiPickLists::RemoveAll()
{
    m_entries.clear();
    m_index.clear();
}

void CcsiPickLists::Serialize(platform::Archive& ar)
{
    if (ar.isStoring()) {
        ar.writeCount(m_entries.size());
        for (const auto& [number, list] : m_entries) {
            ar.writeWord(number);
            ar.writeObject(list.get());
        }
        return;
    }
    // Reading adds to the lists already held.
    for (std::size_t n = ar.readCount(); n > 0; --n) {
        const std::uint16_t number = ar.readWord();
        std::unique_ptr<platform::StringList> list = ar.readOwnedObject<platform::StringList>();
        if (!list)
            throw platform::CArchiveException(platform::CArchiveException::badClass, "pick list missing");
        SetAt(number, std::move(list));
    }
}
