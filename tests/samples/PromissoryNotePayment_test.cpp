// The promissory note against the real amorta server, started by bus
// activation on a private session bus: the dates screen asks the server
// for the payment and it lands in the payment field; the next screen gets
// the last payment date the same way; the Print command's methods print
// the amortization schedule only when the borrower asked for one.
#include "tools/sample-templates/PromissoryNoteTemplate.h"
#include "tools/sample-templates/SampleSet.h"

#include "interview/InterviewEngine.h"

#include "DocumentFixture.h"
#include "TestBus.h"
#include "amorta/CAmortaApp.h"
#include "model/CAnswerValue.h"
#include "platform/message/ScopedMessageBoxHandler.h"
#include "platform/ui/GuiApplication.h"
#include "platform/variant/Date.h"

#include <gtest/gtest.h>

using namespace doctest_support;
using namespace PromissoryNote;
namespace fs = std::filesystem;

namespace {

class PromissoryNotePayment : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testbus::start();
        platform::ensureGuiApplication();
        // The document stage moves the program folder away from the build's,
        // where the server lies.
        CAmortaApp app({}, fs::path(HOMELEX_TEST_PROGRAM_DIR) / "amorta");
        std::string error;
        registered = app.UpdateRegistry(&error);
        ASSERT_TRUE(registered) << error;
    }

    void SetUp() override
    {
        ASSERT_TRUE(registered);
        engine.Install();
        ASSERT_TRUE(platform::isSuccess(SampleSet::writeTemplate(SampleSet::templates().front(), csiFolder())));
        ASSERT_TRUE(newDocumentFrom(document, shell, csiFolder() / FileName));
        flow = engine.GetInterviewFlow();
        ASSERT_NE(flow, nullptr);
        // The answers as the loan and dates screens store them.
        store(Lender, platform::Variant("First Lender"));
        store(Borrower, platform::Variant("Bea Borrower"));
        store(Principal, platform::Variant(10000.0));
        store(Rate, platform::Variant(12.0));
        store(PaymentCount, platform::Variant(12.0));
        store(FirstPaymentDate, platform::Variant(*platform::Date::fromParts(2027, 2, 1)));
    }

    void store(Field field, const platform::Variant& value)
    {
        ASSERT_TRUE(document.SetAnswerById(std::make_unique<CAnswerValue>(value), idOf(field), 0, true));
    }

    double number(Field field)
    {
        auto answer = document.GetAnswerById(idOf(field), 0);
        return answer ? answer->variant().toDouble().value_or(-1.0) : -1.0;
    }

    void runScreen(Screen screen)
    {
        ASSERT_TRUE(engine.GetRuleMachine().Run(flow->GetProgram(screen), flow, 1, 0));
        ASSERT_EQ(engine.GetRuleMachine().fault(), RuleFaultKind::None) << engine.GetRuleMachine().faultText();
    }

    static inline bool registered = false;
    std::vector<std::string> messages;
    platform::ScopedMessageBoxHandler recorder{[this](const platform::MessageBoxRequest& request) {
        messages.push_back(request.text);
        return platform::IDOK;
    }};
    InterviewEngine engine;
    RecordingShell shell;
    CHomelexDoc document;
    CInterviewFlow* flow = nullptr;
};

TEST_F(PromissoryNotePayment, ServerWorksOutThePaymentAndTheLastPaymentDate)
{
    EXPECT_LT(number(Payment), 0.0) << "no payment before the dates screen";
    runScreen(DatesScreen);
    EXPECT_EQ(engine.GetRuleMachine().GetQuestionName(), "DATES");
    // 10,000 over 12 months at 12 per cent: the server's currency result.
    EXPECT_DOUBLE_EQ(number(Payment), 888.4879);

    runScreen(ScheduleScreen);
    EXPECT_EQ(engine.GetRuleMachine().GetQuestionName(), "SCHEDULE");
    EXPECT_DOUBLE_EQ(number(RemainingPayments), 11.0);
    EXPECT_DOUBLE_EQ(number(LastPaymentDate), platform::Date::fromParts(2028, 1, 1)->days());

    // A changed loan gives a new payment on the next visit.
    store(PaymentCount, platform::Variant(24.0));
    runScreen(DatesScreen);
    EXPECT_NEAR(number(Payment), 470.7347, 0.00005);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(PromissoryNotePayment, PrintingPrintsTheScheduleOnlyWhenAskedFor)
{
    runScreen(DatesScreen);
    const fs::path pdf = testbus::start().pdf;
    std::error_code ignored;
    fs::remove(pdf, ignored);

    EXPECT_TRUE(document.CallExternalMethod(PrintMethods, "", nullptr));
    EXPECT_FALSE(fs::exists(pdf)) << "the borrower did not ask for a schedule";

    store(PrintSchedule, platform::Variant(std::int16_t(1)));
    ASSERT_TRUE(testbus::waitUntilGone(ServerProgId, 15000));
    EXPECT_TRUE(document.CallExternalMethod(PrintMethods, "", nullptr));
    ASSERT_TRUE(fs::exists(pdf));
    const auto pages = testbus::pdfPages(pdf);
    ASSERT_FALSE(pages.empty());
    EXPECT_NE(pages.front().find("Loan Amortization Schedule"), std::string::npos) << pages.front();
    EXPECT_NE(pages.front().find("Principal = $10000.00"), std::string::npos) << pages.front();
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
