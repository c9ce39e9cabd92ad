// The tagged value and its coercions between the automation types.
#include "platform/variant/Variant.h"

#include "platform/text/CaseMapping.h"
#include "platform/text/TextFormat.h"
#include "platform/variant/HalfEvenRounding.h"
#include "platform/variant/NumberText.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform {

namespace {

// stringValue() returns a reference, so it needs an object that outlives the call to point at when
// the variant holds no string.
const std::string EmptyString;

// Currency units to a whole number, half to even.
std::int64_t currencyToWhole(std::int64_t units)
{
    // Division cuts toward zero, so a negative amount leaves a negative remainder. The step below
    // turns the pair into floor and non-negative remainder, which lets one tie test serve both
    // signs. With N units per whole, -2.5N first gives -2 and -N/2, then -3 and N/2; that is a tie
    // on an odd quotient, so the result is -2.
    std::int64_t quotient = units / Currency::UnitsPerWhole;
    std::int64_t remainder = units % Currency::UnitsPerWhole;
    if (remainder < 0) {
        remainder += Currency::UnitsPerWhole;
        quotient -= 1;
    }
    if (remainder > Currency::UnitsPerWhole / 2 || (remainder == Currency::UnitsPerWhole / 2 && (quotient & 1)))
        quotient += 1;
    return quotient;
}

// The types that converted() may pass through a double. Empty belongs here because it counts as
// zero; Null, Error and String do not.
bool isNumericType(VarType type)
{
    switch (type) {
    case VarType::Empty:
    case VarType::Int16:
    case VarType::Int32:
    case VarType::Float32:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Date:
    case VarType::Bool:
        return true;
    default:
        return false;
    }
}

} // namespace

// Whole numbers, currency units, error codes and boolean words share m_integer; Float32, Double
// and Date share m_floating. m_type alone tells which member is meaningful, so the two must be set
// together.
Variant::Variant(std::int16_t value) : m_type(static_cast<std::uint16_t>(VarType::Int16)), m_integer(value) {}
Variant::Variant(std::int32_t value) : m_type(static_cast<std::uint16_t>(VarType::Int32)), m_integer(value) {}
// Widening a float to double is exact, so float32Value() gets the same number back.
Variant::Variant(float value) : m_type(static_cast<std::uint16_t>(VarType::Float32)), m_floating(value) {}
Variant::Variant(double value) : m_type(static_cast<std::uint16_t>(VarType::Double)), m_floating(value) {}
Variant::Variant(Currency value) : m_type(static_cast<std::uint16_t>(VarType::Currency)), m_integer(value.units()) {}
Variant::Variant(Date value) : m_type(static_cast<std::uint16_t>(VarType::Date)), m_floating(value.days()) {}
Variant::Variant(std::string value) : m_type(static_cast<std::uint16_t>(VarType::String)), m_string(std::move(value)) {}
// Without this overload a string literal would pick the bool constructor, since pointer to bool is
// a built-in conversion and std::string is not. A null pointer becomes an empty string.
Variant::Variant(const char* value) : Variant(std::string(value ? value : "")) {}
// True is stored as -1, a 16-bit word with all bits set; conversions to numbers therefore give -1,
// not 1.
Variant::Variant(bool value) : m_type(static_cast<std::uint16_t>(VarType::Bool)), m_integer(value ? -1 : 0) {}

Variant Variant::null()
{
    return typeWordOnly(static_cast<std::uint16_t>(VarType::Null));
}

Variant Variant::error(std::int32_t code)
{
    Variant v;
    v.m_type = static_cast<std::uint16_t>(VarType::Error);
    v.m_integer = code;
    return v;
}

// An empty String that also carries a flag. operator== does not look at the flag, so this value
// equals an ordinary empty string.
Variant Variant::nullString()
{
    Variant v{std::string()};
    v.m_nullString = true;
    return v;
}

Variant Variant::typeWordOnly(std::uint16_t typeWord)
{
    Variant v;
    v.m_type = typeWord;
    return v;
}

// Keeps the word exactly as given instead of normalising it to -1. A word of 1 reads as true in
// boolValue() and comes back as 1 from boolWord() and valueBytes(), but operator== compares words,
// so it differs from Variant(true).
Variant Variant::fromBoolWord(std::int16_t word)
{
    Variant v;
    v.m_type = static_cast<std::uint16_t>(VarType::Bool);
    v.m_integer = word;
    return v;
}

void Variant::clear()
{
    *this = Variant();
}

// The xxxValue() readers never coerce: another type yields zero or an empty value, which looks the
// same as a stored zero. Check type() first, or use the toXxx() methods to convert.
std::int16_t Variant::int16Value() const
{
    return type() == VarType::Int16 ? static_cast<std::int16_t>(m_integer) : 0;
}

std::int32_t Variant::int32Value() const
{
    return type() == VarType::Int32 || type() == VarType::Error ? static_cast<std::int32_t>(m_integer) : 0;
}

float Variant::float32Value() const
{
    return type() == VarType::Float32 ? static_cast<float>(m_floating) : 0.0f;
}
double Variant::doubleValue() const
{
    return type() == VarType::Double ? m_floating : 0.0;
}
Currency Variant::currencyValue() const
{
    return type() == VarType::Currency ? Currency::fromUnits(m_integer) : Currency();
}
Date Variant::dateValue() const
{
    return type() == VarType::Date ? Date::fromDays(m_floating) : Date();
}
// The reference points into this variant when it holds a string, so it must not be kept across a
// change or the end of the variant.
const std::string& Variant::stringValue() const
{
    return type() == VarType::String ? m_string : EmptyString;
}
bool Variant::boolValue() const
{
    return type() == VarType::Bool && m_integer != 0;
}
std::int16_t Variant::boolWord() const
{
    return type() == VarType::Bool ? static_cast<std::int16_t>(m_integer) : 0;
}

// Converts in place, but only on success: the result is built apart and moved in when the status
// is Ok, so a failed coercion leaves the old value untouched.
CoercionStatus Variant::changeType(VarType target)
{
    CoercionStatus status = CoercionStatus::Ok;
    Variant result = converted(target, &status);
    if (status == CoercionStatus::Ok)
        *this = std::move(result);
    return status;
}

// Works in stages whose order matters: same type, Empty and Null targets, String source, String
// target, then numbers among themselves. Each stage may rely on the earlier ones having returned.
// A failure returns an Empty variant, so a caller that passes no status cannot tell it from a
// genuine Empty.
Variant Variant::converted(VarType target, CoercionStatus* status) const
{
    CoercionStatus ignored;
    CoercionStatus& outcome = status ? *status : ignored;
    outcome = CoercionStatus::Ok;
    const VarType source = type();
    auto fail = [&](CoercionStatus why) {
        outcome = why;
        return Variant();
    };

    // Compares the whole type word, so a word with extra flags does not match its plain type. A
    // match is copied unchecked: a Date outside the valid range or an unusual boolean word passes
    // through as it is.
    if (m_type == static_cast<std::uint16_t>(target))
        return *this;
    if (target == VarType::Empty)
        return Variant();
    if (target == VarType::Null)
        return source == VarType::Empty ? null() : fail(CoercionStatus::TypeMismatch);

    // A string source: parse it for the target.
    if (source == VarType::String) {
        switch (target) {
        case VarType::Date: {
            const auto date = Date::fromString(m_string);
            return date ? Variant(*date) : fail(CoercionStatus::TypeMismatch);
        }
        case VarType::Bool: {
            // The words are tried before the number, as NumberText would reject them.
            if (equalsNoCase(m_string, "True") || equalsNoCase(m_string, "#TRUE#"))
                return Variant(true);
            if (equalsNoCase(m_string, "False") || equalsNoCase(m_string, "#FALSE#"))
                return Variant(false);
            const auto number = NumberText::parse(m_string);
            // The digits are empty only for zero, so "0.00" is false while "0.5" is true; nothing
            // is rounded first.
            return number ? Variant(!number->digits.empty()) : fail(CoercionStatus::TypeMismatch);
        }
        case VarType::Currency: {
            const auto currency = Currency::fromString(m_string);
            if (currency)
                return Variant(*currency);
            // A failed currency read does not say why. If the text still parses as a number, the
            // amount was out of range; otherwise it was no number at all.
            return fail(NumberText::parse(m_string) ? CoercionStatus::Overflow : CoercionStatus::TypeMismatch);
        }
        case VarType::Int16:
        case VarType::Int32: {
            const auto number = NumberText::parse(m_string);
            if (!number)
                return fail(CoercionStatus::TypeMismatch);
            // Rounds the decimal digits themselves, ties to even, before the range test: "2.5"
            // gives 2, and "32767.5" becomes 32768, which overflows an Int16. No result here means
            // beyond 64 bits, hence also Overflow.
            const auto whole = number->toScaledInteger(0);
            const std::int64_t minimum = target == VarType::Int16 ? INT16_MIN : INT32_MIN;
            const std::int64_t maximum = target == VarType::Int16 ? INT16_MAX : INT32_MAX;
            if (!whole || *whole < minimum || *whole > maximum)
                return fail(CoercionStatus::Overflow);
            return target == VarType::Int16 ? Variant(static_cast<std::int16_t>(*whole))
                                            : Variant(static_cast<std::int32_t>(*whole));
        }
        case VarType::Float32:
        case VarType::Double: {
            const auto number = NumberText::parse(m_string);
            if (!number)
                return fail(CoercionStatus::TypeMismatch);
            const double value = number->toDouble();
            if (std::isinf(value))
                return fail(CoercionStatus::Overflow);
            // The second pass starts from a Double: a Double target returns at once by the
            // same-type test, and a Float32 target gets the range check below. It also sets the
            // caller's status.
            return Variant(value).converted(target, status);
        }
        default:
            return fail(CoercionStatus::TypeMismatch);
        }
    }

    if (target == VarType::String) {
        switch (source) {
        case VarType::Empty:
            return Variant(std::string());
        case VarType::Int16:
        case VarType::Int32:
            return Variant(std::to_string(m_integer));
        case VarType::Float32:
            // Seven digits suit a float: 0.1f widened to double would show as 0.100000001490116
            // with the format used for Double.
            return Variant(formatString("%.7G", m_floating));
        case VarType::Double:
            // Fifteen digits hide binary residue, so 0.1 + 0.2 reads "0.3"; doubles that differ
            // only beyond that give the same text.
            return Variant(formatString("%.15G", m_floating));
        case VarType::Currency:
            return Variant(Currency::fromUnits(m_integer).toString());
        case VarType::Date: {
            const Date date = Date::fromDays(m_floating);
            return date.isValid() ? Variant(date.toString()) : fail(CoercionStatus::Overflow);
        }
        case VarType::Bool:
            // Numeric text rather than "True"; the String to Bool path reads "-1" back as true.
            return Variant(std::string(m_integer ? "-1" : "0"));
        default:
            return fail(CoercionStatus::TypeMismatch);
        }
    }

    if (!isNumericType(source) || !isNumericType(target))
        return fail(CoercionStatus::TypeMismatch);

    // Numbers among themselves. Currency keeps its exact units where it can.
    if (source == VarType::Currency) {
        switch (target) {
        case VarType::Int16:
        case VarType::Int32: {
            // Rounds on the integer units, so a large amount does not lose digits in a double
            // before its tie is decided.
            const std::int64_t whole = currencyToWhole(m_integer);
            const std::int64_t minimum = target == VarType::Int16 ? INT16_MIN : INT32_MIN;
            const std::int64_t maximum = target == VarType::Int16 ? INT16_MAX : INT32_MAX;
            if (whole < minimum || whole > maximum)
                return fail(CoercionStatus::Overflow);
            return target == VarType::Int16 ? Variant(static_cast<std::int16_t>(whole))
                                            : Variant(static_cast<std::int32_t>(whole));
        }
        case VarType::Bool:
            return Variant(m_integer != 0);
        default:
            break; // through its value as a double
        }
    }

    double value = 0.0;
    switch (source) {
    case VarType::Empty:
        value = 0.0;
        break;
    case VarType::Int16:
    case VarType::Int32:
    case VarType::Bool:
        // Exact for all three types. A true Bool enters as -1, so as a Date it becomes 29 December
        // 1899.
        value = static_cast<double>(m_integer);
        break;
    case VarType::Currency:
        value = Currency::fromUnits(m_integer).toDouble();
        break;
    default:
        value = m_floating;
        break;
    }

    switch (target) {
    case VarType::Int16: {
        // NaN and infinities give no result and so report Overflow, as does a value that rounds
        // past the limit.
        const auto whole = roundHalfEven(value, INT16_MIN, INT16_MAX);
        return whole ? Variant(static_cast<std::int16_t>(*whole)) : fail(CoercionStatus::Overflow);
    }
    case VarType::Int32: {
        const auto whole = roundHalfEven(value, INT32_MIN, INT32_MAX);
        return whole ? Variant(static_cast<std::int32_t>(*whole)) : fail(CoercionStatus::Overflow);
    }
    case VarType::Float32:
        // Checked before the cast, because narrowing a finite double beyond the float range is
        // undefined. NaN passes both tests and stays NaN.
        if (std::isfinite(value) && std::fabs(value) > FLT_MAX)
            return fail(CoercionStatus::Overflow);
        if (std::isinf(value))
            return fail(CoercionStatus::Overflow);
        return Variant(static_cast<float>(value));
    case VarType::Double:
        return Variant(value);
    case VarType::Currency: {
        const auto currency = Currency::fromDouble(value);
        return currency ? Variant(*currency) : fail(CoercionStatus::Overflow);
    }
    case VarType::Date: {
        const Date date = Date::fromDays(value);
        // A number becomes a date only within the valid range: 3000000 lies past the last day of
        // 9999 and overflows.
        return date.isValid() ? Variant(date) : fail(CoercionStatus::Overflow);
    }
    case VarType::Bool:
        // Any non-zero value is true without rounding, so 0.4 is true although it converts to the
        // integer 0.
        return Variant(value != 0.0);
    default:
        return fail(CoercionStatus::TypeMismatch);
    }
}

std::optional<std::int16_t> Variant::toInt16() const
{
    // Needs no initial value, as converted() sets the status before anything else. The same holds
    // for the methods below; none of them changes this variant.
    CoercionStatus status;
    const Variant v = converted(VarType::Int16, &status);
    return status == CoercionStatus::Ok ? std::optional(v.int16Value()) : std::nullopt;
}

std::optional<std::int32_t> Variant::toInt32() const
{
    CoercionStatus status;
    const Variant v = converted(VarType::Int32, &status);
    return status == CoercionStatus::Ok ? std::optional(v.int32Value()) : std::nullopt;
}

std::optional<double> Variant::toDouble() const
{
    CoercionStatus status;
    const Variant v = converted(VarType::Double, &status);
    return status == CoercionStatus::Ok ? std::optional(v.doubleValue()) : std::nullopt;
}

std::optional<Currency> Variant::toCurrency() const
{
    CoercionStatus status;
    const Variant v = converted(VarType::Currency, &status);
    return status == CoercionStatus::Ok ? std::optional(v.currencyValue()) : std::nullopt;
}

std::optional<Date> Variant::toDate() const
{
    CoercionStatus status;
    const Variant v = converted(VarType::Date, &status);
    return status == CoercionStatus::Ok ? std::optional(v.dateValue()) : std::nullopt;
}

std::optional<std::string> Variant::toString() const
{
    CoercionStatus status;
    const Variant v = converted(VarType::String, &status);
    return status == CoercionStatus::Ok ? std::optional(v.stringValue()) : std::nullopt;
}

std::optional<bool> Variant::toBool() const
{
    CoercionStatus status;
    const Variant v = converted(VarType::Bool, &status);
    return status == CoercionStatus::Ok ? std::optional(v.boolValue()) : std::nullopt;
}

// The value as it lies in the byte format, low byte first and padded with zeros to eight. Types
// without a fixed-width value, such as String and Empty, give all zeros.
std::array<std::uint8_t, 8> Variant::valueBytes() const
{
    std::array<std::uint8_t, 8> bytes{};
    std::uint64_t bits = 0;
    std::size_t width = 0;
    switch (type()) {
    case VarType::Int16:
    case VarType::Bool:
        bits = static_cast<std::uint16_t>(m_integer);
        width = 2;
        break;
    case VarType::Int32:
    case VarType::Error:
        bits = static_cast<std::uint32_t>(m_integer);
        width = 4;
        break;
    case VarType::Currency:
        bits = static_cast<std::uint64_t>(m_integer);
        width = 8;
        break;
    case VarType::Float32: {
        // Narrowed first because the four bytes must be the float's own bit pattern, not part of
        // the wider double's.
        const float value = static_cast<float>(m_floating);
        std::uint32_t raw = 0;
        std::memcpy(&raw, &value, sizeof raw);
        bits = raw;
        width = 4;
        break;
    }
    case VarType::Double:
    case VarType::Date:
        std::memcpy(&bits, &m_floating, sizeof bits);
        width = 8;
        break;
    default:
        break;
    }
    // Shifting, rather than copying memory, fixes the byte order on any host: an Int32 of 258
    // gives 02 01 00 00.
    for (std::size_t i = 0; i < width; ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return bytes;
}

// Strict equality with no coercion: an Int16 1 and an Int32 1 differ.
bool operator==(const Variant& a, const Variant& b)
{
    if (a.m_type != b.m_type)
        return false;
    switch (a.type()) {
    case VarType::Int16:
    case VarType::Int32:
    case VarType::Currency:
    case VarType::Error:
    case VarType::Bool:
        return a.m_integer == b.m_integer;
    case VarType::Float32:
    case VarType::Double:
    case VarType::Date:
        // Floating comparison, not bitwise: NaN differs from itself, and 0.0 equals -0.0 although
        // their valueBytes() differ.
        return a.m_floating == b.m_floating;
    case VarType::String:
        return a.m_string == b.m_string;
    default:
        // Types with no compared value, such as Empty and Null, are equal once their type words
        // match.
        return true;
    }
}

} // namespace platform
