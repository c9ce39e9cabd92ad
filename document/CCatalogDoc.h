// One document of a catalogue category: a title and either the file name of
// its one template or, for a document offered in several variants, the
// owned array of its variants (the document's own template name is then
// empty). A record of the category's document array, kept in title order
// and moved with byte copies; the array's clean-up frees the variants.
#pragma once

#include "document/CCatalogVariant.h"
#include "platform/archive/Archive.h"

#include <cstddef>
#include <string>
#include <string_view>

class CVariantArray;

struct CCatalogDoc {
    static constexpr std::size_t TitleRoom = 60;
    static constexpr std::size_t TemplateNameRoom = CCatalogVariant::TemplateNameRoom;

    char m_title[TitleRoom];
    char m_templateName[TemplateNameRoom];
    CVariantArray* m_variants; // owned; null when the document has none

    // Empty texts and no variants (nothing is released).
    void Clear();
    void SetTitle(std::string_view title);
    void SetTemplateName(std::string_view name);

    const char* GetTitle() const { return m_title; }
    const char* GetTemplateName() const { return m_templateName; }
    CVariantArray* GetVariants() const { return m_variants; }

    // The cache form: zstring title, zstring template file name, a word that
    // is 1 when a variant list follows, and then the list.
    void Store(platform::Archive& archive) const;
    // A failed allocation of the variant array throws the memory exception.
    void Load(platform::Archive& archive);
    void FreeVariants();

    // The full path of the document's own template; empty when the template
    // index does not hold its name.
    bool GetTemplatePath(std::string& path) const;
    // The description of the document's template, or of its first variant's
    // template when it has none of its own, read without loading the
    // template and without any report. TRUE with an empty text when the
    // document has neither.
    bool ReadDescription(std::string& description) const;
};
