// The Address Manager's list of persons (see CAddressListBox.h).
#include "document/CAddressListBox.h"

#include "document/CPIIndexPage.h"
#include "document/CPISheet.h"
#include "document/ListNameCollation.h"
#include "platform/paint/DeviceContext.h"

#include <algorithm>

using namespace platform;

namespace {

// Keeps the items in m_items, sorted by first column, and mirrors them row by row into the base
// list box, so a row number is also an index into m_items. Adding and removing change m_items
// first, then refill rebuilds the rows with the selection moved along with its item. The base list
// gets the first column only; drawing takes both texts from m_items.
constexpr Color WindowColor{255, 255, 255};
constexpr Color WindowTextColor{0, 0, 0};
constexpr Color HighlightColor{0, 0, 128};
constexpr Color HighlightTextColor{255, 255, 255};

std::string cityAndState(const CPIRecord& person)
{
    const std::string& city = person.Get(CPIRecord::City);
    const std::string& state = person.Get(CPIRecord::State);
    if (!city.empty() && !state.empty())
        return city + ", " + state;
    // With one part empty the other stands alone, without a comma; with both empty the text is
    // empty.
    return city.empty() ? state : city;
}

} // namespace

std::string CAddressListBox::FirstColumnText(const CPIIndexRecord& index, const CPIRecord& person)
{
    if (person.IsBusiness() && !person.Get(CPIRecord::Name).empty())
        return person.Get(CPIRecord::Name);
    return index.GetPlainName();
}

std::string CAddressListBox::SecondColumnText(const CPIIndexRecord& index, const CPIRecord& person)
{
    // The plain name goes second only when the first column shows the Name instead; a business
    // without a Name already has its plain name there.
    if (person.IsBusiness() && !index.GetListName().empty() && !person.Get(CPIRecord::Name).empty())
        return index.GetPlainName();
    return cityAndState(person);
}

int CAddressListBox::AddItem(const CPIIndexRecord& index, const CPIRecord& person)
{
    // Without a control nothing is stored, so m_items and the rows stay in step.
    if (!exists())
        return LB_ERR;
    Item item{FirstColumnText(index, person), SecondColumnText(index, person), index.GetPersonNumber()};
    // Sorted by the first column, as the list keeps its texts.
    auto place = std::upper_bound(m_items.begin(), m_items.end(), item,
                                  [](const Item& a, const Item& b) { return compareListNames(a.first, b.first) < 0; });
    // An equal name lands behind those already there. The position is taken now because the insert
    // invalidates the iterator.
    const int position = static_cast<int>(place - m_items.begin());
    int selected = selection();
    m_items.insert(place, std::move(item));
    // With row 2 selected, an insert at 1 moves the selection to 3, and one at 3 leaves it. No
    // selection, -1, stays -1.
    if (selected >= position)
        ++selected;
    refill(selected);
    return count() == static_cast<int>(m_items.size()) ? position : LB_ERR;
}

bool CAddressListBox::RemoveItemById(std::uint16_t personNumber)
{
    auto found = std::find_if(m_items.begin(), m_items.end(),
                              [personNumber](const Item& item) { return item.personNumber == personNumber; });
    if (found == m_items.end())
        return false;
    const int position = static_cast<int>(found - m_items.begin());
    int selected = selection();
    m_items.erase(found);
    // With row 4 selected, removing row 2 selects 3; removing row 4 itself leaves nothing
    // selected.
    if (selected > position)
        --selected;
    else if (selected == position)
        selected = -1;
    refill(selected);
    return true;
}

std::uint16_t CAddressListBox::GetPersonNumber(int item) const
{
    return item >= 0 && item < static_cast<int>(m_items.size()) ? m_items[static_cast<std::size_t>(item)].personNumber
                                                                : 0;
}

std::string CAddressListBox::GetSecondColumn(int item) const
{
    return item >= 0 && item < static_cast<int>(m_items.size()) ? m_items[static_cast<std::size_t>(item)].second
                                                                : std::string();
}

void CAddressListBox::ResetContent()
{
    m_items.clear();
    clear();
}

void CAddressListBox::refill(int selected)
{
    // Read before clear empties the list, so that the scroll position can be put back.
    const int top = topIndex();
    clear();
    for (const Item& item : m_items)
        addItem(item.first);
    if (selected >= 0 && selected < count())
        setSelection(selected);
    // The old top row may be gone: top 9 with 5 rows left becomes 4, and an empty list gives 0.
    setTopIndex(std::min(top, std::max(0, count() - 1)));
}

void CAddressListBox::onDrawItem(DeviceContext& dc, int index, const Rect& itemRect, bool selected, bool focused)
{
    // Filled before the index check, so a row without an item still gets its background.
    dc.fillRect(itemRect, selected ? HighlightColor : WindowColor);
    if (index >= 0 && index < static_cast<int>(m_items.size())) {
        const Item& item = m_items[static_cast<std::size_t>(index)];
        dc.selectFont(font());
        dc.setBackgroundMode(BackgroundMode::Transparent);
        dc.setTextColor(selected ? HighlightTextColor : WindowTextColor);
        // For a row from 0 to 200 the middle is 100: the first column spans 2 to 90, the second
        // 110 to 200.
        const int middle = itemRect.left + itemRect.width() / 2;
        // NoPrefix draws an ampersand in a company name as itself instead of underlining the next
        // letter.
        const unsigned format = DrawTextFormat::SingleLine | DrawTextFormat::VerticalCenter | DrawTextFormat::NoPrefix;
        Rect first{itemRect.left + 2, itemRect.top, middle - 10, itemRect.bottom};
        Rect second{middle + 10, itemRect.top, itemRect.right, itemRect.bottom};
        dc.drawText(item.first, first, format);
        dc.drawText(item.second, second, format);
    }
    if (focused)
        dc.drawFocusRect(itemRect);
}

bool CAddressListBox::onListDoubleClick(Point)
{
    if (m_sheet)
        m_sheet->GetIndexPage().OnEdit();
    return false;
}
