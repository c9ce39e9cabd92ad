// The automation wire format on the session bus: names, paths, interfaces
// and errors. The (variant type, value) pairs that carry Variants are the
// layer's own marshalling (AutomationWirePrivate.h).
#pragma once

#include <string>

namespace platform {

namespace AutomationWire {
inline constexpr char FactoryInterface[] = "org.homelex.Automation1.Factory";
inline constexpr char DispatchInterface[] = "org.homelex.Automation1.Dispatch";
inline constexpr char FactoryPath[] = "/";
inline constexpr char ObjectPathPrefix[] = "/object/";
inline constexpr char ErrorUnknownName[] = "org.homelex.Automation1.Error.UnknownName";
inline constexpr char ErrorBadParamCount[] = "org.homelex.Automation1.Error.BadParamCount";
inline constexpr char ErrorTypeMismatch[] = "org.homelex.Automation1.Error.TypeMismatch";
inline constexpr char ErrorFailed[] = "org.homelex.Automation1.Error.Failed";

// Registers WireValue and its list with the D-Bus type system (once).
void registerTypes();

// Whether a ProgID can serve as a well-known bus name: two or more
// elements of [A-Za-z0-9_-] separated by '.', none starting with a digit,
// at most 255 characters.
bool isValidBusName(const std::string& name);
} // namespace AutomationWire

} // namespace platform
