// The General page: boxes from the readers; a click marks the page modified.

#include "shell/CGeneralPage.h"

#include "resources/ResourceIds.h"
#include "shell/Preferences.h"

CGeneralPage::CGeneralPage() : platform::PropertyPage(resources::DialogId::GeneralPage)
{
    for (int box : {1056, 1071, 1072})
        addCommand(box, [this] { setModified(true); });
}

bool CGeneralPage::onInitDialog()
{
    bool result = platform::PropertyPage::onInitDialog();
    setChecked(1071, shell::GetPrefAutoCorrect());
    setChecked(1056, shell::GetPrefAutoScroll());
    setChecked(1072, shell::GetPrefDisplay16());
    return result;
}
