// A list of persons that the address store fills: a list box or combo box
// of a window above, through this narrow interface, or a test's list.
#pragma once

#include <cstdint>
#include <string>

class PersonList {
public:
    virtual ~PersonList() = default;
    // Adds an item; its index, or a negative number when it cannot be added.
    virtual int AddString(const std::string& text) = 0;
    // Sets the item's data; FALSE when it cannot be set.
    virtual bool SetItemData(int index, std::uint32_t data) = 0;
    virtual void DeleteString(int index) = 0;
};
