// Text answers with autocorrect and their own clipboard rules (see
// CHXEdit.h).

#include "interview/panel/CHXEdit.h"

#include "interview/panel/AutoCorrect.h"

#include "model/ShellServices.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MenuTemplate.h"

namespace {

// Handles typing, clipboard and focus for a text answer, with helpers that sort characters into
// punctuation, alphanumerics and word breaks. A typed character goes through autoCorrect, which
// replaces the finished word by sending keystrokes, and then checks the field's option button. Cut
// and paste work on a copy of the text and write it back whole, unless m_bStandardEditing leaves
// them to the control. They mark the edit modified, and losing the focus turns that mark into one
// change notice.
bool isPunctuation(unsigned char c)
{
    return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E);
}

// Bytes from 0xC0 up are the accented letters of the Western code page; 0xD7 and 0xF7 are left out
// because they are the multiplication and division signs.
bool isAlphaNumeric(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')
        || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool isWordBreak(char c)
{
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}

} // namespace

CHXEdit::~CHXEdit()
{
    destroy();
}

// Only the class InterviewCharacters admits anything, so an edit still at the initial class 0
// takes no pasted characters.
bool CHXEdit::admits(unsigned char c) const
{
    if (m_nCharClass != InterviewCharacters)
        return false;
    return isAlphaNumeric(c) || isPunctuation(c) || c == ' ';
}

// m_nTextLength is a running count kept from key presses, never below zero; gaining the focus or
// pasting sets it from the real text.
bool CHXEdit::onEditKeyDown(int virtualKey, unsigned flags)
{
    if (virtualKey == platform::VirtualKey::Back || virtualKey == platform::VirtualKey::Delete)
        m_nTextLength = std::max(0, m_nTextLength - 1);
    else if (virtualKey < 256
             && (isAlphaNumeric(static_cast<unsigned char>(virtualKey))
                 || isPunctuation(static_cast<unsigned char>(virtualKey)) || virtualKey == ' '))
        ++m_nTextLength;
    return false;
}

bool CHXEdit::onEditCharacter(unsigned char character)
{
    // The flag keeps characters sent by autoCorrect from starting another correction.
    if (!m_bCorrecting && shellServices().GetPrefAutoCorrect())
        autoCorrect(character);
    checkOwnOption();
    return false;
}

// Corrects the word that ends at the caret when a blank, tab or line end
// follows it. The word is the one before the caret, where the replacement
// goes, even when the caret is not at the end of the text.
void CHXEdit::autoCorrect(unsigned char character)
{
    if (character != '\t' && character != '\n' && character != '\r' && character != ' ')
        return;
    int start = 0;
    int end = 0;
    getSelection(start, end);
    if (start != end)
        return;
    const std::string text = this->text();
    int caret = std::min<int>(end, static_cast<int>(text.size()));
    int wordStart = caret;
    while (wordStart > 0 && !isWordBreak(text[static_cast<std::size_t>(wordStart - 1)]))
        --wordStart;
    const std::string word =
        text.substr(static_cast<std::size_t>(wordStart), static_cast<std::size_t>(caret - wordStart));
    std::optional<std::string> replacement = AutoCorrectWord(word);
    if (!replacement)
        return;
    m_bCorrecting = true;
    // One backspace per character removes the word; the character that ended it is not in the text
    // yet.
    for (std::size_t i = 0; i < word.size(); ++i)
        sendCharacter('\b');
    for (char c : *replacement)
        sendCharacter(static_cast<unsigned char>(c));
    m_bCorrecting = false;
}

bool CHXEdit::copySelection(bool cut)
{
    int start = 0;
    int end = 0;
    getSelection(start, end);
    if (start == end)
        return true;
    const std::string text = this->text();
    platform::Clipboard::setText(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
    if (cut && !isReadOnly()) {
        std::string rest = text.substr(0, static_cast<std::size_t>(start)) + text.substr(static_cast<std::size_t>(end));
        setText(rest);
        // The whole text was replaced, so the caret is put back where the cut began.
        setSelection(start, start);
        setModified(true);
    }
    return true;
}

bool CHXEdit::onEditCopy()
{
    return m_bStandardEditing ? false : copySelection(false);
}

bool CHXEdit::onEditCut()
{
    return m_bStandardEditing ? false : copySelection(true);
}

bool CHXEdit::onEditPaste()
{
    if (m_bStandardEditing)
        return false;
    std::optional<std::string> pasted = platform::Clipboard::text();
    if (!pasted || pasted->empty() || isReadOnly())
        return true;
    std::string incoming = pasted->substr(0, MaximumText);
    int start = 0;
    int end = 0;
    getSelection(start, end);
    std::string text = this->text();
    text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    std::size_t caret = static_cast<std::size_t>(start);
    std::size_t inserted = 0;
    for (char c : incoming) {
        // The first refused character ends the paste instead of being skipped: "ab", a line end
        // and "cd" insert only "ab". The text can grow to 2047 characters here, one below
        // MaximumText.
        if (!admits(static_cast<unsigned char>(c)) || text.size() + 1 >= static_cast<std::size_t>(MaximumText))
            break;
        text.insert(caret + inserted, 1, c);
        ++inserted;
    }
    // A paste that inserts nothing still deletes the selected text.
    if (inserted > 0 || start != end) {
        setText(text);
        setSelection(static_cast<int>(caret + inserted), static_cast<int>(caret + inserted));
        setModified(true);
        m_nTextLength = static_cast<int>(text.size());
        if (inserted > 0)
            checkOwnOption();
    }
    return true;
}

void CHXEdit::onEditDoubleClick(platform::Point)
{
    if (!m_bStandardEditing)
        setSelection(0, -1);
}

void CHXEdit::onFocusGained()
{
    m_nTextLength = textLength();
    notifyFocus();
}

void CHXEdit::onFocusLost()
{
    redrawFrame();
    if (isModified()) {
        // Clearing the mark first means that one edit is reported once.
        setModified(false);
        notifyChanged();
    }
}
