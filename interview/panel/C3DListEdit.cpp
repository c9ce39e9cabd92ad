// Pick-list answers (see C3DListEdit.h).

#include "interview/panel/C3DListEdit.h"

#include "interview/panel/CDropButton.h"
#include "interview/panel/CHXComboList.h"
#include "interview/panel/PanelMessages.h"

#include "platform/ui/MenuTemplate.h"

namespace {

// Posted to the field itself: the drop-down that closed is deleted once
// the event that closed it has been handled.
constexpr unsigned DeleteClosedList = platform::Message::User + 0x25;

// Folds A to Z only ('A' is 65, 'a' is 97); other characters, accented letters included, are
// compared as they are.
char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// An empty prefix matches every text, so callers that must not match on an empty field have to
// test for that themselves.
bool beginsWithIgnoringCase(const std::string& text, const std::string& prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (lowerAscii(text[i]) != lowerAscii(prefix[i]))
            return false;
    return true;
}

} // namespace

// The handler frees the list that CloseDropList parked in m_closing. Until that message arrives
// the closed list object stays alive, so its own code may still be running when it is closed.
C3DListEdit::C3DListEdit()
{
    setMessageHandler(DeleteClosedList, [this](platform::WParam, platform::LParam) -> platform::LResult {
        m_closing.reset();
        return 0;
    });
}

C3DListEdit::~C3DListEdit()
{
    // An open list is owned through this raw pointer and a closed one through m_closing, so both
    // are released here, before the edit's own window is destroyed.
    if (m_pDropList) {
        delete m_pDropList;
        m_pDropList = nullptr;
    }
    m_closing.reset();
    m_pDropButton.reset();
    destroy();
}

bool C3DListEdit::Create(unsigned style, const platform::Rect& rect, platform::Window* parent, int id,
                         const platform::TextMetrics& metrics)
{
    platform::Rect editRect = rect;
    // The arrow takes the right 19 pixels: a field from 100 to 200 gets its edit at 100 to 181 and
    // its arrow at 181 to 200. The edit keeps at least one pixel of width.
    editRect.right = std::max(editRect.left + 1, rect.right - ArrowWidth);
    if (!create(parent, editRect, id, style))
        return false;
    m_nLineHeight = metrics.height + metrics.externalLeading;
    m_pDropButton = std::make_unique<CDropButton>(*this);
    platform::Rect arrow{rect.right - ArrowWidth, rect.top, rect.right, rect.bottom};
    return m_pDropButton->create(parent, arrow);
}

// Unlike in Create, rect covers the edit alone, and the arrow is placed to the right of it. An
// edit ending at 181 puts the arrow at 181 to 200, converted to screen coordinates for moveWindow.
void C3DListEdit::moveInParent(const platform::Rect& rect)
{
    platform::Rect full = rect;
    full.right = rect.right + ArrowWidth;
    EditControl::moveInParent(rect);
    if (m_pDropButton && m_pDropButton->exists()) {
        platform::Rect arrow{full.right - ArrowWidth, full.top, full.right, full.bottom};
        platform::Point topLeft = parentWindow() ? parentWindow()->clientToScreen(arrow.topLeft()) : arrow.topLeft();
        m_pDropButton->moveWindow(
            platform::Rect::fromPositionAndSize(topLeft.x, topLeft.y, arrow.width(), arrow.height()));
    }
}

platform::Rect C3DListEdit::FieldScreenRect() const
{
    platform::Rect edit = windowRect();
    if (m_pDropButton && m_pDropButton->exists())
        edit.right = std::max(edit.right, m_pDropButton->windowRect().right);
    return edit;
}

int C3DListEdit::ItemCount() const
{
    if (!m_pList)
        return 0;
    int count = static_cast<int>(m_pList->size());
    // The caption is not counted; the lower limit of 0 covers a list with no strings at all.
    return m_bPersonList ? count : std::max(0, count - 1);
}

std::string C3DListEdit::ItemText(int item) const
{
    if (!m_pList || item < 0 || item >= ItemCount())
        return std::string();
    // Item numbers start at 0 in both kinds of list, so item 0 of a pick list is its second
    // string, after the caption.
    return (*m_pList)[static_cast<std::size_t>(m_bPersonList ? item : item + 1)];
}

// "DE: Germany" gives "DE". A text that starts with a colon is kept whole, since its shown part
// would otherwise be empty.
std::string C3DListEdit::ShownPart(const std::string& item)
{
    std::size_t colon = item.find(':');
    if (colon == std::string::npos || colon == 0)
        return item;
    return item.substr(0, colon);
}

int C3DListEdit::currentItem() const
{
    const std::string current = text();
    if (current.empty())
        return -1;
    // Exact matches are tried over the whole list before beginnings. With the items "Annex" and
    // "Ann", the text "Ann" finds the second one, not the first.
    for (int i = 0; i < ItemCount(); ++i)
        if (ShownPart(ItemText(i)) == current)
            return i;
    for (int i = 0; i < ItemCount(); ++i)
        if (beginsWithIgnoringCase(ItemText(i), current))
            return i;
    return -1;
}

void C3DListEdit::AutoComplete()
{
    if (!m_bListEnabled)
        return;
    const std::string typed = text();
    for (int i = 0; i < ItemCount(); ++i) {
        if (beginsWithIgnoringCase(ItemText(i), typed)) {
            setText(ShownPart(ItemText(i)));
            return;
        }
    }
}

// Moves without wrapping: at either end the field stays as it is. An empty field, or text that
// matches no item, goes to the first item whichever direction was asked for.
void C3DListEdit::StepItem(int direction)
{
    if (!m_bListEnabled || ItemCount() == 0)
        return;
    int item = currentItem();
    int next;
    if (text().empty() || item < 0)
        next = 0;
    else
        next = item + direction;
    if (next < 0 || next >= ItemCount())
        return;
    setText(ShownPart(ItemText(next)));
    setSelection(0, -1);
    setModified(true);
}

void C3DListEdit::UpdateList()
{
    if (m_pDropButton)
        m_pDropButton->ShowDropList();
}

void C3DListEdit::ShowDropList()
{
    if (m_pDropList || !m_bListEnabled || ItemCount() == 0)
        return;
    if (CHXComboList* other = CHXComboList::OpenList())
        (void)other;
    auto list = std::make_unique<CHXComboList>(*this);
    platform::Rect field = FieldScreenRect();
    const int entries = ItemCount();
    // With a line height of 16, one entry gives 26 pixels and three give 57; eight would give 152
    // and are cut to the limit of 140.
    int height = entries == 1 ? m_nLineHeight + 10 : entries * (m_nLineHeight + 3);
    height = std::min(height, DropHeightLimit);
    int width = field.width();
    for (int i = 0; i < entries; ++i)
        width = std::max(width, textWidth(ItemText(i)) + 24);
    // The list opens below only if a list of full height would fit there, however short this one
    // is.
    const bool below = field.bottom + DropHeightLimit <= platform::Window::screenSize().height;
    const int top = below ? field.bottom : field.top - DropHeightLimit;
    platform::Rect place =
        platform::Rect::fromPositionAndSize(field.left, top, width, below ? height : DropHeightLimit);
    // A short list above the field is moved down so that its lower edge touches the field.
    if (!below && height < DropHeightLimit)
        place = platform::Rect::fromPositionAndSize(field.left, field.top - height, width, height);
    // The pointer is stored before open is called, so a failed open can be cleaned up by
    // CloseDropList like any other closing.
    m_pDropList = list.release();
    if (!m_pDropList->open(place)) {
        CloseDropList();
        return;
    }
}

void C3DListEdit::CloseDropList()
{
    if (m_pDropList) {
        CHXComboList* closing = m_pDropList;
        // The pointer is cleared before the window is hidden, so anything that runs during hide
        // already sees the list as closed. The object then moves to m_closing and is freed by the
        // posted message.
        m_pDropList = nullptr;
        closing->hide();
        m_closing.reset(closing);
        postMessage(DeleteClosedList);
    }
    setFocus();
}

void C3DListEdit::destroyClosedList()
{
    m_closing.reset();
}

bool C3DListEdit::onEditKeyDown(int virtualKey, unsigned flags)
{
    setModified(true);
    if ((flags & platform::KeyFlag::Alt)
        && (virtualKey == platform::VirtualKey::Up || virtualKey == platform::VirtualKey::Down)) {
        if (m_pDropList)
            CloseDropList();
        else
            ShowDropList();
        return true;
    }
    switch (virtualKey) {
    case platform::VirtualKey::Delete:
        // A field that only takes listed items swallows Delete, so its text cannot be removed by
        // that key.
        return m_bDropOnly;
    case platform::VirtualKey::Up:
    case platform::VirtualKey::Down:
        if (m_pDropList)
            m_pDropList->MoveSelection(virtualKey == platform::VirtualKey::Down ? 1 : -1);
        else
            StepItem(virtualKey == platform::VirtualKey::Down ? 1 : -1);
        return true;
    case platform::VirtualKey::Tab:
        if (m_pDropList) {
            m_pDropList->PickSelected();
            CloseDropList();
        }
        // Tab takes the selected item but is still passed on, so it can also move the focus.
        return false;
    default:
        return false;
    }
}

bool C3DListEdit::onEditCharacter(unsigned char character)
{
    if (m_pDropList) {
        if (character == 0x1B) {
            CloseDropList();
            return true;
        }
        if (character == '\r') {
            m_pDropList->PickSelected();
            CloseDropList();
            return true;
        }
    }
    if (m_bDropOnly) {
        if (character < 0x20)
            return false;
        // Here a typed character is never inserted; it opens the list and selects an item
        // beginning with it. The list is tested again afterwards because ShowDropList opens
        // nothing when there are no items or the list is disabled.
        ShowDropList();
        if (m_pDropList) {
            int found = m_pDropList->findPrefix(std::string(1, static_cast<char>(character)));
            if (found >= 0)
                m_pDropList->setSelection(found);
        }
        return true;
    }
    // Backspace goes to the edit without completion, which would otherwise put the removed
    // characters straight back.
    if (character == '\b')
        return false;
    if (character < 0x20) {
        setSelection(caretPosition(), caretPosition());
        return false;
    }
    checkOwnOption();
    defaultCharacter(character);
    // The caret is read before completion replaces the text, and the added tail is then selected.
    // Typing "G" with the item "Germany" shows "Germany" with "ermany" selected, so the next
    // letter overwrites the proposal.
    const int caret = caretPosition();
    if (m_pDropList) {
        int found = m_pDropList->findPrefix(text());
        if (found >= 0) {
            m_pDropList->setSelection(found);
            setText(ShownPart(m_pDropList->itemText(found)));
            setSelection(caret, -1);
        }
    } else {
        AutoComplete();
        setSelection(caret, -1);
    }
    setModified(true);
    return true;
}

void C3DListEdit::onEditKeyUp(int virtualKey, unsigned)
{
    if (virtualKey == platform::VirtualKey::Escape && m_pDropList)
        CloseDropList();
}

void C3DListEdit::onEditDoubleClick(platform::Point)
{
    setSelection(0, -1);
}

void C3DListEdit::onFocusGained()
{
    notifyFocus();
    if (m_pDropList)
        CloseDropList();
}

void C3DListEdit::onFocusLost()
{
    notifyChanged();
    // The main window hears of a person field only if its text was modified and is not empty. The
    // slot is narrowed to 16 bits first, so a negative number is not sign-extended into the wider
    // parameter.
    if (m_bPersonList && isModified() && !text().empty())
        sendToMainWindow(PanelMessage::PersonPicked, static_cast<platform::WParam>(static_cast<std::uint16_t>(m_nSlot)),
                         PersonFieldLeft);
    redrawFrame();
}
