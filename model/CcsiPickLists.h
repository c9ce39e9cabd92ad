// The pick lists of a template by 16-bit number; the map owns them. An
// answer field of kind 6 names its list by number. Entry order is kept and
// written back, as for the question templates.
//
// Stored form (in place, no tag): COUNT, then per list its number (WORD)
// and the list as a tagged "CStringList" object (COUNT and each text).
#pragma once

#include "platform/archive/PersistentObject.h"
#include "platform/archive/StringList.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class CcsiPickLists : public platform::PersistentObject {
    HOMELEX_DECLARE_PERSISTENT(CcsiPickLists)
public:
    CcsiPickLists() = default;

    platform::StringList* Lookup(std::uint16_t number) const;
    void SetAt(std::uint16_t number, std::unique_ptr<platform::StringList> list);
    std::size_t GetCount() const { return m_entries.size(); }
    const std::vector<std::pair<std::uint16_t, std::unique_ptr<platform::StringList>>>& GetEntries() const
    {
        return m_entries;
    }
    void RemoveAll();

    void serialize(platform::Archive& ar) override { Serialize(ar); }
    void Serialize(platform::Archive& ar);

private:
    std::vector<std::pair<std::uint16_t, std::unique_ptr<platform::StringList>>> m_entries;
    std::unordered_map<std::uint16_t, std::size_t> m_index;
};
