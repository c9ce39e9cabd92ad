// A pool of reference-counted items (paragraph styles, character styles,
// default texts). It owns its items whatever their counts. FindOrAdd hands
// out the first equal item or a clone of the prototype; Release gives a
// reference back and destroys the item at 0.
#pragma once

#include "model/CStorageItem.h"
#include "model/CTnode.h"

class CTstorage : public CTnode {
    HOMELEX_DECLARE_PERSISTENT(CTstorage)
public:
    using ItemFilter = bool (*)(const CTleaf&);

    CTstorage();
    explicit CTstorage(ItemFilter filter);

    // The pool's item for the prototype, with one more reference; the
    // prototype stays the caller's.
    static CStorageItem* FindOrAdd(CTstorage* pool, const CStorageItem& prototype);
    // One reference less; at 0 the item leaves its pool and is destroyed.
    // Returns the new count.
    static int Release(CStorageItem* item);

    // Restricts the classes a loaded pool may hold.
    void SetItemFilter(ItemFilter filter) { m_filter = filter; }
    bool AcceptsChild(const CTleaf& child) const override;

private:
    ItemFilter m_filter = nullptr;
};
