// Whole interviews of the sample templates, typed into the real panel of
// the real main frame with keys alone: the checklist offer, every question
// screen, the will's repeated children, the closing screen and the editor;
// the saved document, read with python3-olefile, holds every answer with
// its type and repeat index. A saved document reopens at its screen.

#include "PanelFixture.h"

#include "tools/sample-templates/PromissoryNoteTemplate.h"
#include "tools/sample-templates/SimpleWillTemplate.h"

#include "TestBus.h"
#include "amorta/CAmortaApp.h"
#include "interview/DateLibrary.h"

namespace {

using namespace paneltest;

constexpr int VariantInt16 = 2;
constexpr int VariantDouble = 5;
constexpr int VariantDate = 7;
constexpr int VariantString = 8;

class InterviewRun : public PanelTest {
protected:
    static void SetUpTestSuite() { testbus::start(); }

    // The server registers itself in this test's registration database,
    // which lies in the scratch folder; the bus starts it from the build's
    // program folder.
    void SetUp() override
    {
        PanelTest::SetUp();
        CAmortaApp amorta({}, std::filesystem::path(HOMELEX_TEST_PROGRAM_DIR) / "amorta");
        std::string error;
        registered = amorta.UpdateRegistry(&error);
        ASSERT_TRUE(registered) << error;
    }

    // The checklist offer: No, then Next.
    void declineChecklist()
    {
        ASSERT_EQ(panel().GetState(), CInterviewBar::Question);
        ASSERT_EQ(panel().QueryState(), 0x4E474542u); // "BEGN"
        tab(); // from Yes to No
        key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        next();
    }

    // Types each text into the screen's controls in turn, then Next.
    void answer(const std::string& screen, const std::vector<std::string>& texts)
    {
        ASSERT_EQ(question(), screen);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i > 0)
                tab();
            selectAll(); // the old text goes (Ctrl+A is the frame's Select All)
            type(texts[i]);
        }
        next();
        EXPECT_TRUE(messages.empty()) << screen << ": " << (messages.empty() ? "" : messages.back());
    }

    std::filesystem::path save(const std::string& name)
    {
        const std::filesystem::path file = folder.path() / name;
        EXPECT_TRUE(document()->OnSaveDocument(file.string()));
        return file;
    }

    bool registered = false;
};

TEST_F(InterviewRun, TheWillWithThreeChildrenIsAnsweredByKeysAndSavedWithEveryAnswer)
{
    using namespace SimpleWill;
    openSample(FileName);
    declineChecklist();
    // A copy for a person to open in the program (it resumes the interview).
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    std::filesystem::path copies =
        std::filesystem::path(binary && *binary ? binary : HOMELEX_TEST_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(copies);
    EXPECT_TRUE(document()->OnSaveDocument((copies / "will-interview.hlx").string()));
    answer("TESTATOR", {"Ann Testator", "Springfield", "Illinois"});
    answer("SPOUSE", {"Bob Testator"});

    // One field shown as two option buttons: Yes is the first.
    ASSERT_EQ(question(), "CHILDREN");
    ASSERT_EQ(panel().GetAnswerControlCount(), 2u);
    panel().GetAnswerControl(0)->window().setFocus();
    uitest::processEvents();
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    next();

    const std::vector<std::pair<std::string, std::string>> children = {
        {"Carl Testator", "03/04/2005"}, {"Dora Testator", "05/06/2008"}, {"Emil Testator", "07/08/2011"}};
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(panel().GetState(), CInterviewBar::RepeatingQuestion);
        ASSERT_EQ(panel().GetRepeatIndex(), i);
        ASSERT_TRUE(panel().IsRepeatMode());
        EXPECT_NE(panel().GetHelpText().find("This question will repeat"), std::string::npos);
        answer("CHILD", {children[i].first, children[i].second});
    }
    // The fourth child's screen is left empty: the group ends.
    ASSERT_EQ(question(), "CHILD");
    ASSERT_EQ(panel().GetRepeatIndex(), 3u);
    next();
    EXPECT_FALSE(panel().IsRepeatMode());

    answer("GUARDIAN", {"Gina Guardian"});
    answer("BENEFICIARY", {"Bob Testator", "Carl Testator"});
    // Back and Next again keep what was typed.
    ASSERT_EQ(question(), "EXECUTOR");
    selectAll();
    type("Bob Testator");
    frame->onCommandMessage(CInterviewBar::BackId);
    uitest::processEvents();
    ASSERT_EQ(question(), "BENEFICIARY");
    EXPECT_EQ(focusedText(), "Bob Testator");
    next();
    ASSERT_EQ(question(), "EXECUTOR");
    EXPECT_EQ(focusedText(), "Bob Testator");
    tab();
    type("Dora Testator");
    next();
    // The signing date starts as today; the text is kept.
    ASSERT_EQ(question(), "SIGNING");
    EXPECT_EQ(focusedText(), FormatDate([] {
                  CPackedDate today;
                  GetToday(&today);
                  return today;
              }()));
    tab();
    type("Springfield");
    next();

    ASSERT_EQ(panel().GetState(), CInterviewBar::Finished);
    EXPECT_EQ(panel().QueryState(), 0x484E4946u); // "FINH"
    next();
    ASSERT_TRUE(uitest::waitFor([this] { return app->GetEditMode() == 2; }));
    EXPECT_FALSE(panel().isVisible());
    EXPECT_TRUE(messages.empty()) << messages.front();

    const SavedAnswers saved = readSavedAnswers(save("will.hlx"));
    auto expectAnswer = [&](Field field, int repeat, int type, const std::string& value) {
        SCOPED_TRACE(std::to_string(field) + "/" + std::to_string(repeat));
        auto found = saved.find({idOf(field), repeat});
        ASSERT_NE(found, saved.end());
        EXPECT_EQ(found->second.type, type);
        if (!value.empty()) {
            EXPECT_EQ(found->second.value, value);
        }
    };
    expectAnswer(TestatorName, 0, VariantString, "Ann Testator");
    expectAnswer(TestatorCity, 0, VariantString, "Springfield");
    expectAnswer(TestatorState, 0, VariantString, "Illinois");
    expectAnswer(SpouseName, 0, VariantString, "Bob Testator");
    expectAnswer(HasChildren, 0, VariantInt16, "1");
    for (int i = 0; i < 3; ++i) {
        expectAnswer(ChildName, i, VariantString, children[static_cast<std::size_t>(i)].first);
        expectAnswer(ChildBorn, i, VariantDate, "");
        expectAnswer(Children, i, VariantInt16, "");
    }
    EXPECT_EQ(saved.count({idOf(ChildName), 3}), 0u);
    EXPECT_EQ(saved.count({idOf(Children), 3}), 0u);
    expectAnswer(GuardianName, 0, VariantString, "Gina Guardian");
    expectAnswer(PrimaryBeneficiary, 0, VariantString, "Bob Testator");
    expectAnswer(AlternateBeneficiary, 0, VariantString, "Carl Testator");
    expectAnswer(ExecutorName, 0, VariantString, "Bob Testator");
    expectAnswer(AlternateExecutor, 0, VariantString, "Dora Testator");
    expectAnswer(SigningDate, 0, VariantDate, "");
    expectAnswer(SigningCity, 0, VariantString, "Springfield");
    // The second child's birthday as a day number: 6 May 2008.
    EXPECT_EQ(saved.at({idOf(ChildBorn), 1}).value, "39574.0");
}

TEST_F(InterviewRun, ThePromissoryNoteGetsItsPaymentFromAmortaAndReopensAtItsScreen)
{
    using namespace PromissoryNote;
    ASSERT_TRUE(registered);
    openSample(FileName);
    declineChecklist();
    answer("PARTIES", {"First Lender", "Bea Borrower"});
    // Amount, percent, count and the pick list by completion.
    ASSERT_EQ(question(), "LOAN");
    type("10000");
    tab();
    selectAll();
    type("12");
    tab();
    selectAll();
    type("12");
    tab();
    // A closed pick list: typing opens its list and selects there; Enter
    // picks.
    type("q");
    key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(question(), "LOAN");
    EXPECT_EQ(focusedText(), "QUARTERLY");
    next();
    ASSERT_EQ(question(), "DATES");
    // The dates screen's program asked the server for the payment.
    auto payment = document()->GetAnswerById(idOf(Payment), 0);
    ASSERT_NE(payment, nullptr);
    EXPECT_NEAR(payment->variant().toDouble().value_or(0.0), 1004.62, 0.01); // quarterly at 3%
    tab();
    type("02/01/2027");
    backTab(); // the date is stored as the field loses the focus

    // Saved here, closed and opened again: the interview starts again
    // after the checklist offer, from the first screen that is ready, with
    // every answer in its control.
    const std::filesystem::path file = save("note.hlx");
    document()->setModifiedFlag(false);
    frame->onCommandMessage(DocumentCommandId::Close);
    uitest::processEvents(50);
    ASSERT_NE(app->openDocumentFile(file.string()), nullptr);
    ASSERT_TRUE(uitest::waitFor([this] { return panel().GetAnswerControlCount() == 2; }));
    uitest::processEvents(20);
    declineChecklist();
    ASSERT_EQ(question(), "PARTIES");
    EXPECT_EQ(focusedText(), "First Lender");
    next();
    ASSERT_EQ(question(), "LOAN");
    EXPECT_EQ(focusedText(), "10,000.00");
    next();
    ASSERT_EQ(question(), "DATES");
    tab();
    EXPECT_EQ(focusedText(), "02/01/2027");
    next();
    ASSERT_EQ(question(), "SCHEDULE");
    next();
    ASSERT_EQ(panel().GetState(), CInterviewBar::Finished);

    const SavedAnswers saved = readSavedAnswers(save("note-done.hlx"));
    EXPECT_EQ(saved.at({idOf(Lender), 0}).value, "First Lender");
    EXPECT_EQ(saved.at({idOf(Principal), 0}).type, VariantDouble);
    EXPECT_EQ(saved.at({idOf(Principal), 0}).value, "10000.0");
    EXPECT_EQ(saved.at({idOf(Rate), 0}).value, "12.0");
    EXPECT_EQ(saved.at({idOf(Frequency), 0}).value, "QUARTERLY");
    EXPECT_EQ(saved.at({idOf(FirstPaymentDate), 0}).type, VariantDate);
    EXPECT_EQ(saved.at({idOf(PrintSchedule), 0}).type, VariantInt16);
    EXPECT_EQ(saved.at({idOf(Payment), 0}).type, VariantDouble);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace

namespace {

// Close, then a new document in the same run: Enter still presses Next,
// also after the focus was on a button of the panel.
TEST_F(InterviewRun, AfterCloseTheNextDocumentsInterviewGoesOnByKeys)
{
    openSample(PromissoryNote::FileName, false); // through without answers
    declineChecklist();
    for (int i = 0; i < 10 && panel().GetState() != CInterviewBar::Finished; ++i)
        next();
    ASSERT_EQ(panel().GetState(), CInterviewBar::Finished);
    document()->setModifiedFlag(false);
    frame->onCommandMessage(DocumentCommandId::Close);
    uitest::processEvents(20);
    openSample(SimpleWill::FileName);
    declineChecklist();
    ASSERT_EQ(question(), "TESTATOR");
    panel().focusControl(CInterviewBar::CloseId);
    uitest::processEvents();
    panel().GetAnswerControl(0)->window().setFocus();
    uitest::processEvents();
    type("Ann");
    next();
    EXPECT_EQ(question(), "SPOUSE");
}

} // namespace
