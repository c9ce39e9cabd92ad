// The server side of one automation object: a table of methods (name,
// result type, parameter types) and the code behind them. invoke looks a
// method up by name without regard to case, refuses a wrong argument count
// and coerces every argument to its declared type before the method runs,
// so a method sees exactly the types it declared.
#pragma once

#include "platform/automation/DispatchOutcome.h"
#include "platform/variant/Variant.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DispatchMethod {
    std::string name;
    VarType result = VarType::Empty;
    std::vector<VarType> parameters;
};

class AutomationObject {
public:
    AutomationObject() = default;
    AutomationObject(const AutomationObject&) = delete;
    AutomationObject& operator=(const AutomationObject&) = delete;
    virtual ~AutomationObject() = default;

    // The methods in dispatch-id order (id = position + 1).
    virtual const std::vector<DispatchMethod>& dispatchMethods() const = 0;

    // The index of the method of that name, ignoring case; -1 when none.
    int findMethod(std::string_view name) const;
    DispatchOutcome invoke(std::string_view name, const std::vector<Variant>& arguments);

protected:
    // Runs method `index` on arguments already coerced to its parameter types.
    virtual DispatchOutcome invokeMethod(std::size_t index, const std::vector<Variant>& arguments) = 0;
};

} // namespace platform
