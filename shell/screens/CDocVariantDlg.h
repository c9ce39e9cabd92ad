// The state dialog of the category browser (template 191): a document that
// exists in several state forms lists them, the first one selected; OK or
// a double click puts the chosen form's template path into the caller's
// string and ends with OK, Cancel ends with Cancel and leaves the browser
// open. The caption is the document's title.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

class CVariantArray;

namespace shell {

class CDocVariantDlg : public platform::Dialog {
public:
    static constexpr int TemplateId = 191;
    static constexpr int VariantList = 1125;

    CDocVariantDlg(const std::string& title, const CVariantArray* variants, std::string* resultPath);

    bool onInitDialog() override;
    void onOK() override;
    void onListDoubleClick(int id) override;

private:
    bool FillList();
    void ChooseSelected();

    std::string m_pszTitle;
    const CVariantArray* m_pVariants;
    std::string* m_pResultPath;
};

} // namespace shell
