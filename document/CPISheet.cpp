// The Address Manager's sheet (see CPISheet.h).
#include "document/CPISheet.h"

#include "document/CPIIndexPage.h"
#include "document/CPIRecordPage.h"
#include "platform/ui/Application.h"
#include "platform/ui/Messages.h"
#include "platform/ui/StringTable.h"

using namespace platform;

namespace {

// Builds the Address Manager from three pages that it owns, with captions from the string table or
// a built-in text, answers help requests and switches the sheet's own buttons off. The pages keep
// a pointer to the sheet and reach each other through it.
std::string textOr(int id, const char* fallback)
{
    std::string text = loadString(id);
    return text.empty() ? fallback : text;
}

} // namespace

CPISheet::CPISheet(Window* parent)
    : PropertySheet(textOr(CaptionString, "Address Manager"), parent, IndexPage),
      m_indexPage(std::make_unique<CPIIndexPage>(this)),
      m_personPage(std::make_unique<CPIRecordPage>(this, textOr(CPIRecordPage::AddPersonString, "Add A Person"))),
      m_businessPage(std::make_unique<CPIRecordPage>(this, textOr(CPIRecordPage::AddBusinessString, "Add A Business")))
{
    // The order has to match PageIndex: setActivePage is called with those numbers, and a
    // CPIRecordPage learns its kind by comparing itself with page 2.
    addPage(m_indexPage.get());
    addPage(m_personPage.get());
    addPage(m_businessPage.get());
    // F1: the context the request carries, or the list page's.
    setMessageHandler(Message::HelpRequest, [](WParam, LParam context) -> LResult {
        if (Application* application = Application::instance())
            application->showHelp(context != 0 ? static_cast<unsigned>(context) : HelpContext, 0);
        return 1;
    });
}

CPISheet::~CPISheet() = default;

void CPISheet::onCreate()
{
    for (int id : {DialogResult::OK, DialogResult::Cancel, SheetCommand::ApplyNow, SheetCommand::Help}) {
        showSheetButton(id, false);
        enableSheetButton(id, false);
    }
}
