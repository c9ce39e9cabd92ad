// The Address Manager's person and business pages (see CPIRecordPage.h).
#include "document/CPIRecordPage.h"

#include "document/CPIIndexPage.h"
#include "document/CPISheet.h"
#include "document/CPIStore.h"
#include "platform/message/MessageBox.h"
#include "platform/ui/Application.h"
#include "platform/ui/ChildControl.h"
#include "platform/ui/DataExchange.h"

using namespace platform;

// Lets the user type in or change one entry of the address store, with one class serving as both
// person page and business page. Edit loads the strings from a stored record and Clear empties
// them; onSetActive then copies them to the controls. OnSave reads the controls back, hands a
// record to CPIStore, mirrors the result in the index page's list and returns to that page. A
// person number of 0 means that saving adds an entry, another number that it replaces one.
CPIRecordPage::CPIRecordPage(CPISheet* sheet, const std::string& caption)
    : PropertyPage(makeTemplate(caption)), m_sheet(sheet)
{}

CPIRecordPage::~CPIRecordPage() = default;

// Static, because the constructor needs the template for its base class before the page itself
// exists.
DialogTemplate CPIRecordPage::makeTemplate(const std::string& caption)
{
    const std::uint32_t tab = ControlFlag::TabStop;
    const std::uint32_t edit = tab | ControlFlag::Border | ControlFlag::AutoHScroll;
    // The masked fields stand in frames of their own: the edits made in
    // their places draw none.
    const std::uint32_t masked = tab;
    DialogTemplate t;
    t.id = TemplateId;
    t.caption = caption;
    t.bounds = {0, 0, 240, 152};
    t.flags = DialogFlag::Child;
    // Each masked control lies one unit inside its frame on every side: the ZIP frame is {72, 70,
    // 130, 82} and its control {73, 71, 129, 81}. Move or resize the two together.
    t.controls = {
        {ControlKind::Label, CompanyLabel, "Company Name:", {8, 8, 70, 17}, ControlFlag::NoPrefix},
        {ControlKind::Edit, CompanyEdit, "", {72, 6, 232, 18}, edit},
        {ControlKind::Label, NameLabel, "Contact Name:", {8, 24, 70, 33}, ControlFlag::NoPrefix},
        {ControlKind::Edit, NameEdit, "", {72, 22, 232, 34}, edit},
        {ControlKind::Label, -1, "&Address:", {8, 40, 70, 49}, 0},
        {ControlKind::Edit, AddressEdit, "", {72, 38, 232, 50}, edit},
        {ControlKind::Label, -1, "C&ity:", {8, 56, 70, 65}, 0},
        {ControlKind::Edit, CityEdit, "", {72, 54, 150, 66}, edit},
        {ControlKind::Label, -1, "&State:", {154, 56, 178, 65}, 0},
        {ControlKind::Edit, StateEdit, "", {180, 54, 232, 66}, edit},
        {ControlKind::Label, -1, "&ZIP Code:", {8, 72, 70, 81}, 0},
        {ControlKind::Frame, -1, "", {72, 70, 130, 82}, 0},
        {ControlKind::Custom, ZipEdit, "", {73, 71, 129, 81}, masked},
        {ControlKind::Label, -1, "Telephone &1:", {8, 88, 70, 97}, 0},
        {ControlKind::Frame, -1, "", {72, 86, 150, 98}, 0},
        {ControlKind::Custom, Phone1Edit, "", {73, 87, 149, 97}, masked},
        {ControlKind::Label, -1, "&Ext:", {154, 88, 178, 97}, 0},
        {ControlKind::Edit, Extension1Edit, "", {180, 86, 232, 98}, edit},
        {ControlKind::Label, -1, "Telephone &2:", {8, 104, 70, 113}, 0},
        {ControlKind::Frame, -1, "", {72, 102, 150, 114}, 0},
        {ControlKind::Custom, Phone2Edit, "", {73, 103, 149, 113}, masked},
        {ControlKind::Label, -1, "E&xt:", {154, 104, 178, 113}, 0},
        {ControlKind::Edit, Extension2Edit, "", {180, 102, 232, 114}, edit},
        {ControlKind::Label, -1, "&Fax:", {8, 120, 70, 129}, 0},
        {ControlKind::Frame, -1, "", {72, 118, 150, 130}, 0},
        {ControlKind::Custom, FaxEdit, "", {73, 119, 149, 129}, masked},
        {ControlKind::DefaultPushButton, OkButton, "OK", {72, 134, 120, 148}, tab},
        {ControlKind::PushButton, CancelButton, "Cancel", {126, 134, 174, 148}, tab},
        {ControlKind::PushButton, HelpButton, "&Help", {180, 134, 228, 148}, tab},
    };
    return t;
}

// The page knows its kind only by its place in the sheet; without a sheet it counts as a person
// page.
bool CPIRecordPage::IsBusinessPage() const
{
    return m_sheet && m_sheet->page(CPISheet::BusinessPage) == this;
}

// Returns a reference so that Clear can write through it. It uses m_sheet unchecked, so callers
// test that pointer first.
bool& CPIRecordPage::EditingFlag()
{
    return IsBusinessPage() ? m_sheet->m_editingBusiness : m_sheet->m_editingPerson;
}

bool CPIRecordPage::onInitDialog()
{
    // The masked fields first, so that the start's exchange fills them too.
    const std::pair<std::unique_ptr<MaskedField>*, std::pair<int, int>> fields[] = {
        {&m_zipField, {ZipEdit, ZipType}},
        {&m_phone1Field, {Phone1Edit, PhoneType}},
        {&m_phone2Field, {Phone2Edit, PhoneType}},
        {&m_faxField, {FaxEdit, PhoneType}},
    };
    for (const auto& [field, place] : fields) {
        *field = makeMaskedField(place.second);
        if ((*field)->create(this, controlRect(place.first), place.first)) {
            (*field)->window().setFont(CPIIndexPage::DialogFont());
            takeControlPlace(place.first, (*field)->window());
        }
    }
    // The template is the business layout, and the person page takes the company out of it. The
    // name edit stays, but dataExchange ties it to the list name there.
    if (!IsBusinessPage()) {
        showControl(CompanyEdit, false);
        enableControl(CompanyEdit, false);
        showControl(CompanyLabel, false);
        setControlText(NameLabel, "Name:");
    }
    PropertyPage::onInitDialog();
    return true;
}

bool CPIRecordPage::onSetActive()
{
    PropertyPage::onSetActive();
    updateData(false);
    ShowButtonText();
    // The keys go on where the page begins: at the first name.
    focusControl(IsBusinessPage() ? CompanyEdit : NameEdit);
    return true;
}

// The button follows the sheet's editing flag, while OnSave chooses between adding and replacing
// by m_personNumber, so the two have to change together.
void CPIRecordPage::ShowButtonText()
{
    if (exists())
        setControlText(OkButton, m_sheet && EditingFlag() ? "Save" : "OK");
}

void CPIRecordPage::dataExchange(DataExchange& exchange)
{
    exchange.text(CityEdit, m_city);
    exchange.text(StateEdit, m_state);
    exchange.text(AddressEdit, m_address);
    exchange.text(Extension1Edit, m_extension1);
    exchange.text(Extension2Edit, m_extension2);
    // The list name comes from a different control on each page. On the person page m_name0 has no
    // control and keeps what Edit loaded; OnSave uses the list name in its place.
    if (IsBusinessPage()) {
        exchange.text(CompanyEdit, m_listName);
        exchange.text(NameEdit, m_name0);
    } else {
        exchange.text(NameEdit, m_listName);
    }
    const std::pair<MaskedField*, std::string*> masked[] = {{m_phone1Field.get(), &m_phone1},
                                                            {m_phone2Field.get(), &m_phone2},
                                                            {m_faxField.get(), &m_fax},
                                                            {m_zipField.get(), &m_zip}};
    for (const auto& [field, value] : masked) {
        // The masked fields are null until onInitDialog has made them.
        if (!field)
            continue;
        // These fields are not exchanged by control number like the plain edits, so the direction
        // is chosen by hand.
        if (exchange.isSaving())
            *value = field->text();
        else
            field->setText(*value);
    }
}

// Only fills the members; the controls follow when onSetActive runs, and the editing flag is not
// touched here. The plain name is taken because the store appends the address itself: an entry
// listed as "Ann 5 Elm" is edited as "Ann" and gets its suffix again if another "Ann" remains.
void CPIRecordPage::Edit(std::uint16_t personNumber, const CPIRecord& person, const std::string& plainName)
{
    m_personNumber = personNumber;
    m_name0 = person.Get(CPIRecord::Name);
    m_address = person.Get(CPIRecord::Address);
    m_address2 = person.Get(CPIRecord::Address2);
    m_city = person.Get(CPIRecord::City);
    m_state = person.Get(CPIRecord::State);
    m_phone1 = person.Get(CPIRecord::Phone1);
    m_extension1 = person.Get(CPIRecord::Extension1);
    m_phone2 = person.Get(CPIRecord::Phone2);
    m_extension2 = person.Get(CPIRecord::Extension2);
    m_fax = person.Get(CPIRecord::Fax);
    m_zip = person.Get(CPIRecord::Zip);
    m_listName = plainName;
}

// Open counts its users, so each return after a successful Open has to pass a Close. The texts are
// checked before the store is changed.
void CPIRecordPage::OnSave()
{
    CPIStore store;
    if (!store.Open())
        return;
    if (!updateData(true)) {
        store.Close();
        return;
    }
    // An entry without a name would show as an empty line of the list.
    const bool named = !m_listName.empty() || (IsBusinessPage() && !m_name0.empty());
    if (!named) {
        // Closed before the message, so that this page does not hold the store open while the box
        // waits.
        store.Close();
        showMessageBox(IsBusinessPage() ? NoBusinessNameText : NoPersonNameText, {}, MB_OK | MB_ICONEXCLAMATION);
        focusControl(IsBusinessPage() ? CompanyEdit : NameEdit);
        return;
    }
    CPIRecord record;
    record.SetBusinessFlag(IsBusinessPage() ? 1 : 0);
    // A person's name is its list name, in the record too: a renamed person
    // is renamed everywhere the name is kept.
    record.Set(CPIRecord::Name, IsBusinessPage() ? m_name0 : m_listName);
    record.Set(CPIRecord::Address, m_address);
    // Edit took this string from the old record; without this line, saving an edited entry would
    // lose it.
    record.Set(CPIRecord::Address2, m_address2);
    record.Set(CPIRecord::City, m_city);
    record.Set(CPIRecord::State, m_state);
    record.Set(CPIRecord::Phone1, m_phone1);
    record.Set(CPIRecord::Extension1, m_extension1);
    record.Set(CPIRecord::Phone2, m_phone2);
    record.Set(CPIRecord::Extension2, m_extension2);
    record.Set(CPIRecord::Fax, m_fax);
    record.Set(CPIRecord::Zip, m_zip);

    // The store never gives out number 0, which leaves it free to mark a new entry. A replacement
    // gets a fresh number: if 40 was the last given out, entry 12 normally comes back as 41.
    const std::uint16_t replaced = m_personNumber;
    CPIIndexRecord* added =
        replaced ? store.ReplacePerson(replaced, m_listName, record) : store.AddPerson(m_listName, record);
    if (!added) {
        // The store said why; the page keeps what was typed, and the old
        // entry is still in the file.
        store.Close();
        return;
    }
    CAddressListBox& list = m_sheet->GetIndexPage().GetList();
    // The list still holds the entry under its old number, so the new record's number would not
    // find it.
    if (replaced)
        list.RemoveItemById(replaced);
    // The index owns the record behind this pointer, and the last Close frees the index, so the
    // list has to take the entry before the store is closed.
    const int item = list.AddItem(*added, record);
    if (item != CAddressListBox::LB_ERR)
        list.setSelection(item);
    store.Close();
    Clear();
    m_sheet->setActivePage(CPISheet::IndexPage);
}

// A string added to the page belongs here as well as in Edit and OnSave, or its text would linger
// into the next entry.
void CPIRecordPage::ClearStrings()
{
    for (std::string* text : {&m_city, &m_state, &m_address, &m_address2, &m_name0, &m_extension1, &m_extension2,
                              &m_listName, &m_phone1, &m_phone2, &m_fax, &m_zip})
        text->clear();
}

// The order matters: ShowButtonText reads the flag and updateData(false) copies the strings, so
// both are reset first. A page whose window does not exist yet has only its members reset.
void CPIRecordPage::Clear()
{
    m_personNumber = 0;
    if (m_sheet)
        EditingFlag() = false;
    ClearStrings();
    if (exists()) {
        ShowButtonText();
        updateData(false);
    }
}

void CPIRecordPage::onCommandMessage(int id)
{
    switch (id) {
    case OkButton:
        OnSave();
        return;
    case CancelButton:
        // Cancel drops the typed texts and the number without touching the store, so the next save
        // from this page adds an entry unless Edit is called again.
        Clear();
        m_sheet->setActivePage(CPISheet::IndexPage);
        return;
    case HelpButton:
        if (Application* application = Application::instance())
            application->showHelp(HelpContext, 0);
        return;
    default:
        PropertyPage::onCommandMessage(id);
    }
}
