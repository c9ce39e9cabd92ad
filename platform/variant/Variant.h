// The tagged value that carries one stored answer and the arguments and
// results of automation calls: empty, null, 16- and 32-bit integers, 32- and
// 64-bit floats, currency, date, Windows-1252 string, error code and boolean
// (true is -1). A value may also carry a type word this layer does not know
// (a stored answer of another type, or one with the array/by-reference flag):
// it keeps the word and no data.
//
// A string value may be a string with no string (the form a stored empty
// string reads back as); it reads as "" everywhere and equals an empty
// string, but isNullString() tells.
//
// changeType coerces between the known types as automation does: numbers are
// range-checked (overflow), floats round half to even into integers and
// currency, strings parse as "C"-locale numbers, dates or "True"/"False"
// (type mismatch when they are none), booleans become -1/0. It never throws.
#pragma once

#include "platform/variant/Currency.h"
#include "platform/variant/Date.h"
#include "platform/variant/VarType.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Variant {
public:
    Variant() = default; // empty
    explicit Variant(std::int16_t value);
    explicit Variant(std::int32_t value);
    explicit Variant(float value);
    explicit Variant(double value);
    explicit Variant(Currency value);
    explicit Variant(Date value);
    explicit Variant(std::string value); // Windows-1252
    explicit Variant(const char* value);
    explicit Variant(bool value);

    static Variant null();
    static Variant error(std::int32_t code);
    static Variant nullString();
    // A value of a type word this layer does not interpret; it carries no data.
    static Variant typeWordOnly(std::uint16_t typeWord);

    VarType type() const { return static_cast<VarType>(m_type); }
    std::uint16_t typeWord() const { return m_type; }
    bool isEmpty() const { return m_type == static_cast<std::uint16_t>(VarType::Empty); }
    bool isNullString() const { return type() == VarType::String && m_nullString; }
    void clear();

    // The stored value for the value's own type (no coercion). For another
    // type they answer 0 / empty.
    std::int16_t int16Value() const;
    std::int32_t int32Value() const; // also the code of an error value
    float float32Value() const;
    double doubleValue() const;
    Currency currencyValue() const;
    Date dateValue() const;
    const std::string& stringValue() const;
    bool boolValue() const;
    // The raw 16-bit word of a boolean: -1 or 0 (or what a stored file held).
    std::int16_t boolWord() const;
    static Variant fromBoolWord(std::int16_t word);

    // Coerces in place; on failure the value is unchanged.
    CoercionStatus changeType(VarType target);
    // A coerced copy; on failure `status` says why and the result is empty.
    Variant converted(VarType target, CoercionStatus* status = nullptr) const;

    // Convenience coercions; nullopt when the coercion fails.
    std::optional<std::int16_t> toInt16() const;
    std::optional<std::int32_t> toInt32() const;
    std::optional<double> toDouble() const;
    std::optional<Currency> toCurrency() const;
    std::optional<Date> toDate() const;
    std::optional<std::string> toString() const;
    std::optional<bool> toBool() const;

    // The eight value bytes of the value as an automation value holds them,
    // little-endian: the bytes of its type (2 for a 16-bit integer or a
    // boolean, 4 for a 32-bit integer, error code or float, 8 for a double,
    // date or currency), then zeros. Values of other types hold eight zeros;
    // so does a string, whose value bytes would only refer to its text.
    // Two values with equal bytes may differ in type: a date and the double
    // of its day number, -1 and true.
    std::array<std::uint8_t, 8> valueBytes() const;

    // Same type word and same value (floats compared by value; strings by bytes).
    friend bool operator==(const Variant& a, const Variant& b);

private:
    std::uint16_t m_type = 0;
    bool m_nullString = false;
    std::int64_t m_integer = 0; // int16, int32, error, bool, currency units
    double m_floating = 0.0; // float32, double, date
    std::string m_string;
};

} // namespace platform
