// The view's states: the application's mode as the view takes it, the
// interview's answer updates (with "AutoScroll"), the focus, and the
// editor snapshot taken on entering the editor and restored on Restore and
// on the return to the interview (see CHomelexView.h).
#include "view/CHomelexView.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/PageMetrics.h"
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
    switch (documentShell().GetEditMode()) {
    case EditMode::None:
        if (m_pSelRgn)
            RemoveSelectionHighlight();
        if (m_state.GetViewState() != ViewLayoutState::StateRestorePending)
            m_state.SetViewState(ViewLayoutState::StateIdle);
        break;
    case EditMode::Interview:
        m_cursorCurrent = platform::CursorShape::Arrow;
        setCursorShape(m_cursorCurrent);
        m_state.SetViewState(m_state.HasLayout() ? ViewLayoutState::StateDisplay : ViewLayoutState::StateIdle);
        m_editor.Reset();
        m_bCaretPlaced = false;
        if (m_nSnapshotState == SnapshotTaken) {
            // The editor's changes go; the answers stay.
            RestoreFromSnapshot();
            m_nSnapshotState = SnapshotNotTaken;
        }
        break;
    case EditMode::Editor: {
        const bool reentry = m_nSnapshotState == SnapshotKeptOnReentry;
        // The repetitions' values and the entries' texts come from what the
        // screen shows (and go into the snapshot with everything else).
        const bool textsDiffer = m_state.TakeEditorValuesFromLayout();
        if (!reentry)
            SaveStylesToStream();
        m_cursorCurrent = platform::CursorShape::IBeam;
        setCursorShape(m_cursorCurrent);
        if (!m_pSelRgn)
            m_pSelRgn = std::make_unique<platform::Region>();
        if (!m_pRangeRgn)
            m_pRangeRgn = std::make_unique<platform::Region>();
        m_state.SetViewState(ViewLayoutState::StateEditor);
        // What the interview's layout cannot show: the repetitions' own
        // styles and the paragraphs made in one repetition (a saved
        // document's among them).
        const CCyclicEditor* cyclic = m_state.GetCyclicEditor();
        const bool repetitionValues = cyclic && (cyclic->GetSlotCount() > 1 || cyclic->GetAddedParagraphCount() > 0);
        if ((textsDiffer || repetitionValues) && m_state.GetLayout()) {
            // Texts kept for the editor (a saved document's) differ from what
            // the screen placed, or the repetitions have values of their own
            // (their styles, paragraphs made in one of them): laid out again
            // with them, every repetition too (a paint's pass lays out the
            // sections' own copies only, and would show a repetition's
            // longer text cut to the old line).
            LayoutPasses::SetAllDirty(*m_state.GetLayout());
            RelayoutChangedSections();
            invalidate();
        }
        setFocus();
        OnSetFocus();
        m_state.Changes().ClearChangedFields();
        if (!reentry) {
            scrollToPosition(platform::Point{0, 0});
            m_editor.Reset();
            const CDocLayout* layout = m_state.GetLayout();
            const PageMetrics metrics = layout ? layout->Metrics() : PageMetrics();
            PlaceCaretAtPoint(platform::Point{metrics.leftMargin, metrics.topMargin});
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
    CDocLayout* layout = m_state.GetLayout();
    if (!layout)
        return;
    layout->Hidden().pending = false;
    if (!item)
        return;
    std::unique_ptr<DeviceContext> dc = GetPreparedContext();
    if (!dc)
        return;
    LayoutPasses::AnswerUpdate update;
    {
        platform::WaitCursor wait;
        update = LayoutPasses::ApplyAnswerUpdate(*layout, *dc, repeatIndex, item);
        FinishPass(update.outcome, *dc);
    }
    if (!update.hasOffset || !shellServices().GetPrefAutoScroll())
        return;
    int y = 0;
    if (ScrollTargetOf(item, repeatIndex, *dc, y)) {
        layout->SetScrollTarget(platform::Point{0, y});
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
    if (m_state.GetViewState() != ViewLayoutState::StateEditor) {
        // Only the editor takes the keyboard: the interview's keys belong
        // to the panel.
        platform::FrameWindow* owner = frame();
        platform::Window* panel = owner ? owner->controlBar(InterviewPanelBarId) : nullptr;
        if (panel && panel->exists() && panel->isVisible())
            panel->setFocus();
        return;
    }
    const CDocLayout* layout = m_state.GetLayout();
    const PageMetrics metrics = layout ? layout->Metrics() : PageMetrics();
    // The caret comes back to its place in the text, wherever a layout
    // since moved it.
    const LineColumn saved = m_editor.m_bCaretSaved ? m_editor.CaretLineColumn() : LineColumn{};
    if (saved.IsValid())
        m_editor.Caret().PlaceCaretAtLine(saved);
    else
        PlaceCaretAtPoint(platform::Point{metrics.leftMargin, metrics.topMargin});
}

void CHomelexView::OnKillFocus()
{
    if (m_state.GetViewState() == ViewLayoutState::StateEditor && m_bCaretPlaced && m_editor.m_posCaret.m_bValid)
        m_editor.m_bCaretSaved = true;
    DestroyCaret();
}

void CHomelexView::PlaceCaretAtPoint(platform::Point point)
{
    const CDocLayout* layout = m_state.GetLayout();
    if (!layout) {
        // Nothing to stand on yet: the caret waits at the point, one line
        // of twelve points high.
        PlaceCaret(point, UnitsPerInchY() / 6);
        return;
    }
    m_editor.Caret().PlaceCaretAt(point);
    m_editor.Caret().SettleCaret();
}

void CHomelexView::RemoveSelectionHighlight()
{
    m_editor.ClearSelectionHighlight();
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
    m_state.SetLayoutBuilt(false);
    m_state.SetViewState(ViewLayoutState::StateRestorePending);
    // The restored trees are new: no place of the old text is kept.
    m_editor.Reset();
    m_bCaretPlaced = false;
    invalidate();
    return restored;
}
