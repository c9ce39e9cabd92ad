// The record of the popup item last drawn selected: the menu object that
// opened the popup and the item's index. The popup writes it while it is
// tracked; the screen reads it when the window receives the popup's
// command. The menu object is only compared with the screen's objects,
// never used through this record.
#pragma once

namespace shell {

class CMMMenu;

void SetMenuAnchor(const CMMMenu* owner, int item);
void GetMenuAnchor(const CMMMenu*& owner, int& item);

} // namespace shell
