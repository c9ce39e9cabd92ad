// Date answers (see C3DDateEdit.h).

#include "interview/panel/C3DDateEdit.h"

#include "interview/DateLibrary.h"

#include "platform/message/MessageBox.h"

#include <cstdio>

// Reads and writes a date field through the date library and handles its shortcut keys. A shortcut
// replaces the whole text with a new date, while other accepted characters are typed normally and
// judged later by Validate. The range in m_firstDate and m_lastDate is used by Validate and by the
// message of ReportInvalid, but not by SetDate or the shortcut keys.
C3DDateEdit::~C3DDateEdit()
{
    destroy();
}

bool C3DDateEdit::GetDate(CPackedDate* date) const
{
    return ParseDate(text(), date);
}

bool C3DDateEdit::SetDate(CPackedDate date)
{
    // An empty date clears the field, and so does a date for which FormatDate returns null.
    const char* formatted = date.isEmpty() ? "" : FormatDate(date);
    setText(formatted ? formatted : "");
    return true;
}

bool C3DDateEdit::Validate(const std::string& text)
{
    if (text.empty())
        return true;
    CPackedDate date;
    if (!ParseDate(text, &date) || date.isEmpty())
        return false;
    // Dates are compared as day numbers, and both limits are inside the range.
    if (DateToDayNumber(date) < DateToDayNumber(m_firstDate) || DateToDayNumber(date) > DateToDayNumber(m_lastDate))
        return false;
    const char* standard = FormatDate(date);
    if (standard && text != standard)
        setText(standard);
    return true;
}

std::string DateInvalidText(const std::string& windowText, CPackedDate first, CPackedDate last)
{
    const std::string head = windowText.substr(0, 9);
    char buffer[256];
    CPackedDate probe;
    // A beginning that reads as a real date gets the message with the range; anything else is
    // quoted as unrecognizable. The two limits are formatted into separate buffers because both
    // are needed in the same call.
    if (!head.empty() && ParseDate(head, &probe) && !probe.isEmpty()) {
        char low[DateTextSize];
        char high[DateTextSize];
        std::snprintf(buffer, sizeof buffer, "Please enter a date between '%s' and '%s'.", FormatDateTo(low, first),
                      FormatDateTo(high, last));
    } else {
        std::snprintf(buffer, sizeof buffer, "'%s' is not recognizable.\n\nPlease enter a valid date.", head.c_str());
    }
    return buffer;
}

void C3DDateEdit::ReportInvalid()
{
    platform::showMessageBox(DateInvalidText(text(), m_firstDate, m_lastDate), {}, platform::MB_OK);
}

bool C3DDateEdit::onEditCharacter(unsigned char character)
{
    // Enter, Escape and Tab belong to the panel; Backspace to the edit.
    if (character < ' ')
        return false;
    // Characters from the space up to '*' skip both the shortcut and the letter tests and go
    // straight to the edit. '+' comes right after '*' in ASCII, so it is still seen as a shortcut.
    if (character > '*') {
        int step = DateKeyToStep(character);
        if (step >= 0) {
            CPackedDate date;
            // A step starts from the date in the field if that can be read, otherwise from today.
            // An empty or half-typed field therefore still answers the shortcut keys.
            if (!IsDateText(text(), false) || !ParseDate(text(), &date) || date.isEmpty())
                GetToday(&date);
            StepDate(&date, step);
            SetDate(date);
            // Selecting everything lets the next typed character start a new date. The modified
            // flag is set here because the text was put in by code, not typed.
            setSelection(0, -1);
            setModified(true);
            return true;
        }
        // A letter typed by mistake is refused out loud, so that a city
        // name typed into the wrong field does not vanish unnoticed.
        if (!IsDateChar(character)) {
            platform::Window::beep();
            return true;
        }
    }
    defaultCharacter(character);
    if (character >= ' ')
        checkOwnOption(true);
    return true;
}

void C3DDateEdit::onFocusGained()
{
    notifyFocus(true);
}

void C3DDateEdit::onFocusLost()
{
    notifyChanged(true);
    redrawFrame();
}
