// Kept texts of entries (see EntryTexts.h).
#include "view/layout/EntryTexts.h"

// Looks texts up by fragment and repetition together, each held through a pointer so that growth
// of the map moves no string.
std::string* EntryTexts::Find(const CcsiFragment* fragment, std::uint16_t repetition) const
{
    auto found = m_texts.find(Key{fragment, repetition});
    return found == m_texts.end() ? nullptr : found->second.get();
}

std::string& EntryTexts::Keep(const CcsiFragment* fragment, std::uint16_t repetition, bool* made)
{
    auto [at, added] = m_texts.try_emplace(Key{fragment, repetition});
    // A new slot holds a null pointer, which must be filled before the return below dereferences
    // it.
    if (added)
        at->second = std::make_unique<std::string>();
    if (made)
        *made = added;
    return *at->second;
}

void EntryTexts::Forget(const CcsiFragment* fragment)
{
    std::erase_if(m_texts, [fragment](const auto& entry) { return entry.first.fragment == fragment; });
}
