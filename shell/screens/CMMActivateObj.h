// The action that activates the target on Do and deactivates it on Undo;
// making it deactivates the target. The target is another object of the same
// screen, not owned.
#pragma once

#include "shell/screens/CMMAction.h"

namespace shell {

class CMMObj;

class CMMActivateObj : public CMMAction {
public:
    explicit CMMActivateObj(CMMObj* target);
    void Do() override;
    void Undo() override;
    CMMObj* GetTarget() const { return m_target; }

private:
    CMMObj* m_target;
};

} // namespace shell
