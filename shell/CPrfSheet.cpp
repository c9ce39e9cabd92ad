// The preferences sheet's writing, OK, Apply Now and Help.

#include "shell/CPrfSheet.h"

#include "platform/profile/Profile.h"
#include "platform/ui/Application.h"
#include "resources/ResourceIds.h"
#include "shell/Preferences.h"
#include "shell/ProgramProfile.h"

namespace {

// Carries the check boxes of the two pages into the program's profile, one integer key for each
// box. OK and Apply Now both go through WritePreferences, which reads the boxes from the pages'
// windows. A box counts as 1 only in check state 1; every other state is stored as 0.
void writeBox(platform::PropertyPage& page, int box, const char* key)
{
    platform::Profile::writeInt(shell::ProgramProfile(), shell::PreferencesSection, key,
                                page.checkState(box) == 1 ? 1 : 0);
}

void showSheetHelp(unsigned long context)
{
    if (auto* application = platform::Application::instance())
        application->showHelp(static_cast<unsigned>(context ? context : 0x20000 + resources::DialogId::PrintPage), 0);
}

} // namespace

CPrfSheet::CPrfSheet(const std::string& caption, platform::Window* parent, int firstPage)
    : platform::PropertySheet(caption, parent, firstPage)
{
    // The pages are members handed over by address, so they live exactly as long as the sheet
    // object.
    addPage(&m_general);
    addPage(&m_print);
    // Help opens the Print page's topic whichever page is shown.
    addCommand(platform::SheetCommand::Help, [] { showSheetHelp(0); });
    setMessageHandler(platform::Message::HelpRequest, [](platform::WParam, platform::LParam context) {
        showSheetHelp(static_cast<unsigned long>(context));
        return platform::LResult{1};
    });
}

void CPrfSheet::WritePreferences()
{
    // A page whose window was never made keeps its keys as they are.
    if (m_general.exists()) {
        writeBox(m_general, 1071, "AutoCorrect");
        // Number 1056 occurs on both pages: here it is "AutoScroll", on the Print page
        // "PrintDraft". The page passed along tells them apart.
        writeBox(m_general, 1056, "AutoScroll");
        writeBox(m_general, 1072, "Dislplay16");
    }
    if (m_print.exists()) {
        writeBox(m_print, 1075, "PrintInitial");
        writeBox(m_print, 1076, "PrintLetterHead");
        writeBox(m_print, 1056, "PrintDraft");
        writeBox(m_print, 1077, "PrintSigning");
    }
}

void CPrfSheet::onSheetOK()
{
    // Written before the base class handles OK, because a page without a window would be skipped.
    WritePreferences();
    platform::PropertySheet::onSheetOK();
}

void CPrfSheet::onApplyNow()
{
    WritePreferences();
    // Nothing is left to write, so both marks are dropped; the next click on a box sets its page's
    // mark again.
    m_general.setModified(false);
    m_print.setModified(false);
}
