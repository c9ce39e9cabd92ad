// Currency arithmetic, rounding and text.
#include "platform/variant/Currency.h"

#include "platform/variant/HalfEvenRounding.h"
#include "platform/variant/NumberText.h"

#include <cmath>
#include <cstdlib>

namespace platform {

// Every amount is held as one signed 64-bit count of ten-thousandths, and each operation works
// directly on that count. Integer steps go through the compiler's overflow-checking builtins and
// floating ones through roundHalfEven, whose empty result is passed on as nullopt. Results that
// fit are wrapped again by fromUnits, so no operation changes the object it is called on. Both
// arguments of fromParts carry their own sign: (-1, -5000) is -1.5, but (-1, 5000) is -0.5.
std::optional<Currency> Currency::fromParts(std::int64_t whole, std::int64_t tenThousandths)
{
    std::int64_t scaled = 0;
    std::int64_t sum = 0;
    if (__builtin_mul_overflow(whole, UnitsPerWhole, &scaled) || __builtin_add_overflow(scaled, tenThousandths, &sum))
        return std::nullopt;
    return fromUnits(sum);
}

std::optional<Currency> Currency::fromDouble(double value)
{
    // Scaling comes before rounding, so ties are judged in ten-thousandths: 0.03125 becomes 312.5
    // and rounds to 312, while 0.09375 becomes 937.5 and rounds to 938.
    const auto units = roundHalfEven(value * static_cast<double>(UnitsPerWhole));
    if (!units)
        return std::nullopt;
    return fromUnits(*units);
}

std::optional<Currency> Currency::fromString(std::string_view text)
{
    const auto number = NumberText::parse(text);
    if (!number)
        return std::nullopt;
    const auto units = number->toScaledInteger(4);
    if (!units)
        return std::nullopt;
    return fromUnits(*units);
}

double Currency::toDouble() const
{
    // A double holds integers exactly only up to 2^53, so amounts beyond about 900 billion whole
    // units can lose their last decimals here.
    return static_cast<double>(m_units) / static_cast<double>(UnitsPerWhole);
}

std::string Currency::toString() const
{
    const bool negative = m_units < 0;
    // The magnitude of INT64_MIN does not fit int64; take it unsigned.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(m_units) : static_cast<std::uint64_t>(m_units);
    std::string text = std::to_string(magnitude / UnitsPerWhole);
    std::uint64_t fraction = magnitude % UnitsPerWhole;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        // The remainder has lost its leading zeros: 1 unit gives "1", padded to "0001" so that the
        // text reads 0.0001 and not 0.1. The loop below then drops trailing zeros, 5000 becoming
        // "5"; it stops because the fraction is not zero.
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        text += "." + digits;
    }
    return negative ? "-" + text : text;
}

std::optional<Currency> Currency::plus(Currency other) const
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(m_units, other.m_units, &sum))
        return std::nullopt;
    return fromUnits(sum);
}

std::optional<Currency> Currency::minus(Currency other) const
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(m_units, other.m_units, &difference))
        return std::nullopt;
    return fromUnits(difference);
}

std::optional<Currency> Currency::times(std::int64_t factor) const
{
    std::int64_t product = 0;
    // The factor is a plain number, not an amount, so no rescaling follows: 1.5 times 3 is 15000 *
    // 3 = 45000, or 4.5.
    if (__builtin_mul_overflow(m_units, factor, &product))
        return std::nullopt;
    return fromUnits(product);
}

std::optional<Currency> Currency::times(double factor) const
{
    // The count is already in ten-thousandths, so only the product is rounded: 3 units times 0.5
    // is 1.5 and gives 2 units.
    const auto units = roundHalfEven(static_cast<double>(m_units) * factor);
    if (!units)
        return std::nullopt;
    return fromUnits(*units);
}

std::optional<Currency> Currency::negated() const
{
    // The lowest 64-bit value has no positive counterpart, and negating it would overflow.
    if (m_units == INT64_MIN)
        return std::nullopt;
    return fromUnits(-m_units);
}

} // namespace platform
