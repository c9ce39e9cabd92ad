// The tagged value: its type words, what it holds, and coercion between
// the types as automation does it (rounding, overflow, text parsing and
// formatting, mismatches), which never throws.
#include "platform/variant/Variant.h"

#include "tests/platform/text/GermanLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

// These numbers are the OLE automation type words, so renumbering VarType would change the meaning
// of values already stored.
TEST(Variant, TypeWordsOfTheStoredFormat)
{
    // The argument's C++ type picks the tag: 1.5f gives 4 and 1.5 gives 5, and the integers need
    // their width spelled out. typeWordOnly keeps a word that has no value type here, so it comes
    // back unchanged.
    const std::pair<Variant, std::uint16_t> cases[] = {
        {Variant(), 0},
        {Variant::null(), 1},
        {Variant(std::int16_t{5}), 2},
        {Variant(std::int32_t{5}), 3},
        {Variant(1.5f), 4},
        {Variant(1.5), 5},
        {Variant(Currency::fromUnits(10000)), 6},
        {Variant(Date::fromDays(2.0)), 7},
        {Variant("abc"), 8},
        {Variant::error(-2147352572), 10},
        {Variant(true), 11},
        {Variant::typeWordOnly(0x2008), 0x2008},
    };
    for (const auto& [value, word] : cases)
        EXPECT_EQ(value.typeWord(), word);
    // True is the automation value with all 16 bits set, which as a signed word is -1.
    EXPECT_EQ(Variant(true).boolWord(), -1);
    EXPECT_EQ(Variant(false).boolWord(), 0);
    // Reading is wider than writing: 1 also counts as true, though true is written as -1.
    EXPECT_TRUE(Variant::fromBoolWord(1).boolValue());
    // An error keeps its code where int32Value can read it, although its type is not Int32.
    EXPECT_EQ(Variant::error(7).int32Value(), 7);
}

TEST(Variant, CopyClearAndCompare)
{
    Variant text("Smith");
    Variant copy = text;
    // Clearing the source must leave the copy's text alone; shared storage would show up here.
    text.clear();
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(copy.stringValue(), "Smith");
    EXPECT_EQ(copy, Variant("Smith"));
    EXPECT_NE(copy, Variant("smith"));
    // Equality compares the type as well as the value and never coerces, so callers who want
    // numeric equality must convert first.
    EXPECT_NE(Variant(std::int16_t{1}), Variant(std::int32_t{1})); // same number, other type
    EXPECT_EQ(Variant(2.5), Variant(2.5));
    // NaN follows the floating-point rule, so a Variant holding it does not equal even an
    // identical one.
    EXPECT_NE(Variant(std::nan("")), Variant(std::nan("")));

    // A null string is of string type and compares equal to an empty one; only isNullString tells
    // them apart, and copying keeps that mark. Code that must preserve the difference cannot rely
    // on ==.
    const Variant none = Variant::nullString();
    EXPECT_TRUE(none.isNullString());
    EXPECT_EQ(none.stringValue(), "");
    EXPECT_EQ(none, Variant(""));
    EXPECT_FALSE(Variant("").isNullString());
    EXPECT_TRUE(Variant(none).isNullString());
    // Reading another type's value answers nothing rather than garbage.
    EXPECT_EQ(Variant(7.0).int16Value(), 0);
    EXPECT_EQ(Variant(std::int16_t{7}).stringValue(), "");
}

namespace {

// One row of the table below: source is converted to target, and name labels the row in a failure
// message.
struct Coercion {
    const char* name;
    Variant source;
    VarType target;
    CoercionStatus status;
    Variant expected; // when status is Ok
};

} // namespace

// The two failures mean different things. Overflow is a number that the target cannot hold, as
// "40000" for Int16 or 3e6 for a date, and NaN and infinity count as such. TypeMismatch is text
// that cannot be read, as "abc", or a pair of types with no conversion. Null refuses to become a
// number or text, while Empty turns into 0, "" or Null.
TEST(Variant, Coercions)
{
    using S = CoercionStatus;
    // An Empty value with two uses: it is the source in the "empty to" rows, and it fills the
    // expected column where a conversion fails and that column is not read.
    const Variant none;
    // Currency counts units of 1/10000, so 888.4878867 becomes 8884878.867 units and rounds to
    // 8884879. Ties go to the even neighbour: 32767.5 goes to 32768 and overflows, while -32768.5
    // goes to -32768 and fits. -2.5001 is past the tie and gives -3. Text is read as a number
    // first and then rounded the same way, so "12.5" gives 12 and "13.5" gives 14. Commas are
    // dropped as group separators, which makes "3,5" 35.
    const Coercion cases[] = {
        // floating to integer: half to even, range checked after rounding
        {"2.5 to i2", Variant(2.5), VarType::Int16, S::Ok, Variant(std::int16_t{2})},
        {"3.5 to i2", Variant(3.5), VarType::Int16, S::Ok, Variant(std::int16_t{4})},
        {"-2.5 to i2", Variant(-2.5), VarType::Int16, S::Ok, Variant(std::int16_t{-2})},
        {"2.6 to i4", Variant(2.6f), VarType::Int32, S::Ok, Variant(std::int32_t{3})},
        {"32767.4 to i2", Variant(32767.4), VarType::Int16, S::Ok, Variant(std::int16_t{32767})},
        {"32767.5 to i2", Variant(32767.5), VarType::Int16, S::Overflow, none},
        {"-32768.5 to i2", Variant(-32768.5), VarType::Int16, S::Ok, Variant(std::int16_t{-32768})},
        {"1e10 to i4", Variant(1e10), VarType::Int32, S::Overflow, none},
        {"nan to i2", Variant(std::nan("")), VarType::Int16, S::Overflow, none},
        {"100000 to i2", Variant(std::int32_t{100000}), VarType::Int16, S::Overflow, none},
        {"1e39 to r4", Variant(1e39), VarType::Float32, S::Overflow, none},
        {"0.5 to r4", Variant(0.5), VarType::Float32, S::Ok, Variant(0.5f)},
        // currency
        {"payment to cy", Variant(888.48788670), VarType::Currency, S::Ok, Variant(Currency::fromUnits(8884879))},
        {"1e300 to cy", Variant(1e300), VarType::Currency, S::Overflow, none},
        {"inf to cy", Variant(std::numeric_limits<double>::infinity()), VarType::Currency, S::Overflow, none},
        {"cy 2.5 to i2", Variant(Currency::fromUnits(25000)), VarType::Int16, S::Ok, Variant(std::int16_t{2})},
        {"cy 3.5 to i2", Variant(Currency::fromUnits(35000)), VarType::Int16, S::Ok, Variant(std::int16_t{4})},
        {"cy -2.5 to i2", Variant(Currency::fromUnits(-25000)), VarType::Int16, S::Ok, Variant(std::int16_t{-2})},
        {"cy -2.5001 to i4", Variant(Currency::fromUnits(-25001)), VarType::Int32, S::Ok, Variant(std::int32_t{-3})},
        {"cy to r8", Variant(Currency::fromUnits(8884879)), VarType::Double, S::Ok, Variant(888.4879)},
        {"i2 to cy", Variant(std::int16_t{12}), VarType::Currency, S::Ok, Variant(Currency::fromUnits(120000))},
        // text to numbers
        {"'12.5' to r8", Variant("12.5"), VarType::Double, S::Ok, Variant(12.5)},
        {"' 12 ' to i2", Variant(" 12 "), VarType::Int16, S::Ok, Variant(std::int16_t{12})},
        {"'12.5' to i2", Variant("12.5"), VarType::Int16, S::Ok, Variant(std::int16_t{12})},
        {"'13.5' to i2", Variant("13.5"), VarType::Int16, S::Ok, Variant(std::int16_t{14})},
        {"'1,234' to i4", Variant("1,234"), VarType::Int32, S::Ok, Variant(std::int32_t{1234})},
        {"'&HFF' to i2", Variant("&HFF"), VarType::Int16, S::Ok, Variant(std::int16_t{255})},
        {"'$5.25' to cy", Variant("$5.25"), VarType::Currency, S::Ok, Variant(Currency::fromUnits(52500))},
        {"'40000' to i2", Variant("40000"), VarType::Int16, S::Overflow, none},
        {"'1e400' to r8", Variant("1e400"), VarType::Double, S::Overflow, none},
        {"'1e40' to r4", Variant("1e40"), VarType::Float32, S::Overflow, none},
        {"'1e20' to cy", Variant("1e20"), VarType::Currency, S::Overflow, none},
        {"'abc' to r8", Variant("abc"), VarType::Double, S::TypeMismatch, none},
        {"'' to i2", Variant(""), VarType::Int16, S::TypeMismatch, none},
        {"'12 apples' to i4", Variant("12 apples"), VarType::Int32, S::TypeMismatch, none},
        {"'abc' to cy", Variant("abc"), VarType::Currency, S::TypeMismatch, none},
        {"'3,5' German comma is a separator", Variant("3,5"), VarType::Double, S::Ok, Variant(35.0)},
        // text to booleans and dates
        {"'True' to bool", Variant("true"), VarType::Bool, S::Ok, Variant(true)},
        {"'False' to bool", Variant("FALSE"), VarType::Bool, S::Ok, Variant(false)},
        {"'0' to bool", Variant("0"), VarType::Bool, S::Ok, Variant(false)},
        {"'2' to bool", Variant("2"), VarType::Bool, S::Ok, Variant(true)},
        {"'yes' to bool", Variant("yes"), VarType::Bool, S::TypeMismatch, none},
        {"date text", Variant("2/29/2024"), VarType::Date, S::Ok, Variant(Date::fromDays(45351))},
        {"no date text", Variant("someday"), VarType::Date, S::TypeMismatch, none},
        // numbers to text, in the "C" locale
        {"i2 to text", Variant(std::int16_t{-5}), VarType::String, S::Ok, Variant("-5")},
        {"0.1 to text", Variant(0.1), VarType::String, S::Ok, Variant("0.1")},
        {"1/3 to text", Variant(1.0 / 3), VarType::String, S::Ok, Variant("0.333333333333333")},
        {"1e20 to text", Variant(1e20), VarType::String, S::Ok, Variant("1E+20")},
        {"r4 0.1 to text", Variant(0.1f), VarType::String, S::Ok, Variant("0.1")},
        {"cy to text", Variant(Currency::fromUnits(12345000)), VarType::String, S::Ok, Variant("1234.5")},
        {"bool to text", Variant(true), VarType::String, S::Ok, Variant("-1")},
        {"date to text", Variant(Date::fromDays(45351)), VarType::String, S::Ok, Variant("2/29/2024")},
        {"empty to text", none, VarType::String, S::Ok, Variant("")},
        // booleans, dates, empty, null, errors, unknown types
        {"true to i2", Variant(true), VarType::Int16, S::Ok, Variant(std::int16_t{-1})},
        {"0 to bool", Variant(std::int32_t{0}), VarType::Bool, S::Ok, Variant(false)},
        {"0.5 to bool", Variant(0.5), VarType::Bool, S::Ok, Variant(true)},
        {"date to r8", Variant(Date::fromDays(-1.25)), VarType::Double, S::Ok, Variant(-1.25)},
        {"r8 to date", Variant(1e5), VarType::Date, S::Ok, Variant(Date::fromDays(1e5))},
        {"r8 out of date range", Variant(3e6), VarType::Date, S::Overflow, none},
        {"empty to i2", none, VarType::Int16, S::Ok, Variant(std::int16_t{0})},
        {"empty to null", none, VarType::Null, S::Ok, Variant::null()},
        {"null to i2", Variant::null(), VarType::Int16, S::TypeMismatch, none},
        {"null to text", Variant::null(), VarType::String, S::TypeMismatch, none},
        {"error to i4", Variant::error(5), VarType::Int32, S::TypeMismatch, none},
        {"i2 to error", Variant(std::int16_t{5}), VarType::Error, S::TypeMismatch, none},
        {"dispatch to i2", Variant::typeWordOnly(9), VarType::Int16, S::TypeMismatch, none},
        {"i2 to byte", Variant(std::int16_t{5}), VarType::UInt8, S::TypeMismatch, none},
        {"anything to empty", Variant("x"), VarType::Empty, S::Ok, none},
    };
    for (const Coercion& c : cases) {
        SCOPED_TRACE(c.name);
        // Set afresh for each row, so a failure in one row cannot leak into the next.
        CoercionStatus status = CoercionStatus::Ok;
        const Variant result = c.source.converted(c.target, &status);
        EXPECT_EQ(status, c.status);
        if (c.status == CoercionStatus::Ok) {
            // Equality covers the type already; checking it separately shows whether the type or
            // the value went wrong.
            EXPECT_EQ(result.type(), c.expected.type());
            // toString gives an optional, which is empty for a value without text such as Null,
            // hence the fallback.
            EXPECT_EQ(result, c.expected) << result.toString().value_or("?");
        } else {
            // A failed conversion returns Empty, and so does a successful one to VarType::Empty,
            // so only the status tells the two apart.
            EXPECT_TRUE(result.isEmpty());
        }
    }
}

// Unlike converted, which leaves its source alone and returns Empty on failure, changeType
// overwrites the value, so it may do so only once the conversion has succeeded.
TEST(Variant, ChangeTypeInPlaceKeepsTheValueOnFailure)
{
    Variant value("12.5");
    EXPECT_EQ(value.changeType(VarType::Int32), CoercionStatus::Ok);
    // The type changes along with the value; 12.5 is a tie and goes to the even 12.
    EXPECT_EQ(value, Variant(std::int32_t{12}));

    Variant text("not a number");
    EXPECT_EQ(text.changeType(VarType::Double), CoercionStatus::TypeMismatch);
    EXPECT_EQ(text, Variant("not a number"));

    Variant big(1e6);
    // 1e6 is far above 32767, and the double must survive with both its type and its value.
    EXPECT_EQ(big.changeType(VarType::Int16), CoercionStatus::Overflow);
    EXPECT_EQ(big, Variant(1e6));

    // The toXxx shortcuts coerce as converted does but return an optional, so a caller sees that
    // it failed and not whether by overflow or mismatch.
    EXPECT_EQ(Variant("7").toInt16(), std::int16_t{7});
    EXPECT_FALSE(Variant("x").toInt16());
    EXPECT_EQ(Variant(std::int16_t{3}).toDouble(), 3.0);
    // 1.5 * 10000 units.
    EXPECT_EQ(Variant("1.5").toCurrency(), Currency::fromUnits(15000));
    EXPECT_EQ(Variant(45351.0).toDate(), Date::fromDays(45351.0));
    EXPECT_EQ(Variant(false).toString(), "0");
    EXPECT_EQ(Variant("True").toBool(), true);
}

// The C library's number functions follow the process locale: with a decimal comma, strtod would
// stop at the point and read "1.5" as 1, and printf would write 1234,5. Variant and Currency text
// must come out the same in every locale.
TEST(Variant, TextConversionsIgnoreADecimalCommaLocale)
{
    GermanLocale german;
    // Whether such a locale exists depends on the machine, so its absence skips the test and does
    // not fail it.
    if (!german.available())
        GTEST_SKIP() << "no German locale can be made here";
    EXPECT_EQ(Variant(1234.5).toString(), "1234.5");
    EXPECT_EQ(Variant(0.25f).toString(), "0.25");
    EXPECT_EQ(Variant(Currency::fromUnits(-125000)).toString(), "-12.5");
    EXPECT_EQ(Variant(Date::fromDays(45351.5)).toString(), "2/29/2024 12:00:00 PM");
    EXPECT_EQ(Variant("1.5").toDouble(), 1.5);
    // Even here the comma separates groups and is dropped, so the result is 35 and not 3.5.
    EXPECT_EQ(Variant("3,5").toDouble(), 35.0);
    EXPECT_EQ(Variant("1.5").toCurrency(), Currency::fromUnits(15000));
    // Currency's own text functions are checked directly as well, in both directions and with all
    // four decimals in use.
    EXPECT_EQ(Currency::fromString("1234.5678"), Currency::fromUnits(12345678));
    EXPECT_EQ(Currency::fromUnits(12345678).toString(), "1234.5678");
}
