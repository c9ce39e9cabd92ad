// The engine of Find and Find Next over the layout's line texts: a search
// goes line by line from a place, downward or upward, with or without
// regard to case, and selects the first match in the view; a match never
// spans two lines, and the search never wraps round. When nothing is found
// the user is told in a box titled "Find". The dialog (CFindTextDlg) and
// the document's commands call these.
//
// Upward from column 0 the caret's own line has nothing before the caret,
// so the search starts on the line above (and finds nothing from the
// document's first column); a line above is searched whole, however long.
#pragma once

#include <cstdint>
#include <string>

class FindState;
class SearchableView;
struct CDocPosition;

// The column of the pattern in the text, or -1. Down: its first occurrence
// at or after the start column. Up: its last occurrence that lies wholly
// before the start column (within the whole text for column 0). A start
// column past the text's end counts as 0. An empty pattern is never found.
int FindInLineText(const std::string& text, const std::string& pattern, std::uint16_t direction, int startColumn);

// Searches the state's kept text from (line, column) on, line by line, and
// selects the first match: true, with the state's last line and column
// set. False (after the box) when there is none.
bool SearchFrom(SearchableView& view, FindState& state, int& line, int& column);

// A confirmed Find: the state remembers the search, which runs from the
// start position (the caret when the dialog was made; the document's start
// when it has none).
bool StartSearch(SearchableView& view, FindState& state, const std::string& text, std::uint16_t direction,
                 std::uint16_t matchCase, const CDocPosition& start);

// Find Next: the kept search again from the caret, the highlight removed
// first; after a match found downward it goes on after it, after one found
// upward before it.
bool SearchAgain(SearchableView& view, FindState& state, const CDocPosition& start);
