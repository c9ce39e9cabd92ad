// See CMMDisplayObj.h.

#include "shell/screens/CMMDisplayObj.h"

#include "shell/screens/CMMObj.h"

namespace shell {

// Hides the target at once, so it starts in the state Undo restores; with a null target all steps
// do nothing.
CMMDisplayObj::CMMDisplayObj(CMMObj* target) : m_target(target)
{
    if (target)
        target->Show(false);
}

void CMMDisplayObj::Do()
{
    if (m_target)
        m_target->Show(true);
}

void CMMDisplayObj::Undo()
{
    if (m_target)
        m_target->Show(false);
}

} // namespace shell
