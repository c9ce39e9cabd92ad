// The font cache (see CFontList.h). The search is linear: caches hold a
// handful of fonts.

#include "shell/screens/CFontList.h"

#include <new>

namespace shell {

// Searches the cached entries in order and returns the index of an equal one; otherwise it builds
// an entry, makes its font and appends it. Entries are only ever appended, so an index keeps
// naming the same font while the list lives.
int CFontList::FindOrAdd(const FontDesc& description)
{
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i]->IsEqual(description))
            return static_cast<int>(i);
    // The last index given out is therefore 32766, which still fits a signed 16-bit number.
    if (m_entries.size() >= 0x7FFF)
        return -1;
    try {
        auto entry = std::make_unique<CFontListEntry>(description);
        if (!entry->CreateFont())
            return -1;
        m_entries.push_back(std::move(entry));
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return static_cast<int>(m_entries.size()) - 1;
}

const CFontListEntry* CFontList::GetEntry(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return nullptr;
    return m_entries[static_cast<std::size_t>(index)].get();
}

const platform::FontDescription* CFontList::GetFont(int index) const
{
    const CFontListEntry* entry = GetEntry(index);
    return entry ? &entry->GetFont() : nullptr;
}

} // namespace shell
