// Find-or-add and release of pooled items.
#include "model/CTstorage.h"

// Lookup walks the pool from its head and compares item by item, so its cost grows with the pool.
// New clones go to the tail behind the existing items. Every FindOrAdd is paired with one Release.
HOMELEX_IMPLEMENT_PERSISTENT(CTstorage, "CTstorage", 0)

CTstorage::CTstorage() = default;
CTstorage::CTstorage(ItemFilter filter) : m_filter(filter) {}

CStorageItem* CTstorage::FindOrAdd(CTstorage* pool, const CStorageItem& prototype)
{
    for (CTleaf* node = pool->GetHead(); node; node = pool->GetNext(node)) {
        auto* item = static_cast<CStorageItem*>(node);
        if (item->IsEqual(prototype)) {
            item->AddRef();
            return item;
        }
    }
    CStorageItem* clone = prototype.Clone();
    pool->AddTail(clone);
    clone->SetRefCount(1);
    return clone;
}

int CTstorage::Release(CStorageItem* item)
{
    if (!item)
        return 0;
    // A count of 2 becomes 1 and the item stays; 1 becomes 0 and it is destroyed; 0 or -1 ends at
    // -1, however often this is called.
    const int count = item->GetRefCount() - 1;
    if (count < 0) {
        // Already at 0: left to the pool, which destroys it with itself.
        item->SetRefCount(-1);
        return -1;
    }
    item->SetRefCount(count);
    if (count != 0)
        return count;
    // Unlinked first, or the pool would keep a pointer to a destroyed item.
    if (CTnode* pool = item->GetParent())
        pool->Remove(item);
    delete item;
    return 0;
}

bool CTstorage::AcceptsChild(const CTleaf& child) const
{
    if (!dynamic_cast<const CStorageItem*>(&child))
        return false;
    return !m_filter || m_filter(child);
}
