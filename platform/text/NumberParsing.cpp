// strtod/strtol-like parsing in the "C" locale.
#include "platform/text/NumberParsing.h"

#include "platform/text/ClassicLocale.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    // Above the highest base, 36, so any other character ends the digit loop.
    return 99;
}

} // namespace

ParsedDouble parseDouble(std::string_view text)
{
    ParsedDouble result;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
    }
    // A sign or a point alone is no number: "-." returns length 0.
    if (digits == 0)
        return result;
    // An exponent counts only when digits follow it: "1e" is the number 1.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    // strtod_l needs a terminated string, which a view does not promise. The cut also keeps its
    // wider syntax out: of "0x10" it sees only "0".
    const std::string number(text.substr(start, i - start));
    // strtod_l sets errno on a range error but does not clear it on success.
    errno = 0;
    result.value = strtod_l(number.c_str(), nullptr, classicLocale());
    // ERANGE may also come with a tiny but nonzero result; that one is kept as an ordinary value.
    result.overflow = errno == ERANGE && (std::isinf(result.value) || result.value == 0.0);
    result.length = i;
    return result;
}

ParsedLong parseLong(std::string_view text, int base)
{
    ParsedLong result;
    if (base != 0 && (base < 2 || base > 36))
        return result;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // A "0x" prefix counts only when a hex digit follows; else the "0" is read.
    if ((base == 0 || base == 16) && i + 2 <= text.size() && text[i] == '0'
        && (text[i + 1] == 'x' || text[i + 1] == 'X') && i + 2 < text.size() && digitValue(text[i + 2]) < 16) {
        i += 2;
        base = 16;
    } else if (base == 0) {
        // With base 0, "010" is read as octal 8, and "08" stops after the "0".
        base = (i < text.size() && text[i] == '0') ? 8 : 10;
    }
    // The negative range reaches one further than the positive one.
    const unsigned long limit =
        negative ? static_cast<unsigned long>(LONG_MAX) + 1 : static_cast<unsigned long>(LONG_MAX);
    unsigned long magnitude = 0;
    std::size_t digits = 0;
    while (i < text.size() && digitValue(text[i]) < base) {
        const auto digit = static_cast<unsigned long>(digitValue(text[i]));
        if (!result.overflow) {
            // Tests magnitude * base + digit > limit without computing it, as that could wrap
            // around.
            if (magnitude > (limit - digit) / static_cast<unsigned long>(base))
                result.overflow = true;
            else
                magnitude = magnitude * static_cast<unsigned long>(base) + digit;
        }
        // Digits are still consumed after an overflow, so the length covers the whole number.
        ++i, ++digits;
    }
    if (digits == 0)
        return result;
    result.length = i;
    if (result.overflow)
        result.value = negative ? LONG_MIN : LONG_MAX;
    else
        result.value = negative ? static_cast<long>(0UL - magnitude) : static_cast<long>(magnitude);
    return result;
}

double toDouble(std::string_view text)
{
    return parseDouble(text).value;
}

int toInt(std::string_view text)
{
    // Base 10 is fixed, so "010" gives 10. Values beyond int are held at its limits: where long
    // has 64 bits, "3000000000" gives INT_MAX.
    const long value = parseLong(text, 10).value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace platform
