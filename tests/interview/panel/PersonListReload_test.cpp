// The bill of sale's buyer is a person of the address book: with the store
// empty the buyer's pick list has no list; a person added in the Address
// Manager while the interview waits on the buyer's screen is in that list
// as soon as the sheet closes, and picking the person fills the buyer's
// city and telephone.
#include "PanelFixture.h"

#include "tools/sample-templates/BillOfSaleTemplate.h"

#include "document/CPIRecordPage.h"
#include "document/CPISheet.h"
#include "interview/panel/C3DListEdit.h"
#include "interview/panel/CPicEdit.h"
#include "platform/ui/WindowBridge.h"
#include "resources/ResourceIds.h"

namespace {

using namespace paneltest;

class PersonListReload : public PanelTest {};

TEST_F(PersonListReload, APersonAddedInTheAddressManagerIsOfferedAtOnce)
{
    openSample(BillOfSale::FileName);
    // Past the checklist offer and the seller's screen.
    tab();
    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    next();
    next();
    ASSERT_EQ(question(), "BUYER");
    auto* buyer = dynamic_cast<C3DListEdit*>(panel().GetAnswerControl(0));
    ASSERT_NE(buyer, nullptr);
    EXPECT_TRUE(buyer->m_bPersonList);
    EXPECT_FALSE(buyer->m_bListEnabled) << "nobody in the address book yet";

    // F2's command: the sheet adds a person on its person page.
    platform::Dialog::setModalHook([](platform::Dialog& page) {
        platform::Dialog::setModalHook({});
        auto& sheet = *dynamic_cast<CPISheet*>(static_cast<platform::PropertyPage&>(page).sheet());
        ASSERT_TRUE(sheet.setActivePage(CPISheet::PersonPage));
        CPIRecordPage& person = sheet.GetPersonPage();
        person.setControlText(CPIRecordPage::NameEdit, "Lee Chan");
        person.setControlText(CPIRecordPage::CityEdit, "Newark");
        person.onCommandMessage(CPIRecordPage::OkButton);
        sheet.endDialog(platform::DialogResult::OK);
    });
    frame->onCommandMessage(resources::Command::AddressManager);
    uitest::processEvents(20);

    ASSERT_TRUE(buyer->m_bListEnabled) << "the lists were read again when the sheet closed";
    ASSERT_NE(buyer->m_pList, nullptr);
    EXPECT_EQ(*buyer->m_pList, std::vector<std::string>{"Lee Chan"});

    // Picked from the list, the person fills the buyer's ring of fields.
    platform::widgetOf(*frame)->activateWindow();
    buyer->setFocus();
    uitest::processEvents();
    key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(buyer->IsDropListOpen());
    key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(buyer->text(), "Lee Chan");
    EXPECT_EQ(panel().GetAnswerControl(1)->window().text(), "Newark");
    auto city = document()->GetAnswerById(BillOfSale::idOf(BillOfSale::BuyerCity), 0);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->variant().stringValue(), "Newark");
}

} // namespace
