// Check lists of the interview panel (see CChoiceListBox.h).

#include "interview/panel/CChoiceListBox.h"

#include "interview/panel/PanelMessages.h"

#include "platform/paint/DeviceContext.h"
#include "platform/ui/MenuTemplate.h"

namespace {
// Draws a list whose rows each carry a check mark, and changes the marks by mouse or Space. The
// marks live in m_checks, indexed by row and separate from the list's selection, so moving through
// the rows leaves them alone. Input handlers change the mark first, then the selection, and only
// then tell the main window, which can therefore read the new state. One message names the current
// row, another says that a mark changed.
constexpr platform::Color WindowColor{255, 255, 255};
constexpr platform::Color HighlightColor{0, 0, 128};
constexpr platform::Color HighlightTextColor{255, 255, 255};
} // namespace

CChoiceListBox::CChoiceListBox() = default;

CChoiceListBox::~CChoiceListBox()
{
    destroy();
}

// Changing the mode forgets all marks, so it has to come before the SetCheck calls that fill the
// list.
void CChoiceListBox::SetCheckMode(std::uint16_t mode)
{
    m_checkMode = mode;
    m_checks.clear();
}

void CChoiceListBox::SetCheck(int item, int state)
{
    if (item < 0)
        return;
    // The store grows on demand, with the rows in between unchecked: setting row 4 of an empty
    // store makes five entries.
    if (static_cast<std::size_t>(item) >= m_checks.size())
        m_checks.resize(static_cast<std::size_t>(item) + 1, 0);
    m_checks[static_cast<std::size_t>(item)] = static_cast<std::uint16_t>(state);
    redraw();
}

bool CChoiceListBox::GetCheck(int item) const
{
    // An item whose state was never set reads as unchecked.
    return item >= 0 && static_cast<std::size_t>(item) < m_checks.size()
        && m_checks[static_cast<std::size_t>(item)] != 0;
}

const platform::Bitmap& CChoiceListBox::checkImages()
{
    if (!m_bitmapLoaded) {
        m_checkBitmap = platform::Bitmap::fromResource(CheckBitmap);
        // The flag is set even when the bitmap comes back null, so a failed load is not repeated
        // at each drawing and onDrawItem draws its own box instead.
        m_bitmapLoaded = true;
    }
    return m_checkBitmap;
}

void CChoiceListBox::onDrawItem(platform::DeviceContext& dc, int index, const platform::Rect& itemRect, bool selected,
                                bool focused)
{
    dc.fillRect(itemRect, selected ? HighlightColor : WindowColor);
    const platform::Bitmap& images = checkImages();
    // The bitmap holds two pictures side by side, unchecked on the left and checked on the right.
    // If it is 26 pixels wide, each is 13 wide and the checked one starts at 13.
    const int imageWidth = images.isNull() ? 13 : images.width() / 2;
    const int imageHeight = images.isNull() ? 13 : images.height();
    const int x = itemRect.left + 1;
    const int y = itemRect.top + 1 + std::max(0, (itemRect.height() - imageHeight) / 2);
    const bool checked = GetCheck(index);
    if (!images.isNull()) {
        dc.drawBitmap(platform::Rect::fromPositionAndSize(x, y, imageWidth, imageHeight), images,
                      platform::Rect::fromPositionAndSize(checked ? imageWidth : 0, 0, imageWidth, imageHeight));
    } else {
        platform::Rect box = platform::Rect::fromPositionAndSize(x, y, imageWidth, imageHeight);
        dc.fillRect(box, platform::Color::white());
        dc.setPen(platform::PenStyle::Solid, 1, platform::Color::black());
        dc.setNullBrush();
        dc.rectangle(box);
        if (checked) {
            dc.moveTo(box.left + 2, box.top + 6);
            dc.lineTo(box.left + 5, box.bottom - 3);
            dc.lineTo(box.right - 2, box.top + 2);
        }
    }
    dc.selectFont(font());
    dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    dc.setTextColor(selected ? HighlightTextColor : platform::Color::black());
    platform::Rect textRect{itemRect.left + imageWidth + 5, itemRect.top, itemRect.right, itemRect.bottom};
    const std::string label = itemText(index);
    // NoPrefix keeps an '&' in a label visible instead of turning it into an underline.
    dc.drawText(label, textRect,
                platform::DrawTextFormat::SingleLine | platform::DrawTextFormat::VerticalCenter
                    | platform::DrawTextFormat::NoPrefix);
    if (focused) {
        platform::Size extent = dc.textExtent(label);
        int top = itemRect.top + std::max(0, (itemRect.height() - extent.height) / 2);
        dc.drawFocusRect(platform::Rect::fromPositionAndSize(textRect.left - 1, top, extent.width + 2, extent.height));
    }
}

int CChoiceListBox::itemAtPoint(platform::Point point) const
{
    // With rows 16 high and row 3 on top, y = 40 gives 40 / 16 + 3 = 5. The lower limit of 1
    // prevents a division by zero, and a point below the last row gives -1.
    int item = point.y / std::max(1, itemHeight()) + topIndex();
    return item >= 0 && item < count() ? item : -1;
}

void CChoiceListBox::toggle(int item)
{
    SetCheck(item, GetCheck(item) ? 0 : 1);
}

void CChoiceListBox::tellItem(int item)
{
    sendToMainWindow(PanelMessage::AnswerFocus, static_cast<platform::WParam>(item), controlId());
}

void CChoiceListBox::tellChanged()
{
    sendToMainWindow(PanelMessage::AnswerChanged, 0, controlId());
}

bool CChoiceListBox::onListButtonDown(platform::Point point)
{
    setFocus();
    int item = itemAtPoint(point);
    if (item < 0)
        return true;
    bool toggled = false;
    // Only a click in the check area changes the mark; a click on the label just selects the row.
    // The row is reported only if the selection moves, the change only if a mark was toggled.
    if (point.x < CheckArea) {
        toggle(item);
        toggled = true;
    }
    if (selection() != item) {
        setSelection(item);
        tellItem(item);
    }
    if (toggled)
        tellChanged();
    return true;
}

bool CChoiceListBox::onListDoubleClick(platform::Point point)
{
    int item = itemAtPoint(point);
    if (item < 0)
        return true;
    // A double click toggles wherever it falls in the row, label included.
    toggle(item);
    setSelection(item);
    tellItem(item);
    tellChanged();
    return true;
}

bool CChoiceListBox::onListCharacter(unsigned char character)
{
    // Space has already done its work in onListKeyDown, so its character is swallowed here.
    return character == ' ';
}

bool CChoiceListBox::onListKeyDown(int virtualKey, unsigned flags)
{
    using namespace platform::VirtualKey;
    int current = selection();
    switch (virtualKey) {
    case Space:
        if (current >= 0) {
            toggle(current);
            tellItem(current);
            tellChanged();
        }
        return true;
    case Up:
    case Down:
    case Home:
    case End:
    case Prior:
    case Next: {
        int last = count() - 1;
        // Targets are held inside the list: page down from row 4 with 5 visible rows and 8 in all
        // gives min(7, 9) = 7. With nothing selected, current is -1 and Down leads to row 0.
        int target = current;
        if (virtualKey == Up)
            target = std::max(0, current - 1);
        else if (virtualKey == Down)
            target = std::min(last, current + 1);
        else if (virtualKey == Home)
            target = 0;
        else if (virtualKey == End)
            target = last;
        else if (virtualKey == Prior)
            target = std::max(0, current - visibleCount());
        else
            target = std::min(last, current + visibleCount());
        // An empty list has last = -1; the key is still consumed, but nothing is selected or
        // reported.
        if (last >= 0) {
            setSelection(std::max(0, target));
            tellItem(selection());
        }
        return true;
    }
    default:
        return false;
    }
}

void CChoiceListBox::onFocusGained()
{
    // A row is selected before the focus is reported, so the arrow keys and Space have one to work
    // on.
    if (selection() < 0 && count() > 0)
        setSelection(0);
    notifyFocus();
}

void CChoiceListBox::onFocusLost()
{
    notifyChanged();
}
