// The view's states: the application's mode as the view takes it, the
// interview's answer updates (with "AutoScroll"), the focus, and the
// editor snapshot taken on entering the editor and restored on Restore and
// on the return to the interview (see CHomelexView.h).
#include "view/CHomelexView.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CParaLayout.h"
#include "view/layout/CParaMetrics.h"
#include "view/layout/LayoutPasses.h"

#include "document/CHomelexDoc.h"
#include "document/DocumentMessages.h"
#include "document/DocumentShell.h"
#include "model/ErrorReporter.h"
#include "model/ShellServices.h"

#include "platform/paint/DeviceContext.h"
#include "platform/ui/Caret.h"
#include "platform/ui/FrameWindow.h"

#include <algorithm>
#include <exception>
#include <new>

using platform::DeviceContext;

// --- The application's mode -------------------------------------------------

void CHomelexView::OnEditModeChanged()
{
    std::unique_ptr<DeviceContext> dc = GetPreparedContext();
    switch (documentShell().GetEditMode()) {
    case EditMode::None:
        if (m_pSelRgn)
            RemoveSelectionHighlight();
        if (m_state.m_nViewState != ViewLayoutState::StateRestorePending)
            m_state.m_nViewState = ViewLayoutState::StateIdle;
        break;
    case EditMode::Interview:
        m_cursorCurrent = platform::CursorShape::Arrow;
        setCursorShape(m_cursorCurrent);
        m_state.m_nViewState = m_state.HasLayout() ? ViewLayoutState::StateDisplay : ViewLayoutState::StateIdle;
        m_posCaret.m_bValid = false;
        if (m_nSnapshotState == SnapshotTaken) {
            // The editor's changes go; the answers stay.
            RestoreFromSnapshot();
            m_nSnapshotState = SnapshotNotTaken;
        }
        break;
    case EditMode::Editor: {
        const bool reentry = m_nSnapshotState == SnapshotKeptOnReentry;
        if (!reentry)
            SaveStylesToStream();
        m_cursorCurrent = platform::CursorShape::IBeam;
        setCursorShape(m_cursorCurrent);
        if (!m_pSelRgn)
            m_pSelRgn = std::make_unique<platform::Region>();
        if (!m_pRangeRgn)
            m_pRangeRgn = std::make_unique<platform::Region>();
        m_state.m_nViewState = ViewLayoutState::StateEditor;
        if (CCyclicEditor* editor = m_state.GetCyclicEditor()) {
            // Back from printing the repetitions keep their edited values;
            // their fonts are made for the screen again either way.
            if (!m_bReturnToEditor)
                editor->ResetFromLayout();
            if (dc)
                editor->CreateFonts(*dc, -1);
        }
        setFocus();
        OnSetFocus();
        m_state.m_changedItems.clear();
        m_state.m_changedItems.shrink_to_fit();
        m_state.m_changedItemRepeats.clear();
        m_state.m_changedItemRepeats.shrink_to_fit();
        if (!reentry) {
            scrollToPosition(platform::Point{0, 0});
            m_bCaretSaved = false;
            PlaceCaret(platform::Point{m_state.m_nLeftMargin, m_state.m_nTopMargin});
        }
        m_nSnapshotState = SnapshotTaken;
        break;
    }
    default:
        break;
    }
}

// --- Answer updates ---------------------------------------------------------

void CHomelexView::OnAnswerUpdated(std::uint16_t repeatIndex, const CcsiField* item)
{
    if (!m_state.HasLayout())
        return;
    m_state.m_bRangePending = false;
    if (!item)
        return;
    std::unique_ptr<DeviceContext> dc = GetPreparedContext();
    if (!dc)
        return;
    LayoutPasses::AnswerUpdate update;
    {
        platform::WaitCursor wait;
        update = LayoutPasses::ApplyAnswerUpdate(m_state, *dc, repeatIndex, item);
        FinishPass(update.outcome, *dc);
    }
    if (!update.hasOffset || !shellServices().GetPrefAutoScroll())
        return;
    int y = 0;
    if (ScrollTargetOf(item, repeatIndex, *dc, y)) {
        if (CDocLayout* root = m_state.GetLayout())
            root->SetScrollTarget(platform::Point{0, y});
        scrollToPosition(platform::Point{0, y});
    }
}

bool CHomelexView::ScrollTargetOf(const CcsiField* item, std::uint16_t repeatIndex, DeviceContext& dc, int& y)
{
    CDocLayout* root = m_state.GetLayout();
    if (!root || !root->GetFieldOffset(item, repeatIndex))
        return false;
    // The offset is the top of the field's paragraph below the top margin;
    // the field's own line lies further down in a paragraph of many lines.
    int offset = root->GetScrollTarget().y;
    CDocLayout::LocatedField located;
    if (root->LocateField(item, repeatIndex, located) && located.paragraphNode) {
        int above = 0;
        for (const CParaMetrics* line = located.paragraphNode->GetFirstLine(); line;
             line = located.paragraphNode->GetNextLine(line)) {
            if (line->HasFragment(located.start)) {
                offset += above;
                break;
            }
            above += line->m_height;
        }
    }
    // Into the pixels of the scroll bars through the view's own mapping,
    // so that the line lands at the top of the window on any display.
    y = std::abs(dc.logicalToDevice(platform::Size{0, offset}).height);
    return true;
}

// --- Focus and caret --------------------------------------------------------

void CHomelexView::OnSetFocus()
{
    if (m_state.m_nViewState != ViewLayoutState::StateEditor) {
        // Only the editor takes the keyboard: the interview's keys belong
        // to the panel.
        platform::FrameWindow* owner = frame();
        platform::Window* panel = owner ? owner->controlBar(InterviewPanelBarId) : nullptr;
        if (panel && panel->exists() && panel->isVisible())
            panel->setFocus();
        return;
    }
    PlaceCaret(m_bCaretSaved ? m_ptSavedCaret : platform::Point{m_state.m_nLeftMargin, m_state.m_nTopMargin});
}

void CHomelexView::OnKillFocus()
{
    if (m_state.m_nViewState == ViewLayoutState::StateEditor && m_posCaret.m_bValid && !m_bCaretSaved) {
        // Inside the character cell, so that a hit test finds the same
        // character again.
        m_ptSavedCaret = platform::Point{m_posCaret.m_pt.x + 3, m_posCaret.m_pt.y + 1};
        m_bCaretSaved = true;
    }
    if (platform::Caret::owner() == this) {
        platform::Caret::hide();
        platform::Caret::destroy();
    }
}

void CHomelexView::PlaceCaret(platform::Point point)
{
    m_posCaret.m_pt = point;
    m_posCaret.m_bValid = true;
    if (!exists())
        return;
    std::unique_ptr<DeviceContext> dc = GetPreparedContext();
    if (!dc)
        return;
    // A caret one line of twelve points high.
    const platform::Size size = dc->logicalToDevice(platform::Size{1, m_state.m_nUnitsPerInchY / 6});
    platform::Caret::create(*this, platform::Size{std::max(2, std::abs(size.width)), std::max(2, std::abs(size.height))});
    platform::Caret::setPosition(dc->logicalToDevice(point));
    platform::Caret::show();
}

void CHomelexView::RemoveSelectionHighlight()
{
    if (m_pSelRgn && !m_pSelRgn->isEmpty()) {
        m_pSelRgn->clear();
        invalidate();
    }
}

// --- Editor snapshot --------------------------------------------------------

bool CHomelexView::SaveStylesToStream()
{
    platform::WaitCursor wait;
    try {
        m_snapshot.Take(m_state);
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, std::string());
        return false;
    } catch (const std::exception& error) {
        ReportException(error, std::string());
        return false;
    }
    return true;
}

void CHomelexView::OnFormatRestore()
{
    RestoreFromSnapshot();
}

bool CHomelexView::RestoreFromSnapshot()
{
    bool restored = true;
    {
        platform::WaitCursor wait;
        try {
            m_snapshot.Restore(m_state);
        } catch (const std::bad_alloc&) {
            ReportError(ErrorKind::OutOfMemory, 0, std::string());
            restored = false;
        } catch (const std::exception& error) {
            ReportException(error, std::string());
            restored = false;
        }
    }
    // Laid out anew at the next paint, from the restored trees (or, after
    // a failed read, from the document as it stood).
    m_state.m_bLayoutBuilt = false;
    m_state.ResetLayoutCaches();
    m_state.m_nViewState = ViewLayoutState::StateRestorePending;
    invalidate();
    return restored;
}
