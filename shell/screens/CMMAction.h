// What a screen object does on an event: an action that can be done and
// undone. The concrete actions post or send a message to the screen window
// or change another object of the same screen.
#pragma once

namespace shell {

class CMMAction {
public:
    virtual ~CMMAction() = default;
    virtual void Do() = 0;
    virtual void Undo() = 0;
};

} // namespace shell
