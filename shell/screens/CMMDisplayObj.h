// The action that shows the target on Do and hides it on Undo; making it
// hides the target. The target is another object of the same screen, not
// owned.
#pragma once

#include "shell/screens/CMMAction.h"

namespace shell {

class CMMObj;

class CMMDisplayObj : public CMMAction {
public:
    explicit CMMDisplayObj(CMMObj* target);
    void Do() override;
    void Undo() override;
    CMMObj* GetTarget() const { return m_target; }

private:
    CMMObj* m_target;
};

} // namespace shell
