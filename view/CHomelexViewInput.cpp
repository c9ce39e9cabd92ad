// The document view's mouse and keys, which go to its editor in the editor
// state (the view only turns client pixels into the layout's units), and
// what Find and the spelling check ask of the view (SearchableView.h):
// Edit > Find..., Find Next and Spell Check... run over the editor's
// caret and selection.
#include "view/CHomelexView.h"

#include "view/layout/CDocLayout.h"
#include "view/output/CFindTextDlg.h"
#include "view/output/CSpellRange.h"
#include "view/output/FindState.h"
#include "view/output/SpellCheck.h"

#include "platform/paint/DeviceContext.h"
#include "platform/spell/SpellChecker.h"
#include "platform/ui/FrameWindow.h"

platform::Point CHomelexView::ToLogical(platform::Point device)
{
    std::unique_ptr<platform::DeviceContext> dc = GetPreparedContext();
    return dc ? dc->deviceToLogical(device) : device;
}

void CHomelexView::onLeftButtonDown(unsigned flags, platform::Point point)
{
    if (!hasFocus())
        setFocus();
    m_editor.Input().OnLButtonDown(flags, ToLogical(point));
}

void CHomelexView::onMouseMove(unsigned flags, platform::Point point)
{
    const platform::Point logical = ToLogical(point);
    m_editor.Input().OnMouseMove(flags, logical);
    // The pointer over the window: the cursor for where it is.
    m_editor.Input().OnSetCursor(logical, clientRect().contains(point));
}

void CHomelexView::onLeftButtonUp(unsigned flags, platform::Point point)
{
    m_editor.Input().OnLButtonUp(flags, ToLogical(point));
}

void CHomelexView::onKeyDown(int virtualKey, unsigned flags)
{
    m_editor.Input().OnKeyDown(virtualKey, flags);
}

void CHomelexView::onChar(unsigned char character)
{
    m_editor.Typist().OnChar(character);
}

// --- Find and the spelling check ---------------------------------------------

void CHomelexView::SelectColumnSpan(int line, int column, int length, bool backward)
{
    m_editor.SelectColumnSpan(line, column, length, backward);
}

void CHomelexView::ReplaceTextAt(int line, int column, int length, const std::string& text)
{
    m_editor.Typist().ReplaceTextAt(line, column, length, text);
    SetModified();
}

platform::Window* CHomelexView::DialogParent() const
{
    return frame();
}

void CHomelexView::CheckSpelling()
{
    if (m_state.GetViewState() != ViewLayoutState::StateEditor || !GetLayout())
        return;
    CSpellRange range(*this);
    ::CheckSpelling(range, platform::SpellChecker::shared());
}

void CHomelexView::RunFindDialog()
{
    if (m_state.GetViewState() != ViewLayoutState::StateEditor || !GetLayout())
        return;
    CFindTextDlg dialog(*this, frame());
    if (dialog.doModal() == platform::DialogResult::OK)
        dialog.StartSearch();
}

void CHomelexView::SearchAgain()
{
    if (m_state.GetViewState() != ViewLayoutState::StateEditor || !GetLayout())
        return;
    CFindTextDlg(*this, frame()).SearchAgain();
}

bool CHomelexView::HasLastSearch() const
{
    return FindState::ForRun().m_hasSearched != 0;
}
