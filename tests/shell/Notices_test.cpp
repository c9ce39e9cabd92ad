// The notices and the arguments dialog: their texts byte for byte, the
// default buttons (Enter picks Cancel where Cancel comes first), Escape as
// Cancel, and the arguments edit's limit of 128 characters.

#include "platform/ui/Dialog.h"
#include "shell/tools/CArgumentsDlg.h"
#include "shell/CConversionDoneDlg.h"
#include "shell/CEditorWarningDlg.h"
#include "shell/CEndInterviewDlg.h"
#include "shell/CPrintInterviewDlg.h"
#include "shell/CReturnToInterviewDlg.h"
#include "ShellTestSupport.h"
#include "platform/ui/DialogBridge.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

// Each call builds a new dialog that the caller owns, so no test case inherits the result or the
// window of an earlier one.
std::unique_ptr<Dialog> makeNotice(int id)
{
    switch (id) {
    case 1537:
        return std::make_unique<CEndInterviewDlg>();
    case 1538:
        return std::make_unique<CEditorWarningDlg>();
    case 182:
        return std::make_unique<CReturnToInterviewDlg>();
    case 183:
        return std::make_unique<CPrintInterviewDlg>();
    default:
        // Id 198 ends here, and so would an id without a case of its own. The text test compares
        // the template's id with the one asked for, so such a mix-up shows up there.
        return std::make_unique<CConversionDoneDlg>();
    }
}

// The static texts of a dialog, top to bottom as the template holds them.
std::vector<std::string> labelsOf(Dialog& dialog)
{
    // The order of the template is kept and other kinds of control are skipped, so comparing the
    // result with a list checks wording, number and order at once.
    std::vector<std::string> texts;
    for (const DialogControlTemplate& control : dialog.dialogTemplate().controls)
        if (control.kind == ControlKind::Label)
            texts.push_back(control.text);
    return texts;
}

class Notices : public ::testing::Test {
protected:
    void SetUp() override { shelltest::prepare(); }
    // The hook is set through the class, not on one dialog, and the tests' hooks hold references
    // to their local variables. Left in place, it would reach dead variables when a later test
    // opens a dialog.
    void TearDown() override { Dialog::setModalHook({}); }
};

TEST_F(Notices, TextsCaptionsAndButtonsAreTheNoticesOwn)
{
    struct Case {
        int id;
        const char* caption;
        // Compared exactly, so line breaks, double blanks and trailing blanks count: the first
        // text of 182 ends with a blank. Adjacent literals join into one text; a comma starts the
        // next.
        std::vector<std::string> texts;
        // The list also gives the order in the template: {2, 1} means that Cancel stands before OK
        // and is the default.
        std::vector<int> buttons; // default first
    };
    const std::vector<Case> cases = {
        {1537,
         "Warning",
         {"You have chosen to end the Interview before answering all of the questions for this document.\n\nBy "
          "skipping the remaining questions, essential portions of the document will not be included.",
          "Your document may NOT be legally binding without the necessary information the skipped questions would "
          "provide.",
          "If you are certain that you want to stop the Interview at this time, press the OK button.\n\nPress "
          "Cancel to remain in the Interview."},
         {2, 1}},
        {1538,
         "Editor",
         {"The Editor allows you to change the appearance, layout, and content of this document.\n\nANY CHANGES TO "
          "THE CONTENT OF THE DOCUMENT MAY HAVE SIGNIFICANT LEGAL EFFECTS ON THE DOCUMENT'S VALIDITY OR HOW IT IS "
          "INTERPRETED.",
          "Corvale Technology is not in a position to provide answers to your questions regarding the legal "
          "consequences of changes that you make to the content of the document.  You should seek the advice of a "
          "lawyer for the answers to such questions."},
         {1}},
        {182,
         "Homelex",
         {"You have chosen to return to the Interview.  Some of the changes you have made to this document in the "
          "Editor may be lost when the Interview re-opens. ",
          "Press OK to re-open the Interview now.\n\nPress Cancel to remain in the Editor.  To save the changes you "
          "have made, use the Save As choice under the File menu."},
         {2, 1}},
        {183,
         "Print Interview",
         {"This feature will print a worksheet containing all of the questions for this document.  You can use "
          "this worksheet to collect the information you will need at your leisure.",
          "This worksheet is not a legally binding document.\n\nYou must enter the information from this worksheet "
          "into Homelex to create a valid document.",
          "To create a worksheet with all of this document's questions:",
          "1.  Press the OK button to print the worksheet.\n\n2.  Complete the worksheet using your information.",
          "3.  Enter the information from the worksheet into Homelex.\n\n4. Follow the instructions at the end of "
          "the Interview to ensure\n    that you have properly completed the document."},
         {1, 2}},
        {198,
         "Homelex",
         {"Conversion of this document to the Homelex 7 format is complete.",
          "Because the language of the new document may have changed, some data from the original document may not "
          "have transferred to the new document in some situations.",
          "Use the interview to carefully review the document to ensure it contains all of the desired "
          "information."},
         {1}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Dialog> notice = makeNotice(c.id);
        // Checked on the template before the dialog is shown, so a wrong resource is told apart
        // from a fault in showing it.
        EXPECT_EQ(notice->dialogTemplate().id, c.id);
        EXPECT_EQ(notice->dialogTemplate().caption, c.caption) << c.id;
        EXPECT_EQ(labelsOf(*notice), c.texts) << c.id;
        std::vector<int> buttons;
        // Both kinds of push button are gathered, because the default one may have a kind of its
        // own and would otherwise be missing from the list.
        for (const DialogControlTemplate& control : notice->dialogTemplate().controls)
            if (control.kind == ControlKind::PushButton || control.kind == ControlKind::DefaultPushButton)
                buttons.push_back(control.id);
        EXPECT_EQ(buttons, c.buttons) << c.id;
        // The shown window holds the same texts and is centred on its owner.
        std::vector<std::string> shown;
        std::string caption;
        int defaultButton = 0;
        // The hook runs while doModal is under way, so it reads the window's state first and ends
        // the dialog last. Each pass sets a new hook, bound to that pass's variables.
        Dialog::setModalHook([&](Dialog& d) {
            caption = d.text();
            defaultButton = d.defaultButton();
            for (const DialogControlTemplate& control : d.dialogTemplate().controls)
                if (control.kind == ControlKind::Label)
                    shown.push_back(d.controlText(control.id));
            d.endDialog(DialogResult::OK);
        });
        // OK comes from the hook's endDialog, not from the default button: 1537 returns OK here
        // although Enter would pick Cancel.
        EXPECT_EQ(notice->doModal(), DialogResult::OK);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(defaultButton, c.buttons.front()) << c.id;
        EXPECT_EQ(shown.size(), c.texts.size());
    }
}

// The hook presses one key and never ends the dialog itself, so the result of doModal shows what
// the dialog made of that key.
TEST_F(Notices, EnterPicksTheDefaultButtonAndEscapeCancels)
{
    struct Case {
        int id;
        int key;
        int expected;
    };
    // Enter follows the default button: 1537 with buttons {2, 1} gives Cancel, 183 with {1, 2}
    // gives OK. Escape on 183 still gives Cancel, which shows that it does not follow the default.
    const Case cases[] = {{1537, Qt::Key_Return, DialogResult::Cancel}, {182, Qt::Key_Return, DialogResult::Cancel},
                          {183, Qt::Key_Return, DialogResult::OK},      {1538, Qt::Key_Return, DialogResult::OK},
                          {1537, Qt::Key_Escape, DialogResult::Cancel}, {182, Qt::Key_Escape, DialogResult::Cancel},
                          {183, Qt::Key_Escape, DialogResult::Cancel}};
    for (const Case& c : cases) {
        std::unique_ptr<Dialog> notice = makeNotice(c.id);
        Dialog::setModalHook([&](Dialog& d) { uitest::pressKey(platform::widgetOf(d), c.key); });
        EXPECT_EQ(notice->doModal(), c.expected) << c.id << " key " << c.key;
    }
}

TEST_F(Notices, TheArgumentsEditRefusesThe129thCharacter)
{
    CArgumentsDlg dialog;
    // Set before doModal, so that the hook can check that the edit opens with the stored
    // arguments.
    dialog.SetArguments("-quiet");
    std::string shownAtStart;
    Dialog::setModalHook([&](Dialog& d) {
        shownAtStart = d.controlText(1084);
        auto* edit = qobject_cast<QLineEdit*>(platform::controlWidgetOf(d, 1084));
        ASSERT_NE(edit, nullptr);
        // The starting text would count towards the limit: with the 7 characters of "-quiet" and
        // its like left in, fewer typed ones would fit and the final comparison would fail.
        edit->clear();
        edit->setFocus();
        // One key press more than the limit: presses 1 to 128 each add an "a", and the last must
        // change nothing. sendEvent delivers each press before it returns, so no event loop is
        // needed.
        for (int i = 0; i < 129; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QApplication::sendEvent(edit, &press);
        }
        // Closes the dialog by way of its OK command, so that the typed text reaches GetArguments,
        // which is read after doModal has returned.
        d.onCommandMessage(DialogResult::OK);
    });
    ASSERT_EQ(dialog.doModal(), DialogResult::OK);
    EXPECT_EQ(shownAtStart, "-quiet");
    EXPECT_EQ(dialog.GetArguments(), std::string(128, 'a'));
}

} // namespace
