// The engine of the spelling check (see SpellCheck.h).
#include "view/output/SpellCheck.h"

#include "view/output/CSpellRange.h"
#include "view/output/SearchableView.h"

#include "view/layout/CDocLayout.h"

#include "resources/ResourceIds.h"

#include "platform/message/MessageBox.h"
#include "platform/spell/SpellChecker.h"
#include "platform/ui/StringTable.h"

using platform::SpellWordRecord;

namespace {

constexpr const char* NoDictionaryText =
    "The spelling cannot be checked: no spelling dictionary is installed on this system.";

// Asked anew at each call, because a re-layout after a replacement can change the count; 0 without
// a layout.
int lineCountOf(const CSpellRange& range)
{
    const CDocLayout* layout = range.m_view.GetLayout();
    return layout ? layout->GetLineCount() : 0;
}

} // namespace

// The result is the blank before the word, not its first letter, unless the word opens the line:
// in "the quick", column 6 gives 3 and column 2 gives 0.
int FindWordStart(const std::string& text, int column)
{
    const int length = static_cast<int>(text.size());
    if (column >= length)
        return length;
    if (column <= 0)
        return 0;
    if (text[static_cast<std::size_t>(column)] == ' ')
        return column;
    int position = column;
    while (position > 0 && text[static_cast<std::size_t>(position - 1)] != ' ')
        --position;
    return position > 0 ? position - 1 : 0;
}

// The limit is exclusive, so the character before the column decides: in "the quick", column 5 has
// "q" before it and moves on to 9, while column 4 has the blank before it and stays 4.
int FindWordEnd(const std::string& text, int column)
{
    const int length = static_cast<int>(text.size());
    if (column >= length)
        return length;
    if (column <= 0 || text[static_cast<std::size_t>(column - 1)] == ' ')
        return std::max(column, 0);
    int position = column;
    while (position < length && text[static_cast<std::size_t>(position)] != ' ')
        ++position;
    return position;
}

// The old length is taken as the distance from the word's start to the scan position, so the scan
// position must still stand at the word's end. In "a colr b" with start 2 and scan 6, "color"
// gives "a color b", scan 7 and limit 9.
void ReplaceWordInText(std::string& text, int wordStart, int& scanPosition, int& limit, const std::string& newWord)
{
    const int oldLength = scanPosition - wordStart;
    text = text.substr(0, static_cast<std::size_t>(wordStart)) + newWord
        + text.substr(static_cast<std::size_t>(scanPosition));
    scanPosition += static_cast<int>(newWord.size()) - oldLength;
    limit = static_cast<int>(text.size());
}

// Returns at the first replacement; the rest of the line is left to the next step, which reads it
// from the new layout. Only the caller's copy of the text is changed here, the document itself in
// CheckSpellingStep.
int CheckLineWords(CSpellRange& range, platform::SpellChecker& speller, std::string& replacement, int line,
                   int& replacedLength, int limitColumn, int startColumn, std::string& text)
{
    if (text.empty())
        return -1;
    CDocLayout* layout = range.m_view.GetLayout();
    int scan = FindWordStart(text, startColumn);
    int limit = FindWordEnd(text, limitColumn);
    std::string word;
    int wordStart = 0;
    SpellWordRecord record;
    while (speller.SpellNextWord(text, word, wordStart, scan, limit)) {
        if (speller.SpellVerifyWord(word, record))
            continue;
        CcsiFragment* fragment = nullptr;
        int character = 0;
        // A word that no fragment shows could not be selected or replaced, so it is passed over
        // without a dialog.
        if (!layout || !layout->FindFragmentAt(line, wordStart, fragment, character))
            continue;
        range.m_view.SelectColumnSpan(line, wordStart, static_cast<int>(word.size()), false);
        if (!range.m_bStop && !range.m_view.RunSpellCheckDialog(word, record, speller))
            range.m_bStop = true;
        if (record.result & SpellWordRecord::StopBits)
            range.m_bStop = true;
        if (record.result & SpellWordRecord::ReplaceBits) {
            ReplaceWordInText(text, wordStart, scan, limit, record.replacement);
            replacement = record.replacement;
            // The length of the old word, which ReplaceTextAt needs to know how many characters to
            // take out; the new length is that of the replacement.
            replacedLength = static_cast<int>(word.size());
            return wordStart;
        }
    }
    return -1;
}

void CheckSpellingStep(CSpellRange& range, platform::SpellChecker& speller, int endLine, int& endColumn, int& line,
                       int& column)
{
    for (;;) {
        CDocLayout* layout = range.m_view.GetLayout();
        if (!layout || line >= layout->GetLineCount()) {
            // A line beyond the end line is the signal that ends the loop in CheckSpelling.
            line = endLine + 1;
            return;
        }
        std::string text = layout->GetLineText(line);
        // Only the end line is cut at the range's end; the lines before it are checked to their
        // full length.
        const int limit = line == endLine ? endColumn : static_cast<int>(text.size());
        std::string replacement;
        int replacedLength = 0;
        const int replaced = CheckLineWords(range, speller, replacement, line, replacedLength, limit, column, text);
        if (replaced >= 0) {
            range.m_view.ReplaceTextAt(line, replaced, replacedLength, replacement);
            // Going on after the new word keeps it from being offered again when a blank follows.
            // A word of 4 characters at column 10 replaced by one of 5 gives column 15, and an end
            // column of 30 on that line becomes 31.
            column = replaced + static_cast<int>(replacement.size());
            // The rest of the end line moves with the change.
            if (line == endLine)
                endColumn += static_cast<int>(replacement.size()) - replacedLength;
            // Must follow ReplaceTextAt, which only marks the paragraphs: the next step reads its
            // line from the layout and would otherwise see the old text.
            range.m_view.RelayoutChanged();
            return;
        }
        if (range.m_bStop) {
            line = endLine + 1;
            return;
        }
        ++line;
        // The start column holds for the first line alone; the following ones are read from their
        // beginning.
        column = 0;
        if (line > endLine || line >= layout->GetLineCount())
            return;
    }
}

void CheckSpelling(CSpellRange& range, platform::SpellChecker& speller)
{
    if (!speller.SpellBeginCheck()) {
        platform::showMessageBox(NoDictionaryText, std::string(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return;
    }
    // Clears a stop left in the range by an earlier check, which would otherwise suppress the
    // dialog.
    range.m_bStop = false;
    int line = 0;
    int column = 0;
    range.m_view.GetPositionLineColumn(range.m_start, line, column);
    if (line > lineCountOf(range))
        line = 0;
    // Without a valid end, the end line is one past the last line's index. No line then equals it,
    // so the end column of 0 is not used as a limit and the check runs to the document's end.
    int endLine = lineCountOf(range);
    int endColumn = 0;
    if (range.m_end.m_bValid)
        range.m_view.GetPositionLineColumn(range.m_end, endLine, endColumn);
    // After a change on the end line the step comes back on it, and the
    // check goes on to the range's end.
    do {
        CheckSpellingStep(range, speller, endLine, endColumn, line, column);
    } while (line <= endLine && line < lineCountOf(range));
    platform::showMessageBox(platform::loadString(resources::StringId::SpellingComplete), std::string(),
                             platform::MB_OK);
}
