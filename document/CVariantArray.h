// The variants of one catalogue document, in ascending byte order of their
// names (case-sensitive); a variant with an equal name replaces the earlier
// one. First allocation 10, grow step 10.
#pragma once

#include "document/CCatalogVariant.h"
#include "model/SortedRecordArray.h"

#include <cstring>

struct CatalogVariantTraits {
    static constexpr std::size_t storedSize = 2; // two empty zstrings
    static void store(platform::Archive& archive, const CCatalogVariant& record) { record.Store(archive); }
    static void load(platform::Archive& archive, CCatalogVariant& record) { record.Load(archive); }
    static bool keyLess(const CCatalogVariant& key, const CCatalogVariant& record)
    {
        return std::strcmp(key.m_name, record.m_name) < 0;
    }
    static bool keyGreater(const CCatalogVariant& key, const CCatalogVariant& record)
    {
        return std::strcmp(key.m_name, record.m_name) > 0;
    }
};

class CVariantArray : public SortedRecordArray<CCatalogVariant, CatalogVariantTraits> {
public:
    CVariantArray()
    {
        SetInitialSize(10);
        SetGrowBy(10);
    }
};
