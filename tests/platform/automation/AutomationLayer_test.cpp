// The automation layer without a bus: method lookup and argument coercion
// of dispatch objects, the (type, value) pairs of the wire, bus names, and
// the service file's quoting. (The pairs' D-Bus marshalling is shown by the
// server tests, where gdbus reads and writes them.)

#include "platform/automation/AutomationObject.h"
#include "platform/automation/AutomationWirePrivate.h"
#include "platform/automation/ServerRegistration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

namespace {

// An object with two methods that records what its methods received.
class EchoObject : public AutomationObject {
public:
    const std::vector<DispatchMethod>& dispatchMethods() const override
    {
        // Each entry gives the name, the result type and the parameter types. The position in this
        // table is the index that findMethod returns and invokeMethod receives, so reordering
        // entries means changing invokeMethod too. It is static because the caller gets a
        // reference.
        static const std::vector<DispatchMethod> methods = {
            {"Echo", VarType::Currency, {VarType::Int16, VarType::Float32, VarType::Date, VarType::String}},
            {"AnswerInTwoBytes", VarType::Int16, {}},
        };
        return methods;
    }
    std::vector<Variant> received;
    int calls = 0;

protected:
    DispatchOutcome invokeMethod(std::size_t index, const std::vector<Variant>& arguments) override
    {
        ++calls;
        received = arguments;
        if (index == 0)
            return DispatchOutcome::success(Variant(Currency::fromUnits(12345)));
        // 100000 is above 32767, so it cannot become the Int16 that the table declares as this
        // method's result.
        return DispatchOutcome::success(Variant(std::int32_t(100000))); // no 16-bit form
    }
};

TEST(AutomationObject, LooksUpNamesIgnoringCaseAndCoercesArguments)
{
    EchoObject object;
    EXPECT_EQ(object.findMethod("echo"), 0);
    EXPECT_EQ(object.findMethod("ANSWERINTWOBYTES"), 1);
    // The whole name has to match; a known name with something added is not found.
    EXPECT_EQ(object.findMethod("Echo2"), -1);

    // Each argument arrives in a type other than the declared one: a 32-bit 7 for Int16, a double
    // for Float32, month/day/year text for Date and the number 42 for String. 2.5 is exact in
    // single precision, so it can be compared with ==.
    const DispatchOutcome outcome = object.invoke(
        "eCHO", {Variant(std::int32_t(7)), Variant(2.5), Variant("1/31/2001"), Variant(std::int16_t(42))});
    ASSERT_TRUE(outcome.isOk()) << outcome.message;
    EXPECT_EQ(outcome.result.type(), VarType::Currency);
    // Must stop the test on a wrong count, because the lines below index the vector.
    ASSERT_EQ(object.received.size(), 4u);
    EXPECT_EQ(object.received[0].type(), VarType::Int16);
    EXPECT_EQ(object.received[0].int16Value(), 7);
    EXPECT_EQ(object.received[1].type(), VarType::Float32);
    EXPECT_EQ(object.received[1].float32Value(), 2.5f);
    EXPECT_EQ(object.received[2].type(), VarType::Date);
    EXPECT_EQ(object.received[2].dateValue(), *Date::fromParts(2001, 1, 31));
    EXPECT_EQ(object.received[3].type(), VarType::String);
    EXPECT_EQ(object.received[3].stringValue(), "42");
}

TEST(AutomationObject, RefusesBeforeTheMethodRuns)
{
    // Each case has one thing wrong and is otherwise acceptable. 40000 exceeds the 16-bit maximum
    // of 32767, and 1e300 exceeds the single-precision maximum of about 3.4e38. "Ech" shows that a
    // prefix of a name is no match.
    const struct {
        const char* what;
        const char* name;
        std::vector<Variant> arguments;
        DispatchFailure failure;
    } cases[] = {
        {"unknown name", "Ech", {}, DispatchFailure::UnknownName},
        {"too few", "Echo", {Variant(std::int16_t(1))}, DispatchFailure::BadParamCount},
        {"too many", "AnswerInTwoBytes", {Variant(true)}, DispatchFailure::BadParamCount},
        {"integer out of range",
         "Echo",
         {Variant(std::int32_t(40000)), Variant(1.0f), Variant(Date()), Variant("")},
         DispatchFailure::TypeMismatch},
        {"text that is no number",
         "Echo",
         {Variant("many"), Variant(1.0f), Variant(Date()), Variant("")},
         DispatchFailure::TypeMismatch},
        {"float beyond single precision",
         "Echo",
         {Variant(std::int16_t(1)), Variant(1e300), Variant(Date()), Variant("")},
         DispatchFailure::TypeMismatch},
    };
    for (const auto& c : cases) {
        // A new object for each case, so its call counter starts at 0 and proves that the method
        // was never entered.
        EchoObject object;
        const DispatchOutcome outcome = object.invoke(c.name, c.arguments);
        EXPECT_EQ(outcome.failure, c.failure) << c.what;
        EXPECT_FALSE(outcome.message.empty()) << c.what;
        EXPECT_EQ(object.calls, 0) << c.what;
    }
}

TEST(AutomationObject, ResultWithoutAFormInItsTypeFails)
{
    EchoObject object;
    // Here the method does run, and the failure comes from converting its result afterwards.
    // TypeMismatch therefore does not tell a caller that nothing was executed.
    EXPECT_EQ(object.invoke("AnswerInTwoBytes", {}).failure, DispatchFailure::TypeMismatch);
}

TEST(AutomationWire, EveryCarriedTypeKeepsTypeAndValue)
{
    // The wire types are registered before any value is converted.
    AutomationWire::registerTypes();
    // The values sit where a detour through another type would show: the 16-bit minimum, the
    // 32-bit maximum, and a double too small for single precision. In the text, E9 and 80 are
    // single Windows-1252 bytes that are not valid UTF-8, yet must come back unchanged. The spaces
    // after them also end the hex escapes, or the digits of 100 would be taken into the second
    // one.
    const Variant values[] = {
        Variant(),
        Variant(std::int16_t(-32768)),
        Variant(std::int32_t(2147483647)),
        Variant(0.1f),
        Variant(-1.25e-300),
        Variant(Currency::fromUnits(-922337203685477580)),
        Variant(*Date::fromParts(1899, 12, 29, 6)),
        Variant("Caf\xE9 \x80 100"), // Windows-1252
        Variant(true),
    };
    for (const Variant& value : values) {
        WireValue wire;
        ASSERT_TRUE(toWireValue(value, wire)) << value.typeWord();
        EXPECT_EQ(wire.type, value.typeWord());
        Variant back;
        std::string reason;
        ASSERT_TRUE(fromWireValue(wire, back, &reason)) << reason;
        EXPECT_EQ(back.type(), value.type());
        EXPECT_TRUE(back == value) << value.typeWord();
    }
}

TEST(AutomationWire, MalformedPairsAreRefused)
{
    const struct {
        const char* what;
        quint16 type;
        QVariant value;
    } cases[] = {
        {"int16 word with a string", 2, QVariant(QStringLiteral("1"))},
        {"int16 word with an int32", 2, QVariant(int(1))},
        {"float beyond its range", 4, QVariant(1e300)},
        {"currency word with a double", 6, QVariant(1.5)},
        {"date out of range", 7, QVariant(1e9)},
        {"date that is no number", 7, QVariant(std::numeric_limits<double>::quiet_NaN())},
        {"string word with a boolean", 8, QVariant(true)},
        {"a type not carried", 9, QVariant(int(0))},
    };
    for (const auto& c : cases) {
        WireValue wire{c.type, QDBusVariant(c.value)};
        Variant out;
        std::string reason;
        EXPECT_FALSE(fromWireValue(wire, out, &reason)) << c.what;
        EXPECT_FALSE(reason.empty()) << c.what;
    }
}

TEST(AutomationWire, BusNames)
{
    for (const char* good : {"AMORTA.APPOBJ", "a.b", "org.homelex.Server_2", "x-y.z"})
        EXPECT_TRUE(AutomationWire::isValidBusName(good)) << good;
    // A name needs at least two elements joined by dots, none of them empty or starting with a
    // digit. The form ":1.42" is a unique name, which the bus assigns itself.
    for (const char* bad : {"", "AMORTA", ".a.b", "a..b", "a.b.", "a.1b", ":1.42", "a.b/c", "a.b c", "a.b\\c"})
        EXPECT_FALSE(AutomationWire::isValidBusName(bad)) << bad;
    // This name has 302 characters, and D-Bus allows at most 255.
    EXPECT_FALSE(AutomationWire::isValidBusName("a." + std::string(300, 'b')));
}

TEST(ServerRegistration, ServiceFileQuotesTheCommandLine)
{
    EXPECT_EQ(ServerRegistration::quoteArgument("plain"), "'plain'");
    // Nothing can be escaped inside single quotes, so the quote is closed, an escaped quote is
    // added and a new quote opened: 'it' then \' then 's'.
    EXPECT_EQ(ServerRegistration::quoteArgument("it's"), "'it'\\''s'");
    LocalServerRegistration server;
    server.progId = "AMORTA.APPOBJ";
    server.classId = "{X}";
    // The path holds one backslash, which appears doubled in the Exec line. The space needs only
    // the quotes.
    server.program = "/opt/my programs/a\\b/amorta";
    EXPECT_EQ(ServerRegistration::serviceFileText(server),
              "[D-BUS Service]\nName=AMORTA.APPOBJ\nExec='/opt/my programs/a\\\\b/amorta' '/Automation'\n");

    std::string error;
    server.program = "relative/amorta";
    EXPECT_FALSE(ServerRegistration::writeServiceFile(server, &error));
    EXPECT_FALSE(error.empty());
    // A line break would end the Exec line early and let the rest of the path stand as a line of
    // its own.
    server.program = "/opt/line\nbreak/amorta";
    EXPECT_FALSE(ServerRegistration::writeServiceFile(server, &error));
    // Restores an acceptable path, so that the bus name is the only reason left for the refusal.
    server.program = "/opt/amorta";
    server.progId = "not a bus name";
    EXPECT_FALSE(ServerRegistration::writeServiceFile(server, &error));
}

} // namespace
