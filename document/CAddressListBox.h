// The list of the Address Manager's list page: every person and business
// of the address store in two columns, sorted by the first. Each item has
// a first-column text (its sort key), a second-column text and the person
// number it stands for, drawn by the list itself.
//
//   a person:                   its plain name | "city, state" (or either)
//   a business with a company
//   and a contact:              the contact    | the company
//   a business without company: the contact    | "city, state"
//   any other business:         its plain name | "city, state"
#pragma once

#include "document/CPIIndexRecord.h"
#include "document/CPIRecord.h"
#include "platform/ui/ListBoxControl.h"

#include <cstdint>
#include <string>
#include <vector>

class CPISheet;

class CAddressListBox : public platform::ListBoxControl {
public:
    // The error results of an addition.
    static constexpr int LB_ERR = -1;

    explicit CAddressListBox(CPISheet* sheet = nullptr) : m_sheet(sheet) {}

    // Adds the person's item in its sorted place; the position, or LB_ERR.
    int AddItem(const CPIIndexRecord& index, const CPIRecord& person);
    // Removes the first item of that person; FALSE when none has it.
    bool RemoveItemById(std::uint16_t personNumber);
    // The person number of an item; 0 for no such item.
    std::uint16_t GetPersonNumber(int item) const;
    std::string GetSecondColumn(int item) const;
    void ResetContent();

    // The two texts of a person's item.
    static std::string FirstColumnText(const CPIIndexRecord& index, const CPIRecord& person);
    static std::string SecondColumnText(const CPIIndexRecord& index, const CPIRecord& person);

    void onDrawItem(platform::DeviceContext& dc, int index, const platform::Rect& itemRect, bool selected,
                    bool focused) override;
    // A double click edits the item, as the Edit button does.
    bool onListDoubleClick(platform::Point point) override;

private:
    struct Item {
        std::string first;
        std::string second;
        std::uint16_t personNumber = 0;
    };
    // Shows the items again, the current one kept.
    void refill(int selected);

    CPISheet* m_sheet;
    std::vector<Item> m_items;
};
