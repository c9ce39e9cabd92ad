// The New Document dialog behind File New (template 146, "File New"): it
// holds the category browser, is sized around it and placed between the
// main frame's bars. It ends with OK and the chosen template's full path
// in the caller's string, or with Cancel. Closing it asks for the main
// screen again. It passes the outside testing tool's queries (current
// category, current document, focused item or item count) on to the
// browser and answers with the browser's number.
#pragma once

#include "platform/ui/Dialog.h"
#include "shell/screens/CCategoryWnd.h"

#include <memory>
#include <string>

namespace shell {

class CCategoryDlg : public platform::Dialog {
public:
    static constexpr int TemplateId = 146;

    CCategoryDlg(std::string* resultPath, platform::Window* parent);
    ~CCategoryDlg() override;

    bool onInitDialog() override;
    // The close box (and Escape where the browser does not take it).
    void onCancel() override;
    void onDestroy() override;

    virtual platform::LResult OnQueryCategory(platform::WParam wParam, platform::LParam lParam);
    virtual platform::LResult OnQueryDocument(platform::WParam wParam, platform::LParam lParam);

    CCategoryWnd* GetBrowser() const { return m_pWnd.get(); }

private:
    bool CreateBrowserWindow();

    std::unique_ptr<CCategoryWnd> m_pWnd;
    std::string* m_pResultPath;
};

} // namespace shell
