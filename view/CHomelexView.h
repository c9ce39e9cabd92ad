// The document view: the one view of the single document, a scrolling
// window in the main frame that shows the assembled document as pages 8.5
// inches wide, with the answers in its fields and the repeated sections
// expanded. It is the read-only display while the interview runs and the
// editor afterwards; its state word follows the application's mode.
//
// The view drives the layout engine over its layout state (the document
// as the layout reads it, the editor's values, the change lists, the
// screen's layout): a full layout at the first paint and after every new
// layout root, the marked sections after an answer was stored, and it
// invalidates only from the first changed section down. On the screen 720
// logical units span the display's full width, so a page is 714 units (84
// to the inch) across, and a unit down is the display's height over 720
// pixels. Printing lays the document out in a layout of its own on the
// printer's context; the screen's layout stays as it is meanwhile.
//
// Its files: set-up, metrics, drawing and the layout passes here
// (CHomelexView.cpp); the states, the interview's answer updates, focus
// and the editor snapshot (CHomelexViewStates.cpp); printing and File
// Print (CHomelexViewPrinting.cpp); the print preview
// (CHomelexViewPreview.cpp); Export and Save As
// (CHomelexViewExport.cpp); the editor's host (CHomelexViewHost.cpp). The
// caret, selection, typing and the editing commands are the editor's.
#pragma once

#include "view/DocumentLayoutSource.h"
#include "view/EditorSnapshot.h"
#include "view/ViewTextRecorder.h"
#include "view/editor/Editor.h"
#include "view/editor/EditorHost.h"
#include "view/layout/CDocPosition.h"
#include "view/layout/LayoutPasses.h"
#include "view/layout/ViewLayoutState.h"
#include "view/output/CPagePrinter.h"
#include "view/output/PrintJob.h"
#include "view/output/SearchableView.h"

#include "document/DocumentView.h"

#include "platform/paint/Geometry.h"
#include "platform/paint/Region.h"
#include "platform/ui/ScrollView.h"

#include <cstdint>
#include <memory>

class CDocLayout;
class CHomelexDoc;
class CcsiField;

namespace platform {
class DeviceContext;
}

class CHomelexView : public platform::ScrollView,
                     public DocumentView,
                     public PrintableView,
                     public EditorHost,
                     public SearchableView {
public:
    // Snapshot words.
    static constexpr std::uint16_t SnapshotNotTaken = 5;
    static constexpr std::uint16_t SnapshotTaken = 1;
    static constexpr std::uint16_t SnapshotKeptOnReentry = 3;

    // The private messages the view receives.
    static constexpr unsigned WM_ANSWERUPDATED = 0x70e;
    static constexpr unsigned WM_EDITMODECHANGED = 0x71a;
    // The interview panel's bar id in the frame, where the focus goes in
    // every state but the editor.
    static constexpr int InterviewPanelBarId = 105;
    // What the view answers to the help hit test.
    static constexpr long HelpHitTestContext = 0x1801A;

    static constexpr const char* UndoText = "Undo under construction.";

    CHomelexView();
    ~CHomelexView() override;

    CHomelexDoc* GetDocument() const;
    ViewLayoutState& LayoutState() { return m_state; }
    const ViewLayoutState& LayoutState() const { return m_state; }
    // The screen's layout, null while nothing is laid out.
    CDocLayout* GetLayout() const override { return m_state.GetLayout(); }
    std::uint16_t GetViewState() const override { return m_state.GetViewState(); }
    std::uint16_t GetSnapshotState() const { return m_nSnapshotState; }
    const EditorSnapshot& GetSnapshot() const { return m_snapshot; }
    // The document's extent in the view's units (the document's m_sizeDoc).
    platform::Size GetDocumentSize() const { return m_sizeDoc; }
    bool IsPrinting() const { return m_bPrinting; }
    // The editor: caret, selection, mouse, keys and typing.
    Editor& GetEditor() { return m_editor; }
    const Editor& GetEditor() const { return m_editor; }
    // The caret's, the anchor's and the mouse track's places in the text.
    const CDocPosition& GetCaretPosition() const override { return m_editor.m_posCaret; }
    const CDocPosition& GetAnchorPosition() const override { return m_editor.m_posAnchor; }
    const CDocPosition& GetTrackPosition() const override { return m_editor.m_posTrack; }

    // --- Set-up, metrics, drawing -------------------------------------
    // The document knows its view from the start, so that a document
    // opened as the view's first (from the command line) reads the view's
    // stream and tells the view of its reset as any other.
    void onAttachedToDocument() override { AttachToDocument(); }
    void onInitialUpdate() override { OnInitialUpdate(); }
    void onPrepareDC(platform::DeviceContext& dc) override { OnPrepareDC(dc, nullptr); }
    void onDraw(platform::DeviceContext& dc) override { OnDraw(dc); }
    void onSetFocus() override { OnSetFocus(); }
    void onKillFocus() override { OnKillFocus(); }
    // Mouse and keys go to the editor in its state (client pixels turned
    // into the layout's units first).
    void onLeftButtonDown(unsigned flags, platform::Point point) override;
    void onMouseMove(unsigned flags, platform::Point point) override;
    void onLeftButtonUp(unsigned flags, platform::Point point) override;
    void onKeyDown(int virtualKey, unsigned flags) override;
    void onChar(unsigned char character) override;
    // The double click's word, the context menu and the auto-scroll tick.
    void onLeftButtonDoubleClick(unsigned flags, platform::Point point) override;
    void onRightButtonDown(unsigned flags, platform::Point point) override;
    void onTimer(int id) override;

    void OnInitialUpdate();
    // The mapping of a context for the view: on the screen the window
    // extent (720 by 720) over the display's size, after the scroll
    // origin; when printing one unit per printer pixel from the paper's
    // corner.
    void OnPrepareDC(platform::DeviceContext& dc, PrintInfo* info) override;
    void OnDraw(platform::DeviceContext& dc);
    // A context on the display prepared as paints are: what the view
    // measures and lays out with outside a paint.
    std::unique_ptr<platform::DeviceContext> GetPreparedContext() override;

    void SetScreenMetrics();
    void DrawDocument(platform::DeviceContext& dc, const platform::Rect& area);
    // The passes: each sets the document's extent, invalidates from the
    // first changed section down and updates the scroll sizes on the
    // screen.
    void LayoutDocument(platform::DeviceContext& dc);
    void RefreshIfDirty(platform::DeviceContext& dc);
    void RelayoutFrom(platform::DeviceContext* dc, std::uint16_t repetition);
    void RelayoutChanged() override;
    void UpdateScrollSizes();

    // --- States and interview updates ---------------------------------
    void OnEditModeChanged();
    void OnAnswerUpdated(std::uint16_t repeatIndex, const CcsiField* item);
    void OnSetFocus();
    void OnKillFocus();
    // The scroll position (device pixels) that shows the field's line at
    // the view's top; false when the field shows nowhere.
    bool ScrollTargetOf(const CcsiField* item, std::uint16_t repeatIndex, platform::DeviceContext& dc, int& y);

    // --- Editor snapshot ------------------------------------------------
    bool SaveStylesToStream();
    void OnFormatRestore();
    bool RestoreFromSnapshot();

    // --- Printing ---------------------------------------------------------
    // File Print: the print loop, then the template's print methods and
    // the signing help, whether it printed or not.
    void OnFilePrint();
    bool OnPreparePrinting(PrintInfo& info) override;
    void OnBeginPrinting(platform::DeviceContext& dc, PrintInfo& info) override;
    void OnPrint(platform::DeviceContext& dc, PrintInfo& info) override;
    void OnEndPrinting(platform::DeviceContext& dc, PrintInfo& info) override;
    std::string GetPrintTitle() const override;
    // File > Print Preview: the pages as File Print prints them, in the
    // toolkit's preview; its Print runs File Print.
    void OnFilePrintPreview();
    // The page printer and the printer's layout of the print run under
    // way, null otherwise.
    const CPagePrinter* GetPagePrinter() const { return m_pPagePrinter.get(); }
    const CDocLayout* GetPrinterLayout() const { return m_pPrinterLayout.get(); }
    // The pages the last print run was cut into.
    int GetPrintedPageCount() const { return m_nPrintedPages; }

    // --- Export and Save As ----------------------------------------------
    void OnExport();
    void OnFileSaveAs();
    // The shared file dialog, then the document saved (its own type) or
    // the layout written as RTF, a word-processor document or text.
    void ExportOrSaveAs(bool saveAs);

    // --- What the document asks of its view --------------------------
    void ResetDocumentState() override;
    void SetLayoutBuilt(bool built) override { m_state.SetLayoutBuilt(built); }
    std::uint16_t GetLayoutState() const override { return m_state.GetViewState(); }
    bool HasLayout() const override { return m_state.HasLayout(); }
    void AppendChangedField(const CcsiField* field, std::uint16_t repeatIndex) override
    {
        m_state.AppendChangedField(field, repeatIndex);
    }
    void AnswerUpdated(std::uint16_t repeatIndex, const CcsiField* field) override
    {
        OnAnswerUpdated(repeatIndex, field);
    }
    void RemoveRepeat(std::uint32_t fieldId, std::uint16_t repeatIndex) override
    {
        m_state.RemoveRepeat(fieldId, repeatIndex);
    }
    void SerializeCyclicEditorStream(platform::Storage& root, bool loading) override
    {
        m_state.SerializeCyclicEditorStream(root, loading);
    }
    void ClearRepeatTables() override { m_state.ClearRepeatTables(); }
    void SetRepeatIndex(const CcsiSection* section, std::uint16_t index) override
    {
        m_state.SetRepeatIndex(section, index);
    }
    void AppendRepeatCount(std::uint16_t count) override { m_state.AppendRepeatCount(count); }
    void Invalidate() override { invalidate(); }
    void EditModeChanged() override { OnEditModeChanged(); }
    // Edit > Spell Check..., Find... and Find Next over the editor.
    void CheckSpelling() override;
    void RunFindDialog() override;
    void SearchAgain() override;
    bool HasLastSearch() const override;
    int ClientWidth() const override { return clientRect().width(); }

    // --- The editor's host --------------------------------------------
    CDocLayout* GetScreenLayout() override { return m_state.GetLayout(); }
    ViewLayoutState& GetLayoutState() override { return m_state; }
    void RelayoutFrom(std::uint16_t repetition) override { RelayoutFrom(nullptr, repetition); }
    void RelayoutChangedSections() override;
    void InvalidateLogical(const platform::Rect& rect) override;
    void SetHighlight(const platform::Region& region) override;
    platform::Rect GetVisibleRect() const override;
    void ScrollTo(platform::Point point) override;
    void PlaceCaret(platform::Point point, int height) override;
    void HideCaret() override;
    void DestroyCaret() override;
    void SetCursorShape(platform::CursorShape shape) override;
    void CaptureMouse(bool capture) override;
    void StartTimer(int id, int milliseconds) override;
    void StopTimer(int id) override;
    void Beep() override;
    void RunCommand(int id) override { handleCommand(id); }
    void SetModified() override;

    // --- What Find and the spelling check ask ----------------------------
    void SelectColumnSpan(int line, int column, int length, bool backward) override;
    void ClearSelectionHighlight() override { m_editor.ClearSelectionHighlight(); }
    void ReplaceTextAt(int line, int column, int length, const std::string& text) override;
    platform::Window* DialogParent() const override;

private:
    void RegisterHandlers();
    // Export, Save As, and the output and search commands not built yet.
    void RegisterOutputCommands();
    // Cut, Copy, Paste and Select All.
    void RegisterClipboardCommands();
    // Bold, Italic, Underline, Font, the alignments and Clear.
    void RegisterFormatCommands();
    // Lays out what a paint would before the layout is read.
    void BringLayoutUpToDate();
    // The document this view is attached to, registered with it.
    void AttachToDocument();
    // Lays the loaded document out as far as it must be and draws it.
    void PaintDocument(platform::DeviceContext& dc, CHomelexDoc& document);
    // After a pass: the extent, the invalidated band and the scroll sizes.
    void FinishPass(const LayoutPasses::Outcome& outcome, platform::DeviceContext& dc);
    void InvalidateFrom(int top, platform::DeviceContext& dc, int previousHeight);
    // The state a full layout pass ends in.
    void SettleStateAfterLayout();
    void RemoveSelectionHighlight();
    // The caret placed at the point (and its text position taken there),
    // settled off tabs.
    void PlaceCaretAtPoint(platform::Point point);
    // A client pixel in the layout's units.
    platform::Point ToLogical(platform::Point device);
    // The units per inch of the screen's layout, or of the screen before
    // there is one.
    int UnitsPerInchX() const;
    int UnitsPerInchY() const;

    ViewLayoutState m_state;
    DocumentLayoutSource m_source;
    EditorSnapshot m_snapshot;
    ViewTextRecorder m_textRecorder;
    CHomelexDoc* m_attachedDocument = nullptr;

    std::uint16_t m_nSnapshotState = SnapshotNotTaken;
    Editor m_editor{*this};
    // The caret's point, logical units (its line's top).
    platform::Point m_ptCaret;
    bool m_bCaretPlaced = false;
    std::unique_ptr<platform::Region> m_pSelRgn;
    std::unique_ptr<platform::Region> m_pRangeRgn;
    platform::CursorShape m_cursorCurrent = platform::CursorShape::Arrow;

    std::unique_ptr<CDocLayout> m_pPrinterLayout;
    std::unique_ptr<CPagePrinter> m_pPagePrinter;
    bool m_bPrinting = false;
    int m_nPrintedPages = 0;

    // The document's extent (m_sizeDoc): one page after the initial
    // update, (0, height + 3 top margins) after every pass.
    platform::Size m_sizeDoc;
    // The display the view maps onto: its size in pixels and its pixels
    // per inch, taken at the initial update.
    platform::Size m_screenSize{1024, 768};
    int m_screenPixelsY = 96;
};
