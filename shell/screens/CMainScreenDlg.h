// The main screen's dialog: the New Document dialog's template (146) with
// the application's name as its caption, sized around the main screen
// window and placed between the main frame's bars. It ends with OK when
// the user started a new document, an open or the questionnaire, and with
// Cancel otherwise. Closing it from the expert screen reached from screen
// 1, or from the introduction, goes back to screen 1 instead.
#pragma once

#include "platform/ui/Dialog.h"
#include "shell/screens/CMainScreenWnd.h"

#include <memory>

namespace shell {

class CMainScreenDlg : public platform::Dialog {
public:
    static constexpr int TemplateId = 146;

    explicit CMainScreenDlg(platform::Window* parent);
    ~CMainScreenDlg() override;

    bool onInitDialog() override;
    // The close box.
    void onCancel() override;
    void onDestroy() override;

    CMainScreenWnd* GetScreenWindow() const { return m_pWnd.get(); }

private:
    bool CreateScreenWindow();

    std::unique_ptr<CMainScreenWnd> m_pWnd;
};

} // namespace shell
