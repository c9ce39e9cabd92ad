// The installed document shell and its default.
#include "document/DocumentShell.h"

#include "platform/ui/StringTable.h"

namespace {

// Gives callers a shell at any time: the installed one, or a built-in default that remembers the
// edit mode and answers dialogs as cancelled. The choice is made on each documentShell call, so a
// reference kept across setDocumentShell may name the earlier shell. A mode stored in the default
// is not passed on to a shell installed later.
class DefaultDocumentShell : public DocumentShell {
public:
    void SetEditMode(std::uint16_t mode) override { m_mode = mode; }
    std::uint16_t GetEditMode() const override { return m_mode; }
    void PostToMainWindow(unsigned, std::uintptr_t, std::intptr_t) override {}
    void UpdateMainWindow() override {}
    void ShowMainScreenAgain() override {}
    int RunNewDocumentDialog(std::string&) override { return 2; }
    bool RunPrintInterviewNotice() override { return false; }
    std::string ApplicationTitle() const override
    {
        const std::string title = platform::loadString(platform::StringId::ApplicationTitle);
        return title.empty() ? "Homelex" : title;
    }

private:
    std::uint16_t m_mode = 0;
};

DefaultDocumentShell defaultShell;
DocumentShell* installedShell = nullptr;

} // namespace

DocumentShell& documentShell()
{
    return installedShell != nullptr ? *installedShell : defaultShell;
}

void setDocumentShell(DocumentShell* shell)
{
    installedShell = shell;
}
