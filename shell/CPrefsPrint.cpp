// The Print page: boxes from the readers; a click marks the page modified.

#include "shell/CPrefsPrint.h"

#include "resources/ResourceIds.h"
#include "shell/Preferences.h"

CPrefsPrint::CPrefsPrint() : platform::PropertyPage(resources::DialogId::PrintPage)
{
    for (int box : {1056, 1075, 1076, 1077})
        addCommand(box, [this] { setModified(true); });
}

bool CPrefsPrint::onInitDialog()
{
    bool result = platform::PropertyPage::onInitDialog();
    setChecked(1077, shell::GetPrefPrintSigning());
    setChecked(1076, shell::GetPrefPrintLetterHead());
    setChecked(1075, shell::GetPrefPrintInitial());
    setChecked(1056, shell::GetPrefPrintDraft());
    return result;
}
