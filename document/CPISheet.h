// The Address Manager: the modal sheet in which the user lists, adds,
// edits and deletes the persons and businesses of the address store. Its
// three pages are the address list (page 0), a page that adds or edits a
// person (page 1) and one that adds or edits a business (page 2); the
// sheet's own buttons are hidden and the sheet ends above them, since each
// page carries its own. The shell runs it for the Address Manager command
// and then tells the interview to read its person lists again.
#pragma once

#include "platform/ui/PropertySheet.h"

#include <memory>

class CPIIndexPage;
class CPIRecordPage;

class CPISheet : public platform::PropertySheet {
public:
    static constexpr int CaptionString = 11013;
    // The list page's help context, which the sheet's help request opens
    // when it carries none.
    static constexpr unsigned HelpContext = 0x20000 + 179;
    enum PageIndex { IndexPage = 0, PersonPage = 1, BusinessPage = 2 };

    explicit CPISheet(platform::Window* parent = nullptr);
    ~CPISheet() override;

    // Hides and disables the sheet's OK, Cancel, Apply Now and Help.
    void onCreate() override;

    CPIIndexPage& GetIndexPage() { return *m_indexPage; }
    CPIRecordPage& GetPersonPage() { return *m_personPage; }
    CPIRecordPage& GetBusinessPage() { return *m_businessPage; }

    // Set while the person page, or the business page, holds an existing
    // entry.
    bool m_editingPerson = false;
    bool m_editingBusiness = false;

private:
    std::unique_ptr<CPIIndexPage> m_indexPage;
    std::unique_ptr<CPIRecordPage> m_personPage;
    std::unique_ptr<CPIRecordPage> m_businessPage;
};
