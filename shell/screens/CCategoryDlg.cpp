// The New Document dialog (see CCategoryDlg.h).

#include "shell/screens/CCategoryDlg.h"

#include "model/ErrorReporter.h"
#include "model/SixteenColorArt.h"
#include "shell/screens/BrowserScripts.h"
#include "shell/screens/MainScreenRequests.h"
#include "shell/screens/ScreenDialogPlacement.h"
#include "shell/screens/ScreenMessages.h"

#include <new>

namespace shell {

// Hosts the category browser as the content of a dialog and relays three query messages to it. The
// browser is built in onInitDialog, receives the result pointer given here, and is released in
// onDestroy before the base class has its turn. While there is no browser, each query answers 0.
// The string behind the pointer belongs to the caller and must outlive the dialog.
CCategoryDlg::CCategoryDlg(std::string* resultPath, platform::Window* parent)
    : platform::Dialog(TemplateId, parent), m_pResultPath(resultPath)
{
    using platform::LParam;
    using platform::WParam;
    setMessageHandler(WM_QUERYCATEGORY, [this](WParam w, LParam l) { return OnQueryCategory(w, l); });
    setMessageHandler(WM_QUERYDOCUMENT, [this](WParam w, LParam l) { return OnQueryDocument(w, l); });
    setMessageHandler(WM_QUERYITEM, [this](WParam w, LParam l) -> platform::LResult {
        return m_pWnd ? m_pWnd->sendMessage(WM_QUERYITEM, w, l) : 0;
    });
}

CCategoryDlg::~CCategoryDlg()
{
    // Virtual calls still reach this class's onDestroy from here; in the base destructor they no
    // longer would.
    destroy();
}

bool CCategoryDlg::onInitDialog()
{
    platform::Dialog::onInitDialog();
    if (!CreateBrowserWindow()) {
        m_pWnd.reset();
        endDialog(platform::DialogResult::Cancel);
        return false;
    }
    m_pWnd->setFocus();
    // False tells the dialog code that the focus has already been set, so it does not choose a
    // control itself.
    return false;
}

bool CCategoryDlg::CreateBrowserWindow()
{
    try {
        m_pWnd = std::make_unique<CCategoryWnd>(m_pResultPath);
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, "");
        return false;
    }
    if (!m_pWnd->LoadScriptTable(UseSixteenColorArt() ? BrowserScript16 : BrowserScript256))
        return false;
    if (!m_pWnd->Create(this, clientRect()))
        return false;
    // Comes last because the placement is worked out from the finished browser window.
    PlaceDialogAroundScreen(*this, *m_pWnd);
    return true;
}

void CCategoryDlg::onCancel()
{
    platform::Dialog::onCancel();
    ShowMainScreenAgain();
}

void CCategoryDlg::onDestroy()
{
    m_pWnd.reset();
    platform::Dialog::onDestroy();
}

platform::LResult CCategoryDlg::OnQueryCategory(platform::WParam wParam, platform::LParam lParam)
{
    return m_pWnd ? m_pWnd->sendMessage(WM_QUERYCATEGORY, wParam, lParam) : 0;
}

platform::LResult CCategoryDlg::OnQueryDocument(platform::WParam wParam, platform::LParam lParam)
{
    return m_pWnd ? m_pWnd->sendMessage(WM_QUERYDOCUMENT, wParam, lParam) : 0;
}

} // namespace shell
