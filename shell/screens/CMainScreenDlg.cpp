// The main screen's dialog (see CMainScreenDlg.h).

#include "shell/screens/CMainScreenDlg.h"

#include "model/ErrorReporter.h"
#include "platform/files/PathLookup.h"
#include "platform/files/ProgramFolder.h"
#include "platform/ui/StringTable.h"
#include "shell/screens/ScreenDialogPlacement.h"
#include "shell/screens/ScreenMessages.h"

#include <new>

namespace shell {

namespace {

// The script file beside the program (its name in any case), when its
// status can be read.
bool ScriptFileExists(const std::string& name)
{
    std::optional<std::filesystem::path> found =
        platform::resolvePath(platform::programFolder() / platform::nativePath(name));
    // The error_code form doesn't throw: a status that can't be read gives false, and the caller
    // then uses the built-in script.
    std::error_code error;
    return found && std::filesystem::is_regular_file(*found, error);
}

} // namespace

CMainScreenDlg::CMainScreenDlg(platform::Window* parent) : platform::Dialog(TemplateId, parent) {}

CMainScreenDlg::~CMainScreenDlg()
{
    // Done here because m_pWnd still exists; members are released only after this body.
    destroy();
}

bool CMainScreenDlg::onInitDialog()
{
    platform::Dialog::onInitDialog();
    std::string title = platform::loadString(platform::StringId::ApplicationTitle);
    setText(title.empty() ? "Homelex" : title);
    if (!CreateScreenWindow()) {
        // Dropping the half-made window makes onCancel read screen 0, which is never sent back to
        // screen 1.
        m_pWnd.reset();
        endDialog(platform::DialogResult::Cancel);
        return false;
    }
    m_pWnd->setFocus();
    // False is returned on success too, so the result says nothing about failure.
    return false;
}

bool CMainScreenDlg::CreateScreenWindow()
{
    try {
        m_pWnd = std::make_unique<CMainScreenWnd>();
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, "");
        return false;
    }
    const std::string file = CMainScreenWnd::GetScriptFileName();
    // The script has to be loaded before Create. A file that exists but fails to load ends the
    // attempt; the built-in script isn't tried after it.
    const bool loaded = ScriptFileExists(file) ? m_pWnd->LoadScriptFile(file)
                                               : m_pWnd->LoadScriptResource(CMainScreenWnd::GetScriptResourceName());
    if (!loaded || !m_pWnd->Create(this, clientRect()))
        return false;
    PlaceDialogAroundScreen(*this, *m_pWnd);
    return true;
}

void CMainScreenDlg::onCancel()
{
    const int screen = m_pWnd ? m_pWnd->GetScreenNumber() : 0;
    // Screen 2 reached from screen 1 goes back, but screen 2 opened directly closes. A null window
    // gives screen 0, so m_pWnd is read only when set.
    if ((screen == CMainScreenWnd::ExpertScreen && !m_pWnd->IsOpenedForExpert())
        || screen == CMainScreenWnd::IntroductionScreen) {
        m_pWnd->postMessage(WM_GOTOSCREEN, 1, 0);
        return;
    }
    platform::Dialog::onCancel();
}

void CMainScreenDlg::onDestroy()
{
    // The child window goes before the base class tears down its host.
    m_pWnd.reset();
    platform::Dialog::onDestroy();
}

} // namespace shell
