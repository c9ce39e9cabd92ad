// The open prompt for a protected document.
#include "document/CPasswordDlg.h"

#include "platform/text/CaseMapping.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataExchange.h"

using namespace platform;

// Builds the password dialog from a template made in code and runs it behind the PasswordPrompt
// interface. Once the factory is installed, each prompt it makes runs a new dialog seeded with the
// caller's text. The field exchange moves that text between m_password and the edit control, and
// the caller gets it back together with whether OK closed the dialog.
CPasswordDlg::CPasswordDlg(Window* parent) : Dialog(makeTemplate(), parent) {}

DialogTemplate CPasswordDlg::makeTemplate()
{
    DialogTemplate t;
    t.id = TemplateId;
    t.caption = "Password Protected Document";
    t.bounds = {0, 0, 222, 70};
    t.flags = DialogFlag::Centered | DialogFlag::SystemMenu;
    t.controls = {
        {ControlKind::Label,
         -1,
         "This document has been password protected. Enter the password to open this document.",
         {8, 8, 160, 32},
         0},
        {ControlKind::Edit,
         PasswordEdit,
         "",
         {8, 40, 160, 54},
         ControlFlag::TabStop | ControlFlag::Border | ControlFlag::Password | ControlFlag::UpperCase
             | ControlFlag::AutoHScroll},
        {ControlKind::DefaultPushButton, DialogResult::OK, "OK", {168, 6, 214, 20}, ControlFlag::TabStop},
        {ControlKind::PushButton, DialogResult::Cancel, "Cancel", {168, 24, 214, 38}, ControlFlag::TabStop},
        {ControlKind::PushButton, HelpButton, "&Help", {168, 42, 214, 56}, ControlFlag::TabStop},
    };
    return t;
}

void CPasswordDlg::dataExchange(DataExchange& exchange)
{
    exchange.text(PasswordEdit, m_password);
    exchange.maxLength(PasswordEdit, MaxLength, m_password);
    // Only the saving pass converts, so the password handed back is in upper case whatever the
    // edit control let through.
    if (exchange.isSaving())
        m_password = toUpper(m_password);
}

// Help is dealt with here; every other id, OK and Cancel included, must go on to the base class.
void CPasswordDlg::onCommandMessage(int id)
{
    if (id == HelpButton) {
        // The dialog's topic: the resource-help base plus the dialog number.
        if (Application* application = Application::instance())
            application->showHelp(0x20000 + TemplateId, 0);
        return;
    }
    Dialog::onCommandMessage(id);
}

void InstallPasswordDialogPrompt()
{
    setPasswordPromptFactory([] { return std::make_unique<PasswordDialogPrompt>(); });
}

bool PasswordDialogPrompt::run(std::string& text)
{
    // A fresh dialog each time, showing the text typed last.
    CPasswordDlg dialog;
    dialog.m_password = text;
    const int result = dialog.doModal();
    // Copied back before the result is tested, so the caller's text is replaced after Cancel too;
    // only the return value tells the two apart.
    text = dialog.m_password;
    return result == DialogResult::OK;
}
