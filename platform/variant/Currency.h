// A currency amount: a signed 64-bit count of 1/10,000 of a unit, the fixed
// point format of automation currency. Arithmetic is exact and checked: an
// operation whose result leaves the 64-bit range reports overflow instead of
// wrapping. Conversion from a floating number rounds to the nearest 1/10,000,
// ties to even, as automation coercion does.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Currency {
public:
    static constexpr std::int64_t UnitsPerWhole = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromUnits(std::int64_t units)
    {
        Currency c;
        c.m_units = units;
        return c;
    }
    // Whole units and 1/10,000 parts, e.g. fromParts(12, 3400) == 12.34.
    // nullopt on overflow.
    static std::optional<Currency> fromParts(std::int64_t whole, std::int64_t tenThousandths);
    // nullopt when the value is not finite or out of range.
    static std::optional<Currency> fromDouble(double value);
    // Text as automation reads a number into currency: blanks, a sign, digits
    // with an optional '.' fraction and exponent; rounded half to even beyond
    // four decimals. nullopt for text that is no number, or out of range.
    static std::optional<Currency> fromString(std::string_view text);

    constexpr std::int64_t units() const { return m_units; }
    double toDouble() const;
    // Shortest decimal text: "1234.5", "-0.0001", "0"; no thousands separators.
    std::string toString() const;

    std::optional<Currency> plus(Currency other) const;
    std::optional<Currency> minus(Currency other) const;
    std::optional<Currency> times(std::int64_t factor) const;
    // Product with a floating factor, rounded half to even to 1/10,000.
    std::optional<Currency> times(double factor) const;
    std::optional<Currency> negated() const;

    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) { return a.m_units <=> b.m_units; }

private:
    std::int64_t m_units = 0;
};

} // namespace platform
