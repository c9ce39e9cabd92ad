// Converting Variants to and from the (qv) pairs of the automation bus.
#include "platform/automation/AutomationWire.h"
#include "platform/automation/AutomationWirePrivate.h"

#include "platform/text/Cp1252.h"

#include <QDBusMetaType>
#include <QString>

#include <cmath>
#include <limits>
#include <mutex>

namespace platform {

namespace AutomationWire {

// RemoteObjectBridge::create calls this before it makes an object, so invoke can put a list of
// pairs into a message without registering anything itself.
void registerTypes()
{
    static std::once_flag once;
    // Threads that arrive together wait here until both registrations are done, so none goes on
    // with only one of the types known.
    std::call_once(once, [] {
        qDBusRegisterMetaType<WireValue>();
        qDBusRegisterMetaType<QList<WireValue>>();
    });
}

// One pass over the characters that counts elements: "A.b1" passes with two, "Solo" fails with
// one, and "A.1b" fails at the digit that opens its second element.
bool isValidBusName(const std::string& name)
{
    // The empty test must come first, since front() and back() need a character. The test for a
    // final dot is needed too: the loop would count "A." as two elements and let it through.
    if (name.empty() || name.size() > 255 || name.front() == '.' || name.back() == '.')
        return false;
    int elements = 1;
    bool atElementStart = true;
    for (char c : name) {
        if (c == '.') {
            if (atElementStart)
                return false; // an empty element
            ++elements;
            atElementStart = true;
            continue;
        }
        // Ranges are spelled out so that the locale has no say; a byte above 0x7F is neither
        // letter nor digit and is refused.
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit)
            return false;
        if (atElementStart && digit)
            return false;
        atElementStart = false;
    }
    return elements >= 2;
}

} // namespace AutomationWire

// The type word is stored before the type is known to be supported, so after a false return the
// pair is half filled and must be discarded, as invoke does.
bool toWireValue(const Variant& variant, WireValue& out)
{
    out.type = variant.typeWord();
    switch (variant.type()) {
    case VarType::Empty:
        // A D-Bus variant cannot be empty, so a byte stands in; the reader checks that it is a
        // byte but not its value.
        out.value = QDBusVariant(QVariant::fromValue(uchar(0)));
        return true;
    case VarType::Int16:
        // Here and below, the C++ type given to fromValue decides the D-Bus type that travels, and
        // fromWireValue accepts only the exact match. Dropping or changing a cast would make the
        // other side refuse the pair.
        out.value = QDBusVariant(QVariant::fromValue(short(variant.int16Value())));
        return true;
    case VarType::Int32:
        out.value = QDBusVariant(QVariant::fromValue(int(variant.int32Value())));
        return true;
    case VarType::Float32:
        // D-Bus has no 32-bit float. Widening to double is exact, and type word 4 tells the reader
        // to narrow it again.
        out.value = QDBusVariant(QVariant::fromValue(double(variant.float32Value())));
        return true;
    case VarType::Double:
        out.value = QDBusVariant(QVariant::fromValue(variant.doubleValue()));
        return true;
    case VarType::Currency:
        // The integer count of 1/10,000 units travels, so no rounding occurs: 12.5 goes out as
        // 125000.
        out.value = QDBusVariant(QVariant::fromValue(qlonglong(variant.currencyValue().units())));
        return true;
    case VarType::Date:
        out.value = QDBusVariant(QVariant::fromValue(variant.dateValue().days()));
        return true;
    case VarType::String:
        out.value = QDBusVariant(QVariant::fromValue(QString::fromStdString(cp1252ToUtf8(variant.stringValue()))));
        return true;
    case VarType::Bool:
        out.value = QDBusVariant(QVariant::fromValue(variant.boolValue()));
        return true;
    default:
        return false;
    }
}

namespace {

// The result is false in every case, so a caller can record the reason and fail in one return
// statement; a null reason is allowed.
bool refuse(std::string* reason, const std::string& text)
{
    if (reason)
        *reason = text;
    return false;
}

} // namespace

// The output is assigned just before each true return, so a refused pair leaves the caller's
// Variant as it was.
bool fromWireValue(const WireValue& wire, Variant& out, std::string* reason)
{
    const QVariant& value = wire.value.variant();
    // A pair that holds no value has the id of an unknown type, which matches none of the expected
    // ones and is refused.
    const int id = value.metaType().id();
    // Each type word travels with exactly one D-Bus type; anything else is
    // refused rather than guessed at.
    auto expect = [&](int wanted) { return id == wanted; };
    switch (static_cast<VarType>(wire.type)) {
    case VarType::Empty:
        if (!expect(QMetaType::UChar))
            return refuse(reason, "an empty value must carry a byte");
        out = Variant();
        return true;
    case VarType::Int16:
        if (!expect(QMetaType::Short))
            return refuse(reason, "type 2 must carry an int16");
        out = Variant(static_cast<std::int16_t>(value.value<short>()));
        return true;
    case VarType::Int32:
        if (!expect(QMetaType::Int))
            return refuse(reason, "type 3 must carry an int32");
        out = Variant(static_cast<std::int32_t>(value.toInt()));
        return true;
    case VarType::Float32: {
        if (!expect(QMetaType::Double))
            return refuse(reason, "type 4 must carry a double");
        const double d = value.toDouble();
        // A finite double beyond the float range, such as 1e39, has no defined conversion to float
        // and must be stopped before the cast. Infinities and NaN do have one and pass.
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
            return refuse(reason, "type 4 value out of the 32-bit float range");
        out = Variant(static_cast<float>(d));
        return true;
    }
    case VarType::Double:
        if (!expect(QMetaType::Double))
            return refuse(reason, "type 5 must carry a double");
        out = Variant(value.toDouble());
        return true;
    case VarType::Currency:
        if (!expect(QMetaType::LongLong))
            return refuse(reason, "type 6 must carry an int64");
        out = Variant(Currency::fromUnits(value.toLongLong()));
        return true;
    case VarType::Date: {
        if (!expect(QMetaType::Double))
            return refuse(reason, "type 7 must carry a double");
        const Date date = Date::fromDays(value.toDouble());
        if (!date.isValid())
            return refuse(reason, "type 7 value is not a valid date");
        out = Variant(date);
        return true;
    }
    case VarType::String:
        if (!expect(QMetaType::QString))
            return refuse(reason, "type 8 must carry a string");
        out = Variant(utf8ToCp1252(value.toString().toStdString()));
        return true;
    case VarType::Bool:
        if (!expect(QMetaType::Bool))
            return refuse(reason, "type 11 must carry a boolean");
        out = Variant(value.toBool());
        return true;
    default:
        return refuse(reason, "variant type " + std::to_string(wire.type) + " is not carried");
    }
}

} // namespace platform

// The type word goes first and the variant second, which gives the signature (qv) that invoke
// checks on replies. The reading operator below must keep the same order.
QDBusArgument& operator<<(QDBusArgument& argument, const platform::WireValue& value)
{
    argument.beginStructure();
    argument << value.type << value.value;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, platform::WireValue& value)
{
    argument.beginStructure();
    argument >> value.type >> value.value;
    argument.endStructure();
    return argument;
}
