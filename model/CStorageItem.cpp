// The pool item's count and its default equality and cloning.
#include "model/CStorageItem.h"

HOMELEX_IMPLEMENT_PERSISTENT(CStorageItem, "CStorageItem", 0)

CStorageItem::CStorageItem() = default;

bool CStorageItem::IsEqual(const CStorageItem&) const
{
    return true;
}

CStorageItem* CStorageItem::Clone() const
{
    return new CStorageItem;
}

void CStorageItem::Serialize(platform::Archive& ar)
{
    CTleaf::Serialize(ar);
    if (ar.isLoading())
        m_refCount = 0;
}
