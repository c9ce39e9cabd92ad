// The Address Manager's list page (see CPIIndexPage.h).
#include "document/CPIIndexPage.h"

#include "document/CPIRecordPage.h"
#include "document/CPISheet.h"
#include "document/CPIStore.h"
#include "platform/message/MessageBox.h"
#include "platform/ui/Application.h"

using namespace platform;

CPIIndexPage::CPIIndexPage(CPISheet* sheet) : PropertyPage(makeTemplate()), m_sheet(sheet), m_list(sheet) {}

DialogTemplate CPIIndexPage::makeTemplate()
{
    const std::uint32_t tab = ControlFlag::TabStop;
    DialogTemplate t;
    t.id = TemplateId;
    t.caption = "Address List";
    t.bounds = {0, 0, 240, 152};
    t.flags = DialogFlag::Child;
    t.controls = {
        {ControlKind::Label, -1, "Name:", {8, 6, 116, 15}, ControlFlag::NoPrefix},
        {ControlKind::Label, -1, "City, State/Contact Name", {124, 6, 232, 15}, ControlFlag::NoPrefix},
        {ControlKind::Custom, AddressList, "", {8, 16, 232, 128}, tab | ControlFlag::Border},
        {ControlKind::DefaultPushButton, EditButton, "&Edit", {8, 134, 58, 148}, tab},
        {ControlKind::PushButton, DeleteButton, "&Delete", {64, 134, 114, 148}, tab},
        {ControlKind::PushButton, CloseButton, "&Close", {124, 134, 174, 148}, tab},
        {ControlKind::PushButton, HelpButton, "&Help", {180, 134, 230, 148}, tab},
    };
    return t;
}

bool CPIIndexPage::onInitDialog()
{
    PropertyPage::onInitDialog();
    m_list.create(this, controlRect(AddressList), AddressList,
                  ListStyle::TabStop | ListStyle::VScroll | ListStyle::OwnerDraw);
    m_list.setFont(DialogFont());
    m_list.setItemHeight(m_list.fontMetrics().height + 2);
    takeControlPlace(AddressList, m_list);
    FillList();
    RefreshButtons();
    return true;
}

bool CPIIndexPage::onSetActive()
{
    PropertyPage::onSetActive();
    RefreshButtons();
    // The keys go on where the page begins: in the list.
    m_list.setFocus();
    return true;
}

FontDescription CPIIndexPage::DialogFont()
{
    // The dialogs' own face and size (8 points).
    FontDescription font;
    font.faceName = "MS Sans Serif";
    font.height = -11;
    font.weight = FontWeight::Normal;
    return font;
}

void CPIIndexPage::FillList()
{
    m_list.ResetContent();
    CPIStore store;
    if (!store.Open())
        return;
    // A person that cannot be read ends the filling (reading it has
    // reported why, and closed the store).
    std::vector<std::pair<CPIIndexRecord, CPIRecord>> persons;
    for (const auto& entry : store.GetIndex()->records()) {
        CPIRecord person;
        if (!store.ReadPerson(entry->GetPersonNumber(), person))
            break;
        persons.emplace_back(*entry, person);
    }
    store.Close();
    for (const auto& [entry, person] : persons)
        m_list.AddItem(entry, person);
}

void CPIIndexPage::RefreshButtons()
{
    const bool any = m_list.count() > 0;
    if (any)
        m_list.setSelection(m_list.selection() >= 0 ? m_list.selection() : 0);
    enableControl(EditButton, any);
    enableControl(DeleteButton, any);
}

void CPIIndexPage::OnEdit()
{
    const int selected = m_list.selection();
    if (selected < 0)
        return;
    const std::uint16_t number = m_list.GetPersonNumber(selected);
    CPIStore store;
    if (!store.Open())
        return;
    const CPIIndexRecord* entry = store.FindPerson(number);
    CPIRecord person;
    if (!entry || !store.ReadPerson(number, person)) {
        store.Close();
        return;
    }
    const std::string plainName = entry->GetPlainName();
    store.Close();
    CPIRecordPage& page = person.IsBusiness() ? m_sheet->GetBusinessPage() : m_sheet->GetPersonPage();
    (person.IsBusiness() ? m_sheet->m_editingBusiness : m_sheet->m_editingPerson) = true;
    page.Edit(number, person, plainName);
    m_sheet->setActivePage(person.IsBusiness() ? CPISheet::BusinessPage : CPISheet::PersonPage);
}

void CPIIndexPage::OnDelete()
{
    if (showMessageBox(DeleteQuestion, {}, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    const int selected = m_list.selection();
    if (selected < 0) {
        RefreshButtons();
        return;
    }
    const std::uint16_t number = m_list.GetPersonNumber(selected);
    CPIStore store;
    if (!store.DeletePerson(number))
        return;
    m_list.RemoveItemById(number);
    if (m_list.count() > 0)
        m_list.setSelection(std::min(selected, m_list.count() - 1));
    m_sheet->GetPersonPage().Clear();
    m_sheet->GetBusinessPage().Clear();
    RefreshButtons();
}

void CPIIndexPage::onCommandMessage(int id)
{
    switch (id) {
    case EditButton:
        OnEdit();
        return;
    case DeleteButton:
        OnDelete();
        return;
    case CloseButton:
        m_sheet->endDialog(DialogResult::OK);
        return;
    case HelpButton:
        if (Application* application = Application::instance())
            application->showHelp(HelpContext, 0);
        return;
    default:
        PropertyPage::onCommandMessage(id);
    }
}
