// The stored form of answer values: the bytes of every type, the refusal of
// type words that carry no data, and the string conversions that lose a
// text rather than misread it.
#include "model/AnswerValueFormat.h"
#include "model/CAnswerValue.h"
#include "model/CAnswerValueArray.h"

#include "platform/archive/Archive.h"
#include "platform/archive/CArchiveException.h"
#include "platform/archive/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using platform::Archive;
using platform::CArchiveException;
using platform::Currency;
using platform::Date;
using platform::MemoryStream;
using platform::Variant;
using platform::VarType;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives the stored bytes of one value. The archive is closed before the bytes are taken, so
// nothing it may still hold back is missing from them.
Bytes written(const Variant& value)
{
    MemoryStream stream;
    Archive archive(stream, Archive::Mode::Store);
    archive << value;
    archive.close();
    return stream.bytes();
}

// Reads one value from the bytes. If asked, it also reports whether the whole input was consumed,
// which shows that a following value would start at the right place. Damaged input throws out of
// here and leaves atEnd untouched.
Variant readBack(const Bytes& bytes, bool* atEnd = nullptr)
{
    MemoryStream stream(bytes);
    Archive archive(stream, Archive::Mode::Load);
    Variant value(std::int16_t(99)); // the reader clears what was there
    archive >> value;
    if (atEnd != nullptr) {
        archive.close();
        *atEnd = stream.position() == stream.length();
    }
    return value;
}

struct FormCase {
    const char* name;
    Variant value;
    Bytes bytes;
};

TEST(AnswerValueForm, EachTypeHasItsBytesAndReadsBack)
{
    // The form is a two-byte type word and then the data, low byte first. Currency counts
    // ten-thousandths, so one unit is 10000, or 0x2710, stored as 10 27. Day 2 is 1900-01-01,
    // which puts day 0 at 1899-12-30. A string's four-byte count is in bytes, not characters:
    // "abc" has 6. Its characters widen one to one, so 0x80 becomes 80 00 with no code page
    // applied.
    const std::vector<FormCase> cases = {
        {"empty", Variant(), {0x00, 0x00}},
        {"null", Variant::null(), {0x01, 0x00}},
        {"int16 5", Variant(std::int16_t(5)), {0x02, 0x00, 0x05, 0x00}},
        {"int16 -2", Variant(std::int16_t(-2)), {0x02, 0x00, 0xFE, 0xFF}},
        {"int32", Variant(std::int32_t(0x12345678)), {0x03, 0x00, 0x78, 0x56, 0x34, 0x12}},
        {"float 1.5", Variant(1.5f), {0x04, 0x00, 0x00, 0x00, 0xC0, 0x3F}},
        {"double 2", Variant(2.0), {0x05, 0x00, 0, 0, 0, 0, 0, 0, 0x00, 0x40}},
        {"one currency unit", Variant(Currency::fromUnits(10000)), {0x06, 0x00, 0x10, 0x27, 0, 0, 0, 0, 0, 0}},
        {"negative currency",
         Variant(Currency::fromUnits(-1)),
         {0x06, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"date 1900-01-01", Variant(Date::fromDays(2.0)), {0x07, 0x00, 0, 0, 0, 0, 0, 0, 0x00, 0x40}},
        {"abc", Variant("abc"), {0x08, 0x00, 0x06, 0, 0, 0, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00}},
        {"8-bit text", Variant(std::string("\xE9\x80")), {0x08, 0x00, 0x04, 0, 0, 0, 0xE9, 0x00, 0x80, 0x00}},
        {"error code", Variant::error(std::int32_t(0x80020004u)), {0x0A, 0x00, 0x04, 0x00, 0x02, 0x80}},
        {"true", Variant(true), {0x0B, 0x00, 0xFF, 0xFF}},
        {"false", Variant(false), {0x0B, 0x00, 0x00, 0x00}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(written(c.value), c.bytes);
        bool atEnd = false;
        const Variant back = readBack(c.bytes, &atEnd);
        EXPECT_TRUE(atEnd);
        EXPECT_EQ(back, c.value);
        EXPECT_EQ(back.typeWord(), c.value.typeWord());
    }
}

// True is the 16-bit word FF FF, which is -1 when signed. Code that compares the word with 1 would
// take it for something else.
TEST(AnswerValueForm, TrueReadsBackAsMinusOne)
{
    const Variant back = readBack({0x0B, 0x00, 0xFF, 0xFF});
    EXPECT_EQ(back.type(), VarType::Bool);
    EXPECT_EQ(back.boolWord(), -1);
}

// The stored form can't tell an empty string from a null one: both write a byte count of 0, and
// both come back as the null string. The string type itself is kept.
TEST(AnswerValueForm, EmptyAndNullStringsWriteACountOfZeroAndReadAsNoString)
{
    EXPECT_EQ(written(Variant("")), (Bytes{0x08, 0x00, 0, 0, 0, 0}));
    EXPECT_EQ(written(Variant::nullString()), (Bytes{0x08, 0x00, 0, 0, 0, 0}));
    const Variant back = readBack({0x08, 0x00, 0, 0, 0, 0});
    EXPECT_EQ(back.type(), VarType::String);
    EXPECT_TRUE(back.isNullString());
}

TEST(AnswerValueForm, StringsThatTheConversionRejectsOrEndsEarly)
{
    struct Case {
        const char* name;
        Bytes bytes;
        bool noString;
        std::string text;
    };
    // The first text holds the unit 0x0141, which doesn't fit in one byte, so even its readable
    // "a" is given up. In the last case a count of 5 covers two whole units and one byte over.
    const std::vector<Case> cases = {
        {"a unit of 256 or more loses the whole text", {0x08, 0, 4, 0, 0, 0, 0x61, 0x00, 0x41, 0x01}, true, ""},
        {"a zero unit ends the text", {0x08, 0, 6, 0, 0, 0, 0x61, 0x00, 0x00, 0x00, 0x62, 0x00}, false, "a"},
        {"an odd last byte is read and ignored", {0x08, 0, 5, 0, 0, 0, 0x61, 0x00, 0x62, 0x00, 0x63}, false, "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool atEnd = false;
        const Variant back = readBack(c.bytes, &atEnd);
        // The counted bytes are used up even where the text is dropped or cut short; otherwise the
        // next value would be read from the middle of this one.
        EXPECT_TRUE(atEnd);
        EXPECT_EQ(back.type(), VarType::String);
        EXPECT_EQ(back.isNullString(), c.noString);
        EXPECT_EQ(back.stringValue(), c.text);
    }
}

TEST(AnswerValueForm, TypeWordsWithoutStoredDataAreRefusedAsDamage)
{
    // Such words never come from an answer: reading them as data would take
    // the next value's bytes for this one.
    const std::vector<std::uint16_t> words = {0x4002, 0x2008, 0x6003, 9, 12, 13, 14, 17, 0x48, 0xFFFF};
    for (const std::uint16_t word : words) {
        SCOPED_TRACE(word);
        // The two bytes after the type word would do as a 16-bit integer, so for 0x4002 the
        // refusal must come from the type word and not from a lack of data.
        const Bytes bytes = {std::uint8_t(word), std::uint8_t(word >> 8), 0x05, 0x00};
        EXPECT_THROW(readBack(bytes), CArchiveException);
        // The writer refuses the same words, so a stream that can't be read back is never
        // produced.
        EXPECT_THROW(written(Variant::typeWordOnly(word)), CArchiveException);
    }
}

TEST(AnswerValueForm, TruncatedAndOversizedValuesAreRefused)
{
    // In order: half a type word, two of an integer's four bytes, four of a double's eight, a
    // string promising 6 bytes but holding 2, and two byte counts beyond the limit. An oversized
    // count must be refused even though it is read correctly.
    const std::vector<Bytes> damaged = {
        {0x02},
        {0x03, 0x00, 0x01, 0x02},
        {0x05, 0x00, 0, 0, 0, 0},
        {0x08, 0x00, 0x06, 0, 0, 0, 0x61, 0x00},
        {0x08, 0x00, 0x00, 0x00, 0x01, 0x00}, // 65,536 bytes: longer than any answer
        {0x08, 0x00, 0xFF, 0xFF, 0xFF, 0xFF},
    };
    for (const Bytes& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        EXPECT_THROW(readBack(bytes), CArchiveException);
    }
}

// Writing cuts an overlong text without an error, here by ten characters. The size is two bytes of
// type word, four of byte count and two per character kept. Reading it back shows that the reader
// accepts a text of exactly the greatest length.
TEST(AnswerValueForm, ALongStringIsWrittenUpToTheLongestAnswer)
{
    const std::string text(AnswerValueFormat::MaximumStringLength + 10, 'x');
    const Bytes bytes = written(Variant(text));
    ASSERT_EQ(bytes.size(), 2 + 4 + 2 * AnswerValueFormat::MaximumStringLength);
    EXPECT_EQ(readBack(bytes).stringValue(), text.substr(0, AnswerValueFormat::MaximumStringLength));
}

TEST(AnswerValue, SettersKeepBooleanAndErrorKinds)
{
    // A boolean stays a boolean under either integer setter, and a nonzero number is normalised: 7
    // becomes -1, the stored form of true.
    CAnswerValue boolean{Variant(true)};
    boolean.SetValue(std::int16_t(7));
    EXPECT_EQ(boolean.GetType(), std::uint16_t(VarType::Bool));
    EXPECT_EQ(boolean.variant().boolWord(), -1);
    boolean.SetValue(std::int32_t(0));
    EXPECT_EQ(boolean.GetType(), std::uint16_t(VarType::Bool));
    EXPECT_EQ(boolean.variant().boolWord(), 0);

    // An error value keeps its kind for a 32-bit integer, which becomes the new code, but not for
    // a 16-bit one.
    CAnswerValue error{Variant::error(1)};
    error.SetValue(std::int32_t(42));
    EXPECT_EQ(error.GetType(), std::uint16_t(VarType::Error));
    EXPECT_EQ(error.variant().int32Value(), 42);
    error.SetValue(std::int16_t(3)); // a 16-bit integer replaces an error code
    EXPECT_EQ(error.GetType(), std::uint16_t(VarType::Int16));

    CAnswerValue number{std::int32_t(5)};
    number.SetValue(std::int16_t(6));
    EXPECT_EQ(number.GetType(), std::uint16_t(VarType::Int16));
    number.SetValue("text");
    EXPECT_EQ(number.GetType(), std::uint16_t(VarType::String));
    // The cast selects the text overload. A null pointer is accepted and gives a null string, not
    // an empty value.
    number.SetValue(static_cast<const char*>(nullptr));
    EXPECT_TRUE(number.variant().isNullString());
    number.Clear();
    EXPECT_EQ(number.GetType(), std::uint16_t(VarType::Empty));
    EXPECT_TRUE(CAnswerValue(static_cast<const char*>(nullptr)).variant().isNullString());
}

// The position in the array is the slot number, so the empty value in the middle must be written
// too, as a bare type word. Without it, "ab" would come back in slot 1.
TEST(AnswerValueArray, StoresACountThenTheValuesInSlotOrder)
{
    CAnswerValueArray values;
    values.Add(std::make_unique<CAnswerValue>(std::int16_t(5)));
    values.Add(std::make_unique<CAnswerValue>());
    values.Add(std::make_unique<CAnswerValue>("ab"));
    MemoryStream stream;
    {
        Archive archive(stream, Archive::Mode::Store);
        values.Store(archive);
        archive.close();
    }
    EXPECT_EQ(
        stream.bytes(),
        (Bytes{0x03, 0x00, 0x02, 0x00, 0x05, 0x00, 0x00, 0x00, 0x08, 0x00, 0x04, 0, 0, 0, 0x61, 0x00, 0x62, 0x00}));
    MemoryStream input(stream.bytes());
    Archive archive(input, Archive::Mode::Load);
    CAnswerValueArray loaded;
    loaded.Load(archive);
    ASSERT_EQ(loaded.GetSize(), 3);
    EXPECT_EQ(loaded.GetAt(0)->variant(), Variant(std::int16_t(5)));
    EXPECT_TRUE(loaded.GetAt(1)->variant().isEmpty());
    EXPECT_EQ(loaded.GetAt(2)->variant().stringValue(), "ab");
    // An index outside the array gives null at either end, so callers have to test the result
    // before using it.
    EXPECT_EQ(loaded.GetAt(3), nullptr);
    EXPECT_EQ(loaded.GetAt(-1), nullptr);
}

// The count claims 65535 values, yet two bytes follow. Even an empty value needs a two-byte type
// word, so at least 131070 bytes would be required. The count is refused as a whole, and the one
// empty value that could be read isn't kept.
TEST(AnswerValueArray, ACountThatTheStreamCannotHoldIsRefusedBeforeReading)
{
    MemoryStream input(Bytes{0xFF, 0xFF, 0x00, 0x00});
    Archive archive(input, Archive::Mode::Load);
    CAnswerValueArray loaded;
    EXPECT_THROW(loaded.Load(archive), CArchiveException);
    EXPECT_EQ(loaded.GetSize(), 0);
}

} // namespace
