// Menus and accelerator tables of the resources, and the live menu's
// searches and edits.

#include "platform/ui/MenuTemplate.h"

#include "platform/text/CaseMapping.h"

#include <map>

namespace platform {

namespace {

// Keeps two registries, one of menus and one of accelerator tables, each by resource number, and
// hands out copies, so edits to a loaded Menu never reach the registry. The tree searches are
// recursive and depth first: Menu's methods pass their top-level items to them and get back
// pointers into the live tree. Those pointers hold only until the vector they point into changes.
std::map<int, std::vector<MenuItem>>& menus()
{
    static std::map<int, std::vector<MenuItem>> registry;
    return registry;
}

std::map<int, std::vector<Accelerator>>& tables()
{
    static std::map<int, std::vector<Accelerator>> registry;
    return registry;
}

MenuItem* findIn(std::vector<MenuItem>& items, int id)
{
    for (MenuItem& item : items) {
        // Separators and pop-ups are passed over even when the number matches; both normally have
        // id 0, so a search for 0 would otherwise stop at them.
        if (!item.separator && !item.isPopup() && item.id == id)
            return &item;
        if (item.isPopup())
            if (MenuItem* found = findIn(item.children, id))
                return found;
    }
    return nullptr;
}

std::vector<MenuItem>* containerIn(std::vector<MenuItem>& items, int id, int* index)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        MenuItem& item = items[i];
        if (!item.separator && !item.isPopup() && item.id == id) {
            // Written only on a match, so a failed search leaves the caller's index as it was.
            if (index)
                *index = static_cast<int>(i);
            return &items;
        }
        if (item.isPopup())
            if (auto* found = containerIn(item.children, id, index))
                return found;
    }
    return nullptr;
}

void collectIds(const std::vector<MenuItem>& items, std::vector<int>& ids)
{
    for (const MenuItem& item : items) {
        if (item.isPopup())
            collectIds(item.children, ids);
        else if (!item.separator)
            ids.push_back(item.id);
    }
}

} // namespace

Menu Menu::load(int resourceId)
{
    auto it = menus().find(resourceId);
    if (it == menus().end())
        return Menu();
    return Menu(it->second);
}

bool Menu::exists(int resourceId)
{
    return menus().count(resourceId) != 0;
}

void Menu::registerMenu(int resourceId, std::vector<MenuItem> items)
{
    // Registering a number again replaces its menu; copies loaded earlier keep their old items.
    menus()[resourceId] = std::move(items);
}

MenuItem* Menu::findItem(int id)
{
    return findIn(m_items, id);
}

const MenuItem* Menu::findItem(int id) const
{
    return findIn(const_cast<std::vector<MenuItem>&>(m_items), id);
}

std::vector<MenuItem>* Menu::findContainer(int id, int* index)
{
    return containerIn(m_items, id, index);
}

MenuItem* Menu::findPopup(const std::string& text)
{
    // The '&' counts in the comparison: "&tools" finds "&Tools", "Tools" does not.
    for (MenuItem& item : m_items)
        if (item.isPopup() && toUpper(item.text) == toUpper(text))
            return &item;
    return nullptr;
}

bool Menu::removeItem(int id)
{
    int index = -1;
    std::vector<MenuItem>* container = findContainer(id, &index);
    if (!container)
        return false;
    container->erase(container->begin() + index);
    // Removal counts as a change; edits made through items() or findItem() need their own touch().
    touch();
    return true;
}

std::vector<int> Menu::commandIds() const
{
    std::vector<int> ids;
    collectIds(m_items, ids);
    return ids;
}

AcceleratorTable AcceleratorTable::load(int resourceId)
{
    auto it = tables().find(resourceId);
    if (it == tables().end())
        return AcceleratorTable();
    return AcceleratorTable(it->second);
}

void AcceleratorTable::registerTable(int resourceId, std::vector<Accelerator> entries)
{
    tables()[resourceId] = std::move(entries);
}

int AcceleratorTable::commandFor(int key, unsigned modifiers) const
{
    // The modifiers must be equal, not just included: an entry with Control (0x08) does not answer
    // Control+Shift (0x0C). The first of equal entries wins.
    for (const Accelerator& entry : m_entries)
        if (entry.key == key && entry.modifiers == modifiers)
            return entry.command;
    return 0;
}

} // namespace platform
