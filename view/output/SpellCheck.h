// The engine of the spelling check over the layout's line texts: the words
// of the range, line by line, go to the spell checker; each word it does
// not accept is selected in the view and offered in the Spell Check
// dialog (Change, Add, Ignore, Ignore All). A change is written into the
// document at once, the changed paragraphs are laid out again, and the
// check goes on after the new word, to the range's end even when that is
// on the changed line. At the end the user is told that the check is
// complete.
//
// A range that starts or ends inside a word checks that whole word.
// Replacements keep the whole word the user chose, however long.
#pragma once

#include <string>

class CSpellRange;

namespace platform {
class SpellChecker;
}

void CheckSpelling(CSpellRange& range, platform::SpellChecker& speller);

// The lines from (line, column) to the end (endLine, endColumn): returns
// after a word was replaced (line and column just after the new word, the
// end moved by the change when it lies on that line) or when the end was
// passed (line beyond endLine).
void CheckSpellingStep(CSpellRange& range, platform::SpellChecker& speller, int endLine, int& endColumn, int& line,
                       int& column);

// The words of one line's text from the start column to the limit column:
// the column of a replaced word (its text, the replacement and the length
// it had are given back, the text changed), or -1 when none was replaced.
int CheckLineWords(CSpellRange& range, platform::SpellChecker& speller, std::string& replacement, int line,
                   int& replacedLength, int limitColumn, int startColumn, std::string& text);

// The start of the word a range starting at the column begins in: left to
// the blank before it (0 at the line's start), the column itself when it is
// a blank, the text's length from its end on.
int FindWordStart(const std::string& text, int column);
// The end of the word a range ending before the column stops in: right to
// the blank after it (the text's length at its end), the column itself when
// no word goes on across it.
int FindWordEnd(const std::string& text, int column);
// The text before the word, the new word and the text from the scan
// position on; the scan position moves by the change in length, and the
// limit becomes the new text's length.
void ReplaceWordInText(std::string& text, int wordStart, int& scanPosition, int& limit, const std::string& newWord);
