// What Find and the spelling check ask of the view (see SearchableView.h).
#include "view/output/SearchableView.h"

#include "view/output/CSpellCheckDlg.h"

#include "view/layout/CDocLayout.h"

#include <utility>

// Blocks until the dialog is closed. Any result other than OK comes back as false, which
// CheckLineWords takes as a request to stop the check.
bool SearchableView::RunSpellCheckDialog(const std::string& word, platform::SpellWordRecord& record,
                                         platform::SpellChecker& speller)
{
    CSpellCheckDlg dialog(speller, DialogParent());
    dialog.SetWord(word, record);
    return dialog.doModal() == platform::DialogResult::OK;
}

// A missing layout and a position without a valid line both come out as (0, 0), so the caller
// cannot tell them from the document's start.
void SearchableView::GetPositionLineColumn(const CDocPosition& position, int& line, int& column) const
{
    const CDocLayout* layout = GetLayout();
    const LineColumn at = layout ? layout->LineColumnOf(position) : LineColumn{};
    line = at.IsValid() ? at.line : 0;
    column = at.IsValid() ? at.column : 0;
}

CDocPosition SearchableView::PositionAtLineColumn(int line, int column) const
{
    const CDocLayout* layout = GetLayout();
    return layout ? layout->PositionAt(LineColumn{line, column}) : CDocPosition();
}

// The comparison works on layout lines and columns: (3, 5) and (3, 2) are exchanged, (2, 9) and
// (3, 2) stay. A position the layout cannot place counts as (0, 0) and so goes first.
void SearchableView::OrderSelection(CDocPosition& first, CDocPosition& second) const
{
    int firstLine = 0;
    int firstColumn = 0;
    int secondLine = 0;
    int secondColumn = 0;
    GetPositionLineColumn(first, firstLine, firstColumn);
    GetPositionLineColumn(second, secondLine, secondColumn);
    if (secondLine < firstLine || (secondLine == firstLine && secondColumn < firstColumn))
        std::swap(first, second);
}
