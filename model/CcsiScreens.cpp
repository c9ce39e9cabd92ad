// The body root accepts sections only.
#include "model/CcsiScreens.h"

#include "model/CcsiSection.h"

HOMELEX_IMPLEMENT_PERSISTENT(CcsiScreens, "CcsiScreens", 0)

bool CcsiScreens::AcceptsChild(const CTleaf& child) const
{
    return dynamic_cast<const CcsiSection*>(&child) != nullptr;
}
