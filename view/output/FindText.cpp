// The engine of Find and Find Next (see FindText.h).
#include "view/output/FindText.h"

#include "view/output/FindState.h"
#include "view/output/SearchableView.h"

#include "view/layout/CDocLayout.h"

#include "resources/ResourceIds.h"

#include "platform/message/MessageBox.h"
#include "platform/text/CaseMapping.h"
#include "platform/ui/StringTable.h"

namespace {

// Searches the layout's lines for a text and selects the first match in the view. A new search is
// stored in the state, a repeated one is read from it; both turn a document position into a line
// and column, adjust it to the direction and leave the walk over the lines to SearchFrom. Column 0
// means the line's start when searching down but the whole line when searching up, so an upward
// search from a caret at column 0 must first step to the line above.
constexpr const char* FindCaption = "Find";

void tellNotFound()
{
    platform::showMessageBox(platform::loadString(resources::StringId::TextNotFound), FindCaption, platform::MB_OK);
}

int lineCountOf(const SearchableView& view)
{
    const CDocLayout* layout = view.GetLayout();
    return layout ? layout->GetLineCount() : 0;
}

// Upward from column 0: the caret's line has nothing before the caret, so
// the line above is searched whole; false when the caret is on the first.
bool stepAboveCaret(int& line, int& column)
{
    if (line == 0)
        return false;
    --line;
    column = 0;
    return true;
}

} // namespace

int FindInLineText(const std::string& text, const std::string& pattern, std::uint16_t direction, int startColumn)
{
    if (pattern.empty())
        return -1;
    const int length = static_cast<int>(text.size());
    if (startColumn > length || startColumn < 0)
        startColumn = 0;
    if (direction == FindState::Down) {
        const std::size_t found = text.find(pattern, static_cast<std::size_t>(startColumn));
        return found == std::string::npos ? -1 : static_cast<int>(found);
    }
    // For a search upward, "abc" in "abcabc" from column 5 may start at column 2 at the latest, so
    // the match at 0 is found and the one at 3, which ends at 6, is not.
    const int before = startColumn == 0 ? length : startColumn;
    // Without this test the unsigned subtraction below would wrap round for a pattern longer than
    // the text before the column.
    if (static_cast<int>(pattern.size()) > before)
        return -1;
    const std::size_t found = text.rfind(pattern, static_cast<std::size_t>(before) - pattern.size());
    return found == std::string::npos ? -1 : static_cast<int>(found);
}

bool SearchFrom(SearchableView& view, FindState& state, int& line, int& column)
{
    CDocLayout* layout = view.GetLayout();
    const int count = layout ? layout->GetLineCount() : 0;
    const bool down = state.m_keptDirection == FindState::Down;
    const bool matchCase = state.m_keptMatchCase != 0;
    // The column found in the lowered line is used on the line as laid out, so lowering has to
    // keep every character's place.
    const std::string pattern = matchCase ? state.m_keptText : platform::toLower(state.m_keptText);
    const int length = static_cast<int>(pattern.size());
    while (line >= 0 && line < count) {
        std::string text = layout->GetLineText(line);
        if (!matchCase)
            text = platform::toLower(text);
        const int found = FindInLineText(text, pattern, state.m_keptDirection, column);
        CcsiFragment* fragment = nullptr;
        int character = 0;
        if (found >= 0 && layout->FindFragmentAt(line, found, fragment, character)) {
            view.SelectColumnSpan(line, found, length, !down);
            state.m_lastLine = line;
            if (down) {
                state.m_lastColumn = found + length;
            } else if (found > 0) {
                state.m_lastColumn = found - 1;
            } else {
                // Nothing lies before column 0, so the place moves to the line above, where column
                // 0 stands for the whole line. A match at the very start of the document leaves
                // the last line at -1.
                state.m_lastLine = line - 1;
                state.m_lastColumn = 0;
            }
            return true;
        }
        if (down) {
            ++line;
        } else {
            if (line == 0)
                break;
            --line;
        }
        // The start column holds for the first line only; each further line is searched whole in
        // both directions.
        column = 0;
    }
    tellNotFound();
    return false;
}

bool StartSearch(SearchableView& view, FindState& state, const std::string& text, std::uint16_t direction,
                 std::uint16_t matchCase, const CDocPosition& start)
{
    state.Remember(text, direction, matchCase);
    int line = 0;
    int column = 0;
    view.GetPositionLineColumn(start, line, column);
    if (line > lineCountOf(view))
        line = 0;
    if (direction == FindState::Up && column == 0 && !stepAboveCaret(line, column)) {
        tellNotFound();
        return false;
    }
    return SearchFrom(view, state, line, column);
}

bool SearchAgain(SearchableView& view, FindState& state, const CDocPosition& start)
{
    view.ClearSelectionHighlight();
    int line = 0;
    int column = 0;
    view.GetPositionLineColumn(start, line, column);
    const int count = lineCountOf(view);
    const bool down = state.m_keptDirection == FindState::Down;
    // A line outside the layout counts as empty, which also keeps a missing layout from being
    // used.
    const int textLength = line < count ? static_cast<int>(view.GetLayout()->GetLineText(line).size()) : 0;
    // Column 0 is left out because on an empty line it equals the length too, and upward it has to
    // reach the step to the line above. With 12 characters, column 12 goes to the next line
    // downward and stays for an upward search.
    if (column != 0 && column >= textLength) {
        // At the end of the caret's line: downward the next line is next
        // (none after the last); upward the whole line lies before.
        if (down) {
            if (line >= count - 1) {
                tellNotFound();
                return false;
            }
            ++line;
            column = 0;
        }
    } else if (column == 0 && !down && !stepAboveCaret(line, column)) {
        tellNotFound();
        return false;
    }
    if (line >= count)
        line = 0;
    return SearchFrom(view, state, line, column);
}
