// An item of a shared pool: a leaf with a reference count. Paragraphs,
// fragments and entry fields hold counted references to pooled styles and
// strings; equal items are stored once (see CTstorage::FindOrAdd).
#pragma once

#include "model/CTleaf.h"

#include <cstdint>

class CStorageItem : public CTleaf {
    HOMELEX_DECLARE_PERSISTENT(CStorageItem)
public:
    CStorageItem();

    std::int32_t GetRefCount() const { return m_refCount; }
    void SetRefCount(std::int32_t count) { m_refCount = count; }
    void AddRef() { ++m_refCount; }

    // Whether this item may stand for the prototype; the base answers yes.
    virtual bool IsEqual(const CStorageItem& prototype) const;
    // A new item equal to this one, in no pool, with count 1.
    virtual CStorageItem* Clone() const;

    // The leaf's form; loading then sets the count to 0.
    void Serialize(platform::Archive& ar) override;

private:
    // Wider than the stored programs' 16-bit count: a template with more
    // than 32,767 references to one style must not wrap to 0 and free a
    // style still in use.
    std::int32_t m_refCount = 1;
};
