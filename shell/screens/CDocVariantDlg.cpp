// The state dialog (see CDocVariantDlg.h).

#include "shell/screens/CDocVariantDlg.h"

#include "document/CVariantArray.h"

#include <cstring>

namespace shell {

CDocVariantDlg::CDocVariantDlg(const std::string& title, const CVariantArray* variants, std::string* resultPath)
    : platform::Dialog(TemplateId, nullptr), m_pszTitle(title), m_pVariants(variants), m_pResultPath(resultPath)
{}

bool CDocVariantDlg::onInitDialog()
{
    // The base centres the dialog over its owner, the main window.
    platform::Dialog::onInitDialog();
    setText(m_pszTitle);
    if (!FillList())
        endDialog(platform::DialogResult::Cancel);
    return true;
}

bool CDocVariantDlg::FillList()
{
    if (!m_pVariants || m_pVariants->GetCount() == 0)
        return false;
    for (int i = 0; i < m_pVariants->GetCount(); ++i)
        addListItem(VariantList, m_pVariants->ElementPtr(i)->GetName());
    setListSelection(VariantList, 0);
    return true;
}

void CDocVariantDlg::ChooseSelected()
{
    const int selected = listSelection(VariantList);
    if (selected < 0 || !m_pVariants || !m_pResultPath)
        return;
    // The list sorts its names itself: the variant is found by its name,
    // whatever order the list chose.
    const std::string name = listItemText(VariantList, selected);
    for (int i = 0; i < m_pVariants->GetCount(); ++i) {
        const CCatalogVariant& variant = *m_pVariants->ElementPtr(i);
        if (name != variant.GetName())
            continue;
        const bool built = variant.GetTemplatePath(*m_pResultPath) && !m_pResultPath->empty();
        endDialog(built ? platform::DialogResult::OK : platform::DialogResult::Cancel);
        return;
    }
}

void CDocVariantDlg::onOK()
{
    ChooseSelected();
}

void CDocVariantDlg::onListDoubleClick(int id)
{
    if (id == VariantList)
        ChooseSelected();
}

} // namespace shell
