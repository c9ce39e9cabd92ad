// The Password command's dialog.
#include "document/CChangePasswordDlg.h"

#include "document/DocumentShell.h"
#include "platform/message/MessageBox.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataExchange.h"

using namespace platform;

CChangePasswordDlg::CChangePasswordDlg(Window* parent) : Dialog(makeTemplate(), parent) {}

DialogTemplate CChangePasswordDlg::makeTemplate()
{
    // One set of flags serves the three password edits, so they hide and upper-case what is typed
    // in the same way.
    const std::uint32_t editFlags = ControlFlag::TabStop | ControlFlag::Border | ControlFlag::Password
        | ControlFlag::UpperCase | ControlFlag::AutoHScroll;
    DialogTemplate t;
    t.id = TemplateId;
    t.caption = "Password";
    t.bounds = {0, 0, 250, 150};
    t.flags = DialogFlag::Centered | DialogFlag::SystemMenu;
    t.controls = {
        {ControlKind::Label,
         -1,
         "To add a password to this document, enter a password up to 20 characters and confirm it.",
         {8, 6, 190, 24},
         0},
        {ControlKind::Label,
         -1,
         "To remove the password from this document, enter the current password, leave the other fields "
         "blank, and press the OK button.",
         {8, 26, 190, 50},
         0},
        {ControlKind::Label,
         -1,
         "To change the password for this document, enter the current password, then enter the new "
         "password and confirm it.",
         {8, 52, 190, 76},
         0},
        {ControlKind::Label, CurrentLabel, "Current &Password:", {8, 84, 80, 94}, 0},
        {ControlKind::Edit, CurrentEdit, "", {84, 82, 190, 94}, editFlags},
        {ControlKind::Label, -1, "&New Password:", {8, 102, 80, 112}, 0},
        {ControlKind::Edit, NewEdit, "", {84, 100, 190, 112}, editFlags},
        {ControlKind::Label, -1, "&Confirm Password:", {8, 120, 80, 130}, 0},
        {ControlKind::Edit, ConfirmEdit, "", {84, 118, 190, 130}, editFlags},
        {ControlKind::DefaultPushButton, DialogResult::OK, "OK", {198, 6, 244, 20}, ControlFlag::TabStop},
        {ControlKind::PushButton, DialogResult::Cancel, "Cancel", {198, 24, 244, 38}, ControlFlag::TabStop},
        {ControlKind::PushButton, HelpButton, "&Help", {198, 42, 244, 56}, ControlFlag::TabStop},
    };
    return t;
}

bool CChangePasswordDlg::onInitDialog()
{
    for (int id : {CurrentEdit, NewEdit, ConfirmEdit}) {
        setTextLimit(id, MaxLength);
    }
    // A non-empty m_current is taken as the mark whatever it says; it is not compared with
    // NoPasswordMark. A caller must therefore leave m_current empty when the document does have a
    // password.
    const bool noPassword = !m_current.empty();
    // Emptied before the base call, so that nothing done from there on can show the mark in the
    // edit or hand it back as a password.
    m_current.clear();
    Dialog::onInitDialog();
    if (noPassword) {
        enableControl(CurrentEdit, false);
        enableControl(CurrentLabel, false);
        focusControl(NewEdit);
        return false;
    }
    return true;
}

void CChangePasswordDlg::dataExchange(DataExchange& exchange)
{
    exchange.text(ConfirmEdit, m_confirm);
    exchange.maxLength(ConfirmEdit, MaxLength, m_confirm);
    exchange.text(CurrentEdit, m_current);
    exchange.maxLength(CurrentEdit, MaxLength, m_current);
    exchange.text(NewEdit, m_new);
    exchange.maxLength(NewEdit, MaxLength, m_new);
    // On the way out of the controls the three texts are upper-cased after their length checks, so
    // a caller reads "ABC" for a typed "abc".
    if (exchange.isSaving()) {
        m_confirm = toUpper(m_confirm);
        m_current = toUpper(m_current);
        m_new = toUpper(m_new);
    }
}

void CChangePasswordDlg::onOK()
{
    WaitCursor wait;
    // The comparisons below read the members, so the controls have to be saved into them first; if
    // that fails, the dialog stays open.
    if (!updateData(true))
        return;
    const std::string caption = documentShell().ApplicationTitle();
    // Case is ignored. When the document has no password, m_current is empty, so pressing OK with
    // an empty new password also ends here.
    if (equalsNoCase(m_new, m_current)) {
        showMessageBox("The New and Current Passwords are not different.", caption, MB_OK);
        focusControl(CurrentEdit);
        return;
    }
    // Removing a password passes both tests: with "ABC" as current and the other two blank, new
    // differs from current and equals the confirmation. Only the typed texts are compared; whether
    // the current password is the document's is not decided here.
    if (!equalsNoCase(m_new, m_confirm)) {
        showMessageBox("The Confirm Password does not match the New Password.  Please try again.", caption, MB_OK);
        focusControl(ConfirmEdit);
        return;
    }
    endDialog(DialogResult::OK);
}

void CChangePasswordDlg::onCommandMessage(int id)
{
    // Help is handled here and not passed on; the context it asks for is 0x20000 + 101, which is
    // 0x20065.
    if (id == HelpButton) {
        // The standard Help command opens the dialog's own topic.
        if (Application* application = Application::instance())
            application->showHelp(0x20000 + TemplateId, 0);
        return;
    }
    Dialog::onCommandMessage(id);
}
