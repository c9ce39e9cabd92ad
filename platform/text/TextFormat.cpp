// The printf-style formatter: parses each conversion itself, checks its
// argument, and lets the C library format that one value in the "C" locale.
// The format text is never handed to the C library as it stands, so a format
// read from a file cannot make it read arguments that are not there.
#include "platform/text/TextFormat.h"

#include "platform/text/ClassicLocale.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

namespace platform {

namespace {

// Widths and precisions beyond this are cut down: a format from a file must
// not make us allocate gigabytes.
constexpr int MaximumFieldSize = 1000;

// For integers, Char means 8 bits, Short 16 and LongLong 64; the other three mean 32. Floating and
// text conversions ignore the length.
enum class Length { Default, Char, Short, Long, LongLong, LongDouble };

// One parsed conversion. -1 marks an absent width or precision, which differs from 0: "%.0f"
// prints no decimals, while "%f" prints C's default of six.
struct Conversion {
    std::string flags;
    int width = -1;
    int precision = -1;
    Length length = Length::Default;
    char type = 0;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int readNumber(std::string_view format, std::size_t& i)
{
    long value = 0;
    while (i < format.size() && isDigit(format[i])) {
        // Capped at every digit, not at the end, so a long run of digits cannot overflow. "99999"
        // goes 9, 99, 999, 1000, 1000, and all its digits are consumed.
        value = std::min<long>(value * 10 + (format[i] - '0'), MaximumFieldSize);
        ++i;
    }
    return static_cast<int>(value);
}

// Hands out the arguments in order, then nullptr once they run out. The list does not own its
// elements, so a reader must not outlive the call that received them.
class ArgumentReader {
public:
    explicit ArgumentReader(std::initializer_list<FormatArgument> arguments) : m_arguments(arguments) {}
    const FormatArgument* next()
    {
        if (m_position >= m_arguments.size())
            return nullptr;
        return m_arguments.begin() + m_position++;
    }

private:
    std::initializer_list<FormatArgument> m_arguments;
    std::size_t m_position = 0;
};

// A '*' argument: an integer, or nothing usable (then the field is absent).
std::optional<long long> starValue(const FormatArgument* argument)
{
    if (!argument)
        return std::nullopt;
    switch (argument->kind()) {
    case FormatArgument::Kind::SignedInteger:
        // Returned uncapped, since the sign has a meaning for the caller, which applies the cap
        // itself.
        return argument->signedValue();
    case FormatArgument::Kind::UnsignedInteger:
        // Capped before the cast, so a huge unsigned value cannot turn negative and be taken for
        // left alignment.
        return static_cast<long long>(std::min<std::uint64_t>(argument->unsignedValue(), MaximumFieldSize));
    default:
        return std::nullopt;
    }
}

// Rebuilds a C format from checked parts only. Flags "-", width 8, precision 2 and type 'f' give
// "%-8.2f".
std::string cSpec(const Conversion& conversion, const char* lengthModifier, char type)
{
    std::string spec = "%" + conversion.flags;
    if (conversion.width >= 0)
        spec += std::to_string(conversion.width);
    if (conversion.precision >= 0)
        spec += "." + std::to_string(conversion.precision);
    spec += lengthModifier;
    spec += type;
    return spec;
}

// The spec must match the type of `value`: appendInteger pairs "ll" with long long types, and
// appendFloating passes a double with no modifier.
template <typename Value>
void appendFormatted(std::string& out, const std::string& spec, Value value)
{
    ClassicLocaleScope classic;
    char buffer[128];
    // Returns the full length the text needs, even when the buffer was too small.
    const int size = std::snprintf(buffer, sizeof buffer, spec.c_str(), value);
    if (size < 0)
        return;
    if (static_cast<std::size_t>(size) < sizeof buffer) {
        out.append(buffer, static_cast<std::size_t>(size));
        return;
    }
    // Reached at 128 characters or more, for example with a width of 500. The extra byte is for
    // the terminator, which is not appended to the output.
    std::vector<char> large(static_cast<std::size_t>(size) + 1);
    std::snprintf(large.data(), large.size(), spec.c_str(), value);
    out.append(large.data(), static_cast<std::size_t>(size));
}

// Integers take the width the length modifier gives them, as on the
// platform the stored formats come from: 32 bits by default and for 'l'.
std::uint64_t integerBits(const FormatArgument& argument)
{
    switch (argument.kind()) {
    case FormatArgument::Kind::SignedInteger:
        return static_cast<std::uint64_t>(argument.signedValue());
    case FormatArgument::Kind::UnsignedInteger:
        return argument.unsignedValue();
    case FormatArgument::Kind::Floating: {
        const double value = argument.floatingValue();
        // Only NaN differs from itself. It has no integer value, and converting it would be
        // undefined.
        if (!(value == value))
            return 0;
        // The largest int64 is about 9.22e18, so the limits here keep the cast below within range.
        if (value >= 9.2e18)
            return static_cast<std::uint64_t>(INT64_MAX);
        if (value <= -9.2e18)
            return static_cast<std::uint64_t>(INT64_MIN);
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    }
    default:
        return 0;
    }
}

void appendInteger(std::string& out, const Conversion& conversion, const FormatArgument& argument)
{
    // All 64 bits are fetched first, then cut to the conversion's length and widened again. The
    // argument -1 thus prints as ffffffff with "%x", and 300 prints as 44 with "%hhd".
    std::uint64_t bits = integerBits(argument);
    const bool isSigned = conversion.type == 'd' || conversion.type == 'i';
    switch (conversion.length) {
    case Length::Char:
        bits = isSigned ? static_cast<std::uint64_t>(static_cast<std::int8_t>(bits)) : static_cast<std::uint8_t>(bits);
        break;
    case Length::Short:
        bits =
            isSigned ? static_cast<std::uint64_t>(static_cast<std::int16_t>(bits)) : static_cast<std::uint16_t>(bits);
        break;
    case Length::Default:
    case Length::Long:
    case Length::LongDouble:
        bits =
            isSigned ? static_cast<std::uint64_t>(static_cast<std::int32_t>(bits)) : static_cast<std::uint32_t>(bits);
        break;
    case Length::LongLong:
        break;
    }
    // Always "ll", because the value has already been cut to its length and is passed as 64 bits.
    const std::string spec = cSpec(conversion, "ll", conversion.type);
    if (isSigned)
        appendFormatted(out, spec, static_cast<long long>(bits));
    else
        appendFormatted(out, spec, static_cast<unsigned long long>(bits));
}

void appendFloating(std::string& out, const Conversion& conversion, const FormatArgument& argument)
{
    double value = 0.0;
    switch (argument.kind()) {
    case FormatArgument::Kind::Floating:
        value = argument.floatingValue();
        break;
    case FormatArgument::Kind::SignedInteger:
        value = static_cast<double>(argument.signedValue());
        break;
    case FormatArgument::Kind::UnsignedInteger:
        value = static_cast<double>(argument.unsignedValue());
        break;
    case FormatArgument::Kind::Text:
        // A text argument for a floating conversion has been consumed but prints nothing.
        return;
    }
    // The length modifier is dropped: the value is passed as a double, and an 'L' would make
    // snprintf expect a long double.
    appendFormatted(out, cSpec(conversion, "", conversion.type), value);
}

void appendText(std::string& out, const Conversion& conversion, std::string_view text)
{
    // The precision cuts the text before the width pads it: "%-5.2s" with "abc" gives "ab" and
    // three spaces.
    if (conversion.precision >= 0 && text.size() > static_cast<std::size_t>(conversion.precision))
        text = text.substr(0, static_cast<std::size_t>(conversion.precision));
    const std::size_t width = conversion.width > 0 ? static_cast<std::size_t>(conversion.width) : 0;
    const std::size_t padding = width > text.size() ? width - text.size() : 0;
    // Of the flags only '-' matters here; the padding is spaces even with '0'.
    const bool leftAligned = conversion.flags.find('-') != std::string::npos;
    if (!leftAligned)
        out.append(padding, ' ');
    out.append(text);
    if (leftAligned)
        out.append(padding, ' ');
}

} // namespace

std::string formatStringArgs(std::string_view format, std::initializer_list<FormatArgument> arguments)
{
    std::string out;
    out.reserve(format.size() + 16);
    ArgumentReader reader(arguments);
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        // Remembers the '%', so that an unfinished or unknown conversion can be copied out whole.
        const std::size_t start = i++;
        if (i < format.size() && format[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        Conversion conversion;
        while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos) {
            // A repeated flag is kept once, so the rebuilt spec stays short however many the
            // format holds.
            if (conversion.flags.find(format[i]) == std::string::npos)
                conversion.flags += format[i];
            ++i;
        }
        if (i < format.size() && format[i] == '*') {
            ++i;
            // A '*' takes its argument before the value does, as in C. If that argument is missing
            // or no integer, the width stays absent.
            if (const auto width = starValue(reader.next())) {
                if (*width < 0) {
                    if (conversion.flags.find('-') == std::string::npos)
                        conversion.flags += '-';
                    // A negative width means left alignment: "%*d" with -6 and 42 acts like
                    // "%-6d".
                    conversion.width = static_cast<int>(std::min<long long>(-*width, MaximumFieldSize));
                } else {
                    conversion.width = static_cast<int>(std::min<long long>(*width, MaximumFieldSize));
                }
            }
        } else if (i < format.size() && isDigit(format[i])) {
            conversion.width = readNumber(format, i);
        }
        if (i < format.size() && format[i] == '.') {
            ++i;
            if (i < format.size() && format[i] == '*') {
                ++i;
                const auto precision = starValue(reader.next());
                // A negative precision counts as none, as in C.
                if (precision && *precision >= 0)
                    conversion.precision = static_cast<int>(std::min<long long>(*precision, MaximumFieldSize));
            } else {
                // A point without digits reads as precision 0, as in C.
                conversion.precision = readNumber(format, i);
            }
        }
        // Length modifiers, including the "I64"/"I32" forms of the stored formats.
        if (format.substr(i, 3) == "I64") {
            // The longer modifiers are tried before the single letters, or "ll" would be taken as
            // 'l' with a second 'l' as the type. At the end of the format substr gives an empty
            // view, so these tests need no bound.
            conversion.length = Length::LongLong, i += 3;
        } else if (format.substr(i, 3) == "I32") {
            conversion.length = Length::Long, i += 3;
        } else if (format.substr(i, 2) == "hh") {
            conversion.length = Length::Char, i += 2;
        } else if (format.substr(i, 2) == "ll") {
            conversion.length = Length::LongLong, i += 2;
        } else if (i < format.size()) {
            switch (format[i]) {
            case 'h':
                conversion.length = Length::Short, ++i;
                break;
            case 'l':
                // 32 bits, whatever the size of long on this system.
                conversion.length = Length::Long, ++i;
                break;
            case 'L':
                conversion.length = Length::LongDouble, ++i;
                break;
            case 'j':
            case 'z':
            case 't':
            case 'q':
                conversion.length = Length::LongLong, ++i;
                break;
            default:
                break;
            }
        }
        if (i >= format.size()) {
            // Copied from the '%' on, including flags and width.
            out.append(format.substr(start)); // an unfinished conversion stays as text
            break;
        }
        conversion.type = format[i++];
        switch (conversion.type) {
        case 'd':
        case 'i':
        case 'u':
        case 'o':
        case 'x':
        case 'X': {
            // Taken before its kind is checked, so a wrong argument is used up and later
            // conversions still get their own. A missing or wrong one prints nothing, not even the
            // padding.
            const FormatArgument* argument = reader.next();
            if (argument && argument->kind() != FormatArgument::Kind::Text)
                appendInteger(out, conversion, *argument);
            break;
        }
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A': {
            const FormatArgument* argument = reader.next();
            if (argument)
                appendFloating(out, conversion, *argument);
            break;
        }
        case 'c': {
            const FormatArgument* argument = reader.next();
            if (argument && argument->kind() != FormatArgument::Kind::Text
                && argument->kind() != FormatArgument::Kind::Floating) {
                // Keeps the low byte only: 321 gives 'A' (65).
                const char byte = static_cast<char>(integerBits(*argument) & 0xFF);
                Conversion text = conversion;
                // A precision would cut the text, and "%.0c" would lose its character.
                text.precision = -1;
                // The view has an explicit length of 1, so a zero byte is written too.
                appendText(out, text, std::string_view(&byte, 1));
            }
            break;
        }
        case 's': {
            const FormatArgument* argument = reader.next();
            if (argument && argument->kind() == FormatArgument::Kind::Text)
                appendText(out, conversion, argument->textValue());
            break;
        }
        default:
            // 'n', 'p' and unknown conversions are written out as they stand.
            out.append(format.substr(start, i - start));
            break;
        }
    }
    return out;
}

} // namespace platform
