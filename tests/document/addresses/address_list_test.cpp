// The two columns of the Address Manager's list, as made from an entry of
// the index and its person: a person by plain name and city and state; a
// business by its contact, with the company in the second column when it
// has both.
#include "document/CAddressListBox.h"

#include <gtest/gtest.h>

namespace {

TEST(AddressList, ColumnsOfPersonsAndBusinesses)
{
    struct Case {
        const char* listName;
        std::uint16_t nameLength; // of the plain name; 0x7fff: the whole list name
        bool business;
        const char* contact; // string 0
        const char* city;
        const char* state;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"Ann Smith", 0x7fff, false, "Ann Smith", "Dover", "DE", "Ann Smith", "Dover, DE"},
        {"Ann Smith", 0x7fff, false, "Ann Smith", "", "DE", "Ann Smith", "DE"},
        {"Ann Smith", 0x7fff, false, "Ann Smith", "Dover", "", "Ann Smith", "Dover"},
        // Two persons named Smith both show the plain name; their cities
        // tell them apart.
        {"Smith 12 Oak Street", 5, false, "Smith", "Dover", "DE", "Smith", "Dover, DE"},
        {"Smith 4 Elm Road", 5, false, "Smith", "Newark", "DE", "Smith", "Newark, DE"},
        {"Acme", 0x7fff, true, "Pat", "Lewes", "DE", "Pat", "Acme"},
        {"", 0x7fff, true, "Pat", "Lewes", "DE", "Pat", "Lewes, DE"},
        {"Acme", 0x7fff, true, "", "Lewes", "", "Acme", "Lewes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.listName << " / " << c.contact);
        CPIIndexRecord entry(c.listName, 1);
        entry.SetNameLength(c.nameLength);
        CPIRecord person;
        person.SetBusinessFlag(c.business ? 1 : 0);
        person.Set(CPIRecord::Name, c.contact);
        person.Set(CPIRecord::City, c.city);
        person.Set(CPIRecord::State, c.state);
        EXPECT_EQ(CAddressListBox::FirstColumnText(entry, person), c.first);
        EXPECT_EQ(CAddressListBox::SecondColumnText(entry, person), c.second);
    }
}

} // namespace
