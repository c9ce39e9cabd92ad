// The (variant type, value) pairs that carry Variants on the automation
// wire, with their D-Bus marshalling. Internal to the automation layer and
// its tests; the names of the wire are in AutomationWire.h.
//
// A value travels as the D-Bus struct (qv): (0, <byte 0>) empty,
// (2, <int16>), (3, <int32>), (4, <double>) holding a 32-bit float,
// (5, <double>), (6, <int64>) currency in 1/10,000, (7, <double>) date as
// days from 30 December 1899, (8, <string>) in UTF-8, (11, <boolean>).
// A pair whose value does not have the D-Bus type of its type word, a float
// beyond the 32-bit range or a date that is no date is refused on reading.
#pragma once

#include "platform/automation/AutomationWire.h"
#include "platform/variant/Variant.h"

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>

#include <string>

namespace platform {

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
