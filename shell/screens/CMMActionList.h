// The ordered actions of one event of a screen object, owned by the list.
// Do and Undo both run from the first action to the last.
#pragma once

#include "shell/screens/CMMAction.h"

#include <memory>
#include <vector>

namespace shell {

class CMMActionList {
public:
    CMMActionList() = default;
    CMMActionList(const CMMActionList&) = delete;
    CMMActionList& operator=(const CMMActionList&) = delete;

    // Appends the action; FALSE when the list cannot grow (the action is
    // then deleted).
    bool Add(std::unique_ptr<CMMAction> action);
    void DoAll();
    void UndoAll();
    int GetCount() const { return static_cast<int>(m_actions.size()); }
    bool IsEmpty() const { return m_actions.empty(); }
    CMMAction* GetAt(int index) const;

private:
    std::vector<std::unique_ptr<CMMAction>> m_actions;
};

} // namespace shell
