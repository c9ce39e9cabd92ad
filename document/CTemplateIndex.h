// The catalogue's index of template files: one entry per template that a
// category took, in ascending byte order of the file name (case-sensitive);
// an equal name replaces. First allocation 100, grow step 30.
#pragma once

#include "document/CTemplateIndexEntry.h"
#include "model/SortedRecordArray.h"

#include <cstring>

struct TemplateIndexTraits {
    static constexpr std::size_t storedSize = 1; // an empty zstring
    static void store(platform::Archive& archive, const CTemplateIndexEntry& record) { record.Store(archive); }
    static void load(platform::Archive& archive, CTemplateIndexEntry& record) { record.Load(archive); }
    static void construct(CTemplateIndexEntry& record) { record.Clear(); }
    static bool keyLess(const CTemplateIndexEntry& key, const CTemplateIndexEntry& record)
    {
        return std::strcmp(key.m_name, record.m_name) < 0;
    }
    static bool keyGreater(const CTemplateIndexEntry& key, const CTemplateIndexEntry& record)
    {
        return std::strcmp(key.m_name, record.m_name) > 0;
    }
};

class CTemplateIndex : public SortedRecordArray<CTemplateIndexEntry, TemplateIndexTraits> {
public:
    CTemplateIndex()
    {
        SetInitialSize(100);
        SetGrowBy(30);
    }

    // The entry of that file name, or null.
    CTemplateIndexEntry* FindName(std::string_view name, int* index = nullptr)
    {
        CTemplateIndexEntry key;
        key.Clear();
        key.Set(name, 0);
        int position = 0;
        if (!Find(key, &position))
            return nullptr;
        if (index != nullptr)
            *index = position;
        return ElementPtr(position);
    }
};
