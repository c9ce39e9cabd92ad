// What Find and the spelling check ask of the view (see SearchableView.h).
#include "view/output/SearchableView.h"

#include "view/output/CSpellCheckDlg.h"

#include <utility>

bool SearchableView::RunSpellCheckDialog(const std::string& word, platform::SpellWordRecord& record,
                                         platform::SpellChecker& speller)
{
    CSpellCheckDlg dialog(speller, DialogParent());
    dialog.SetWord(word, record);
    return dialog.doModal() == platform::DialogResult::OK;
}

void SearchableView::GetPositionLineColumn(const CDocPosition& position, int& line, int& column)
{
    line = position.m_bValid ? position.m_nLine : 0;
    column = position.m_bValid ? position.m_nColumn : 0;
}

void SearchableView::OrderSelection(CDocPosition& first, CDocPosition& second)
{
    if (second.m_nLine < first.m_nLine || (second.m_nLine == first.m_nLine && second.m_nColumn < first.m_nColumn))
        std::swap(first, second);
}
