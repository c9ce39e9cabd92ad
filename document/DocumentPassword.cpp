// The open prompt and the Password command.
#include "document/DocumentPassword.h"

#include "document/CChangePasswordDlg.h"
#include "document/CHeaderInfo.h"
#include "document/DocumentShell.h"
#include "document/PasswordPrompt.h"
#include "platform/message/MessageBox.h"
#include "platform/ui/Messages.h"

#include <memory>
#include <new>

using namespace platform;

namespace {
// Runs both password conversations against a header, which judges each typed password through
// CheckPassword. Opening and changing share the limit of three tries and the wrong-password
// message. Opening only reads the header, while the change command stores the new password in it
// and returns whether it did.
constexpr int MaxTries = 3;

void showIncorrect()
{
    showMessageBox(IncorrectPasswordText, documentShell().ApplicationTitle(), MB_OK | MB_ICONEXCLAMATION);
}
} // namespace

bool AskDocumentPassword(const CHeaderInfo& header)
{
    std::unique_ptr<PasswordPrompt> prompt = createPasswordPrompt();
    if (!prompt)
        return false;
    std::string typed;
    for (int attempt = 0; attempt < MaxTries; ++attempt) {
        if (attempt > 0)
            showIncorrect();
        if (!prompt->run(typed))
            return false;
        if (header.CheckPassword(typed))
            return true;
    }
    return false;
}

bool ChangeDocumentPassword(CHeaderInfo& header)
{
    // One dialog object per showing, carrying the strings over: a dialog of
    // the window layer cannot yet be shown modally twice.
    std::unique_ptr<CChangePasswordDlg> dialog;
    bool changed = false;
    int tries = 0;
    int result = DialogResult::OK;
    // Ends on success, on any result other than OK, or after three tries; only dialogs closed with
    // OK count as tries.
    while (!changed && tries < MaxTries && result == DialogResult::OK) {
        try {
            auto fresh = std::make_unique<CChangePasswordDlg>();
            if (dialog) {
                fresh->m_current = dialog->m_current;
                fresh->m_new = dialog->m_new;
                fresh->m_confirm = dialog->m_confirm;
            }
            // The old dialog is released only here, after its three strings were copied into the
            // new one.
            dialog = std::move(fresh);
        } catch (const std::bad_alloc&) {
            // Nothing has been changed when this is reached, because a successful change ends the
            // loop; the result is false.
            return changed;
        }
        if (!header.HasPassword())
            dialog->m_current = CChangePasswordDlg::NoPasswordMark;
        result = dialog->doModal();
        if (result != DialogResult::OK)
            break;
        ++tries;
        if (header.CheckPassword(dialog->m_current)) {
            // An empty current password that passes the check counts as having had none. This is
            // tested first, so the removal text appears only when there was a password and the new
            // one is empty.
            const bool hadNone = dialog->m_current.empty();
            header.SetPassword(dialog->m_new);
            changed = true;
            const char* text = hadNone  ? "The password will become permanent\nwhen this document is saved."
                : dialog->m_new.empty() ? "The password will be permanently\nremoved when you save the document."
                                        : "Changes to the password will become\npermanent when you save the document.";
            showMessageBox(text, documentShell().ApplicationTitle(), MB_OK | MB_ICONINFORMATION);
        } else {
            // Unlike the opening prompt, this shows the message after the third wrong entry too.
            showIncorrect();
            // Only the current password must be typed again; the new one and its confirmation
            // carry over to the next dialog.
            dialog->m_current.clear();
        }
    }
    return changed;
}
