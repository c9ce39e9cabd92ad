// One entry of the catalogue's template index: the file name of a template
// and where the current build found it (0 not yet, 1 the program folder's
// catalogue folder, 2 the program disc's). The location is not cached:
// entries read from the cache start at 0.
#pragma once

#include "document/CCatalogVariant.h"
#include "platform/archive/Archive.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

struct CTemplateIndexEntry {
    static constexpr std::size_t NameRoom = CCatalogVariant::TemplateNameRoom;

    char m_name[NameRoom];
    std::uint16_t m_location;

    // Empty name, location 0.
    void Clear();
    void Set(std::string_view name, std::uint16_t location);
    const char* GetName() const { return m_name; }

    // The cache form: the zstring name.
    void Store(platform::Archive& archive) const;
    void Load(platform::Archive& archive);
};
