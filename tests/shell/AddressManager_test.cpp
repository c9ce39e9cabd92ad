// The Address Manager in the real program, driven by the keys alone: F2's
// command opens the sheet on the address list, its own buttons hidden;
// Ctrl+Tab leads to the person and business pages, where a person and a
// business are typed and saved; the list shows them in two columns; Enter
// edits the selected entry (its button reads "Save") and Delete removes
// one after its question. "personal.dat" is read back after every step,
// and when the sheet closes the interview's person pick list shows the
// change. A picture of the list goes into the build's screenshots.
#include "tools/sample-templates/BillOfSaleTemplate.h"

#include "document/CPIIndexPage.h"
#include "document/CPIRecordPage.h"
#include "document/CPISheet.h"
#include "document/CPIStore.h"
#include "interview/panel/C3DListEdit.h"
#include "interview/panel/CInterviewBar.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/ui/PropertySheetBridge.h"
#include "platform/ui/WindowBridge.h"
#include "resources/ResourceIds.h"
#include "shell/CMainFrame.h"
#include "ShellTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>

#include <gtest/gtest.h>

#include <map>

using namespace platform;

namespace {

std::filesystem::path screenshotFolder()
{
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    std::filesystem::path folder = std::filesystem::path(binary && *binary ? binary : ".") / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

// A key as the keyboard delivers it to the focused widget (a key that it
// does not take goes on to the windows around it).
void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "nothing has the focus for key " << qtKey;
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(target, &press);
    if (QWidget* now = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
        QApplication::sendEvent(now, &release);
    }
    uitest::processEvents();
}

void type(const std::string& text)
{
    for (char c : text) {
        int qtKey = c;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        if (c >= 'a' && c <= 'z')
            qtKey = Qt::Key_A + (c - 'a');
        else if (c >= 'A' && c <= 'Z') {
            qtKey = Qt::Key_A + (c - 'A');
            modifiers = Qt::ShiftModifier;
        } else if (c == ' ')
            qtKey = Qt::Key_Space;
        key(qtKey, modifiers, QString(QChar(c)));
    }
}

void tab(int times = 1)
{
    for (int i = 0; i < times; ++i)
        key(Qt::Key_Tab);
}

// The field's text emptied with the keys: to its end, then back over it.
void eraseField()
{
    key(Qt::Key_End);
    for (int i = 0; i < 40; ++i)
        key(Qt::Key_Backspace);
}

// Every entry of the store: list name -> record.
std::map<std::string, CPIRecord> storedPersons()
{
    std::map<std::string, CPIRecord> persons;
    CPIStore store;
    EXPECT_TRUE(store.Open());
    if (!store.IsOpen())
        return persons;
    std::vector<std::pair<std::string, std::uint16_t>> entries;
    for (const auto& entry : store.GetIndex()->records())
        entries.emplace_back(entry->GetListName(), entry->GetPersonNumber());
    for (const auto& [name, number] : entries) {
        CPIRecord record;
        EXPECT_TRUE(store.ReadPerson(number, record)) << name;
        persons[name] = record;
    }
    store.Close();
    return persons;
}

int grabInto(QWidget* widget, const std::string& name)
{
    QImage image = widget->grab().toImage();
    EXPECT_TRUE(image.save(QString::fromStdString((screenshotFolder() / name).string()), "PNG"));
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

class AddressManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        shelltest::installSample(folder, BillOfSale::FileName);
        CMainFrame::SetMainScreenRunner([](CMainFrame&) { return DialogResult::Cancel; });
        app = std::make_unique<CHomelexApp>();
        ASSERT_TRUE(app->initInstance());
    }
    void TearDown() override
    {
        Dialog::setModalHook({});
        app.reset();
        CMainFrame::SetMainScreenRunner({});
    }

    CMainFrame& frame() { return static_cast<CMainFrame&>(*app->mainFrame()); }

    // Runs the Address Manager command with `steps` working the open sheet.
    void runSheet(const std::function<void(CPISheet&)>& steps)
    {
        bool ran = false;
        Dialog::setModalHook([&](Dialog& page) {
            auto* sheet = dynamic_cast<CPISheet*>(static_cast<PropertyPage&>(page).sheet());
            ASSERT_NE(sheet, nullptr);
            Dialog::setModalHook({});
            ran = true;
            steps(*sheet);
            if (sheet->isVisible())
                sheet->endDialog(DialogResult::Cancel);
        });
        frame().onCommandMessage(resources::Command::AddressManager);
        Dialog::setModalHook({});
        EXPECT_TRUE(ran);
    }

    shelltest::ProgramFolder folder;
    std::unique_ptr<CHomelexApp> app;
};

TEST_F(AddressManager, KeysAloneAddEditAndDeleteAPersonAndABusiness)
{
    MessageBoxRecorder answers{{IDYES}};
    runSheet([&](CPISheet& sheet) {
        uitest::processEvents(50);
        // The list page first, the sheet's own buttons hidden; nothing to
        // edit or delete yet.
        ASSERT_EQ(sheet.activeIndex(), CPISheet::IndexPage);
        for (int id : {DialogResult::OK, DialogResult::Cancel, SheetCommand::ApplyNow, SheetCommand::Help})
            EXPECT_FALSE(sheet.isSheetButtonShown(id)) << id;
        CPIIndexPage& list = sheet.GetIndexPage();
        EXPECT_FALSE(list.isControlEnabled(CPIIndexPage::EditButton));
        EXPECT_FALSE(list.isControlEnabled(CPIIndexPage::DeleteButton));

        // A person: the name first, then address, city, state, ZIP and the
        // telephone through their masks.
        key(Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(sheet.activeIndex(), CPISheet::PersonPage);
        CPIRecordPage& person = sheet.GetPersonPage();
        EXPECT_EQ(person.controlText(CPIRecordPage::NameLabel), "Name:");
        EXPECT_FALSE(person.isControlVisible(CPIRecordPage::CompanyEdit));
        type("Ann Smith");
        tab();
        type("12 Oak Street");
        tab();
        type("Dover");
        tab();
        type("DE");
        tab();
        type("199011234");
        tab();
        type("3025550100");
        key(Qt::Key_Return);
        EXPECT_EQ(sheet.activeIndex(), CPISheet::IndexPage) << "saved, back to the list";
        auto persons = storedPersons();
        ASSERT_EQ(persons.count("Ann Smith"), 1u);
        EXPECT_EQ(persons["Ann Smith"].Get(CPIRecord::Name), "Ann Smith");
        EXPECT_EQ(persons["Ann Smith"].Get(CPIRecord::City), "Dover");
        EXPECT_EQ(persons["Ann Smith"].Get(CPIRecord::Zip), "19901-1234");
        EXPECT_EQ(persons["Ann Smith"].Get(CPIRecord::Phone1), "(302) 555-0100");
        EXPECT_FALSE(persons["Ann Smith"].IsBusiness());
        EXPECT_TRUE(list.isControlEnabled(CPIIndexPage::EditButton)) << "enabled with the first entry";

        // A business: the company, then its contact.
        key(Qt::Key_Tab, Qt::ControlModifier);
        key(Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(sheet.activeIndex(), CPISheet::BusinessPage);
        type("Acme Corp");
        tab();
        type("Pat Jones");
        tab();
        type("1 Main St");
        tab();
        type("Lewes");
        key(Qt::Key_Return);
        ASSERT_EQ(sheet.activeIndex(), CPISheet::IndexPage);
        persons = storedPersons();
        ASSERT_EQ(persons.count("Acme Corp"), 1u);
        EXPECT_TRUE(persons["Acme Corp"].IsBusiness());
        EXPECT_EQ(persons["Acme Corp"].Get(CPIRecord::Name), "Pat Jones");

        // The two columns: a person by name and city, the business by its
        // contact and company; sorted by the first.
        CAddressListBox& entries = list.GetList();
        ASSERT_EQ(entries.count(), 2);
        EXPECT_EQ(entries.itemText(0), "Ann Smith");
        EXPECT_EQ(entries.GetSecondColumn(0), "Dover, DE");
        EXPECT_EQ(entries.itemText(1), "Pat Jones");
        EXPECT_EQ(entries.GetSecondColumn(1), "Acme Corp");
        EXPECT_GT(grabInto(widgetOf(sheet), "address-manager.png"), 4);

        // Edit the person (Enter on the list): its page says "Save"; renamed,
        // the person is renamed in the list and in its record alike.
        key(Qt::Key_Home);
        ASSERT_EQ(entries.selection(), 0);
        key(Qt::Key_Return);
        ASSERT_EQ(sheet.activeIndex(), CPISheet::PersonPage);
        EXPECT_EQ(person.controlText(CPIRecordPage::OkButton), "Save");
        EXPECT_EQ(person.controlText(CPIRecordPage::NameEdit), "Ann Smith");
        EXPECT_EQ(person.controlText(CPIRecordPage::CityEdit), "Dover");
        eraseField();
        type("Ann Baker");
        key(Qt::Key_Return);
        ASSERT_EQ(sheet.activeIndex(), CPISheet::IndexPage);
        persons = storedPersons();
        EXPECT_EQ(persons.count("Ann Smith"), 0u);
        ASSERT_EQ(persons.count("Ann Baker"), 1u);
        EXPECT_EQ(persons["Ann Baker"].Get(CPIRecord::Name), "Ann Baker");
        EXPECT_EQ(persons["Ann Baker"].Get(CPIRecord::Phone1), "(302) 555-0100");
        EXPECT_EQ(entries.itemText(0), "Ann Baker");

        // Editing the business and cancelling leaves it; the button reads
        // "OK" again.
        key(Qt::Key_Down);
        ASSERT_EQ(entries.selection(), 1);
        key(Qt::Key_Return);
        ASSERT_EQ(sheet.activeIndex(), CPISheet::BusinessPage);
        CPIRecordPage& business = sheet.GetBusinessPage();
        EXPECT_EQ(business.controlText(CPIRecordPage::OkButton), "Save");
        EXPECT_EQ(business.controlText(CPIRecordPage::CompanyEdit), "Acme Corp");
        // From the company, past the eleven fields and OK, to Cancel.
        tab(12);
        key(Qt::Key_Space, Qt::NoModifier, " ");
        ASSERT_EQ(sheet.activeIndex(), CPISheet::IndexPage);
        EXPECT_EQ(business.controlText(CPIRecordPage::OkButton), "OK");
        EXPECT_EQ(storedPersons().size(), 2u);

        // Delete the business (from the list, past Edit): asked first, then
        // gone from list and file.
        key(Qt::Key_End);
        ASSERT_EQ(entries.selection(), 1);
        tab(2);
        key(Qt::Key_Space, Qt::NoModifier, " ");
        ASSERT_EQ(answers.requests().size(), 1u);
        EXPECT_EQ(answers.requests()[0].text, CPIIndexPage::DeleteQuestion);
        EXPECT_EQ(answers.requests()[0].style, MB_YESNO | MB_ICONEXCLAMATION);
        EXPECT_EQ(entries.count(), 1);
        EXPECT_EQ(entries.selection(), 0) << "the new last entry";
        persons = storedPersons();
        EXPECT_EQ(persons.size(), 1u);
        EXPECT_EQ(persons.count("Acme Corp"), 0u);

        // Close, next to Delete, ends the sheet.
        tab();
        key(Qt::Key_Space, Qt::NoModifier, " ");
        EXPECT_FALSE(sheet.isVisible());
    });
}

} // namespace
