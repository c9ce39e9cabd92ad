// The drop-down of a pick-list field (see CHXComboList.h).

#include "interview/panel/CHXComboList.h"

#include "interview/panel/C3DListEdit.h"
#include "interview/panel/CDropButton.h"
#include "interview/panel/PanelMessages.h"

// Fills a pop-up list from its field's items, moves the current item with the mouse and the
// scrolling, and writes the picked text back into the field. s_open points to the list that is
// open: open() sets it after closing any other, and the destructor clears it. Press, drag and
// release pass through three handlers joined by m_bMouseDown, and the release picks before it
// closes. Closing is left to the field's CloseDropList().
CHXComboList* CHXComboList::s_open = nullptr;

namespace {
constexpr int MoveTimer = 1;
constexpr int MoveTimerMilliseconds = 50;
} // namespace

CHXComboList::CHXComboList(C3DListEdit& edit) : m_edit(edit) {}

CHXComboList::~CHXComboList()
{
    if (s_open == this)
        s_open = nullptr;
    destroy();
}

bool CHXComboList::open(const platform::Rect& screenRect)
{
    if (s_open && s_open != this)
        s_open->m_edit.CloseDropList();
    if (!createPopup(&m_edit, screenRect, platform::ListStyle::VScroll | platform::ListStyle::HScroll))
        return false;
    s_open = this;
    setFont(m_edit.font());
    setItemHeight(m_edit.m_nLineHeight + 3);
    // The field's place at opening is the reference that onTimer compares with every 50
    // milliseconds.
    m_rcButton = m_edit.FieldScreenRect();
    startTimer(MoveTimer, MoveTimerMilliseconds);
    for (int i = 0; i < m_edit.ItemCount(); ++i)
        addItem(m_edit.ItemText(i));
    SelectBestMatch(m_edit.text());
    return true;
}

void CHXComboList::SelectBestMatch(const std::string& text)
{
    // With an item "Anna" and the text "Annie", the tries are "Annie", "Anni" and then "Ann",
    // which matches. An empty text skips the loop and takes the first item.
    for (std::size_t length = text.size(); length > 0; --length) {
        int found = findPrefix(text.substr(0, length));
        if (found >= 0) {
            setSelection(found);
            return;
        }
    }
    if (count() > 0)
        setSelection(0);
}

void CHXComboList::PickSelected()
{
    int current = selection();
    if (count() == 0 || current < 0)
        return;
    m_edit.setText(C3DListEdit::ShownPart(itemText(current)));
    m_edit.setSelection(0, -1);
    m_edit.setModified(true);
    if (m_edit.m_bPersonList)
        sendToMainWindow(PanelMessage::PersonPicked,
                         static_cast<platform::WParam>(static_cast<std::uint16_t>(m_edit.m_nSlot)), current);
}

void CHXComboList::MoveSelection(int direction)
{
    int next = selection() + direction;
    if (next >= 0 && next < count())
        setSelection(next);
}

int CHXComboList::itemAt(platform::Point point) const
{
    // With top item 5, height 16 and y 40 this gives 5 + 2 = 7. The height counts as at least 1 to
    // avoid dividing by zero, and points beyond the items are clamped to the nearest end.
    int item = topIndex() + point.y / std::max(1, itemHeight());
    return std::clamp(item, 0, std::max(0, count() - 1));
}

bool CHXComboList::onListButtonDown(platform::Point point)
{
    setSelection(itemAt(point));
    m_bMouseDown = true;
    return true;
}

bool CHXComboList::onListMouseMove(unsigned flags, platform::Point point)
{
    if (m_bMouseDown && (flags & 1u))
        setSelection(itemAt(point));
    return true;
}

void CHXComboList::onListButtonUp(platform::Point)
{
    // A release without a press that began in the list picks nothing.
    if (!m_bMouseDown)
        return;
    m_bMouseDown = false;
    PickSelected();
    m_edit.CloseDropList();
}

void CHXComboList::onListScrolled()
{
    int current = selection();
    int top = topIndex();
    // The current item is kept in view: with top 3 and five visible items last is 7, so a current
    // item 9 becomes 7.
    int last = top + visibleCount() - 1;
    if (current >= 0 && current < top)
        setSelection(top);
    else if (current > last)
        setSelection(last);
}

void CHXComboList::onOutsideButtonDown(platform::Point screenPoint)
{
    if (s_open != this)
        return;
    if (m_edit.DropButton() && m_edit.DropButton()->windowRect().contains(screenPoint))
        return; // the arrow toggles the list itself
    m_edit.CloseDropList();
}

void CHXComboList::onTimer(int id)
{
    if (id == MoveTimer && s_open == this && m_edit.FieldScreenRect() != m_rcButton)
        m_edit.CloseDropList();
}
