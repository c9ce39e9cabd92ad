// The password conversations with the real dialogs (offscreen): the open
// prompt's three tries, the Password command's add, change, remove and
// refusals, and the dialogs' own checks.
#include "document/CChangePasswordDlg.h"
#include "document/CHeaderInfo.h"
#include "document/CPasswordDlg.h"
#include "document/DocumentPassword.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/ui/GuiApplication.h"
#include "platform/ui/Messages.h"
#include "platform/ui/DialogBridge.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <deque>
#include <functional>

using namespace platform;

namespace {

// Drives each modal dialog in turn with the next scripted step.
class DialogScript {
public:
    using Step = std::function<void(Dialog&)>;
    // Runs the password conversations with the real dialogs by answering each one from a script.
    // The script installs a process-wide modal hook that gives every dialog shown the next step,
    // and a prompt factory through which AskDocumentPassword gets its dialog; the destructor puts
    // both back. Tests then compare the result, the number of dialogs, the recorded message boxes
    // and the password left in the header. A script must stay alive while the conversation runs,
    // because the hook points to it.
    explicit DialogScript(std::deque<Step> steps) : m_steps(std::move(steps))
    {
        ensureGuiApplication();
        m_previous = Dialog::setModalHook([this](Dialog& dialog) {
            ++m_shown;
            // A dialog beyond the script is counted and cancelled, so one prompt too many fails
            // the check of shown() instead of waiting for input.
            if (m_steps.empty()) {
                dialog.endDialog(DialogResult::Cancel);
                return;
            }
            // Taken off the queue before it runs, so a dialog opened from within the step would
            // get the following one.
            Step step = std::move(m_steps.front());
            m_steps.pop_front();
            step(dialog);
            // A step whose OK was refused leaves the dialog open: end it.
            if (dialog.isVisible())
                dialog.endDialog(DialogResult::Cancel);
        });
        m_previousPrompt = setPasswordPromptFactory([] { return std::make_unique<PasswordDialogPrompt>(); });
    }
    ~DialogScript()
    {
        // Done in the destructor so that a test left early through an ASSERT still puts the
        // earlier hook and factory back.
        Dialog::setModalHook(std::move(m_previous));
        setPasswordPromptFactory(std::move(m_previousPrompt));
    }
    int shown() const { return m_shown; }

private:
    std::deque<Step> m_steps;
    Dialog::ModalHook m_previous;
    PasswordPromptFactory m_previousPrompt;
    // Counts the dialogs shown, including those for which no step was left.
    int m_shown = 0;
};

// The step runs long after this function has returned, so it keeps its own copy of the text.
DialogScript::Step typePassword(const std::string& text)
{
    return [text](Dialog& d) {
        d.setControlText(CPasswordDlg::PasswordEdit, text);
        d.onCommandMessage(DialogResult::OK);
    };
}

DialogScript::Step cancel()
{
    return [](Dialog& d) { d.onCommandMessage(DialogResult::Cancel); };
}

// Builds a step that fills in the change dialog and presses OK. The texts are copied into the step
// but currentWasDisabled is copied as a pointer, so the caller's variable must outlive the script.
DialogScript::Step change(const std::string& current, const std::string& fresh, const std::string& confirm,
                          bool* currentWasDisabled = nullptr)
{
    return [=](Dialog& d) {
        // Read before anything is typed, so it records the state in which the dialog came up. Both
        // the box and its label must be disabled to give true.
        if (currentWasDisabled)
            *currentWasDisabled = !d.isControlEnabled(CChangePasswordDlg::CurrentEdit)
                && !d.isControlEnabled(CChangePasswordDlg::CurrentLabel);
        // The box is disabled when the document has no password; the current text is then left
        // alone.
        if (d.isControlEnabled(CChangePasswordDlg::CurrentEdit))
            d.setControlText(CChangePasswordDlg::CurrentEdit, current);
        d.setControlText(CChangePasswordDlg::NewEdit, fresh);
        d.setControlText(CChangePasswordDlg::ConfirmEdit, confirm);
        d.onCommandMessage(DialogResult::OK);
    };
}

std::vector<std::string> texts(const MessageBoxRecorder& boxes)
{
    std::vector<std::string> out;
    for (const auto& r : boxes.requests())
        out.push_back(r.text);
    return out;
}

CHeaderInfo lockedWith(const std::string& password)
{
    CHeaderInfo header;
    header.SetPassword(password);
    return header;
}

TEST(OpenPasswordPrompt, OutcomesOfTheThreeTries)
{
    const std::string incorrect = IncorrectPasswordText;
    struct Case {
        const char* name;
        std::deque<DialogScript::Step> steps;
        bool opens;
        int prompts;
        int messages;
    };
    // The third wrong try ends the conversation without a message, so three wrong passwords give 3
    // prompts but 2 messages. Cancel adds a prompt and no message.
    std::vector<Case> cases;
    cases.push_back({"right at once", {typePassword("AB")}, true, 1, 0});
    // The header compares exactly and would refuse "ab"; it opens because the dialog turns the
    // text into capitals.
    cases.push_back({"typed in lower case", {typePassword("ab")}, true, 1, 0});
    cases.push_back({"cancel at first", {cancel()}, false, 1, 0});
    cases.push_back(
        {"two wrong, right third", {typePassword("AC"), typePassword("X"), typePassword("AB")}, true, 3, 2});
    cases.push_back({"three wrong", {typePassword("AC"), typePassword("BA"), typePassword("A")}, false, 3, 2});
    cases.push_back({"wrong then cancel", {typePassword("AC"), cancel()}, false, 2, 1});
    // Not const, because the steps are moved into the script. Each case gets its own recorder and
    // script, so the counts start at zero.
    for (auto& c : cases) {
        MessageBoxRecorder boxes;
        DialogScript script(std::move(c.steps));
        EXPECT_EQ(AskDocumentPassword(lockedWith("AB")), c.opens) << c.name;
        EXPECT_EQ(script.shown(), c.prompts) << c.name;
        EXPECT_EQ(texts(boxes), std::vector<std::string>(c.messages, incorrect)) << c.name;
    }
}

TEST(OpenPasswordPrompt, NoPromptMeansNoOpen)
{
    // An empty factory leaves no way to ask, and the document must then stay closed rather than
    // open unasked.
    PasswordPromptFactory previous = setPasswordPromptFactory({});
    EXPECT_FALSE(AskDocumentPassword(lockedWith("AB")));
    setPasswordPromptFactory(std::move(previous));
}

TEST(PasswordCommand, AddingToADocumentWithoutPassword)
{
    MessageBoxRecorder boxes;
    bool disabled = false;
    // "new" and "NEW" count as the same because both boxes turn to capitals before they are
    // compared.
    DialogScript script({change("", "new", "NEW", &disabled)});
    CHeaderInfo header;
    EXPECT_TRUE(ChangeDocumentPassword(header));
    EXPECT_TRUE(disabled) << "the current password and its label are disabled";
    EXPECT_TRUE(header.CheckPassword("NEW"));
    EXPECT_EQ(texts(boxes),
              std::vector<std::string>{"The password will become permanent\nwhen this document is saved."});
}

TEST(PasswordCommand, RemovingAndChanging)
{
    {
        MessageBoxRecorder boxes;
        // An empty new password, with the right current one, means removal and has a message of
        // its own.
        DialogScript script({change("AB", "", "")});
        CHeaderInfo header = lockedWith("AB");
        EXPECT_TRUE(ChangeDocumentPassword(header));
        EXPECT_FALSE(header.HasPassword());
        EXPECT_EQ(texts(boxes),
                  std::vector<std::string>{"The password will be permanently\nremoved when you save the document."});
    }
    {
        MessageBoxRecorder boxes;
        DialogScript script({change("ab", "cd", "CD")});
        CHeaderInfo header = lockedWith("AB");
        EXPECT_TRUE(ChangeDocumentPassword(header));
        EXPECT_TRUE(header.CheckPassword("CD"));
        EXPECT_EQ(
            texts(boxes),
            std::vector<std::string>{"Changes to the password will become\npermanent when you save the document."});
    }
}

TEST(PasswordCommand, WrongCurrentPasswordThreeTimesChangesNothing)
{
    MessageBoxRecorder boxes;
    // The fourth step holds the right password and would succeed. With shown() at 3 it was not
    // reached, so the command gives up after three tries.
    DialogScript script({change("X", "N", "N"), change("Y", "N", "N"), change("Z", "N", "N"), change("AB", "N", "N")});
    CHeaderInfo header = lockedWith("AB");
    EXPECT_FALSE(ChangeDocumentPassword(header));
    EXPECT_EQ(script.shown(), 3);
    EXPECT_TRUE(header.CheckPassword("AB"));
    // Unlike the open prompt, the command also shows the message after the third wrong try.
    EXPECT_EQ(texts(boxes), std::vector<std::string>(3, IncorrectPasswordText));
}

TEST(PasswordCommand, DialogRefusesUnchangedAndUnconfirmedPasswords)
{
    {
        // Both left empty on a document without password: new equals the
        // (emptied) current password.
        MessageBoxRecorder boxes;
        // The dialog refuses OK and stays open, so the script's hook cancels it, and the command
        // returns false.
        DialogScript script({change("", "", "")});
        CHeaderInfo header;
        EXPECT_FALSE(ChangeDocumentPassword(header));
        EXPECT_EQ(texts(boxes), std::vector<std::string>{"The New and Current Passwords are not different."});
        EXPECT_FALSE(header.HasPassword());
    }
    {
        MessageBoxRecorder boxes;
        // The new password differs from the empty current one, so this gets past the first check
        // and fails on the confirmation.
        DialogScript script({change("", "ONE", "TWO")});
        CHeaderInfo header;
        EXPECT_FALSE(ChangeDocumentPassword(header));
        EXPECT_EQ(texts(boxes),
                  std::vector<std::string>{"The Confirm Password does not match the New Password.  Please try again."});
    }
}

TEST(PasswordCommand, CancelChangesNothing)
{
    MessageBoxRecorder boxes;
    DialogScript script({cancel()});
    CHeaderInfo header = lockedWith("AB");
    EXPECT_FALSE(ChangeDocumentPassword(header));
    EXPECT_TRUE(header.CheckPassword("AB"));
    EXPECT_TRUE(boxes.requests().empty());
}

TEST(PasswordDialog, EditsAreLimitedToTwentyCharacters)
{
    ensureGuiApplication();
    std::string seen;
    auto previous = Dialog::setModalHook([&](Dialog& d) {
        // Set as a whole instead of typed, so the limit must hold for text put in by the program
        // too.
        d.setControlText(CPasswordDlg::PasswordEdit, std::string(30, 'Q'));
        seen = d.controlText(CPasswordDlg::PasswordEdit);
        d.onCommandMessage(DialogResult::OK);
        if (d.isVisible())
            d.endDialog(DialogResult::Cancel);
    });
    CPasswordDlg dialog;
    dialog.doModal();
    Dialog::setModalHook(std::move(previous));
    // Both the text shown and the value kept by the dialog are checked, since a cut in one does
    // not prove a cut in the other.
    EXPECT_LE(seen.size(), 20u);
    EXPECT_LE(dialog.m_password.size(), 20u);
}

TEST(PasswordDialog, LettersTurnToUpperCaseAsTheyAreTyped)
{
    ensureGuiApplication();
    std::string shown, kept;
    auto previous = Dialog::setModalHook([&](Dialog& d) {
        auto* edit = qobject_cast<QLineEdit*>(platform::controlWidgetOf(d, CChangePasswordDlg::NewEdit));
        ASSERT_NE(edit, nullptr);
        // Inserted into the Qt widget as typing would do it, in two pieces, so the second one is
        // converted after text that is already in capitals.
        edit->insert("se");
        edit->insert("cret");
        shown = d.controlText(CChangePasswordDlg::NewEdit);
        d.onCommandMessage(DialogResult::Cancel);
    });
    CChangePasswordDlg dialog;
    dialog.doModal();
    Dialog::setModalHook(std::move(previous));
    EXPECT_EQ(shown, "SECRET");
}

TEST(PasswordDialog, APasswordWithLettersThatHaveNoCapitalIsFoundAgainAndOnlyIt)
{
    // Typed into the Password dialog, then typed at the open prompt, as a
    // user types (key by key, in either case). A letter without a
    // single-byte capital must stay itself: it may neither turn into other
    // letters nor into a character that other texts share.
    auto typeInto = [](Dialog& d, int id, const char* utf8) {
        auto* edit = qobject_cast<QLineEdit*>(platform::controlWidgetOf(d, id));
        ASSERT_NE(edit, nullptr);
        for (QChar character : QString::fromUtf8(utf8))
            edit->insert(QString(character));
    };
    // The sharp s has no single capital: it must not become "SS", or "strasse" would open the
    // document. The capital of the micro sign lies outside the single-byte set; it must turn
    // neither into "?" nor into the Greek mu that looks like it. The accented e does have a
    // capital there, so both of its cases open.
    const struct {
        const char* set;
        const char* typed;
        bool opens;
    } cases[] = {
        {"stra\u00dfe", "STRA\u00dfE", true}, {"stra\u00dfe", "strasse", false}, {"5\u00b5g", "5\u00b5G", true},
        {"5\u00b5g", "5?g", false},           {"5\u00b5g", "5\u03bcg", false},   {"caf\u00e9", "CAF\u00c9", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " / " + c.typed);
        MessageBoxRecorder boxes;
        CHeaderInfo header;
        {
            // The inner block ends this script, and puts the earlier hook back, before the second
            // script for the open prompt is installed.
            DialogScript script({[&](Dialog& d) {
                typeInto(d, CChangePasswordDlg::NewEdit, c.set);
                typeInto(d, CChangePasswordDlg::ConfirmEdit, c.set);
                d.onCommandMessage(DialogResult::OK);
            }});
            // An ASSERT, because without a stored password the open prompt below would test
            // nothing.
            ASSERT_TRUE(ChangeDocumentPassword(header));
        }
        ASSERT_TRUE(header.HasPassword());
        DialogScript script({[&](Dialog& d) {
            typeInto(d, CPasswordDlg::PasswordEdit, c.typed);
            d.onCommandMessage(DialogResult::OK);
        }});
        // A refused password leads to a second prompt, for which the script has no step; it is
        // cancelled and the result is false.
        EXPECT_EQ(AskDocumentPassword(header), c.opens);
    }
}

} // namespace
