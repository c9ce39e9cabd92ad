// Action lists (see CMMActionList.h).

#include "shell/screens/CMMActionList.h"

#include <new>

namespace shell {

bool CMMActionList::Add(std::unique_ptr<CMMAction> action)
{
    if (!action)
        return false;
    try {
        m_actions.push_back(std::move(action));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void CMMActionList::DoAll()
{
    // An action may add to the list it runs in (a menu item through its
    // screen); indices stay valid where iterators would not.
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        m_actions[i]->Do();
}

void CMMActionList::UndoAll()
{
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        m_actions[i]->Undo();
}

CMMAction* CMMActionList::GetAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_actions.size()))
        return nullptr;
    return m_actions[static_cast<std::size_t>(index)].get();
}

} // namespace shell
