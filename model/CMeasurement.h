// A length of the template model: whole points (unit 0), or picas (unit 1)
// or inches (unit 2) as a single-precision float. Any other unit word is
// kept and treated as inches. 12 points to the pica, 6 picas to the inch,
// 20 twips to the point. Formatting and parsing never depend on the user's
// locale.
#pragma once

#include "platform/archive/Archive.h"
#include "platform/archive/PersistentObject.h"

#include <cstdint>
#include <string>
#include <string_view>

class CMeasurement : public platform::PersistentObject {
    HOMELEX_DECLARE_PERSISTENT(CMeasurement)
public:
    enum Unit : std::uint16_t { Points = 0, Picas = 1, Inches = 2 };

    CMeasurement() = default;
    explicit CMeasurement(std::int32_t points) : m_unit(Points), m_bits(static_cast<std::uint32_t>(points)) {}
    CMeasurement(const CMeasurement& other) : platform::PersistentObject(), m_unit(other.m_unit), m_bits(other.m_bits)
    {}
    CMeasurement& operator=(const CMeasurement& other)
    {
        Copy(other);
        return *this;
    }
    static CMeasurement FromPicas(float picas);
    static CMeasurement FromInches(float inches);
    // Any unit word with the value's raw 32 bits, as a stream holds them.
    static CMeasurement FromStored(std::uint16_t unit, std::uint32_t bits);

    void Copy(const CMeasurement& other)
    {
        m_unit = other.m_unit;
        m_bits = other.m_bits;
    }

    std::uint16_t GetUnit() const { return m_unit; }
    std::uint32_t GetValueBits() const { return m_bits; }
    // The value as stored: whole points for unit 0, else the float.
    std::int32_t GetStoredPoints() const { return static_cast<std::int32_t>(m_bits); }
    float GetStoredFloat() const;

    float GetPicas() const;
    float GetInches() const;
    std::int32_t GetPoints() const;
    std::int32_t GetTwips() const;
    std::int32_t GetTwipsRounded() const;
    float GetTenthPoints() const;

    // Equal in whole points, truncated (10.9 points equals 10 points).
    static bool IsEqual(const CMeasurement& a, const CMeasurement& b);
    // Same unit and same value bits.
    bool operator==(const CMeasurement& other) const { return m_unit == other.m_unit && m_bits == other.m_bits; }

    static std::string GetUnitSuffix(std::uint16_t unit);
    void Format(std::string& text) const;
    void FormatAs(std::string& text, std::uint16_t unit) const;
    // Sets unit and value from typed text; false leaves the measurement as
    // it was.
    bool Parse(std::string_view text, std::uint16_t defaultUnit);

    // In place, without a class tag: WORD version 1, WORD unit, the value.
    void serialize(platform::Archive& ar) override { Serialize(ar); }
    void Serialize(platform::Archive& ar);

private:
    std::uint16_t m_unit = Points;
    std::uint32_t m_bits = 0;
};
