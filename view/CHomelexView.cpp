// The document view: construction, its commands and messages, the
// mapping and metrics, drawing and the layout passes (see CHomelexView.h).
#include "view/CHomelexView.h"

#include "view/layout/CDocLayout.h"
#include "view/layout/LayoutPasses.h"
#include "view/layout/PageMetrics.h"

#include "document/CHomelexDoc.h"
#include "document/DocumentMessages.h"
#include "document/DocumentShell.h"
#include "model/ErrorReporter.h"
#include "resources/ResourceIds.h"

#include "platform/paint/DeviceContext.h"
#include "platform/ui/Messages.h"

#include <algorithm>
#include <cstdlib>

using platform::DeviceCapability;
using platform::DeviceContext;

namespace Command = resources::Command;

// No document is needed yet: the handlers registered here ask for it each time they run.
CHomelexView::CHomelexView()
{
    // The editor's keys (arrows, Tab, Enter) stay with the view.
    setWantsAllKeys(true);
    RegisterHandlers();
}

CHomelexView::~CHomelexView()
{
    // The layouts let go of the document's body before the document goes.
    m_pPagePrinter.reset();
    m_pPrinterLayout.reset();
    m_state.DropLayout();
    // The document is only told to forget its view if that is still this one; a view that has
    // since taken its place is left alone.
    if (m_attachedDocument && m_attachedDocument->GetFirstView() == this)
        m_attachedDocument->SetDocumentView(nullptr);
}

CHomelexDoc* CHomelexView::GetDocument() const
{
    // Gives null both when there is no document and when it is of another class, so callers test
    // the result.
    return dynamic_cast<CHomelexDoc*>(document());
}

// Brings the view in line with the document it now has. It may be called repeatedly, since an
// unchanged document ends it at once.
void CHomelexView::AttachToDocument()
{
    CHomelexDoc* current = GetDocument();
    if (current == m_attachedDocument)
        return;
    // The old document lets go of the view before the new one is recorded, so that only one
    // document names this view.
    if (m_attachedDocument && m_attachedDocument->GetFirstView() == this)
        m_attachedDocument->SetDocumentView(nullptr);
    m_attachedDocument = current;
    m_source.SetDocument(current);
    // The source is pointed at the new document before the state receives it. Without a document
    // the state gets null and not a source that leads nowhere.
    m_state.SetSource(current ? &m_source : nullptr);
    if (current)
        current->SetDocumentView(this);
}

void CHomelexView::RegisterHandlers()
{
    using platform::LParam;
    using platform::LResult;
    using platform::WParam;
    setMessageHandler(WM_EDITMODECHANGED, [this](WParam, LParam) -> LResult {
        OnEditModeChanged();
        return 0;
    });
    // The field travels as its id, which the document looks up.
    setMessageHandler(WM_ANSWERUPDATED, [this](WParam repeatIndex, LParam fieldId) -> LResult {
        // Ids of zero or less are not looked up, and OnAnswerUpdated is then called with a null
        // field. It has to cope with that, also for an id that the document does not know.
        CHomelexDoc* document = GetDocument();
        const CcsiField* field =
            document && fieldId > 0 ? document->FindItemById(static_cast<std::uint32_t>(fieldId)) : nullptr;
        OnAnswerUpdated(static_cast<std::uint16_t>(repeatIndex), field);
        return 0;
    });
    setMessageHandler(platform::Message::HelpHitTest, [](WParam, LParam) -> LResult { return HelpHitTestContext; });

    // One test shared by Print and Print Preview: both need a document that has finished loading,
    // not merely one that is attached.
    auto whenLoaded = [this](platform::CommandState& state) {
        CHomelexDoc* document = GetDocument();
        state.enabled = document && document->IsLoaded();
    };
    addCommand(Command::Print, [this] { OnFilePrint(); });
    addUpdateHandler(Command::Print, whenLoaded);
    addCommand(Command::PrintPreview, [this] { OnFilePrintPreview(); });
    addUpdateHandler(Command::PrintPreview, whenLoaded);
    addCommand(Command::Restore, [this] { OnFormatRestore(); });
    // The command tests the state itself and does not lean on the update handler below, so outside
    // the editor it does nothing however it arrives.
    addCommand(Command::Undo, [this] {
        if (m_state.GetViewState() == ViewLayoutState::StateEditor)
            ShowErrorText(UndoText);
    });
    addUpdateHandler(Command::Undo, [this](platform::CommandState& state) {
        state.enabled = m_state.GetViewState() == ViewLayoutState::StateEditor;
    });
    addCommand(Command::ViewEscape, [this] {
        if (m_state.GetViewState() == ViewLayoutState::StateEditor)
            RemoveSelectionHighlight();
    });
    RegisterOutputCommands();
    RegisterClipboardCommands();
    RegisterFormatCommands();
}

// --- Set-up -------------------------------------------------------------------

void CHomelexView::OnInitialUpdate()
{
    // Attaching comes first because the metrics and sizes below ask m_state for its layout.
    AttachToDocument();
    setScrollSizes(platform::Size{0, 0});

    // The display the view maps onto, whatever the size of its window.
    if (std::unique_ptr<DeviceContext> display = DeviceContext::createForDisplay()) {
        m_screenSize = platform::Size{display->deviceCapability(DeviceCapability::HorizontalResolution),
                                      display->deviceCapability(DeviceCapability::VerticalResolution)};
        m_screenPixelsY = display->deviceCapability(DeviceCapability::LogicalPixelsY);
    }
    // The fallbacks serve when there is no display context or it reports nothing usable. Both
    // values must be positive, as the mapping and the vertical units are built on them.
    if (m_screenSize.width <= 0 || m_screenSize.height <= 0)
        m_screenSize = platform::Size{1024, 768};
    if (m_screenPixelsY <= 0)
        m_screenPixelsY = 96;
    SetScreenMetrics();
    // Until a layout has measured the document, one page of 8.5 by 11 inches stands for its size.
    // At 96 units per inch the height is 96 * 11 = 1056.
    m_sizeDoc = platform::Size{static_cast<int>(UnitsPerInchX() * 8.5), static_cast<int>(UnitsPerInchY() * 11.0)};
    UpdateScrollSizes();
    invalidate();

    // The start messages are posted last, when the mapping and scroll sizes are ready for what
    // they set off.
    if (CHomelexDoc* document = GetDocument())
        document->PostStartMessages();
}

void CHomelexView::ResetDocumentState()
{
    // Attaching returns early for an unchanged document, but the rest is reset regardless, so the
    // same document can also be started afresh.
    AttachToDocument();
    m_state.ResetDocumentState();
    // What was painted of the document that went must not stay on the
    // screen (behind the main screen after a Close, for one).
    invalidate();
    // Forgetting the snapshot keeps SettleStateAfterLayout from returning to the editor on the
    // strength of the previous document.
    m_nSnapshotState = SnapshotNotTaken;
    m_bCaretPlaced = false;
    m_editor.Reset();
}

// --- Mapping and metrics --------------------------------------------------------

void CHomelexView::OnPrepareDC(DeviceContext& dc, PrintInfo*)
{
    // A printer context gets its own mapping and none of the window's scrolling or display scale.
    if (dc.isPrinting()) {
        PrepareMapping(dc);
        return;
    }
    ScrollView::onPrepareDC(dc);
    // These settings follow the base class call so that they replace any mapping it chose. The
    // viewport origin is not touched here, so whatever the base class set for it stays in force.
    dc.setMappingMode(platform::MappingMode::Anisotropic);
    dc.setWindowOrigin(platform::Point{0, 0});
    dc.setWindowExtent(PageMetrics::ScreenWindowExtent);
    dc.setViewportExtent(m_screenSize);
}

// The context is mapped like the window's, so measurements on it match the painting. Null means
// that no display context could be had; callers then leave their work undone.
std::unique_ptr<DeviceContext> CHomelexView::GetPreparedContext()
{
    std::unique_ptr<DeviceContext> dc = DeviceContext::createForDisplay();
    if (dc)
        OnPrepareDC(*dc, nullptr);
    return dc;
}

void CHomelexView::SetScreenMetrics()
{
    if (CDocLayout* layout = m_state.GetLayout()) {
        if (std::unique_ptr<DeviceContext> dc = GetPreparedContext())
            layout->SetDevice(*dc);
    }
}

int CHomelexView::UnitsPerInchX() const
{
    // A layout's own metrics take precedence, held to at least 1 so that sizes computed from them
    // do not vanish. Without one, the window extent is taken as a page 8.5 inches wide.
    if (const CDocLayout* layout = m_state.GetLayout())
        return std::max(1, layout->Metrics().unitsPerInchX);
    return static_cast<int>(PageMetrics::ScreenWindowExtent.width / 8.5);
}

int CHomelexView::UnitsPerInchY() const
{
    if (const CDocLayout* layout = m_state.GetLayout())
        return std::max(1, layout->Metrics().unitsPerInchY);
    return std::max(1, m_screenPixelsY);
}

void CHomelexView::UpdateScrollSizes()
{
    std::unique_ptr<DeviceContext> dc = DeviceContext::createForDisplay();
    if (!dc)
        return;
    OnPrepareDC(*dc, nullptr);
    const int x = UnitsPerInchX();
    const int y = UnitsPerInchY();
    // A size can come out negative when an axis of the mapping runs the other way, while scroll
    // sizes must be positive.
    auto device = [&](platform::Size logical) {
        platform::Size size = dc->logicalToDevice(logical);
        return platform::Size{std::abs(size.width), std::abs(size.height)};
    };
    // A page step is two inches and a line step a quarter inch. With 100 units per inch that is
    // 200 and 25 logical units, converted to pixels.
    setScrollSizes(device(m_sizeDoc), device(platform::Size{2 * x, 2 * y}),
                   device(platform::Size{static_cast<int>(x / 4.0), static_cast<int>(y / 4.0)}));
}

// --- Drawing ------------------------------------------------------------------

void CHomelexView::OnDraw(DeviceContext& dc)
{
    CHomelexDoc* document = GetDocument();
    // Painting can build and lay out the document, so it must not start while the document is
    // being converted or printed.
    if (!document || document->GetConverting() || m_bPrinting)
        return;
    PaintDocument(dc, *document);
    // What the paint shows, for an outside testing tool: the document's
    // lines, or none.
    m_textRecorder.Record(document->IsLoaded() ? m_state.GetLayout() : nullptr);
}

void CHomelexView::PaintDocument(DeviceContext& dc, CHomelexDoc& document)
{
    if (!document.IsLoaded())
        return;
    // Layout measures on the display the view maps onto; the paint's
    // context only draws.
    std::unique_ptr<DeviceContext> measure = GetPreparedContext();
    if (!measure)
        return;
    bool madeRoot = false;
    if (!m_state.IsLayoutBuilt()) {
        platform::WaitCursor wait;
        // A new root without counts kept from the layout before it takes
        // the repetitions that the answers hold.
        if (!m_state.Repeats().IsPending())
            document.RenumberRepeats();
        const std::uint16_t state = m_state.GetViewState();
        m_state.BuildLayout();
        // A new root is no change of the view's state.
        m_state.SetViewState(state);
        madeRoot = true;
    }
    CDocLayout& layout = *m_state.GetLayout();
    dc.setBackgroundMode(platform::BackgroundMode::Transparent);
    layout.SetDevice(*measure);
    // A new root or waiting repetition counts need the full pass; otherwise only what is marked
    // dirty is laid out again. Either way layout comes before drawing, so that the lines are drawn
    // at their current positions.
    if (m_state.Repeats().IsPending() || madeRoot)
        LayoutDocument(*measure);
    else
        RefreshIfDirty(*measure);
    DrawDocument(dc, dc.clipBox());

    // The selection is shown by inverting what has been drawn, so this must follow DrawDocument.
    // The first paint in the editor only creates the empty region.
    if (m_state.GetViewState() == ViewLayoutState::StateEditor) {
        if (!m_pSelRgn)
            m_pSelRgn = std::make_unique<platform::Region>();
        else if (!m_pSelRgn->isEmpty())
            dc.invertRegion(m_pSelRgn->intersected(dc.clipBox()));
    }
}

void CHomelexView::DrawDocument(DeviceContext& dc, const platform::Rect& area)
{
    if (CDocLayout* layout = m_state.GetLayout())
        LayoutPasses::DrawSections(*layout, dc, area);
}

// --- Layout passes ------------------------------------------------------------

void CHomelexView::FinishPass(const LayoutPasses::Outcome& outcome, DeviceContext& dc)
{
    // The old height is read before it is overwritten. InvalidateFrom needs it to clear the tail
    // of a document that became shorter.
    const int previousHeight = m_sizeDoc.height;
    m_sizeDoc = platform::Size{0, outcome.documentExtent};
    if (outcome.changed)
        InvalidateFrom(outcome.firstChanged.top, dc, previousHeight);
    if (!dc.isPrinting())
        UpdateScrollSizes();
}

void CHomelexView::InvalidateFrom(int top, DeviceContext& dc, int previousHeight)
{
    // Down to the document's end, or to where it ended before when it got
    // shorter, so that nothing of the old end stays on the screen.
    const CDocLayout* layout = m_state.GetLayout();
    const PageMetrics metrics = layout ? layout->Metrics() : PageMetrics();
    // If the document shrinks from 5000 to 4200 units, the area still reaches down to 5000.
    const int bottom = std::max(m_sizeDoc.height, previousHeight);
    const platform::Rect logical{metrics.leftMargin, top, metrics.pageWidth, bottom};
    invalidateRect(dc.logicalToDevice(logical).normalized());
}

void CHomelexView::LayoutDocument(DeviceContext& dc)
{
    CDocLayout* layout = m_state.GetLayout();
    if (!layout)
        return;
    platform::WaitCursor wait;
    const LayoutPasses::Outcome outcome = LayoutPasses::LayoutDocument(*layout, dc, &m_state.Repeats());
    // The counts have been used by the pass. Were they left pending, every paint would run the
    // full layout again.
    m_state.Repeats().Clear();
    m_sizeDoc = platform::Size{0, outcome.documentExtent};
    if (!dc.isPrinting())
        UpdateScrollSizes();
    // The state is settled last, since it may switch the application to the editor, which expects
    // a finished layout.
    SettleStateAfterLayout();
}

void CHomelexView::SettleStateAfterLayout()
{
    const std::uint16_t state = m_state.GetViewState();
    // A pending restore with a snapshot leads back to the editor. An editor state stays as it is,
    // and everything else, including a pending restore without a snapshot, becomes the display
    // state.
    if (state == ViewLayoutState::StateRestorePending && m_nSnapshotState != SnapshotNotTaken) {
        // Back to the editor after Restore, without a new snapshot: the
        // application tells the view of the mode, which takes the editor
        // state.
        m_nSnapshotState = SnapshotKeptOnReentry;
        m_state.SetViewState(ViewLayoutState::StateEditor);
        documentShell().SetEditMode(EditMode::Editor);
    } else if (state != ViewLayoutState::StateEditor) {
        m_state.SetViewState(ViewLayoutState::StateDisplay);
    }
}

void CHomelexView::RefreshIfDirty(DeviceContext& dc)
{
    CDocLayout* layout = m_state.GetLayout();
    if (!layout || !layout->IsDirty())
        return;
    FinishPass(LayoutPasses::RefreshIfDirty(*layout, dc), dc);
}

void CHomelexView::RelayoutFrom(DeviceContext* dc, std::uint16_t repetition)
{
    CDocLayout* layout = m_state.GetLayout();
    if (!layout || !layout->IsDirty())
        return;
    // Declared outside the block so that a context made here lives until FinishPass has used it. A
    // caller's own context is used but not owned.
    std::unique_ptr<DeviceContext> own;
    if (!dc) {
        own = GetPreparedContext();
        dc = own.get();
    }
    if (!dc)
        return;
    FinishPass(LayoutPasses::RelayoutFrom(*layout, *dc, repetition), *dc);
}

void CHomelexView::RelayoutChanged()
{
    CDocLayout* layout = m_state.GetLayout();
    if (!layout || m_state.Changes().GetChangedSections().empty()) {
        // The list is emptied even without a layout, so that old entries do not wait for a layout
        // built later.
        m_state.Changes().ClearChangedSections();
        return;
    }
    platform::WaitCursor wait;
    std::unique_ptr<DeviceContext> dc = GetPreparedContext();
    if (!dc)
        return;
    FinishPass(LayoutPasses::RelayoutChanged(*layout, *dc), *dc);
}

// Unlike RelayoutChanged, this does not look at the list of changed sections first; with a layout
// and a display context the pass always runs.
void CHomelexView::RelayoutChangedSections()
{
    CDocLayout* layout = m_state.GetLayout();
    if (!layout)
        return;
    std::unique_ptr<DeviceContext> dc = GetPreparedContext();
    if (!dc)
        return;
    FinishPass(LayoutPasses::RelayoutChangedSections(*layout, *dc), *dc);
}
