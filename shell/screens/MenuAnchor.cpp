// The program-wide menu anchor record (see MenuAnchor.h).

#include "shell/screens/MenuAnchor.h"

namespace shell {

namespace {
const CMMMenu* anchorOwner = nullptr;
int anchorItem = -1;
} // namespace

void SetMenuAnchor(const CMMMenu* owner, int item)
{
    anchorOwner = owner;
    anchorItem = item;
}

void GetMenuAnchor(const CMMMenu*& owner, int& item)
{
    owner = anchorOwner;
    item = anchorItem;
}

} // namespace shell
