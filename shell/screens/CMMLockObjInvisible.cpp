// See CMMLockObjInvisible.h.

#include "shell/screens/CMMLockObjInvisible.h"

#include "shell/screens/CMMObj.h"

namespace shell {

// Forwards Do and Undo to the target's LockInvisible with true and false; a null target makes both
// do nothing.
CMMLockObjInvisible::CMMLockObjInvisible(CMMObj* target) : m_target(target) {}

void CMMLockObjInvisible::Do()
{
    if (m_target)
        m_target->LockInvisible(true);
}

void CMMLockObjInvisible::Undo()
{
    if (m_target)
        m_target->LockInvisible(false);
}

} // namespace shell
