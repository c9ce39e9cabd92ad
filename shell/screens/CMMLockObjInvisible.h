// The action that locks the target invisible on Do and unlocks it on Undo.
// The target is another object of the same screen, not owned.
#pragma once

#include "shell/screens/CMMAction.h"

namespace shell {

class CMMObj;

class CMMLockObjInvisible : public CMMAction {
public:
    explicit CMMLockObjInvisible(CMMObj* target);
    void Do() override;
    void Undo() override;
    CMMObj* GetTarget() const { return m_target; }

private:
    CMMObj* m_target;
};

} // namespace shell
