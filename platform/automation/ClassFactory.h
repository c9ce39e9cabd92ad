// What a server offers under one ProgID: the ProgID (also its bus name) and
// the function that makes a new object for each client's create call.
#pragma once

#include "platform/automation/AutomationObject.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct ClassFactory {
    std::string progId;
    std::function<std::unique_ptr<AutomationObject>()> create;
};

} // namespace platform
