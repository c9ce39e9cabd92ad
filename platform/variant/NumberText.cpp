// The automation number reader and its exact conversions.
#include "platform/variant/NumberText.h"

#include "platform/text/ClassicLocale.h"

#include <cstdlib>
#include <limits>

namespace platform {

namespace {

constexpr std::size_t MaximumDigits = 40;
// Exponents are held far from int's limits; beyond this every value is 0 or
// out of every range anyway.
constexpr long ExponentLimit = 100000;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// "&H1F", "&O17": a 32-bit pattern as automation reads it (so "&HFFFF" is
// 65535 and "&HFFFFFFFF" is -1).
std::optional<NumberText> parseRadix(std::string_view body)
{
    const int base = (body[1] == 'H' || body[1] == 'h') ? 16 : 8;
    body.remove_prefix(2);
    if (body.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : body) {
        int digit = 99;
        if (isDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit >= base)
            return std::nullopt;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    const auto pattern = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    NumberText number;
    number.negative = pattern < 0;
    std::int64_t magnitude = pattern < 0 ? -static_cast<std::int64_t>(pattern) : pattern;
    number.digits = magnitude == 0 ? std::string() : std::to_string(magnitude);
    return number;
}

} // namespace

std::optional<NumberText> NumberText::parse(std::string_view text)
{
    std::string_view body = trimmed(text);
    if (body.size() >= 2 && body[0] == '&' && (body[1] == 'H' || body[1] == 'h' || body[1] == 'O' || body[1] == 'o'))
        return parseRadix(body);

    NumberText number;
    bool signSeen = false;
    bool currencySeen = false;
    if (body.size() >= 2 && body.front() == '(' && body.back() == ')') {
        body = trimmed(body.substr(1, body.size() - 2));
        number.negative = true;
        signSeen = true;
    }
    auto takeCurrency = [&] {
        if (!currencySeen && !body.empty() && body.front() == '$') {
            currencySeen = true;
            body = trimmed(body.substr(1));
        }
    };
    takeCurrency();
    if (!signSeen && !body.empty() && (body.front() == '+' || body.front() == '-')) {
        number.negative = body.front() == '-';
        signSeen = true;
        body = trimmed(body.substr(1));
    }
    takeCurrency();
    if (!signSeen && !body.empty() && (body.back() == '-' || body.back() == '+')) {
        number.negative = body.back() == '-';
        signSeen = true;
        body = trimmed(body.substr(0, body.size() - 1));
    }
    if (!currencySeen && !body.empty() && body.back() == '$') // "12$" is not a number
        return std::nullopt;

    std::size_t i = 0;
    std::size_t digitCount = 0;
    long exponent = 0;
    auto addDigit = [&](char c, bool fractional) {
        ++digitCount;
        if (fractional)
            --exponent;
        if (number.digits.empty() && c == '0')
            return;
        if (number.digits.size() < MaximumDigits) {
            number.digits += c;
        } else {
            ++exponent; // the digit's place is kept, its value dropped
            if (c != '0')
                number.inexact = true;
        }
    };
    // Whole part, with thousands separators between digits.
    bool lastWasDigit = false;
    while (i < body.size()) {
        const char c = body[i];
        if (isDigit(c)) {
            addDigit(c, false);
            lastWasDigit = true;
        } else if (c == ',' && lastWasDigit && i + 1 < body.size() && isDigit(body[i + 1])) {
            lastWasDigit = false;
        } else {
            break;
        }
        ++i;
    }
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && isDigit(body[i]))
            addDigit(body[i++], true);
    }
    if (digitCount == 0)
        return std::nullopt;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            negativeExponent = body[i++] == '-';
        if (i >= body.size() || !isDigit(body[i]))
            return std::nullopt;
        long value = 0;
        while (i < body.size() && isDigit(body[i])) {
            value = std::min(value * 10 + (body[i] - '0'), ExponentLimit);
            ++i;
        }
        exponent += negativeExponent ? -value : value;
    }
    if (i != body.size())
        return std::nullopt;
    // Trailing zeros of the digits move into the exponent.
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
        ++exponent;
    }
    if (number.digits.empty())
        exponent = 0;
    if (exponent > ExponentLimit)
        exponent = ExponentLimit;
    if (exponent < -ExponentLimit)
        exponent = -ExponentLimit;
    number.exponent = static_cast<int>(exponent);
    return number;
}

double NumberText::toDouble() const
{
    if (digits.empty())
        return negative ? -0.0 : 0.0;
    // The dropped digits only matter as a sticky bit below the last kept one.
    std::string text =
        (negative ? "-" : "") + digits + (inexact ? "1" : "") + "e" + std::to_string(exponent - (inexact ? 1 : 0));
    return strtod_l(text.c_str(), nullptr, classicLocale());
}

std::optional<std::int64_t> NumberText::toScaledInteger(int decimals) const
{
    if (digits.empty())
        return 0;
    const long shift = static_cast<long>(exponent) + decimals; // value*10^decimals = digits*10^shift
    const long whole = static_cast<long>(digits.size()) + shift; // digits before the point
    if (whole > 19)
        return std::nullopt;
    unsigned __int128 magnitude = 0;
    const long kept = std::max(0L, std::min(static_cast<long>(digits.size()), whole));
    for (long k = 0; k < kept; ++k)
        magnitude = magnitude * 10 + static_cast<unsigned>(digits[static_cast<std::size_t>(k)] - '0');
    for (long k = static_cast<long>(digits.size()); k < whole; ++k)
        magnitude *= 10;
    // Round half to even on the dropped part: its first digit and whether any
    // later one (or a digit dropped while reading) is non-zero.
    int firstDropped = 0;
    bool restNonZero = inexact;
    for (long k = kept; k < static_cast<long>(digits.size()); ++k) {
        // Digits with place value below the first dropped one (zeros in front of
        // the digits when whole < 0 count as dropped places too).
        const long place = k - whole; // 0 for the first dropped place
        const int digit = digits[static_cast<std::size_t>(k)] - '0';
        if (place == 0)
            firstDropped = digit;
        else if (digit != 0)
            restNonZero = true;
    }
    if (whole < 0) {
        firstDropped = 0; // the first dropped place is a leading zero
        restNonZero = true; // and the digits lie further down
    }
    if (firstDropped > 5 || (firstDropped == 5 && (restNonZero || (magnitude & 1))))
        magnitude += 1;
    const unsigned __int128 limit =
        static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    if (magnitude > limit)
        return std::nullopt;
    if (negative)
        return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(magnitude));
    return static_cast<std::int64_t>(magnitude);
}

} // namespace platform
