// The documents of one catalogue category, in ascending byte order of their
// titles (case-sensitive); a document with an equal title replaces the
// earlier one. Every record of a new block starts with no variant array,
// and freeing a block frees the variant arrays of its records. First
// allocation 10, grow step 10.
#pragma once

#include "document/CCatalogDoc.h"
#include "document/CVariantArray.h"
#include "model/SortedRecordArray.h"

#include <cstring>

struct CatalogDocTraits {
    static constexpr std::size_t storedSize = 4; // two empty zstrings and a flag
    static void store(platform::Archive& archive, const CCatalogDoc& record) { record.Store(archive); }
    static void load(platform::Archive& archive, CCatalogDoc& record) { record.Load(archive); }
    static void construct(CCatalogDoc& record) { record.Clear(); }
    static void cleanUp(CCatalogDoc& record) { record.FreeVariants(); }
    static bool keyLess(const CCatalogDoc& key, const CCatalogDoc& record)
    {
        return std::strcmp(key.m_title, record.m_title) < 0;
    }
    static bool keyGreater(const CCatalogDoc& key, const CCatalogDoc& record)
    {
        return std::strcmp(key.m_title, record.m_title) > 0;
    }
};

class CCatalogDocArray : public SortedRecordArray<CCatalogDoc, CatalogDocTraits> {
public:
    CCatalogDocArray()
    {
        SetInitialSize(10);
        SetGrowBy(10);
    }
};
