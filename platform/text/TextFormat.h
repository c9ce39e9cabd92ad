// printf-style formatting that gives the output of C printf in the "C"
// locale whatever locale the user runs in (the decimal point is always '.').
//
// The format is the C one: flags "-+ #0", a width and a precision (each a
// number or '*', taking an int argument), length modifiers (h, l, ll, L, z,
// which are accepted and ignored: arguments carry their own type), and the
// conversions d i u o x X c s f F e E g G and %%. Arguments are checked: a
// conversion whose argument is missing or of the wrong kind (a string for
// %d, a number for %s) writes nothing instead of reading garbage, so a
// format that comes from a file can never crash the program.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// One argument of formatString: an integer, a floating number or a text.
class FormatArgument {
public:
    enum class Kind { SignedInteger, UnsignedInteger, Floating, Text };

    template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>, int> = 0>
    FormatArgument(T value) : m_kind(Kind::SignedInteger), m_signed(value)
    {}
    template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T>, int> = 0>
    FormatArgument(T value) : m_kind(Kind::UnsignedInteger), m_unsigned(value)
    {}
    FormatArgument(char value) : m_kind(Kind::SignedInteger), m_signed(static_cast<unsigned char>(value)) {}
    FormatArgument(bool value) : m_kind(Kind::SignedInteger), m_signed(value ? 1 : 0) {}
    FormatArgument(double value) : m_kind(Kind::Floating), m_floating(value) {}
    FormatArgument(float value) : m_kind(Kind::Floating), m_floating(value) {}
    FormatArgument(long double value) : m_kind(Kind::Floating), m_floating(static_cast<double>(value)) {}
    FormatArgument(const char* value) : m_kind(Kind::Text), m_text(value ? value : "") {}
    FormatArgument(std::string_view value) : m_kind(Kind::Text), m_text(value) {}
    FormatArgument(const std::string& value) : m_kind(Kind::Text), m_text(value) {}

    Kind kind() const { return m_kind; }
    std::int64_t signedValue() const { return m_signed; }
    std::uint64_t unsignedValue() const { return m_unsigned; }
    double floatingValue() const { return m_floating; }
    std::string_view textValue() const { return m_text; }

private:
    Kind m_kind;
    std::int64_t m_signed = 0;
    std::uint64_t m_unsigned = 0;
    double m_floating = 0.0;
    std::string_view m_text; // refers to the caller's text for the call's duration
};

std::string formatStringArgs(std::string_view format, std::initializer_list<FormatArgument> arguments);

// formatString("%01.3g pts", 12.5) == "12.5 pts", in every locale.
template <typename... Arguments>
std::string formatString(std::string_view format, const Arguments&... arguments)
{
    return formatStringArgs(format, {FormatArgument(arguments)...});
}

} // namespace platform
