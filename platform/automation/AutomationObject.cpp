// Method lookup, argument checks and coercion for automation objects.
#include "platform/automation/AutomationObject.h"

#include "platform/text/CaseMapping.h"
#include "platform/text/TextFormat.h"

namespace platform {

// Runs a method of an automation object by name. invoke finds the index with findMethod, checks
// the argument count, converts the arguments into a new vector and hands both to the derived
// class's invokeMethod; a successful result is then converted to its declared type. The index is a
// position in dispatchMethods, so a derived class must keep that table and its invokeMethod in the
// same order.
int AutomationObject::findMethod(std::string_view name) const
{
    const auto& methods = dispatchMethods();
    for (std::size_t i = 0; i < methods.size(); ++i) {
        if (equalsNoCase(methods[i].name, name))
            return static_cast<int>(i);
    }
    return -1;
}

DispatchOutcome AutomationObject::invoke(std::string_view name, const std::vector<Variant>& arguments)
{
    const int index = findMethod(name);
    if (index < 0)
        return DispatchOutcome::failed(DispatchFailure::UnknownName, "Unknown method name: " + std::string(name));
    const DispatchMethod& method = dispatchMethods()[static_cast<std::size_t>(index)];
    // Must come before the loop, which reads parameters[i] for each argument.
    if (arguments.size() != method.parameters.size()) {
        return DispatchOutcome::failed(DispatchFailure::BadParamCount,
                                       formatString("%s takes %d arguments, not %d", method.name,
                                                    static_cast<int>(method.parameters.size()),
                                                    static_cast<int>(arguments.size())));
    }
    std::vector<Variant> coerced;
    coerced.reserve(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        CoercionStatus status = CoercionStatus::Ok;
        Variant value = arguments[i].converted(method.parameters[i], &status);
        if (status != CoercionStatus::Ok) {
            // The text counts from 1, so i = 1 is reported as argument 2. Returning here keeps the
            // method from running with only some arguments converted.
            return DispatchOutcome::failed(
                DispatchFailure::TypeMismatch,
                formatString("Argument %d of %s: %s", static_cast<int>(i + 1), method.name,
                             status == CoercionStatus::Overflow ? "value out of range" : "type mismatch"));
        }
        coerced.push_back(std::move(value));
    }
    DispatchOutcome outcome = invokeMethod(static_cast<std::size_t>(index), coerced);
    // A method declared with Empty keeps whatever it returned, and a failed outcome passes through
    // untouched.
    if (outcome.isOk() && method.result != VarType::Empty && outcome.result.type() != method.result) {
        CoercionStatus status = CoercionStatus::Ok;
        Variant value = outcome.result.converted(method.result, &status);
        // The method has already run by now; this failure does not undo its effects.
        if (status != CoercionStatus::Ok)
            return DispatchOutcome::failed(DispatchFailure::TypeMismatch,
                                           "The result of " + method.name + " has no form in its type");
        outcome.result = std::move(value);
    }
    return outcome;
}

} // namespace platform
