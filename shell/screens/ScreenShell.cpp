// The installed screen shell and its default.

#include "shell/screens/ScreenShell.h"

namespace shell {

namespace {

class DefaultScreenShell : public ScreenShell {
public:
    CCatalogBuildDlg* GetCatalog() override { return nullptr; }
    bool GetMainFrameRects(platform::Rect&, platform::Rect&, platform::Rect&) override { return false; }
    void ShowHelpById(platform::Window*, int, unsigned, unsigned long, const std::string&) override {}
    void ShowHelpPath(platform::Window*, const std::string&, unsigned, unsigned long) override {}
    void AfterMainScreenPainted() override {}
};

DefaultScreenShell defaultShell;
ScreenShell* installedShell = nullptr;

} // namespace

ScreenShell& screenShell()
{
    return installedShell ? *installedShell : defaultShell;
}

void setScreenShell(ScreenShell* shell)
{
    installedShell = shell;
}

} // namespace shell
