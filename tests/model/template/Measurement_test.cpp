// Measurement conversions, text forms and stored form, under a German
// (decimal-comma) locale wherever text is involved.
#include "model/CMeasurement.h"
#include "model/MeasurementExchange.h"

#include "tests/platform/text/GermanLocale.h"

#include "platform/archive/Archive.h"
#include "platform/archive/CArchiveException.h"
#include "platform/archive/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <clocale>
#include <stdexcept>
#include <string>

namespace {

// One German locale for the whole suite (making it can take a while).
class UnderGermanLocale : public ::testing::Test {
protected:
    // Runs once for each suite derived from this fixture. The variable is set before the locale
    // object is made and removed only after that object has been deleted.
    static void SetUpTestSuite()
    {
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        s_locale = new GermanLocale;
    }
    static void TearDownTestSuite()
    {
        delete s_locale;
        s_locale = nullptr;
        unsetenv("LC_ALL");
    }
    void SetUp() override
    {
        // A machine without the locale skips the test, body included, instead of failing it.
        if (!s_locale->available())
            GTEST_SKIP() << "no German locale can be made here";
        // Proves that the decimal comma is really in force; under a point locale the tests below
        // would pass without showing anything.
        ASSERT_EQ(std::localeconv()->decimal_point[0], ',');
    }
    static GermanLocale* s_locale;
};
GermanLocale* UnderGermanLocale::s_locale = nullptr;

// For a refused text the unit and value are not looked at, so those cases leave them 0.
struct ParseCase {
    const char* text;
    std::uint16_t defaultUnit;
    bool accepted;
    std::uint16_t unit;
    double value; // points as a whole number for unit 0
};

class MeasurementParse : public UnderGermanLocale, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(MeasurementParse, ReadsNumberAndUnitWord)
{
    const ParseCase& c = GetParam();
    // The starting value of 3 picas shows whether a refused text leaves the measurement as it was,
    // including a text whose number is fine and only its unit is not.
    CMeasurement m = CMeasurement::FromPicas(3.0f);
    const CMeasurement before = m;
    ASSERT_EQ(m.Parse(c.text, c.defaultUnit), c.accepted) << c.text;
    if (!c.accepted) {
        EXPECT_TRUE(m == before) << "a refused text changed the measurement: " << c.text;
        return;
    }
    EXPECT_EQ(m.GetUnit(), c.unit) << c.text;
    // Points are stored as an integer and the other units as a float, so the unit decides which of
    // the two can be read.
    if (c.unit == CMeasurement::Points)
        EXPECT_EQ(m.GetStoredPoints(), static_cast<std::int32_t>(c.value)) << c.text;
    else
        EXPECT_FLOAT_EQ(m.GetStoredFloat(), static_cast<float>(c.value)) << c.text;
}

// Without a unit word the default unit applies; with one, the default is ignored. The word may
// follow the number directly and in any case, but must match to its end, so the trailing blank in
// "1.5 picas " is refused. Signs and exponents are not part of a number, and points drop their
// fraction: "12.7 pt" gives 12.
INSTANTIATE_TEST_SUITE_P(
    Texts, MeasurementParse,
    ::testing::Values(
        ParseCase{"12", CMeasurement::Inches, true, CMeasurement::Inches, 12.0},
        ParseCase{"12 pts", CMeasurement::Inches, true, CMeasurement::Points, 12},
        ParseCase{"12 pts", CMeasurement::Picas, true, CMeasurement::Points, 12},
        ParseCase{"1.5 Picas", CMeasurement::Points, true, CMeasurement::Picas, 1.5},
        ParseCase{"1.5picas", CMeasurement::Points, true, CMeasurement::Picas, 1.5},
        ParseCase{"1.5 picas ", CMeasurement::Points, false, 0, 0},
        ParseCase{"12.7 pt", CMeasurement::Inches, true, CMeasurement::Points, 12},
        ParseCase{"-1 in", CMeasurement::Inches, false, 0, 0},
        ParseCase{".5.5 in", CMeasurement::Points, true, CMeasurement::Inches, 0.5},
        ParseCase{"1e2 pt", CMeasurement::Points, false, 0, 0},
        ParseCase{"  2 \"", CMeasurement::Points, true, CMeasurement::Inches, 2.0},
        ParseCase{"3 POINTS", CMeasurement::Inches, true, CMeasurement::Points, 3},
        ParseCase{"3 point", CMeasurement::Inches, true, CMeasurement::Points, 3},
        ParseCase{"2 pi", CMeasurement::Inches, true, CMeasurement::Picas, 2.0},
        ParseCase{"2 pica", CMeasurement::Inches, true, CMeasurement::Picas, 2.0},
        ParseCase{"0.25 inch", CMeasurement::Points, true, CMeasurement::Inches, 0.25},
        ParseCase{"0.25 Inches", CMeasurement::Points, true, CMeasurement::Inches, 0.25},
        ParseCase{"0,5 in", CMeasurement::Points, false, 0, 0}, // the user's comma is no decimal sign here
        ParseCase{"1 cm", CMeasurement::Points, false, 0, 0}, ParseCase{"", CMeasurement::Points, false, 0, 0},
        ParseCase{"in", CMeasurement::Points, false, 0, 0}, ParseCase{".", CMeasurement::Points, false, 0, 0}));

struct FormatCase {
    CMeasurement measurement;
    const char* format;
    const char* asPoints;
    const char* asPicas;
    const char* asInches;
};

class MeasurementFormat : public UnderGermanLocale, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(MeasurementFormat, WritesOwnUnitAndConvertedUnits)
{
    // One string takes all four results, so each call must replace the old contents and not append
    // to them.
    const FormatCase& c = GetParam();
    std::string text;
    c.measurement.Format(text);
    EXPECT_EQ(text, c.format);
    c.measurement.FormatAs(text, CMeasurement::Points);
    EXPECT_EQ(text, c.asPoints);
    c.measurement.FormatAs(text, CMeasurement::Picas);
    EXPECT_EQ(text, c.asPicas);
    c.measurement.FormatAs(text, CMeasurement::Inches);
    EXPECT_EQ(text, c.asInches);
}

// 12 points make a pica and 72 an inch, so 12 points are 12/72 = 0.167 inches at three significant
// digits. Large values turn to exponent form: 1234 inches are 7404 picas, written 7.4e+03, while
// points stay whole numbers. The last case has an unknown unit, 9, with the bits of the float 1.0:
// Format adds no unit name, and conversion treats it as inches.
INSTANTIATE_TEST_SUITE_P(
    Values, MeasurementFormat,
    ::testing::Values(FormatCase{CMeasurement(12), "12 pts", "12 pt", "1 pi", "0.167\""},
                      FormatCase{CMeasurement::FromPicas(1.5f), "1.5 pi", "18 pt", "1.5 pi", "0.25\""},
                      FormatCase{CMeasurement::FromInches(0.75f), "0.75 in", "54 pt", "4.5 pi", "0.75\""},
                      FormatCase{CMeasurement(-7), "-7 pts", "-7 pt", "-0.583 pi", "-0.0972\""},
                      FormatCase{CMeasurement::FromInches(1234.0f), "1.23e+03 in", "88848 pt", "7.4e+03 pi",
                                 "1.23e+03\""},
                      FormatCase{CMeasurement::FromStored(9, 0x3F800000u), "1 ", "72 pt", "6 pi", "1\""}));

struct ConversionCase {
    CMeasurement measurement;
    std::int32_t points;
    std::int32_t twips;
    std::int32_t twipsRounded;
};

class MeasurementConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(MeasurementConversion, PointsAndTwips)
{
    const ConversionCase& c = GetParam();
    EXPECT_EQ(c.measurement.GetPoints(), c.points);
    EXPECT_EQ(c.measurement.GetTwips(), c.twips);
    EXPECT_EQ(c.measurement.GetTwipsRounded(), c.twipsRounded);
}

INSTANTIATE_TEST_SUITE_P(Values, MeasurementConversion,
                         ::testing::Values(ConversionCase{CMeasurement::FromInches(1.0f), 72, 1440, 1440},
                                           ConversionCase{CMeasurement::FromInches(1.04f), 75, 1500, 1440},
                                           ConversionCase{CMeasurement::FromInches(1.06f), 76, 1520, 1584},
                                           ConversionCase{CMeasurement::FromPicas(1.0583f), 13, 260, 288},
                                           ConversionCase{CMeasurement(12), 12, 240, 288},
                                           // Negative values round as positive ones do, away from 0.
                                           ConversionCase{CMeasurement(-18), -18, -360, -288},
                                           ConversionCase{CMeasurement::FromPicas(-1.0583f), -13, -260, -144},
                                           ConversionCase{CMeasurement::FromPicas(0.125f), 2, 40, 0},
                                           ConversionCase{CMeasurement::FromPicas(-0.125f), -2, -40, 0}));

TEST(Measurement, EqualityIsInTruncatedWholePoints)
{
    // 1.0583 picas are about 12.7 points. Equality cuts that to 12, while GetPoints rounds it to
    // 13, so comparing two GetPoints results is not the same test.
    EXPECT_TRUE(CMeasurement::IsEqual(CMeasurement::FromPicas(1.0583f), CMeasurement(12)));
    EXPECT_TRUE(CMeasurement::IsEqual(CMeasurement::FromPicas(10.9f / 12.0f), CMeasurement(10)));
    EXPECT_FALSE(CMeasurement::IsEqual(CMeasurement::FromPicas(1.0f), CMeasurement(13)));
    EXPECT_FLOAT_EQ(CMeasurement::FromInches(1.0f).GetTenthPoints(), 720.0f);
    // A unit number outside the known ones gives an empty suffix, not an error.
    EXPECT_EQ(CMeasurement::GetUnitSuffix(5), "");
}

TEST(Measurement, StoredFormReadsIntegerOrFloatByUnit)
{
    platform::MemoryStream stream;
    {
        // The storing archive lives in its own block and is closed before the bytes are compared
        // and read back.
        platform::Archive out(stream, platform::Archive::Mode::Store);
        CMeasurement(-12).Serialize(out);
        CMeasurement::FromInches(0.5f).Serialize(out);
        out.close();
    }
    // Each measurement takes eight bytes: the version word 1, the unit word, then four bytes of
    // value, all low byte first. -12 is stored as the integer 0xFFFFFFF4 and 0.5 as the float
    // 0x3F000000; only the unit tells the reader which form it has.
    const std::vector<std::uint8_t> expected{1, 0, 0, 0, 0xF4, 0xFF, 0xFF, 0xFF, 1, 0, 2, 0, 0x00, 0x00, 0x00, 0x3F};
    EXPECT_EQ(stream.bytes(), expected);
    // Writing left the stream at its end, so it must go back to the start before loading.
    stream.seek(0);
    platform::Archive in(stream, platform::Archive::Mode::Load);
    CMeasurement points, inches;
    points.Serialize(in);
    inches.Serialize(in);
    EXPECT_EQ(points.GetUnit(), CMeasurement::Points);
    EXPECT_EQ(points.GetStoredPoints(), -12);
    EXPECT_FLOAT_EQ(inches.GetStoredFloat(), 0.5f);
}

TEST(Measurement, WrongVersionIsBadSchemaAndKeepsContents)
{
    // Apart from version 2 this is a complete record of 5 points. The old value 33 must survive,
    // so the version has to be checked before any member is changed.
    platform::MemoryStream stream(std::vector<std::uint8_t>{2, 0, 0, 0, 5, 0, 0, 0});
    platform::Archive in(stream, platform::Archive::Mode::Load);
    CMeasurement m(33);
    try {
        m.Serialize(in);
        FAIL() << "version 2 was accepted";
    } catch (const platform::CArchiveException& e) {
        EXPECT_EQ(e.cause(), platform::CArchiveException::badSchema);
    }
    EXPECT_EQ(m.GetStoredPoints(), 33);
}

// Stands in for the window layer's data exchange of a dialog.
struct RecordingExchange {
    // The direction follows the dialog's: when saving, the control's text goes to the value,
    // otherwise the value goes to the control.
    bool saving = false;
    std::string control;
    std::string failure;
    bool isSaving() const { return saving; }
    void text(int, std::string& value)
    {
        if (saving)
            value = control;
        else
            control = value;
    }
    // Never returns, so code behind a call to it is not reached. The message is kept before the
    // throw so that the test can read it afterwards.
    [[noreturn]] void fail(int, const std::string& message)
    {
        failure = message;
        throw std::runtime_error("exchange failed");
    }
};

class MeasurementDialog : public UnderGermanLocale {};

TEST_F(MeasurementDialog, FillsInchesAndReadsTypedText)
{
    // The control is filled in inches whatever the measurement's own unit: 9 picas are 108 points,
    // or 1.5 inches. Without a value the control is emptied.
    RecordingExchange fill;
    CMeasurement m = CMeasurement::FromPicas(9.0f);
    bool hasValue = true;
    DDX_Measurement(fill, 100, m, hasValue);
    EXPECT_EQ(fill.control, "1.5\"");
    hasValue = false;
    DDX_Measurement(fill, 100, m, hasValue);
    EXPECT_EQ(fill.control, "");

    struct Case {
        const char* typed;
        bool hasValue;
        std::uint16_t unit;
    };
    // A bare number counts as inches, and a typed unit is kept. Empty text is not an error: it
    // means no value, and the measurement keeps its former unit, picas.
    const Case cases[] = {
        {"2", true, CMeasurement::Inches}, {"10 pt", true, CMeasurement::Points}, {"", false, CMeasurement::Picas}};
    for (const Case& c : cases) {
        RecordingExchange read{true, c.typed, {}};
        CMeasurement value = CMeasurement::FromPicas(1.0f);
        // Starts as the opposite of the expected answer, so the check passes only if the exchange
        // sets it.
        bool has = !c.hasValue;
        DDX_Measurement(read, 100, value, has);
        EXPECT_EQ(has, c.hasValue) << c.typed;
        EXPECT_EQ(value.GetUnit(), c.unit) << c.typed;
    }
    // The comma is refused even though the locale uses it. The exchange fails before the flag is
    // touched, so it is still true.
    RecordingExchange invalid{true, "2,5 in", {}};
    bool has = true;
    EXPECT_THROW(DDX_Measurement(invalid, 100, m, has), std::runtime_error);
    EXPECT_EQ(invalid.failure, "Invalid value.");
    EXPECT_TRUE(has);
}

} // namespace
