// The Document Suggestions Wizard on the real questionnaire "QUESTN.CSI" in
// the real main frame, driven by keys (Enter for Next, Escape) and clicks
// on its option buttons and buttons: its pages and their captions, answers
// stored on Next (marked done) and on Back (not marked), Back to the welcome
// page and from there to the first question again, the closing page,
// Finish into the editor with the report, Cancel closing the document
// unmodified, Help at the wizard's topic, its picture and screenshots; on
// questionnaires made here, a question without its template, one with more
// fields than buttons, and rules under which no move finds a screen.
#include "../panel/PanelFixture.h"
#include "platform/paint/BitmapPrivate.h"

#include "tools/sample-templates/QuestionnaireTemplate.h"
#include "tools/template-builder/TemplateBuilder.h"

#include "document/DocumentInterview.h"
#include "interview/CInterviewFlow.h"
#include "interview/testing/FlowTableBuilder.h"
#include "interview/InterviewEngine.h"
#include "interview/testing/RuleProgramBuilder.h"
#include "interview/wizard/CDocumentSuggestionsWizard.h"
#include "model/CAnswerValue.h"
#include "platform/help/HelpViewer.h"
#include "platform/paint/Bitmap.h"
#include "platform/ui/StringTable.h"
#include "resources/ResourceIds.h"
#include "view/CHomelexView.h"
#include "view/layout/CDocLayout.h"
#include "platform/ui/DialogBridge.h"

#include <QImage>

#include <functional>

namespace {

using Wizard = CDocumentSuggestionsWizard;
namespace Command = resources::Command;

// What a page shows.
struct Page {
    std::string first;
    std::string second; // empty while hidden
    std::vector<std::string> options; // captions of the buttons shown
    std::vector<int> checked;
    bool back = false, next = true, finish = false;

    friend bool operator==(const Page&, const Page&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Page& page)
    {
        out << "[" << page.first << "] [" << page.second << "] options";
        for (std::size_t i = 0; i < page.options.size(); ++i)
            out << " " << page.options[i] << "=" << page.checked[i];
        return out << " back " << page.back << " next " << page.next << " finish " << page.finish;
    }
};

Page pageOf(const Wizard& wizard)
{
    Page page;
    page.first = wizard.controlText(Wizard::FirstTextId);
    if (wizard.isControlVisible(Wizard::SecondTextId))
        page.second = wizard.controlText(Wizard::SecondTextId);
    for (std::size_t i = 0; i < Wizard::OptionCount; ++i) {
        const int id = Wizard::FirstOptionId + static_cast<int>(i);
        if (!wizard.isControlVisible(id))
            continue;
        page.options.push_back(wizard.controlText(id));
        page.checked.push_back(wizard.checkState(id));
    }
    page.back = wizard.isControlEnabled(Wizard::BackId);
    page.next = wizard.isControlEnabled(Wizard::NextId);
    page.finish = wizard.isControlEnabled(Wizard::FinishId);
    return page;
}

const std::string WelcomeFirst = "Welcome to the Document Suggestions Wizard.\n\nThe Document Suggestions Wizard will "
                                 "ask you a series of questions about you and your family.";
const std::string WelcomeSecond =
    "\nAfter you answer all of the questions, the Wizard will then create a report listing the documents in this "
    "program that may be applicable to your current circumstances.\n\nPress the Next button to start the Document "
    "Suggestions Wizard.";

Page welcomePage()
{
    return Page{WelcomeFirst, WelcomeSecond, {}, {}, false, true, false};
}

Page questionPage(const std::string& question, std::vector<std::string> options, std::vector<int> checked)
{
    return Page{question, "", std::move(options), std::move(checked), true, true, false};
}

Page closingPage()
{
    return Page{
        platform::loadString(4), platform::loadString(5) + "\n\n" + platform::loadString(6), {}, {}, true, false, true};
}

const std::vector<std::string> MaritalOptions = {"Single", "Married", "Divorced", "Widowed"};
const std::vector<std::string> YesNo = {"Yes", "No"};
const std::vector<std::string> LoanOptions = {"Yes, I am lending money", "Yes, I am borrowing money", "No"};
const char* MaritalQuestion = "What is your marital status?";
const char* ChildrenQuestion = "Do you have children?";
const char* LoanQuestion = "Are you lending money to someone, or borrowing money from someone?";
const char* PropertyQuestion = "Do you own a home or other valuable property?";

std::filesystem::path screenshotFolder()
{
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    std::filesystem::path folder = std::filesystem::path(binary && *binary ? binary : ".") / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

class SuggestionsWizard : public paneltest::PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        dialogs.clear(); // the start-up's catalogue dialog
        // The wizard runs the test's steps; other dialogs (none expected)
        // are recorded and ended.
        platform::Dialog::setModalHook([this](platform::Dialog& dialog) {
            dialogs.push_back(dialog.dialogTemplate().id);
            auto* wizard = dynamic_cast<Wizard*>(&dialog);
            if (!wizard || !steps) {
                dialog.endDialog(platform::DialogResult::OK);
                return;
            }
            ++wizardRuns;
            steps(*wizard);
            // Steps that stopped at a failed assertion leave the wizard
            // open: end it, so that the test goes on to report.
            if (wizard->isVisible())
                wizard->endDialog(platform::DialogResult::Cancel);
        });
        CMainFrame::ResetMainScreenDismissed();
        CMainFrame::SetMainScreenRunner([this](CMainFrame&) {
            ++mainScreens;
            return platform::DialogResult::OK;
        });
    }

    void TearDown() override
    {
        CMainFrame::SetMainScreenRunner({});
        PanelTest::TearDown();
    }

    // A new document from the sample questionnaire, whose wizard runs the
    // steps; returns when the main frame's handler is done with it.
    void runWizard(std::function<void(Wizard&)> wizardSteps)
    {
        for (const auto& sample : SampleSet::templates())
            if (std::string(sample.fileName) == Questionnaire::FileName) {
                ASSERT_TRUE(platform::isSuccess(SampleSet::writeTemplate(sample, folder.path() / "CSI")));
            }
        runWizardOn(folder.path() / "CSI" / Questionnaire::FileName, std::move(wizardSteps));
    }

    void runWizardOn(const std::filesystem::path& questionnaire, std::function<void(Wizard&)> wizardSteps)
    {
        steps = std::move(wizardSteps);
        const int runsBefore = wizardRuns;
        ASSERT_TRUE(CHomelexDoc::SetPendingFileName(questionnaire.string()));
        app->onFileNew();
        ASSERT_TRUE(uitest::waitFor([&] { return wizardRuns > runsBefore; }));
        uitest::processEvents(30);
    }

    // A key as the keyboard delivers it to the wizard's focused control.
    static void press(Wizard& wizard, int qtKey, const QString& text = {})
    {
        QWidget* window = platform::widgetOf(wizard);
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != window)
            target = window->focusWidget() ? window->focusWidget() : window;
        QKeyEvent down(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(target, &up);
        uitest::processEvents();
    }
    static void enter(Wizard& wizard) { press(wizard, Qt::Key_Return, QStringLiteral("\r")); }

    // A click on a control: a push button in its middle, an option button
    // on its round mark at the left. The control takes the focus first, as
    // it does from a click of the mouse.
    static void clickControl(Wizard& wizard, int id)
    {
        QWidget* control = platform::controlWidgetOf(wizard, id);
        ASSERT_NE(control, nullptr) << id;
        ASSERT_TRUE(control->isVisible()) << id;
        const bool option = id >= Wizard::FirstOptionId && id < Wizard::FirstOptionId + int(Wizard::OptionCount);
        const QPoint at = option ? QPoint(7, control->height() / 2) : control->rect().center();
        if (control->focusPolicy() & Qt::ClickFocus)
            control->setFocus(Qt::MouseFocusReason);
        QMouseEvent down(QEvent::MouseButtonPress, at, control->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(control, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, control->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(control, &up);
        uitest::processEvents();
    }
    static void choose(Wizard& wizard, int option) { clickControl(wizard, Wizard::FirstOptionId + option); }

    CInterviewFlow* flow() const
    {
        auto* engine = dynamic_cast<InterviewEngine*>(documentInterview());
        return engine ? engine->GetInterviewFlow() : nullptr;
    }
    // The lines of the report as the document view has laid it out.
    std::vector<std::string> viewLines() const
    {
        std::vector<std::string> lines;
        auto* view = dynamic_cast<CHomelexView*>(frame->activeView());
        CDocLayout* layout = view ? view->LayoutState().GetLayout() : nullptr;
        for (int n = 0; layout && n < layout->GetLineCount(); ++n)
            lines.push_back(layout->GetLineText(n));
        return lines;
    }
    static bool shows(const std::vector<std::string>& lines, const std::string& text)
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::uint16_t state(Questionnaire::Field field) const { return flow() ? flow()->GetState(field) : 0xFFFF; }
    int answer(std::uint32_t id) const
    {
        auto stored = document()->GetAnswerById(id, 0);
        return stored ? stored->variant().toInt16().value_or(-2) : -1;
    }
    int answer(Questionnaire::Field field) const { return answer(Questionnaire::idOf(field)); }

    std::function<void(Wizard&)> steps;
    int wizardRuns = 0;
    int mainScreens = 0;
};

TEST_F(SuggestionsWizard, TheQuestionsComeOneByOneAndFinishShowsTheReportInTheEditor)
{
    using namespace Questionnaire;
    std::vector<Page> pages;
    int focusOnWelcome = -1, focusOnClosing = -1;
    bool modifiedWhileAnswering = false;
    runWizard([&](Wizard& w) {
        pages.push_back(pageOf(w));
        focusOnWelcome = w.focusedControl();
        enter(w);
        pages.push_back(pageOf(w)); // marital status
        choose(w, 1); // Married
        enter(w);
        pages.push_back(pageOf(w)); // children: the button Married was on is clear again
        choose(w, 0);
        enter(w);
        pages.push_back(pageOf(w)); // loan
        choose(w, 0);
        enter(w);
        pages.push_back(pageOf(w)); // property
        choose(w, 1);
        enter(w);
        pages.push_back(pageOf(w)); // the closing page
        focusOnClosing = w.focusedControl();
        modifiedWhileAnswering = document()->isModified();
        // Back from the closing page shows the last question with its answer;
        // changed there and Next again, the closing page comes back.
        clickControl(w, Wizard::BackId);
        pages.push_back(pageOf(w));
        choose(w, 0);
        enter(w);
        pages.push_back(pageOf(w));
        enter(w); // the focus is on Finish
    });

    const std::vector<Page> expected = {
        welcomePage(),
        questionPage(MaritalQuestion, MaritalOptions, {0, 0, 0, 0}),
        questionPage(ChildrenQuestion, YesNo, {0, 0}),
        questionPage(LoanQuestion, LoanOptions, {0, 0, 0}),
        questionPage(PropertyQuestion, YesNo, {0, 0}),
        closingPage(),
        questionPage(PropertyQuestion, YesNo, {0, 1}),
        closingPage(),
    };
    ASSERT_EQ(pages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(pages[i], expected[i]) << "page " << i;
    EXPECT_EQ(focusOnWelcome, Wizard::NextId);
    EXPECT_EQ(focusOnClosing, Wizard::FinishId);
    EXPECT_TRUE(modifiedWhileAnswering);

    // Finish: the report in the editor, without the editor's notice and
    // without the interview panel, which the document's start messages
    // had started behind the wizard.
    EXPECT_EQ(app->GetEditMode(), 2);
    EXPECT_FALSE(panel().isVisible());
    EXPECT_FALSE(frame->GetPreviewTitleBar().isVisible());
    const std::vector<int> menu = frame->shownMenuCommands();
    EXPECT_NE(std::find(menu.begin(), menu.end(), Command::Interview), menu.end());
    EXPECT_NE(std::find(menu.begin(), menu.end(), Command::Bold), menu.end());
    EXPECT_EQ(dialogs, (std::vector<int>{resources::DialogId::DocumentSuggestionsWizard}));
    ASSERT_NE(document(), nullptr);
    EXPECT_TRUE(document()->IsLoaded());
    EXPECT_EQ(document()->GetTemplateName(), BaseName);
    EXPECT_TRUE(messages.empty()) << messages.front();

    // Each answer as chosen, marked done by Next; the report's fields as the
    // rules set them from the answers.
    const std::vector<std::pair<Field, int>> answers = {
        {Single, 0},     {Married, 1},     {Divorced, 0},        {Widowed, 0},     {ChildrenYes, 1},
        {ChildrenNo, 0}, {Lending, 1},     {Borrowing, 0},       {NoLoan, 0},      {OwnsProperty, 1},
        {NoProperty, 0}, {SuggestWill, 1}, {SuggestGuardian, 1}, {SuggestNote, 1}, {SuggestNothing, 0},
    };
    for (const auto& [field, value] : answers) {
        EXPECT_EQ(answer(field), value) << field;
        EXPECT_EQ(state(field), CInterviewFlow::Settled) << field;
    }
    // The view shows the report with the suggestions those fields switch on.
    const std::vector<std::string> lines = viewLines();
    EXPECT_TRUE(shows(lines, "DOCUMENT SUGGESTIONS REPORT"));
    EXPECT_TRUE(shows(lines, "Simple Will: a guardian for your children"));
    EXPECT_TRUE(shows(lines, "Promissory Note"));
    EXPECT_FALSE(shows(lines, "No particular document"));
    uitest::processEvents(50);
    EXPECT_TRUE(platform::widgetOf(*frame)->grab().save(
        QString::fromStdString((screenshotFolder() / "suggestions-report.png").string())));

    // The saved report holds them, as an outside reader finds them.
    const std::filesystem::path saved = folder.path() / "suggestions.hlx";
    ASSERT_TRUE(document()->OnSaveDocument(saved.string()));
    const paneltest::SavedAnswers stored = paneltest::readSavedAnswers(saved);
    for (const auto& [field, value] : answers) {
        auto it = stored.find({idOf(field), 0});
        ASSERT_NE(it, stored.end()) << field;
        EXPECT_EQ(it->second.type, 2) << field;
        EXPECT_EQ(it->second.value, std::to_string(value)) << field;
    }
}

TEST_F(SuggestionsWizard, TheKeyboardAloneAnswersAndFinishes)
{
    using namespace Questionnaire;
    // Tab leads from Next into the options at the first one, the arrows
    // move among them and Space chooses; Enter moves on even though the chosen option, which had the focus, is
    // hidden as the page changes.
    std::vector<std::string> asked;
    runWizard([&](Wizard& w) {
        enter(w);
        asked.push_back(w.GetQuestionName());
        press(w, Qt::Key_Tab);
        press(w, Qt::Key_Down);
        press(w, Qt::Key_Space, QStringLiteral(" ")); // Married
        enter(w);
        asked.push_back(w.GetQuestionName());
        press(w, Qt::Key_Tab);
        press(w, Qt::Key_Space, QStringLiteral(" ")); // Yes
        enter(w);
        asked.push_back(w.GetQuestionName());
        enter(w); // no answer to the loan question
        asked.push_back(w.GetQuestionName());
        press(w, Qt::Key_Tab);
        press(w, Qt::Key_Down);
        press(w, Qt::Key_Space, QStringLiteral(" ")); // No property
        enter(w);
        asked.push_back(w.GetQuestionName());
        enter(w); // Finish
    });
    EXPECT_EQ(asked, (std::vector<std::string>{"MARITAL", "CHILDREN", "LOAN", "PROPERTY", "PROPERTY"}));
    EXPECT_EQ(app->GetEditMode(), 2);
    const std::vector<std::pair<Field, int>> answers = {
        {Single, 0},          {Married, 1},     {ChildrenYes, 1},    {ChildrenNo, 0}, {Lending, 0},
        {Borrowing, 0},       {NoLoan, 0},      {OwnsProperty, 0},   {NoProperty, 1}, {SuggestWill, 1},
        {SuggestGuardian, 1}, {SuggestNote, 0}, {SuggestNothing, 0},
    };
    for (const auto& [field, value] : answers)
        EXPECT_EQ(answer(field), value) << field;
    const std::vector<std::string> lines = viewLines();
    EXPECT_TRUE(shows(lines, "Simple Will: a guardian for your children"));
    EXPECT_FALSE(shows(lines, "Promissory Note"));
    EXPECT_FALSE(shows(lines, "No particular document"));
}

TEST_F(SuggestionsWizard, BackStoresWithoutMarkingAndLeadsToTheWelcomePageAndAgainToTheFirstQuestion)
{
    using namespace Questionnaire;
    std::vector<Page> pages;
    std::vector<int> noted; // answers and states, in the order noted
    std::uint16_t childrenNoBefore = 0, childrenNoAfter = 0;
    std::string questionAfterWelcome;
    bool welcomeAgain = false;
    runWizard([&](Wizard& w) {
        enter(w);
        choose(w, 3); // Widowed
        enter(w);
        noted.push_back(state(Widowed));
        choose(w, 1); // No children
        childrenNoBefore = state(ChildrenNo);
        clickControl(w, Wizard::BackId);
        pages.push_back(pageOf(w)); // marital status, Widowed still chosen
        noted.push_back(answer(ChildrenNo));
        childrenNoAfter = state(ChildrenNo);
        choose(w, 0); // Single
        // Back on the first question: the welcome page with its own texts.
        clickControl(w, Wizard::BackId);
        pages.push_back(pageOf(w));
        welcomeAgain = w.IsOnWelcomePage() && w.focusedControl() == Wizard::NextId;
        noted.push_back(answer(Single));
        noted.push_back(answer(Widowed));
        // Next replays the history and starts at the flow's first screen,
        // with the answers Back stored.
        enter(w);
        questionAfterWelcome = w.GetQuestionName();
        pages.push_back(pageOf(w));
        enter(w);
        pages.push_back(pageOf(w));
        press(w, Qt::Key_Escape);
    });

    const std::vector<Page> expected = {
        questionPage(MaritalQuestion, MaritalOptions, {0, 0, 0, 1}),
        welcomePage(),
        questionPage(MaritalQuestion, MaritalOptions, {1, 0, 0, 0}),
        questionPage(ChildrenQuestion, YesNo, {0, 1}),
    };
    ASSERT_EQ(pages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(pages[i], expected[i]) << "page " << i;
    EXPECT_TRUE(welcomeAgain);
    EXPECT_EQ(questionAfterWelcome, "MARITAL");
    // Next marked Widowed done; Back stored "No" (and later "Single") but
    // left the entry of "No" as it was.
    ASSERT_EQ(noted.size(), 4u);
    EXPECT_EQ(noted[0], CInterviewFlow::Settled);
    EXPECT_EQ(noted[1], 1);
    EXPECT_EQ(noted[2], 1);
    EXPECT_EQ(noted[3], 0);
    EXPECT_NE(childrenNoBefore, CInterviewFlow::Settled);
    EXPECT_EQ(childrenNoAfter, childrenNoBefore);
}

TEST_F(SuggestionsWizard, CancelClosesTheDocumentUnmodifiedWithoutAsking)
{
    // Escape and the Cancel button alike.
    const struct {
        const char* how;
        std::function<void(Wizard&)> cancel;
    } cases[] = {
        {"Escape", [](Wizard& w) { press(w, Qt::Key_Escape); }},
        {"Cancel button", [](Wizard& w) { clickControl(w, platform::DialogResult::Cancel); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        bool modifiedBefore = false;
        const int screensBefore = mainScreens;
        runWizard([&](Wizard& w) {
            enter(w);
            choose(w, 1);
            enter(w);
            modifiedBefore = document()->isModified();
            c.cancel(w);
        });
        EXPECT_TRUE(modifiedBefore);
        // Closed: the empty document, no save question, mode 0 and the main
        // screen asked for again; the editor never came.
        ASSERT_NE(document(), nullptr);
        EXPECT_EQ(document()->GetDocInfo(), nullptr);
        EXPECT_FALSE(document()->isModified());
        EXPECT_FALSE(document()->IsLoaded());
        EXPECT_EQ(app->GetEditMode(), 0);
        EXPECT_EQ(mainScreens, screensBefore + 1);
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
}

// The wizard is the questionnaire's interview: no interview panel starts
// behind it with a second set of Help, Close, Back and Next buttons.
TEST_F(SuggestionsWizard, NoInterviewPanelRunsBehindTheWizard)
{
    std::vector<bool> panelShown;
    std::vector<int> modes;
    runWizard([&](Wizard& w) {
        uitest::processEvents(30); // whatever the new document posted
        panelShown.push_back(frame->GetInterviewBar().isVisible());
        modes.push_back(app->GetEditMode());
        enter(w);
        choose(w, 1);
        enter(w);
        panelShown.push_back(frame->GetInterviewBar().isVisible());
        modes.push_back(app->GetEditMode());
        EXPECT_EQ(frame->GetInterviewBar().GetAnswerControlCount(), 0u);
        clickControl(w, platform::DialogResult::Cancel);
    });
    EXPECT_EQ(panelShown, (std::vector<bool>{false, false}));
    EXPECT_EQ(modes, (std::vector<int>{0, 0}));
}

TEST_F(SuggestionsWizard, HelpOpensTheWizardsTopicAndTheWizardStays)
{
    std::vector<platform::HelpRequest> requests;
    platform::HelpHandler previous = platform::setHelpHandler([&](const platform::HelpRequest& request) {
        requests.push_back(request);
        return true;
    });
    Page before, after;
    runWizard([&](Wizard& w) {
        enter(w);
        before = pageOf(w);
        clickControl(w, Wizard::HelpId);
        after = pageOf(w);
        press(w, Qt::Key_Escape);
    });
    platform::setHelpHandler(previous);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].command, platform::HelpCommand::Context);
    EXPECT_EQ(requests[0].context, 0x200BBu);
    EXPECT_EQ(requests[0].helpFile.filename(), "HLX.HLP");
    EXPECT_EQ(after, before);
    // The program's help has a page for that topic.
    platform::HelpRequest shipped = requests[0];
    shipped.helpFile = std::filesystem::path(HOMELEX_TEST_SOURCE_DIR) / "resources/help/HLX.HLP";
    auto page = platform::resolveHelpPage(shipped);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->file.filename(), "131259.html");
}

TEST_F(SuggestionsWizard, ThePictureStandsAtTheLeftBesideTheTexts)
{
    QImage welcome, question;
    std::vector<platform::Rect> controls;
    runWizard([&](Wizard& w) {
        welcome = platform::widgetOf(w)->grab().toImage();
        enter(w);
        question = platform::widgetOf(w)->grab().toImage();
        for (int id : {Wizard::FirstTextId, Wizard::SecondTextId, Wizard::FirstOptionId, Wizard::FirstOptionId + 5})
            controls.push_back(w.controlRect(id));
        press(w, Qt::Key_Escape);
    });
    ASSERT_FALSE(welcome.isNull());
    EXPECT_TRUE(welcome.save(QString::fromStdString((screenshotFolder() / "suggestions-wizard-welcome.png").string())));
    EXPECT_TRUE(
        question.save(QString::fromStdString((screenshotFolder() / "suggestions-wizard-question.png").string())));

    // Bitmap 186 is painted at (10, 10) in its own size, on both pages.
    const platform::Bitmap picture = platform::Bitmap::fromResource(Wizard::PictureId);
    ASSERT_FALSE(picture.isNull());
    const QImage& source = imageOf(picture);
    for (const QImage* page : {&welcome, &question}) {
        int differing = 0;
        for (int y = 0; y < source.height(); y += 7)
            for (int x = 0; x < source.width(); x += 7)
                differing += page->pixel(10 + x, 10 + y) != source.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
    // The texts and the option buttons stand to its right and inside the
    // dialog.
    for (const platform::Rect& control : controls) {
        EXPECT_GE(control.left, 10 + source.width());
        EXPECT_LE(control.right, welcome.width());
    }
}

// A questionnaire made here: a question with seven fields, one whose
// template is missing, then an ordinary one.
enum CustomField : std::uint16_t { First, Seventh = First + 6, Left, Right, CustomFieldCount };
constexpr std::uint32_t customId(std::uint16_t field)
{
    return 5001u + field;
}

std::filesystem::path writeCustomQuestionnaire(const std::filesystem::path& folder, bool failingRules = false)
{
    TemplateBuilder b;
    TemplateBuilder::Identity identity;
    identity.baseName = "QUESTN";
    identity.title = "Questions";
    b.setIdentity(identity);
    CcsiSection* section = b.addSection();
    b.addText(b.addParagraph(section), "Report");
    for (std::uint16_t f = 0; f < CustomFieldCount; ++f)
        b.addControlField(nullptr, customId(f), CcsiField::CheckListKind, 0, nullptr, nullptr);
    b.addQuestionTemplate("SEVEN", "Seven choices?", {}, "@One\\n@Two\\n@Three\\n@Four\\n@Five\\n@Six\\n@Seven");
    b.addQuestionTemplate("SIDES", "Which side?", {}, "@Left\\n@Right");
    FlowTableBuilder flow;
    for (std::uint16_t f = 0; f < CustomFieldCount; ++f)
        flow.AddEntry();
    // Failing rules: the evaluation screen's program stops every run as
    // failed, so that no move finds a screen.
    flow.AddScreen(failingRules ? RuleProgramBuilder().Op(RuleOpcode::Stop).Finish() : RuleProgramBuilder().Finish());
    std::vector<std::uint16_t> seven;
    for (std::uint16_t f = First; f <= Seventh; ++f)
        seven.push_back(f);
    flow.AddScreen(RuleProgramBuilder().Ask("SEVEN", seven).Finish());
    flow.AddScreen(RuleProgramBuilder().Ask("MISSING", {Left}).Finish());
    flow.AddScreen(RuleProgramBuilder().Ask("SIDES", {Left, Right}).Finish());
    flow.SetFirstScreen(1);
    FlowTable table = flow.Build();
    b.setFlowTable(table.blob, table.entryCount, table.firstScreen, table.screenCount);
    const std::filesystem::path path = folder / "QUESTN.CSI";
    EXPECT_TRUE(platform::isSuccess(b.writeFile(path)));
    return path;
}

TEST_F(SuggestionsWizard, SixButtonsForMoreFieldsAndAnEmptyPageForAMissingQuestion)
{
    std::vector<Page> pages;
    std::vector<std::string> names;
    int seventhBefore = 0, leftBefore = 0, leftAfterEmptyPage = 0;
    std::vector<int> storedByNext;
    runWizardOn(writeCustomQuestionnaire(folder.path() / "CSI"), [&](Wizard& w) {
        seventhBefore = answer(customId(Seventh));
        leftBefore = answer(customId(Left));
        enter(w);
        pages.push_back(pageOf(w));
        choose(w, 5);
        enter(w);
        for (std::uint16_t f = First; f <= Seventh; ++f)
            storedByNext.push_back(answer(customId(f)));
        // The missing question's page stays empty; Next goes on.
        names.push_back(w.GetQuestionName());
        pages.push_back(pageOf(w));
        enter(w);
        leftAfterEmptyPage = answer(customId(Left));
        names.push_back(w.GetQuestionName());
        pages.push_back(pageOf(w));
        press(w, Qt::Key_Escape);
    });
    const std::vector<Page> expected = {
        questionPage("Seven choices?", {"One", "Two", "Three", "Four", "Five", "Six"}, {0, 0, 0, 0, 0, 0}),
        Page{"", "", {}, {}, true, true, false},
        questionPage("Which side?", {"Left", "Right"}, {0, 0}),
    };
    ASSERT_EQ(pages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(pages[i], expected[i]) << "page " << i;
    EXPECT_EQ(names, (std::vector<std::string>{"MISSING", "SIDES"}));
    // The six shown fields were stored, the seventh and the missing
    // question's field kept what they had.
    EXPECT_EQ(storedByNext, (std::vector<int>{0, 0, 0, 0, 0, 1, seventhBefore}));
    EXPECT_EQ(leftAfterEmptyPage, leftBefore);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(SuggestionsWizard, AMoveThatFindsNoScreenLeavesThePageEmptyAndNextCanBePressedAgain)
{
    std::vector<Page> pages;
    runWizardOn(writeCustomQuestionnaire(folder.path() / "CSI", true), [&](Wizard& w) {
        enter(w);
        pages.push_back(pageOf(w));
        enter(w);
        pages.push_back(pageOf(w));
        // With no history Back leads to the welcome page.
        clickControl(w, Wizard::BackId);
        pages.push_back(pageOf(w));
        press(w, Qt::Key_Escape);
    });
    const Page empty{"", "", {}, {}, true, true, false};
    EXPECT_EQ(pages, (std::vector<Page>{empty, empty, welcomePage()}));
}

} // namespace
