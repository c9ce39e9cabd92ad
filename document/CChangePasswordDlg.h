// "Password" (dialog 101): adds, changes or removes a document's password.
// The current-password edit is disabled when the document has none (the
// caller marks that by putting a placeholder into the current string).
// OK refuses a new password equal to the current one and a confirmation
// that differs from the new password, and keeps the dialog open.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

class CChangePasswordDlg : public platform::Dialog {
public:
    static constexpr int TemplateId = 101;
    static constexpr int CurrentLabel = 1083;
    static constexpr int CurrentEdit = 1032;
    static constexpr int NewEdit = 1006;
    static constexpr int ConfirmEdit = 1002;
    static constexpr int HelpButton = 1008;
    static constexpr int MaxLength = 20;
    // Put into the current string by the caller when the document has no
    // password: the dialog then empties it and disables the current edit.
    static constexpr const char* NoPasswordMark = "*IWMSD*";

    explicit CChangePasswordDlg(platform::Window* parent = nullptr);

    std::string m_confirm;
    std::string m_current;
    std::string m_new;

    static platform::DialogTemplate makeTemplate();

    bool onInitDialog() override;
    void dataExchange(platform::DataExchange& exchange) override;
    void onOK() override;
    void onCommandMessage(int id) override;
};
