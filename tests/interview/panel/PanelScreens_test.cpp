// The panel's screens as a person sees them: every slot of every sample
// screen lies inside the panel's left half, above the buttons, with its
// label before it; the "$" and "%" marks stand beside their amounts; the
// verify offer and the closing screen show their texts and pictures; the
// testing tool's queries answer by value. Pictures of a question screen,
// the verify offer and the closing screen go to the build folder's
// "screenshots".

#include "PanelFixture.h"

#include "tools/sample-templates/PromissoryNoteTemplate.h"
#include "tools/sample-templates/SimpleWillTemplate.h"

#include "interview/panel/CAnswerRadioButton.h"
#include "interview/panel/CQuestionLabel.h"
#include "interview/panel/PanelMessages.h"
#include "platform/help/HelpViewer.h"
#include "platform/ui/WindowBridge.h"

#include <QImage>
#include <QPixmap>

#include <set>

namespace {

using namespace paneltest;

std::filesystem::path screenshotFolder()
{
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    std::filesystem::path folder =
        std::filesystem::path(binary && *binary ? binary : HOMELEX_TEST_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

// Grabs the frame into the file; the number of distinct colours.
int grabInto(QWidget* widget, const std::string& name)
{
    QImage image = widget->grab().toImage();
    EXPECT_TRUE(image.save(QString::fromStdString((screenshotFolder() / name).string()), "PNG"));
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

class PanelScreens : public PanelTest {
protected:
    void declineChecklist()
    {
        tab();
        key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        next();
    }

    // Every answer control and its label lie in the panel's left half,
    // below the heading and above the buttons, and are shown.
    void expectScreenInSight()
    {
        SCOPED_TRACE(question());
        const platform::Rect panelArea = panel().clientRect();
        ASSERT_GT(panel().GetAnswerControlCount(), 0u);
        for (std::size_t i = 0; i < panel().GetAnswerControlCount(); ++i) {
            AnswerControl* control = panel().GetAnswerControl(i);
            const platform::Rect r = control->window().rectInParent();
            EXPECT_TRUE(control->window().isVisible()) << i;
            EXPECT_GE(r.left, 30) << i;
            EXPECT_GE(r.top, panel().GetHeadingRect().bottom) << i;
            EXPECT_LE(r.bottom, CInterviewBar::NextButtonTop) << i;
            EXPECT_LE(r.right,
                      panel().GetLabelColumn() + (control->answerKind() == AnswerControlKind::PickList ? 19 : 0))
                << i;
            EXPECT_LE(r.right, panelArea.right) << i;
            if (control->m_pLabel) {
                const platform::Rect l = control->m_pLabel->rectInParent();
                EXPECT_TRUE(control->m_pLabel->isVisible()) << i;
                EXPECT_LE(l.right, panel().GetLabelColumn()) << i;
                EXPECT_LE(l.top, r.top + 2) << i;
            }
        }
    }
};

class EverySampleScreen : public PanelScreens, public ::testing::WithParamInterface<const char*> {};

TEST_P(EverySampleScreen, HasEverySlotInSightAndReachedByTab)
{
    openSample(GetParam(), false); // no answers: no verify offer either
    declineChecklist();
    std::set<std::string> seen;
    for (int i = 0; i < 20 && panel().GetState() != CInterviewBar::Finished; ++i) {
        expectScreenInSight();
        seen.insert(question());
        // Into each slot with the keys alone: from the first, Tab reaches
        // every control in slot order.
        panel().GetAnswerControl(0)->window().setFocus();
        uitest::processEvents();
        for (std::size_t c = 1; c < panel().GetAnswerControlCount(); ++c) {
            tab();
            EXPECT_TRUE(panel().GetAnswerControl(c)->window().hasFocus()) << question() << " " << c;
        }
        next();
    }
    ASSERT_EQ(panel().GetState(), CInterviewBar::Finished);
    EXPECT_GE(seen.size(), 4u);
    // The closing screen: its title, its text and its picture.
    EXPECT_TRUE(panel().HasPicture());
    EXPECT_EQ(panel().GetLabel(0)->text(), "Congratulations!");
    EXPECT_EQ(panel().GetLabel(1)->text(),
              "You have answered the last question in the Interview.  Press Next to "
              "print, edit, or save your document.");
    EXPECT_GT(grabInto(platform::widgetOf(*frame), std::string("interview-finished-") + GetParam() + ".png"), 8);
}

// Every sample that the panel interviews (the questionnaire runs in the
// document-suggestions wizard instead).
std::vector<const char*> interviewedSamples()
{
    std::vector<const char*> names;
    for (const auto& sample : SampleSet::templates())
        if (std::string(sample.fileName) != "QUESTN.CSI")
            names.push_back(sample.fileName);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Samples, EverySampleScreen, ::testing::ValuesIn(interviewedSamples()));

TEST_F(PanelScreens, AQuestionScreenWithItsMarksHelpAndHints)
{
    using namespace PromissoryNote;
    openSample(FileName);
    // The checklist offer: Yes preselected, its hint the checklist text;
    // No's hint its own.
    EXPECT_EQ(panel().GetHeading(), "Would you like to view the Before You Begin Checklist?");
    EXPECT_NE(panel().GetHelpText().find("Before You Begin Checklist which tells you"), std::string::npos);
    tab();
    EXPECT_EQ(panel().GetHelpText(), "Select this option if you do not wish to view or print the checklist.");
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    next();
    next();
    ASSERT_EQ(question(), "LOAN");
    EXPECT_EQ(panel().GetHeading(), "Tell us about the loan.");
    // The help of the focused slot, cut before "[HELP]", with the help
    // button and the more-help text.
    EXPECT_EQ(panel().GetHelpText(), "The amount that the borrower receives and promises to repay. ");
    EXPECT_TRUE(panel().IsHelpButtonShown());
    // "$" left of the amount, clear of it however wide the font draws it
    // (at least 8 pixels off); "%" 2 pixels right of the rate.
    ASSERT_EQ(panel().GetMarkCount(), 2);
    const platform::Rect amount = panel().GetAnswerControl(0)->window().rectInParent();
    const platform::Rect rate = panel().GetAnswerControl(1)->window().rectInParent();
    EXPECT_EQ(panel().GetMarkKind(0), 1);
    EXPECT_LE(panel().GetMarkPoint(0).x, amount.left - 8);
    EXPECT_LT(panel().GetMarkPoint(0).x + panel().GetLabel(0)->textWidth("$"), amount.left);
    EXPECT_EQ(panel().GetMarkKind(1), 0);
    EXPECT_EQ(panel().GetMarkPoint(1).y, rate.top);
    // The controls of several lines stand in one column.
    EXPECT_EQ(amount.left, rate.left);
    EXPECT_EQ(amount.left, panel().GetAnswerControl(2)->window().rectInParent().left);
    // Focus on a button shows its hint.
    panel().focusControl(CInterviewBar::FinishId);
    uitest::processEvents();
    EXPECT_EQ(panel().GetHelpText().substr(0, 40), "Press the 'Finish' button to end the Int");
    panel().GetAnswerControl(1)->window().setFocus();
    uitest::processEvents();
    EXPECT_EQ(panel().GetHelpText(), "The yearly interest rate, in percent. Type 0 for a loan without interest. ");
    EXPECT_GT(grabInto(platform::widgetOf(*frame), "interview-question.png"), 8);

    // A resize moves the help area, its button and the heading's right
    // edge; the controls of the screen keep their places.
    const platform::Rect before = panel().GetAnswerControl(0)->window().rectInParent();
    panel().OnParentSize(platform::SizeType::Restored, 1000, 300);
    EXPECT_EQ(panel().GetLabelColumn(), 500);
    EXPECT_EQ(panel().GetHelpArea(), (platform::Rect{525, 53, 990, 210}));
    EXPECT_EQ(panel().GetHelpTextRect(), (platform::Rect{530, 58, 980, 175}));
    EXPECT_EQ(panel().GetHeadingRect().right, 990);
    EXPECT_EQ(panel().GetAnswerControl(0)->window().rectInParent(), before);
    panel().OnParentSize(3, 400, 300); // neither restored, minimised nor maximised: nothing
    EXPECT_EQ(panel().GetLabelColumn(), 500);

    // The testing tool's queries: the state's four characters and the
    // focused control's record, by value.
    EXPECT_EQ(panel().sendMessage(PanelMessage::QueryState), 0x4E414F4C); // "LOAN"
    EXPECT_EQ(panel().sendMessage(PanelMessage::QueryRepeatMode), 0);
    std::vector<std::uint8_t> record = panel().sendQuery(PanelMessage::QueryFocusInfo);
    ASSERT_EQ(record.size(), CInterviewBar::FocusInfoSize);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data())), "Yearly interest rate: ");
    EXPECT_EQ(record[84] | (record[85] << 8), 3); // the kind: a percentage
    EXPECT_EQ(record[90] | (record[91] << 8) | (record[92] << 16) | (record[93] << 24), static_cast<int>(idOf(Rate)));
    panel().focusControl(CInterviewBar::NextId);
    uitest::processEvents();
    EXPECT_TRUE(panel().sendQuery(PanelMessage::QueryFocusInfo).empty());

    // Context help over the buttons and elsewhere.
    auto at = [](platform::Point p) { return static_cast<platform::LParam>(p.x | (p.y << 16)); };
    const platform::Rect next = panel().controlRect(CInterviewBar::NextId);
    EXPECT_EQ(panel().sendMessage(platform::Message::HelpHitTest, 0, at({next.left + 40, next.top + 5})), 0x103F2);
    const platform::Rect finish = panel().controlRect(CInterviewBar::FinishId);
    EXPECT_EQ(panel().sendMessage(platform::Message::HelpHitTest, 0, at({finish.left + 5, finish.top + 5})), 0x20601);
    EXPECT_EQ(panel().sendMessage(platform::Message::HelpHitTest, 0, at({5, 5})), 0x20069);
}

TEST_F(PanelScreens, TheVerifyOfferFlagsTheRequiredEmptyAnswersAndTheClosingScreenEndsIt)
{
    using namespace PromissoryNote;
    openSample(FileName); // with its completeness checks
    declineChecklist();
    // Through to the end with the amount and the first payment date empty.
    for (int i = 0; i < 10 && panel().GetState() != CInterviewBar::VerifyOffer; ++i)
        next();
    ASSERT_EQ(panel().GetState(), CInterviewBar::VerifyOffer);
    EXPECT_EQ(panel().QueryState(), 0x59464556u); // "VEFY"
    EXPECT_EQ(panel().GetHeading(),
              "The program has verified that some of your answers are incomplete.  Would you "
              "like to see those questions again?");
    EXPECT_TRUE(panel().HasPicture());
    EXPECT_GT(grabInto(platform::widgetOf(*frame), "interview-verify.png"), 8);
    // Yes: the incomplete screens again, the empty required answer framed
    // in red and focused.
    next();
    ASSERT_TRUE(panel().IsVerifyPass());
    for (int i = 0; i < 5 && question() != "LOAN"; ++i)
        next();
    ASSERT_EQ(question(), "LOAN");
    AnswerControl* principal = panel().GetAnswerControl(0);
    EXPECT_TRUE(principal->m_bFlagged);
    EXPECT_TRUE(principal->window().hasFocus());
    EXPECT_GT(grabInto(platform::widgetOf(*frame), "interview-verify-pass.png"), 8);
    type("5000");
    for (int i = 0;
         i < 10 && panel().GetState() != CInterviewBar::Finished && panel().GetState() != CInterviewBar::VerifyOffer;
         ++i) {
        if (question() == "DATES") {
            tab();
            type("03/01/2027");
        }
        next();
    }
    // No on a later offer ends the interview without another pass.
    if (panel().GetState() == CInterviewBar::VerifyOffer) {
        tab();
        key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        next();
        ASSERT_TRUE(uitest::waitFor([this] { return app->GetEditMode() == 2; }));
        return;
    }
    ASSERT_EQ(panel().GetState(), CInterviewBar::Finished);
    EXPECT_TRUE(panel().HasPicture());
    EXPECT_EQ(panel().GetLabel(0)->text(), "Congratulations!");
    EXPECT_EQ(panel().GetLabel(1)->text(),
              "You have answered the last question in the Interview.  Press Next to "
              "print, edit, or save your document.");
    EXPECT_GT(grabInto(platform::widgetOf(*frame), "interview-finished.png"), 8);
    // Finish on the closing screen needs no warning.
    dialogs.clear();
    frame->onCommandMessage(CInterviewBar::FinishId);
    ASSERT_TRUE(uitest::waitFor([this] { return app->GetEditMode() == 2; }));
    EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), 1537), 0);
}

TEST_F(PanelScreens, FinishBeforeTheEndWarnsWithCompletenessChecksAndBackReturnsToTheChecklist)
{
    using namespace PromissoryNote;
    openSample(FileName);
    declineChecklist();
    ASSERT_EQ(question(), "PARTIES");
    // Back from the first question: the checklist offer again, No kept.
    frame->onCommandMessage(CInterviewBar::BackId);
    uitest::processEvents();
    EXPECT_EQ(panel().GetState(), CInterviewBar::Begin);
    EXPECT_EQ(panel().GetHeading(), "Would you like to view the Before You Begin Checklist?");
    auto* no = dynamic_cast<CAnswerRadioButton*>(panel().GetAnswerControl(1));
    ASSERT_NE(no, nullptr);
    EXPECT_TRUE(no->checkState());
    next();
    ASSERT_EQ(question(), "PARTIES");
    dialogs.clear();
    frame->onCommandMessage(CInterviewBar::FinishId);
    EXPECT_EQ(dialogs, std::vector<int>{1537});
    ASSERT_TRUE(uitest::waitFor([this] { return app->GetEditMode() == 2; }));
}

// The will as it ships: Finish before the end warns; at the end the
// verify offer leads back to the screens whose required answers are
// missing, and only to those.
TEST_F(PanelScreens, TheWillOffersToVerifyTheScreensThatMissARequiredAnswer)
{
    using namespace SimpleWill;
    openSample(FileName);
    declineChecklist();
    ASSERT_EQ(question(), "TESTATOR");
    for (int i = 0; i < 15 && panel().GetState() != CInterviewBar::VerifyOffer; ++i)
        next();
    ASSERT_EQ(panel().GetState(), CInterviewBar::VerifyOffer);
    next(); // Yes
    ASSERT_TRUE(panel().IsVerifyPass());
    std::vector<std::string> revisited;
    for (int i = 0; i < 10 && panel().GetState() != CInterviewBar::Finished; ++i) {
        revisited.push_back(question());
        bool flagged = false;
        for (std::size_t c = 0; c < panel().GetAnswerControlCount(); ++c) {
            AnswerControl* control = panel().GetAnswerControl(c);
            flagged = flagged || control->m_bFlagged;
            if (control->answerKind() == AnswerControlKind::Text && control->window().text().empty()) {
                control->window().setFocus();
                uitest::processEvents();
                type("Pat");
            }
        }
        EXPECT_TRUE(flagged) << question();
        next();
    }
    EXPECT_EQ(revisited, (std::vector<std::string>{"TESTATOR", "BENEFICIARY", "EXECUTOR", "SIGNING"}));
    ASSERT_EQ(panel().GetState(), CInterviewBar::Finished);
    dialogs.clear();
    frame->onCommandMessage(CInterviewBar::FinishId);
    ASSERT_TRUE(uitest::waitFor([this] { return app->GetEditMode() == 2; }));
    EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), 1537), 0) << "no warning on the closing screen";
}

TEST_F(PanelScreens, TheWillWarnsWhenTheUserFinishesEarly)
{
    openSample(SimpleWill::FileName);
    declineChecklist();
    ASSERT_EQ(question(), "TESTATOR");
    dialogs.clear();
    frame->onCommandMessage(CInterviewBar::FinishId);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.front(), 1537);
    ASSERT_TRUE(uitest::waitFor([this] { return app->GetEditMode() == 2; }));
}

// The arrow keys in an option group select, as every desktop's option
// buttons do: the focus and the check move together, round the group, and
// the dotted frame follows the checked option. Down and Enter on the
// checklist offer therefore answer No.
TEST_F(PanelScreens, ArrowKeysSelectInAnOptionGroup)
{
    std::vector<platform::HelpRequest> help;
    platform::HelpHandler previous = platform::setHelpHandler([&](const platform::HelpRequest& request) {
        help.push_back(request);
        return true;
    });
    struct Row {
        const char* keys;
        int checked; // the button checked and focused after the keys
    };
    const Row rows[] = {{"", 0},        {"<DOWN>", 1}, {"<DOWN><DOWN>", 0}, {"<UP>", 1},
                        {"<RIGHT>", 1}, {"<LEFT>", 1}, {"<DOWN><UP>", 0}};
    auto buttonAt = [this](std::size_t i) { return dynamic_cast<CAnswerRadioButton*>(panel().GetAnswerControl(i)); };
    auto press = [this](const std::string& keys) {
        for (std::size_t at = 0; at < keys.size();) {
            std::size_t end = keys.find('>', at);
            const std::string name = keys.substr(at, end - at + 1);
            key(name == "<DOWN>"       ? Qt::Key_Down
                    : name == "<UP>"   ? Qt::Key_Up
                    : name == "<LEFT>" ? Qt::Key_Left
                                       : Qt::Key_Right);
            at = end + 1;
        }
    };
    using namespace SimpleWill;
    openSample(FileName, false);
    // The checklist offer, each row from Yes again.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("checklist offer ") + row.keys);
        buttonAt(0)->setCheck(1);
        buttonAt(1)->setCheck(0);
        buttonAt(0)->setFocus();
        uitest::processEvents();
        press(row.keys);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(buttonAt(i)->checkState(), i == row.checked ? 1 : 0) << i;
            EXPECT_EQ(buttonAt(i)->hasFocus(), i == row.checked) << i;
        }
    }
    buttonAt(0)->setCheck(1);
    buttonAt(1)->setCheck(0);
    buttonAt(0)->setFocus();
    uitest::processEvents();
    press("<DOWN>");
    next();
    ASSERT_EQ(question(), "TESTATOR");
    EXPECT_TRUE(help.empty()) << "No had been chosen: no checklist";
    next();
    next();
    ASSERT_EQ(question(), "CHILDREN");
    // On a question: the answer is stored as the check moves, and the
    // dotted frame goes round the checked option's text.
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("children ") + row.keys);
        buttonAt(0)->setFocus();
        uitest::processEvents();
        key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        press(row.keys);
        CAnswerRadioButton* checked = buttonAt(static_cast<std::size_t>(row.checked));
        EXPECT_TRUE(checked->checkState());
        EXPECT_TRUE(checked->hasFocus());
        EXPECT_FALSE(buttonAt(static_cast<std::size_t>(1 - row.checked))->checkState());
        auto stored = document()->GetAnswerById(idOf(HasChildren), 0);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->variant().toInt16().value_or(-1), row.checked == 0 ? 1 : 0);
        ASSERT_TRUE(panel().GetFocusFrame().has_value());
        ASSERT_NE(checked->m_pLabel, nullptr);
        EXPECT_TRUE(panel().GetFocusFrame()->contains(checked->m_pLabel->rectInParent().topLeft()));
    }
    platform::setHelpHandler(previous);
}

} // namespace
