// See CMMActivateObj.h.

#include "shell/screens/CMMActivateObj.h"

#include "shell/screens/CMMObj.h"

namespace shell {

// Deactivates the target at once, so it starts in the state Undo restores; with a null target all
// steps do nothing.
CMMActivateObj::CMMActivateObj(CMMObj* target) : m_target(target)
{
    if (target)
        target->SetActive(false);
}

void CMMActivateObj::Do()
{
    if (m_target)
        m_target->SetActive(true);
}

void CMMActivateObj::Undo()
{
    if (m_target)
        m_target->SetActive(false);
}

} // namespace shell
