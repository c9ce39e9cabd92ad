// The About box (see CAboutDlg.h).

#include "shell/CAboutDlg.h"

#include "platform/paint/FontDescription.h"
#include "platform/ui/StringTable.h"
#include "resources/ResourceIds.h"
#include "shell/CCreditsDlg.h"

#ifndef HOMELEX_VERSION
#error "the build gives the program's version as HOMELEX_VERSION"
#endif

// The number picks the template; the texts that vary are filled in by onInitDialog.
CAboutDlg::CAboutDlg(platform::Window* parent) : platform::Dialog(resources::DialogId::About, parent) {}

std::string CAboutDlg::VersionText()
{
    // HOMELEX_VERSION must expand to a quoted string; a bare 1.2 would not compile here.
    return std::string("Version ") + HOMELEX_VERSION;
}

bool CAboutDlg::onInitDialog()
{
    platform::Dialog::onInitDialog();
    const std::string title = platform::loadString(platform::StringId::ApplicationTitle);
    // Without a title string the caption stays as the template has it.
    if (!title.empty())
        setText(title);
    setControlText(VersionLabel, VersionText());
    platform::FontDescription name;
    name.height = -22;
    name.weight = platform::FontWeight::Bold;
    name.faceName = "Arial";
    setControlFont(NameText, name);
    centerOn(parentWindow());
    return true;
}

void CAboutDlg::onCommandMessage(int id)
{
    if (id != CreditsButton) {
        // OK and the rest keep the base class's handling.
        platform::Dialog::onCommandMessage(id);
        return;
    }
    // The credits are modal over this box, which stays open behind them.
    CCreditsDlg credits(this);
    credits.doModal();
}
