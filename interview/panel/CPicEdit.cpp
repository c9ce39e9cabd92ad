// Masked answers (see CPicEdit.h).

#include "interview/panel/CPicEdit.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/MenuTemplate.h"

namespace {

// Keeps a typed answer in shape with two strings of equal length, the compiled mask and the text
// on display. CompileMask marks each input slot by adding this bit to its mask letter, so one byte
// per position tells slots from literals. The key, character and clipboard handlers read the
// selection, step between slots with NextPosition and PreviousPosition, change m_strText and then
// call ShowText, which alone hands the text to the edit control. Code that changes m_strMask must
// call BuildDisplayText before anything indexes the text again.
constexpr unsigned char MaskBit = 0x80;

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// An empty result means the type has no mask; SetMaskForType turns it into false.
std::string MaskForAnswerType(int type)
{
    switch (type) {
    case 4:
        return "XXXXX";
    case 5:
        return "(999) 999-9999";
    case 7:
        return "999-99-9999";
    case 12:
        return "999-999-999";
    case 20:
        // Ten digit slots before the bracket and four inside it; brackets and blanks are literals,
        // so GetText(false) gives 14 characters.
        return "(999) 999-9999 [9999]";
    case 21:
        return "(999) 999-9999 [99999]";
    case 22:
        return "99999";
    case 23:
        return "99999-9999";
    case 24:
        return "99999-999999";
    default:
        return std::string();
    }
}

CPicEdit::~CPicEdit()
{
    // Done here and not left to the base class: while this body runs, virtual calls still reach
    // this class's handlers and its strings still exist.
    destroy();
}

// Drops the escape character and keeps the one after it as a literal: "/99" becomes a literal 9
// and one digit slot. An escape at the very end adds nothing.
void CPicEdit::CompileMask(const std::string& source)
{
    m_strMask.clear();
    bool escaped = false;
    for (char c : source) {
        if (escaped) {
            m_strMask += c;
            escaped = false;
        } else if (c == m_chLiteral) {
            escaped = true;
        } else if (m_strMaskChars.find(c) != std::string::npos) {
            // '9' is 0x39 and is stored as 0xB9; IsValidChar subtracts the bit again to find the
            // class.
            m_strMask += static_cast<char>(static_cast<unsigned char>(c) + MaskBit);
        } else {
            m_strMask += c;
        }
    }
}

// Positions outside the mask count as literals, so callers that test this first may then index the
// mask without a range check.
bool CPicEdit::IsLiteral(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_strMask.size()))
        return true;
    return static_cast<unsigned char>(m_strMask[static_cast<std::size_t>(position)]) < MaskBit;
}

// May rewrite the character: an L slot turns 'Q' into 'q', a U slot the reverse. Callers must
// store the changed value, not the one they passed in.
bool CPicEdit::IsValidChar(int position, char& character) const
{
    if (character == '\0' || IsLiteral(position))
        return false;
    const char letter =
        static_cast<char>(static_cast<unsigned char>(m_strMask[static_cast<std::size_t>(position)]) - MaskBit);
    switch (letter) {
    case '9':
        return isDigit(character);
    case 'A':
        return isLetter(character);
    case 'N':
        return isLetter(character) || isDigit(character);
    case 'L':
        if (!isLetter(character))
            return false;
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character + 32);
        return true;
    case 'U':
        if (!isLetter(character))
            return false;
        if (character >= 'a' && character <= 'z')
            character = static_cast<char>(character - 32);
        return true;
    case 'X':
        return true;
    default:
        return false;
    }
}

void CPicEdit::BuildDisplayText()
{
    m_strText.clear();
    for (std::size_t p = 0; p < m_strMask.size(); ++p)
        m_strText += IsLiteral(static_cast<int>(p)) ? m_strMask[p] : m_chPrompt;
}

// Reads the selection before replacing the text and sets it again afterwards. It also marks the
// field modified unless it is read-only, so callers that change nothing should not call it.
void CPicEdit::ShowText()
{
    int start = 0;
    int end = 0;
    getSelection(start, end);
    EditControl::setText(m_strText);
    setSelection(start, end);
    if (!m_bReadOnly)
        setModified(true);
}

bool CPicEdit::SetMask(const std::string& mask)
{
    CompileMask(mask);
    BuildDisplayText();
    ShowText();
    // Must follow ShowText, which has just set the flag; an empty mask is not an edit by the user.
    setModified(false);
    MoveCaret(-1, 1, 0);
    return true;
}

bool CPicEdit::SetMaskForType(int type)
{
    std::string mask = MaskForAnswerType(type);
    // Leaves the present mask and answer type as they were.
    if (mask.empty())
        return false;
    m_nAnswerType = type;
    return SetMask(mask);
}

void CPicEdit::SetPromptChar(char prompt)
{
    if (prompt == '\0')
        return;
    // Empty slots are recognised by the old prompt, so they are swapped before m_chPrompt changes.
    for (std::size_t p = 0; p < m_strText.size(); ++p)
        if (!IsLiteral(static_cast<int>(p)) && m_strText[p] == m_chPrompt)
            m_strText[p] = prompt;
    m_chPrompt = prompt;
    ShowText();
}

// Looks strictly after the position, so -1 finds the first slot and start - 1 lets start itself
// qualify. In "(999) 999-9999" position 3 leads to 6, and 13, the last slot, gives -1.
int CPicEdit::NextPosition(int position) const
{
    for (int p = std::max(-1, position) + 1; p < static_cast<int>(m_strMask.size()); ++p)
        if (!IsLiteral(p))
            return p;
    return -1;
}

// Looks strictly before the position; passing the mask's size finds the last slot.
int CPicEdit::PreviousPosition(int position) const
{
    for (int p = std::min<int>(position, static_cast<int>(m_strMask.size())) - 1; p >= 0; --p)
        if (!IsLiteral(p))
            return p;
    return -1;
}

// Finds where the caret belongs after the typed text. With only 555 entered in "(999) 999-9999",
// position 14 walks back to slot 3 and gives 4. With nothing typed it gives the first slot, or 0
// when the mask has none.
int CPicEdit::EndPosition(int position) const
{
    auto typedAt = [this](int p) {
        return p >= 0 && p < static_cast<int>(m_strText.size()) && !IsLiteral(p)
            && m_strText[static_cast<std::size_t>(p)] != m_chPrompt;
    };
    if (typedAt(position) || typedAt(NextPosition(position)))
        return position;
    for (int p = std::min<int>(position, static_cast<int>(m_strText.size())) - 1; p >= 0; --p)
        if (typedAt(p))
            return p + 1;
    int first = NextPosition(-1);
    return first < 0 ? 0 : first;
}

// Puts the caret on the nearest slot strictly beyond the position and returns that slot. A result
// of -1 going forward means no slot is left, and onEditCharacter relies on that to notice a full
// field.
int CPicEdit::MoveCaret(int position, int direction, int extent)
{
    if (direction < 0) {
        int previous = PreviousPosition(position);
        if (previous >= 0)
            setSelection(previous, previous + extent);
        return previous;
    }
    int next = NextPosition(position);
    if (next >= 0) {
        setSelection(next, next + extent);
        return next;
    }
    // Past the last slot the caret rests just behind it: from 13 it goes to 14, held within the
    // text's length.
    int after = position < 0 ? 0 : (IsLiteral(position) ? position : position + 1);
    after = std::min<int>(after, static_cast<int>(m_strText.size()));
    setSelection(after, after);
    return -1;
}

bool CPicEdit::SetText(const std::string& text, int position, bool insert, bool strict)
{
    if (m_strMask.empty() || position < 0 || position >= static_cast<int>(m_strMask.size()))
        return false;
    // Writing from position 0 starts with an empty field; from a later position the existing text
    // stays.
    if (position == 0)
        BuildDisplayText();
    if (IsLiteral(position)) {
        position = NextPosition(position);
        if (position < 0)
            return false;
    }
    // A character that does not fit its slot is skipped and the slot waits for the next one, so
    // "(555) 123-4567" and "5551234567" fill a telephone mask alike in strict mode.
    for (char c : text) {
        if (position < 0)
            break;
        char typed = c;
        if (IsValidChar(position, typed)) {
            if (insert)
                InsertChar(position, typed, false);
            else
                m_strText[static_cast<std::size_t>(position)] = typed;
            position = NextPosition(position);
        } else if (!strict && c == m_chPrompt) {
            // Outside strict mode a prompt character steps over one slot and leaves its content
            // alone.
            position = NextPosition(position);
        }
    }
    ShowText();
    return true;
}

// Literals are left out and empty slots become blanks, so each character keeps its slot's rank.
// Trimming cuts only the end; a gap in the middle stays.
std::string CPicEdit::GetText(bool trim) const
{
    std::string result;
    for (std::size_t p = 0; p < m_strText.size(); ++p) {
        if (IsLiteral(static_cast<int>(p)))
            continue;
        result += m_strText[p] == m_chPrompt ? ' ' : m_strText[p];
    }
    if (trim) {
        while (!result.empty() && result.back() == ' ')
            result.pop_back();
    }
    return result;
}

void CPicEdit::Refresh()
{
    BuildDisplayText();
    ShowText();
}

// Shifts the slots from the position onward one slot to the right, stepping over literals. Refuses
// when the last slot is filled, since its character would be pushed out.
bool CPicEdit::InsertChar(int position, char character, bool show)
{
    int last = PreviousPosition(static_cast<int>(m_strMask.size()));
    if (last < 0 || m_strText[static_cast<std::size_t>(last)] != m_chPrompt)
        return false;
    // Works from the end backwards so that each character is copied before its slot is
    // overwritten.
    for (int q = last; q > position;) {
        int previous = PreviousPosition(q);
        if (previous < position)
            break;
        m_strText[static_cast<std::size_t>(q)] = m_strText[static_cast<std::size_t>(previous)];
        q = previous;
    }
    m_strText[static_cast<std::size_t>(position)] = character;
    if (show) {
        ShowText();
        MoveCaret(position, 1, 0);
    }
    return true;
}

// Takes the end before the start. Closes the gap by pulling later characters left across literals
// and fills the freed slots at the end with prompts. It changes only m_strText; callers show the
// result.
void CPicEdit::DeleteRange(int end, int start, bool saveUndo)
{
    if (IsLiteral(start))
        start = NextPosition(start);
    if (start < 0)
        return;
    if (saveUndo)
        m_strUndo = m_strText;
    int to = start;
    // First slot at or after the end, but at least one beyond the start: deleting 1 to 2 copies
    // slot 2 into 1, 3 into 2 and 6 into 3.
    int from = NextPosition(std::max(end, start + 1) - 1);
    while (to >= 0) {
        if (from >= 0) {
            m_strText[static_cast<std::size_t>(to)] = m_strText[static_cast<std::size_t>(from)];
            from = NextPosition(from);
        } else {
            m_strText[static_cast<std::size_t>(to)] = m_chPrompt;
        }
        to = NextPosition(to);
    }
}

// Insert mode closes the gap, while overwrite mode blanks the slots where they stand. Neither
// shows the result.
void CPicEdit::ClearRange(int start, int end)
{
    if (m_bInsertMode) {
        DeleteRange(end, start, false);
        return;
    }
    for (int p = start; p < end && p < static_cast<int>(m_strText.size()); ++p)
        if (!IsLiteral(p))
            m_strText[static_cast<std::size_t>(p)] = m_chPrompt;
}

// Gives -1 without a window; a negative count measures nothing and one beyond the text measures
// all of it.
int CPicEdit::TextWidth(int count) const
{
    if (!exists())
        return -1;
    return textWidth(std::string_view(m_strText).substr(0, static_cast<std::size_t>(std::max(0, count))));
}

bool CPicEdit::OnCopy()
{
    int start = 0;
    int end = 0;
    getSelection(start, end);
    if (start == end)
        return false;
    std::string copied;
    for (int p = start; p < end && p < static_cast<int>(m_strText.size()); ++p) {
        if (IsLiteral(p))
            continue;
        copied += m_strText[static_cast<std::size_t>(p)] == m_chPrompt ? ' ' : m_strText[static_cast<std::size_t>(p)];
    }
    platform::Clipboard::setText(copied);
    return true;
}

bool CPicEdit::OnCut()
{
    if (!OnCopy())
        return false;
    // A read-only field still copies, and the cut then ends without deleting.
    if (m_bReadOnly)
        return true;
    int start = 0;
    int end = 0;
    getSelection(start, end);
    const std::string before = m_strText;
    DeleteRange(end, start, true);
    // Cutting empty slots may change nothing, and ShowText would then mark the field modified for
    // no reason.
    if (m_strText != before)
        ShowText();
    setSelection(start, start);
    return true;
}

bool CPicEdit::OnPaste()
{
    if (m_bReadOnly)
        return false;
    std::optional<std::string> pasted = platform::Clipboard::text();
    int start = 0;
    int end = 0;
    getSelection(start, end);
    if (!pasted || NextPosition(start - 1) < 0)
        return false;
    if (start != end)
        DeleteRange(end, start, false);
    m_strUndo = m_strText;
    // Strict, so a blank in the pasted text does not use up a digit slot: "555 123" puts 123 right
    // behind 555.
    SetText(*pasted, start, true, true);
    ShowText();
    int caret = IsLiteral(start) ? NextPosition(start) : start;
    if (caret >= 0)
        setSelection(caret, caret);
    return true;
}

bool CPicEdit::OnUndo()
{
    if (m_bReadOnly || m_strUndo.empty())
        return false;
    // Swapping keeps the replaced text, so a second undo brings it back.
    std::swap(m_strText, m_strUndo);
    ShowText();
    setSelection(0, -1);
    return true;
}

void CPicEdit::OnClear()
{
    deleteSelectionOrAt(false);
}

void CPicEdit::deleteSelectionOrAt(bool backspace)
{
    // onEditKeyDown stores the new key only after this runs, so this is still the key before. A
    // run of Backspace or of Delete therefore saves the undo text once, and one undo takes back
    // the whole run.
    const int previousKey = m_nLastKey;
    const bool saveUndo =
        backspace ? previousKey != platform::VirtualKey::Back : previousKey != platform::VirtualKey::Delete;
    int start = 0;
    int end = 0;
    getSelection(start, end);
    if (start != end) {
        DeleteRange(end, start, saveUndo);
        ShowText();
        MoveCaret(start - 1, 1, 0);
        return;
    }
    if (backspace) {
        // Skips literals: Backspace at 6 in "(999) 999-9999" deletes slot 3.
        int previous = PreviousPosition(start);
        if (previous < 0)
            return;
        DeleteRange(previous + 1, previous, saveUndo);
        ShowText();
        setSelection(previous, previous);
        return;
    }
    if (IsLiteral(start))
        return;
    DeleteRange(start + 1, start, saveUndo);
    ShowText();
    setSelection(start, start);
}

bool CPicEdit::onEditKeyDown(int virtualKey, unsigned flags)
{
    const bool shift = (flags & platform::KeyFlag::Shift) != 0;
    bool handled = true;
    switch (virtualKey) {
    case platform::VirtualKey::Back:
        if (!m_bReadOnly)
            deleteSelectionOrAt(true);
        break;
    case platform::VirtualKey::Delete:
        if (shift) { // Shift+Delete cuts
            OnCut();
            break;
        }
        if (!m_bReadOnly)
            deleteSelectionOrAt(false);
        break;
    case platform::VirtualKey::Home: {
        int caret = caretPosition();
        int first = NextPosition(-1);
        if (shift)
            setSelection(0, caret);
        else if (first >= 0)
            setSelection(first, first);
        break;
    }
    case platform::VirtualKey::End: {
        int caret = caretPosition();
        int target = EndPosition(static_cast<int>(m_strText.size()));
        if (shift)
            setSelection(caret, static_cast<int>(m_strText.size()));
        else
            setSelection(target, target);
        break;
    }
    case platform::VirtualKey::Left:
    case platform::VirtualKey::Right: {
        if (shift) {
            handled = false;
            break;
        }
        int start = 0;
        int end = 0;
        getSelection(start, end);
        // Steps from slot to slot, so Right at 3 lands on 6. Without a further slot the caret
        // stays.
        int target = virtualKey == platform::VirtualKey::Left ? PreviousPosition(end) : NextPosition(end);
        if (target >= 0)
            setSelection(target, target);
        break;
    }
    case platform::VirtualKey::Insert:
        if (m_bInsertKeyEnabled && !m_bReadOnly)
            m_bInsertMode = !m_bInsertMode;
        break;
    default:
        handled = false;
        break;
    }
    m_nLastKey = virtualKey;
    // onEditCharacter reads this and drops a character that follows a handled key.
    m_bKeyHandled = handled;
    if (handled)
        return true;
    // Keys that type nothing get no edit handling of their own; Tab, Enter
    // and Escape go on to the panel, Shift with an arrow extends the
    // selection.
    if (shift && (virtualKey == platform::VirtualKey::Left || virtualKey == platform::VirtualKey::Right))
        return false;
    if (virtualKey == platform::VirtualKey::Tab || virtualKey == platform::VirtualKey::Return
        || virtualKey == platform::VirtualKey::Escape)
        return false;
    return virtualKey >= platform::VirtualKey::Prior && virtualKey <= platform::VirtualKey::Down;
}

bool CPicEdit::onEditCharacter(unsigned char character)
{
    if (character < 0x20)
        return false; // Enter, Escape and Tab belong to the panel
    if (m_bKeyHandled || m_bReadOnly)
        return true;
    m_nLastKey = character;
    int start = 0;
    int end = 0;
    getSelection(start, end);
    int target = -1;
    if (start == end) {
        target = MoveCaret(start - 1, 1, 0);
        if (target < 0) {
            platform::Window::beep();
            return true;
        }
    } else {
        target = IsLiteral(start) ? NextPosition(start) : start;
        // The selection holds only literals, so there is nothing to replace.
        if (target < start || target >= end) {
            platform::Window::beep();
            return true;
        }
    }
    char typed = static_cast<char>(character);
    // Checked before the selection is deleted, so a refused character costs no text.
    if (!IsValidChar(target, typed)) {
        platform::Window::beep();
        return true;
    }
    if (start != end)
        DeleteRange(end, target, true);
    if (!m_bInsertMode) {
        m_strText[static_cast<std::size_t>(target)] = typed;
        ShowText();
        if (MoveCaret(target, 1, 0) < 0 && m_bAutoTab)
            setFocus();
    } else if (!InsertChar(target, typed, true)) {
        // The last slot is filled and nothing could be shifted.
        platform::Window::beep();
    }
    return true;
}

// A plain click beyond the typed text pulls the caret back to its end. The pressed state and point
// kept here are what onEditMouseMove compares against.
void CPicEdit::onEditButtonDown(platform::Point point)
{
    int start = 0;
    int end = 0;
    getSelection(start, end);
    if (start == end) {
        int target = EndPosition(start);
        if (target != start)
            setSelection(target, target);
        m_bMouseDown = true;
        m_ptCaret = point;
    }
}

bool CPicEdit::onEditMouseMove(unsigned flags, platform::Point point)
{
    return m_bMouseDown && point.x >= m_ptCaret.x;
}

void CPicEdit::onEditButtonUp(platform::Point)
{
    m_bMouseDown = false;
}

void CPicEdit::onFocusGained()
{
    if (m_bSelectAllOnFocus)
        setSelection(0, -1);
    else
        MoveCaret(-1, 1, 0);
    notifyFocus();
    redrawFrame();
}

void CPicEdit::onFocusLost()
{
    notifyChanged();
    redrawFrame();
}
