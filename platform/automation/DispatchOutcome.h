// What one dispatched method call gives back: a result value, or the kind
// of failure with a readable message. The kinds are the failures a client
// can tell apart on the wire.
#pragma once

#include "platform/variant/Variant.h"

#include <string>

namespace platform {

enum class DispatchFailure {
    None,
    UnknownName, // no method of that name
    BadParamCount, // the argument count differs from the method's
    TypeMismatch, // an argument (or the result) has no form in the declared type
    Failed, // the method ran and failed
};

struct DispatchOutcome {
    DispatchFailure failure = DispatchFailure::None;
    Variant result;
    std::string message; // Windows-1252

    bool isOk() const { return failure == DispatchFailure::None; }
    static DispatchOutcome success(Variant value)
    {
        return DispatchOutcome{DispatchFailure::None, std::move(value), {}};
    }
    static DispatchOutcome failed(DispatchFailure kind, std::string text)
    {
        return DispatchOutcome{kind, Variant(), std::move(text)};
    }
};

} // namespace platform
