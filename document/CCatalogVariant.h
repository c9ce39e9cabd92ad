// One variant of a catalogue document: the variant's name (a state, say)
// and the file name of its template. A plain record of the catalogue's
// variant array, kept in name order and moved with byte copies.
//
// The template file name keeps the whole name of the file as the folder
// scan found it: the cache writes it as a zero-terminated text of any
// length, so nothing forces it into eight-and-three characters.
#pragma once

#include "platform/archive/Archive.h"

#include <cstddef>
#include <string>
#include <string_view>

struct CCatalogVariant {
    static constexpr std::size_t NameRoom = 60;
    // A file name of the file system (at most 255 bytes) and its zero.
    static constexpr std::size_t TemplateNameRoom = 256;

    char m_name[NameRoom];
    char m_templateName[TemplateNameRoom];

    void Clear();
    void Set(std::string_view name, std::string_view templateName);

    const char* GetName() const { return m_name; }
    const char* GetTemplateName() const { return m_templateName; }

    // The cache form: zstring name, zstring template file name.
    void Store(platform::Archive& archive) const;
    void Load(platform::Archive& archive);

    // The full path of the variant's template (see CatalogLocations.h).
    bool GetTemplatePath(std::string& path) const;
};
