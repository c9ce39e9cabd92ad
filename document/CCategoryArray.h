// Every catalogue category, in ascending order of the order key (unsigned
// 32-bit). The catalogue keeps categories with equal keys: a new one goes
// in front of the equal one the search met. New records start cleared, and
// freeing a block releases its records' pictures and document arrays.
// First allocation 10, grow step 10.
#pragma once

#include "document/CCatalogCategory.h"
#include "model/SortedRecordArray.h"

struct CatalogCategoryTraits {
    // An empty file name, the key, three empty names, the hot key, the flag.
    static constexpr std::size_t storedSize = 1 + 4 + 3 + 1 + 2;
    static void store(platform::Archive& archive, const CCatalogCategory& record) { record.Store(archive); }
    static void load(platform::Archive& archive, CCatalogCategory& record) { record.Load(archive); }
    static void construct(CCatalogCategory& record) { record.Clear(); }
    static void cleanUp(CCatalogCategory& record) { record.Free(); }
    static bool keyLess(const CCatalogCategory& key, const CCatalogCategory& record)
    {
        return key.m_orderKey < record.m_orderKey;
    }
    static bool keyGreater(const CCatalogCategory& key, const CCatalogCategory& record)
    {
        return key.m_orderKey > record.m_orderKey;
    }
};

class CCategoryArray : public SortedRecordArray<CCatalogCategory, CatalogCategoryTraits> {
public:
    CCategoryArray()
    {
        SetInitialSize(10);
        SetGrowBy(10);
        SetAllowDuplicates(true);
    }
};
