// The automation wire format on the session bus: names, paths, interfaces
// and errors, and the (variant type, value) pairs that carry Variants.
//
// A value travels as the D-Bus struct (qv): (0, <byte 0>) empty,
// (2, <int16>), (3, <int32>), (4, <double>) holding a 32-bit float,
// (5, <double>), (6, <int64>) currency in 1/10,000, (7, <double>) date as
// days from 30 December 1899, (8, <string>) in UTF-8, (11, <boolean>).
// A pair whose value does not have the D-Bus type of its type word, a float
// beyond the 32-bit range or a date that is no date is refused on reading.
#pragma once

#include "platform/variant/Variant.h"

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>

#include <string>
#include <vector>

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

// One (qv) pair as it travels.
struct WireValue {
    quint16 type = 0;
    QDBusVariant value;
};

// The pair that carries a Variant; false for a type the wire has no form for.
bool toWireValue(const Variant& variant, WireValue& out);
// The Variant of a pair; false (with a reason) when the pair is malformed.
bool fromWireValue(const WireValue& wire, Variant& out, std::string* reason = nullptr);

} // namespace platform

Q_DECLARE_METATYPE(platform::WireValue)

QDBusArgument& operator<<(QDBusArgument& argument, const platform::WireValue& value);
const QDBusArgument& operator>>(const QDBusArgument& argument, platform::WireValue& value);
