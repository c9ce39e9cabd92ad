// File Print of the promissory note from the view, against the real amorta
// server on a private session bus: the note prints through the print
// dialog, and afterwards the template's print methods ask the server to
// print the amortization schedule, which the borrower asked for, where the
// note went; a schedule that cannot be printed is told to the user.

#include "tests/view/support/ViewStage.h"

#include "tools/sample-templates/PromissoryNoteTemplate.h"

#include "TestBus.h"
#include "amorta/CAmortaApp.h"
#include "document/CHomelexDoc.h"
#include "interview/InterviewEngine.h"
#include "model/CAnswerValue.h"
#include "resources/ResourceIds.h"

#include "platform/message/ScopedMessageBoxHandler.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "platform/variant/Date.h"

#include <gtest/gtest.h>

using namespace PromissoryNote;
namespace fs = std::filesystem;

namespace {

class PrintMethods : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testbus::start();
        // The stage moves the program folder away from the build's, where
        // the server lies.
        CAmortaApp app({}, fs::path(HOMELEX_TEST_PROGRAM_DIR) / "amorta");
        std::string error;
        registered = app.UpdateRegistry(&error);
        ASSERT_TRUE(registered) << error;
    }

    void store(Field field, const platform::Variant& value) { stage.answer(idOf(field), value); }

    static inline bool registered = false;
    std::vector<std::string> messages;
    platform::ScopedMessageBoxHandler recorder{[this](const platform::MessageBoxRequest& request) {
        messages.push_back(request.text);
        return platform::IDOK;
    }};
    InterviewEngine engine;
    viewtest::ViewStage stage;
};

TEST_F(PrintMethods, FilePrintOfThePromissoryNotePrintsItsScheduleThroughTheServer)
{
    ASSERT_TRUE(registered);
    engine.Install();
    stage.open([](TemplateBuilder& b) { PromissoryNote::build(b); }, "PROMNOTE");
    stage.interview();
    stage.paint();
    store(Lender, platform::Variant("First Lender"));
    store(Borrower, platform::Variant("Bea Borrower"));
    store(Principal, platform::Variant(10000.0));
    store(Rate, platform::Variant(12.0));
    store(PaymentCount, platform::Variant(12.0));
    store(FirstPaymentDate, platform::Variant(*platform::Date::fromParts(2027, 2, 1)));
    CInterviewFlow* flow = engine.GetInterviewFlow();
    ASSERT_NE(flow, nullptr);
    ASSERT_TRUE(engine.GetRuleMachine().Run(flow->GetProgram(DatesScreen), flow, 1, 0));
    store(PrintSchedule, platform::Variant(std::int16_t(1)));

    // The server's own default printer is not where the note goes.
    const fs::path serversDefault = testbus::start().pdf;
    std::error_code ignored;
    fs::remove(serversDefault, ignored);
    const fs::path folder = testbus::start().root / "printed";
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    const fs::path note = folder / "note.pdf";
    const fs::path schedule = folder / "note-schedule.pdf";
    platform::setPrintDialogHandler(
        [&](platform::PrintDialogOptions&) { return platform::Printer::openPdfFile(note.string()); });
    ASSERT_TRUE(stage.view().routeCommand(resources::Command::Print));

    const std::vector<std::string> notePages = testbus::pdfPages(note);
    ASSERT_FALSE(notePages.empty());
    EXPECT_NE(notePages.front().find("Bea Borrower"), std::string::npos) << notePages.front();
    ASSERT_TRUE(fs::exists(schedule)) << "the schedule is not beside the note";
    const std::vector<std::string> schedulePages = testbus::pdfPages(schedule);
    ASSERT_FALSE(schedulePages.empty());
    EXPECT_NE(schedulePages.front().find("Loan Amortization Schedule"), std::string::npos) << schedulePages.front();
    EXPECT_FALSE(fs::exists(serversDefault)) << "the schedule went to the server's default printer";
    EXPECT_TRUE(messages.empty()) << messages.front();

    // A schedule that cannot be printed is told, in the server's words.
    fs::remove(schedule);
    fs::create_directories(schedule);
    ASSERT_TRUE(stage.view().routeCommand(resources::Command::Print));
    platform::setPrintDialogHandler({});
    EXPECT_EQ(
        messages,
        std::vector<std::string>{"Could not start print job.\n" + schedule.string() + " is a folder, not a file."});
}

} // namespace
