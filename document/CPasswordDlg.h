// "Password Protected Document" (dialog 102): asks for the password of a
// protected document when it is opened. Letters turn to upper case as they
// are typed, so a password is found again whatever case the user types.
#pragma once

#include "document/PasswordPrompt.h"
#include "platform/ui/Dialog.h"

#include <string>

class CPasswordDlg : public platform::Dialog {
public:
    static constexpr int TemplateId = 102;
    static constexpr int PasswordEdit = 1000;
    static constexpr int HelpButton = 1003;
    static constexpr int MaxLength = 20;

    explicit CPasswordDlg(platform::Window* parent = nullptr);

    // The typed password; it starts empty and keeps the last text typed.
    std::string m_password;

    static platform::DialogTemplate makeTemplate();

    void dataExchange(platform::DataExchange& exchange) override;
    void onCommandMessage(int id) override;
};

// The password prompt of the document's open, over this dialog. The shell
// (and tests) install it with setPasswordPromptFactory.
class PasswordDialogPrompt : public PasswordPrompt {
public:
    bool run(std::string& text) override;
};

// Makes this dialog the prompt of every document open (the shell calls it
// at start-up).
void InstallPasswordDialogPrompt();
