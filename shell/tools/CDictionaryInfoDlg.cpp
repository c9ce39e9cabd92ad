// The law dictionary's information dialog and its Browse button.

#include "shell/tools/CDictionaryInfoDlg.h"

#include "platform/profile/Profile.h"
#include "platform/ui/FileDialog.h"
#include "resources/ResourceIds.h"
#include "shell/tools/LawDictionary.h"

CDictionaryInfoDlg::CDictionaryInfoDlg(platform::Window* parent)
    : CDictionaryInfoDlg(resources::DialogId::DictionaryInfo, parent)
{}

CDictionaryInfoDlg::CDictionaryInfoDlg(int templateId, platform::Window* parent) : platform::Dialog(templateId, parent)
{}

void CDictionaryInfoDlg::OnBrowse()
{
    platform::FileDialogOptions options;
    options.title = "Browse";
    options.filter = std::string("Legal Dictionary|") + shell::LawDictionaryProgram + "||";
    options.fileMustExist = true;
    options.hideReadOnly = true;
    const std::optional<std::string> chosen = platform::runFileDialog(this, options);
    platform::Profile::writeString(platform::Profile::programProfilePath(), shell::LawDictionarySection, "Path",
                                   chosen.value_or(std::string()));
    endDialog(platform::DialogResult::OK);
}

void CDictionaryInfoDlg::onCommandMessage(int id)
{
    if (id == BrowseButton)
        OnBrowse();
    else
        platform::Dialog::onCommandMessage(id);
}
