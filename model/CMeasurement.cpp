// Conversions, text forms and stored form of measurements.
#include "model/CMeasurement.h"

#include "platform/archive/CArchiveException.h"
#include "platform/text/NumberParsing.h"
#include "platform/text/TextFormat.h"

#include <bit>
#include <cmath>
#include <limits>

// Holds a length as a unit word plus 32 raw bits and converts only when asked. GetPicas is the
// hub: it reads the bits by unit, inches and tenth points derive from it, GetPoints rounds its
// result, and both twip methods build on GetPoints. Parse fills unit and bits from typed text,
// while Format and FormatAs go the other way. Serialize moves the two fields raw, so a unit word
// outside the enum survives reading and writing.
HOMELEX_IMPLEMENT_PERSISTENT(CMeasurement, "CMeasurement", 1)

namespace {

// Truncation toward zero that stays defined for values no int32 holds (a
// damaged stream can carry any float): NaN gives 0, the rest saturates.
std::int32_t truncateToLong(double value)
{
    // NaN fails both comparisons below, so without this test it would reach the cast, which is
    // undefined for it.
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// 32-bit products and sums wrap as the stored programs' integer arithmetic
// does, without signed overflow.
std::int32_t wrap(std::int64_t value)
{
    // The unsigned steps reduce the value modulo 2^32: 200000000 points times 20 is 4000000000,
    // which comes out as -294967296.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// A double narrowed to float, with values beyond float's range becoming
// infinities (a plain conversion of them is undefined).
float toFloat(double value)
{
    if (value > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::infinity();
    if (value < -std::numeric_limits<float>::max())
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

struct UnitWord {
    const char* word;
    std::uint16_t unit;
};
// Entries are lower case and compared as whole words, so their order does not matter. The list
// covers each suffix that GetUnitSuffix and FormatAs write; the numbers are those of the Unit
// enum.
constexpr UnitWord unitWords[] = {
    {"pt", 0},    {"pts", 0}, {"point", 0}, {"points", 0}, {"pi", 1}, {"pica", 1},
    {"picas", 1}, {"in", 2},  {"inch", 2},  {"inches", 2}, {"\"", 2},
};

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

CMeasurement CMeasurement::FromPicas(float picas)
{
    return FromStored(Picas, std::bit_cast<std::uint32_t>(picas));
}

CMeasurement CMeasurement::FromInches(float inches)
{
    return FromStored(Inches, std::bit_cast<std::uint32_t>(inches));
}

CMeasurement CMeasurement::FromStored(std::uint16_t unit, std::uint32_t bits)
{
    CMeasurement m;
    m.m_unit = unit;
    m.m_bits = bits;
    return m;
}

float CMeasurement::GetStoredFloat() const
{
    return std::bit_cast<float>(m_bits);
}

float CMeasurement::GetPicas() const
{
    // The default branch serves inches and unknown unit words alike. 18 stored points give 1.5
    // picas, 2 inches give 12.
    switch (m_unit) {
    case Points:
        return static_cast<float>(GetStoredPoints()) / 12.0f;
    case Picas:
        return GetStoredFloat();
    default:
        return GetStoredFloat() * 6.0f;
    }
}

float CMeasurement::GetInches() const
{
    return GetPicas() / 6.0f;
}

std::int32_t CMeasurement::GetPoints() const
{
    // Half a point rounds away from 0 on both sides, so that -18 points
    // stay -18 and a negative indent is as wide as the positive one.
    const float points = GetPicas() * 12.0f;
    // Adding the half before truncating does the rounding: 0.9 picas is 10.8 points, becomes 11.3
    // and yields 11.
    return truncateToLong(static_cast<double>(points < 0.0f ? points - 0.5f : points + 0.5f));
}

std::int32_t CMeasurement::GetTwips() const
{
    // Widened to 64 bits before multiplying, so that wrap sees the full product.
    return wrap(static_cast<std::int64_t>(GetPoints()) * 20);
}

std::int32_t CMeasurement::GetTwipsRounded() const
{
    // 144 twips are a tenth of an inch, and adding half of that first picks the nearest multiple:
    // 20 points are 400 twips, 472 with the half, and 3 * 144 = 432.
    const std::int32_t sum = wrap(static_cast<std::int64_t>(GetTwips()) + 72);
    return (sum / 144) * 144;
}

float CMeasurement::GetTenthPoints() const
{
    return GetInches() * 720.0f;
}

bool CMeasurement::IsEqual(const CMeasurement& a, const CMeasurement& b)
{
    // Goes through picas so that different units compare: 1 pica equals 12 points. It truncates
    // where GetPoints rounds, so two lengths can be equal here and still differ in GetPoints.
    return truncateToLong(static_cast<double>(a.GetPicas() * 12.0f))
        == truncateToLong(static_cast<double>(b.GetPicas() * 12.0f));
}

std::string CMeasurement::GetUnitSuffix(std::uint16_t unit)
{
    switch (unit) {
    case Points:
        return "pts";
    case Picas:
        return "pi";
    case Inches:
        return "in";
    default:
        return std::string();
    }
}

void CMeasurement::Format(std::string& text) const
{
    // Written in the stored unit without conversion; floats keep three significant digits, so
    // 12.345 picas read "12.3 pi". An unknown unit has an empty suffix and the text ends in the
    // space.
    if (m_unit == Points)
        text = platform::formatString("%ld", GetStoredPoints());
    else
        text = platform::formatString("%01.3g", static_cast<double>(GetStoredFloat()));
    text += ' ';
    text += GetUnitSuffix(m_unit);
}

void CMeasurement::FormatAs(std::string& text, std::uint16_t unit) const
{
    if (unit == Points) {
        // Stored points skip the trip through float. Other units truncate, so 0.9 picas show as
        // "10 pt" although GetPoints gives 11.
        const std::int32_t points =
            m_unit == Points ? GetStoredPoints() : truncateToLong(static_cast<double>(GetPicas() * 12.0f));
        text = platform::formatString("%ld pt", points);
    } else if (unit == Picas) {
        text = platform::formatString("%01.3g pi", static_cast<double>(GetPicas()));
    } else {
        text = platform::formatString("%01.3g\"", static_cast<double>(GetInches()));
    }
}

bool CMeasurement::Parse(std::string_view text, std::uint16_t defaultUnit)
{
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    // The number must start with a digit or a point, so signed text such as "-3" is refused.
    if (start == text.size() || !(isDigit(text[start]) || text[start] == '.'))
        return false;
    std::size_t end = start + 1;
    while (end < text.size() && (isDigit(text[end]) || text[end] == '.'))
        ++end;
    while (end < text.size() && isBlank(text[end]))
        ++end;
    // What follows the number and its blanks is the unit word, up to the end of the text.
    const std::string_view word = text.substr(end);

    const platform::ParsedDouble number = platform::parseDouble(text.substr(start, end - start));
    if (number.length == 0)
        return false;

    // The default counts only when nothing follows the number; an unknown word fails rather than
    // falling back to it.
    std::uint16_t unit = defaultUnit;
    if (!word.empty()) {
        bool found = false;
        for (const UnitWord& entry : unitWords) {
            if (equalsIgnoringAsciiCase(word, entry.word)) {
                unit = entry.unit;
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    // Both fields are set after the last failing exit, which is what leaves the measurement
    // untouched on false.
    m_unit = unit;
    if (unit == Points)
        m_bits = static_cast<std::uint32_t>(truncateToLong(number.value));
    else
        m_bits = std::bit_cast<std::uint32_t>(toFloat(number.value));
    return true;
}

void CMeasurement::Serialize(platform::Archive& ar)
{
    if (ar.isStoring()) {
        ar.writeWord(1);
        ar.writeWord(m_unit);
        ar.writeDword(m_bits);
        return;
    }
    if (ar.readWord() != 1)
        throw platform::CArchiveException(platform::CArchiveException::badSchema, "measurement version");
    // Read into locals first, so an exception between the two reads cannot leave a new unit with
    // old bits.
    const std::uint16_t unit = ar.readWord();
    const std::uint32_t bits = ar.readDword();
    m_unit = unit;
    m_bits = bits;
}
