// External methods against the real amorta server, started by bus
// activation on a private session bus: a rule program's call lands the
// payment in its target field; the arguments go in the order extra text,
// caller's text, listed fields, with their stored types; failures show
// their message or stay silent as they should.
#include "interview/CRuleMachine.h"
#include "interview/ExternalMethodCall.h"
#include "interview/testing/RuleProgramBuilder.h"

#include "tests/interview/support/MemoryRuleDocument.h"

#include "TestBus.h"
#include "amorta/CAmortaApp.h"
#include "model/CExternalMethod.h"
#include "platform/message/ScopedMessageBoxHandler.h"
#include "platform/ui/GuiApplication.h"

#include <gtest/gtest.h>

using platform::Variant;

namespace {

// The ids run without a gap because SetUp adds 501 to 507 in one loop ending at PrintFlagId.
// PaymentId stays last, outside that loop, since it receives the result and starts without an
// answer. A new argument field belongs before PrintFlagId.
enum : std::uint32_t {
    PrincipalId = 501,
    DownId,
    BalloonId,
    PeriodsId,
    RateId,
    FrequencyId,
    PrintFlagId,
    PaymentId,
};

class ExternalMethods : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testbus::start();
        platform::ensureGuiApplication();
        CAmortaApp app({}, testbus::amortaProgram());
        std::string error;
        registered = app.UpdateRegistry(&error);
        ASSERT_TRUE(registered) << error;
    }

    void SetUp() override
    {
        // Repeats the suite's registration result, so a test stops here when the server could not
        // be registered and does not report misleading call failures.
        ASSERT_TRUE(registered);
        for (std::uint32_t id = PrincipalId; id <= PrintFlagId; ++id)
            document.AddField(id, id == FrequencyId ? 0 : 2);
        // Programs address a field by its number, document calls by its id; the number is kept for
        // AssignTo in runCall.
        paymentField = static_cast<std::uint16_t>(document.AddField(PaymentId, 2));
        // Currency counts ten-thousandths, so 100000000 units are 10000. With 12 monthly periods
        // at 12 percent a year the payment is 10000 * 0.01 / (1 - 1.01^-12) = 888.4879, or 8884879
        // units.
        document.Put(PrincipalId, 0, Variant(platform::Currency::fromUnits(100000000)));
        document.Put(DownId, 0, Variant(platform::Currency::fromUnits(0)));
        document.Put(BalloonId, 0, Variant(platform::Currency::fromUnits(0)));
        document.Put(PeriodsId, 0, Variant(std::int16_t(12)));
        document.Put(RateId, 0, Variant(12.0f));
        document.Put(FrequencyId, 0, Variant(std::string("MONTHLY")));
        document.Put(PrintFlagId, 0, Variant(false));
        // Joins the machine to the records: the CallMethod opcode reaches CallExternalMethod
        // through this hook. The list is read at call time, so tests can add records after SetUp.
        document.externalMethod = [this](std::uint32_t id, const std::string* callerText, Variant* result) {
            return CallExternalMethod(document, &list, id, callerText, result);
        };
        machine.SetDocument(&document);
    }

    // The default field order is the server's parameter order after its two leading texts: seven
    // listed fields and those two make the nine declared arguments. Records may share an id and
    // then form a group. The returned reference is good until the list is emptied.
    CExternalMethod& addRecord(std::uint32_t methodId, const std::string& progId, const std::string& method,
                               std::vector<std::uint32_t> fields = {PrincipalId, DownId, BalloonId, PeriodsId, RateId,
                                                                    FrequencyId, PrintFlagId})
    {
        auto* record = new CExternalMethod;
        record->SetMethodId(methodId);
        record->SetProgId(progId);
        record->SetMethodName(method);
        record->GetFieldIds() = std::move(fields);
        list.AddTail(record);
        return *record;
    }

    // Runs "call method 5, store the result in the payment field".
    void runCall()
    {
        // The pushed 5 selects the records, and the call leaves its result on the stack for
        // AssignTo. After a failed call there is no result to store, so the payment field stays
        // without an answer.
        program = RuleProgramBuilder().PushInteger(5).Op(RuleOpcode::CallMethod).AssignTo(paymentField).Finish();
        machine.Run(program, nullptr, 1, 0);
    }

    static inline bool registered = false;
    CExternalMethodList list;
    MemoryRuleDocument document;
    CRuleMachine machine;
    std::uint16_t paymentField = 0;
    std::vector<std::uint8_t> program;
    std::vector<std::string> messages;
    // Declared after messages, so it is destroyed first and cannot write to a vector that is gone.
    // It answers in place of a real box, which would block the run.
    platform::ScopedMessageBoxHandler recorder{[this](const platform::MessageBoxRequest& request) {
        messages.push_back(request.text);
        EXPECT_EQ(request.style & platform::MB_TYPEMASK, platform::MB_OK);
        return platform::IDOK;
    }};
};

TEST_F(ExternalMethods, PaymentFromTheServerLandsInTheTargetField)
{
    addRecord(5, "AMORTA.APPOBJ", "paymentamnt"); // names match without regard to case
    runCall();
    EXPECT_EQ(machine.fault(), RuleFaultKind::None) << machine.faultText();
    ASSERT_TRUE(document.Get(PaymentId, 0));
    EXPECT_DOUBLE_EQ(document.Get(PaymentId, 0)->doubleValue(), 888.4879) << "the currency result as a double";
    EXPECT_TRUE(messages.empty());
}

TEST_F(ExternalMethods, ArgumentsKeepTheirOrderAndTypes)
{
    // The server declares (text, text, currency, currency, currency, int16,
    // float, text, bool): any other order fails its coercion.
    addRecord(5, "AMORTA.APPOBJ", "PaymentAmnt",
              {DownId, PrincipalId, BalloonId, PeriodsId, RateId, FrequencyId, PrintFlagId});
    Variant result;
    EXPECT_TRUE(CallExternalMethod(document, &list, 5, nullptr, &result));
    // Now 0 is the principal and 10000 the down payment, so the same loan comes out with its sign
    // reversed.
    EXPECT_EQ(result.currencyValue().units(), -8884879) << "principal and down payment swapped";
    // Without this the earlier record, having the same id, would be called along with the new one.
    list.DeleteAll();
    addRecord(5, "AMORTA.APPOBJ", "PaymentAmnt",
              {FrequencyId, PrincipalId, DownId, BalloonId, PeriodsId, RateId, PrintFlagId});
    EXPECT_FALSE(CallExternalMethod(document, &list, 5, nullptr, &result)) << "a text where a currency belongs";
    EXPECT_TRUE(messages.empty()) << "a failing method is silent";
    // Two texts too few: the extra text and the caller's text come first.
    list.DeleteAll();
    addRecord(5, "AMORTA.APPOBJ", "PaymentAmnt", {PrincipalId, DownId, BalloonId, PeriodsId, RateId});
    EXPECT_FALSE(CallExternalMethod(document, &list, 5, nullptr, &result));
}

TEST_F(ExternalMethods, FailuresAndRecordsOfOtherIds)
{
    Variant result;
    // True means that nothing failed, not that a result was set: with no matching record the
    // Variant stays empty.
    EXPECT_TRUE(CallExternalMethod(document, &list, 9, nullptr, &result)) << "no records";
    addRecord(5, "AMORTA.APPOBJ", "PaymentAmnt");
    EXPECT_TRUE(CallExternalMethod(document, &list, 9, nullptr, &result)) << "no record of that id";
    EXPECT_TRUE(result.isEmpty());

    // A field without an answer cancels the call without a message.
    document.Remove(RateId, 0);
    EXPECT_FALSE(CallExternalMethod(document, &list, 5, nullptr, &result));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ExternalMethods, UnregisteredServerStopsTheRestOfTheGroup)
{
    addRecord(5, "NOSUCH.SERVER", "PaymentAmnt");
    // This record would succeed by itself, so the missing payment shows that the first failure
    // ended the group.
    addRecord(5, "AMORTA.APPOBJ", "PaymentAmnt");
    runCall();
    EXPECT_FALSE(document.Get(PaymentId, 0)) << "the second record was not called, nothing was pushed";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "Please, see topic \"Repairing CORRUPTED REG.DAT File for Promissory Note\" in Readme file\n"
              "CLSIDFromProgID failed. ProgId = NOSUCH.SERVER. MethodName = PaymentAmnt. "
              "HRESULT= 0x80040154");
}

TEST_F(ExternalMethods, UnknownMethodShowsTheLookupMessage)
{
    addRecord(5, "AMORTA.APPOBJ", "NoSuchMethod");
    Variant result;
    EXPECT_FALSE(CallExternalMethod(document, &list, 5, nullptr, &result));
    ASSERT_EQ(messages.size(), 1u);
    // The server is found here and the method name is not, which does show a message, unlike a
    // method that fails while running. The search starts at the line break because the line before
    // it is not checked.
    EXPECT_NE(messages[0].find("\nGetIDsOfNames failed. ProgId = AMORTA.APPOBJ. MethodName = NoSuchMethod. HRESULT= "
                               "0x80020006"),
              std::string::npos)
        << messages[0];
}

} // namespace
