// What the document view keeps for the layout engine: the members of the
// view that the layout reads and writes (metrics, fonts, the view state
// word, the hidden range, the answer texts of entries, the change lists,
// the repeat-count tables, the drawing position), the layout root and the
// repeating-section editor, which it owns.
//
// The seam with the view: the document view owns one ViewLayoutState and
// hands it to every layout call. What the document asks of its view
// (DocumentView) about the layout is answered here, so that the view only
// forwards: ResetDocumentState, SetLayoutBuilt, HasLayout,
// AppendChangedField, RemoveRepeat, SerializeCyclicEditorStream and the
// repeat tables (GetLayoutState answers m_nViewState). The passes that lay
// the document out (LayoutPasses.h) work on it too. The view itself keeps
// everything of its own: the window, scrolling, caret, selection, cursors,
// invalidation and the state changes that follow a layout pass; it sets
// m_nViewState before a pass (the hidden ranges and the editor's values
// depend on it) and the document's extent from the pass's outcome.
//
// Units: on the screen, 720 logical units across the display (84 to the
// inch); on a printer, device pixels measured from the paper's top-left
// corner at the printer's own pixels per inch, so that margins, indents
// and tab stops land on paper where the template puts them.
//
// Printing: the page printer tells the paragraph drawing which lines of a
// split paragraph to draw through m_printRange, and whether letterhead
// paragraphs are left out through m_bPrintLetterhead. Embedded objects are
// drawn by the view through m_pObjectPainter.
//
// The state must be reset or destroyed before its document: the layout
// root detaches itself from the document's body when it goes.
#pragma once

#include "view/layout/CLayoutContext.h"

#include "platform/paint/FontDescription.h"
#include "platform/paint/Geometry.h"
#include "platform/storage/Storage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CCyclicEditor;
class CDocLayout;
class CHomelexDoc;
class CcsiCharStyle;
class CcsiControlField;
class CcsiDocInfo;
class CcsiField;
class CcsiFragment;
class CcsiOleFragment;
class CcsiParaStyle;
class CcsiParagraph;
class CcsiSection;
class CcsiTabFragment;
class CParaMetrics;

namespace platform {
class DeviceContext;
}

// Draws an embedded object (the view's client item) into its rectangle.
class EmbeddedObjectPainter {
public:
    virtual ~EmbeddedObjectPainter() = default;
    virtual void DrawObject(platform::DeviceContext& dc, CcsiOleFragment& fragment, const platform::Rect& rect) = 0;
};

// The lines of a paragraph split over pages that the next paragraph
// drawing on a printer draws: from the start line (the first when null)
// up to, not including, the stop line, or to the paragraph's end when the
// rest fits. Cleared by the drawing that uses it.
struct PrintedParagraphRange {
    bool pending = false;
    const CParaMetrics* startLine = nullptr;
    const CParaMetrics* stopLine = nullptr;
    bool restFits = false;
};

class ViewLayoutState {
public:
    // View state words.
    static constexpr std::uint16_t StateIdle = 0;
    static constexpr std::uint16_t StateEditor = 1;
    static constexpr std::uint16_t StateDisplay = 2;
    static constexpr std::uint16_t StateRestorePending = 3;

    explicit ViewLayoutState(CHomelexDoc* document = nullptr);
    ~ViewLayoutState();
    ViewLayoutState(const ViewLayoutState&) = delete;
    ViewLayoutState& operator=(const ViewLayoutState&) = delete;

    CHomelexDoc* GetDocument() const { return m_pDocument; }
    void SetDocument(CHomelexDoc* document) { m_pDocument = document; }
    CcsiDocInfo* GetDocInfo() const;
    CDocLayout* GetLayout() const { return m_pLayout.get(); }
    CCyclicEditor* GetCyclicEditor() const { return m_pCyclicEditor.get(); }

    // What the document asks of its view.
    // Drops the layout and the repeating-section editor, makes a new editor
    // and asks for a new layout at the next paint.
    void ResetDocumentState();
    void SetLayoutBuilt(bool built) { m_bLayoutBuilt = built; }
    bool HasLayout() const { return m_pLayout != nullptr; }
    void AppendChangedField(const CcsiField* field, std::uint16_t repeatIndex);
    void RemoveRepeat(std::uint32_t fieldId, std::uint16_t repeatIndex);
    void SerializeCyclicEditorStream(platform::Storage& root, bool loading);
    void ClearRepeatTables();
    void SetRepeatIndex(const CcsiSection* section, std::uint16_t index);
    void AppendRepeatCount(std::uint16_t count);

    // The layout root: deletes it (detaching every paragraph layout of the
    // body and, unless the editor's values are kept, the answer texts it
    // kept).
    void DropLayout();

    // Metrics. The screen maps 720 logical units onto its full width; a
    // printer is measured in its own pixels from the paper's corner.
    void SetScreenMetrics(platform::DeviceContext& dc);
    void ComputePageMetrics(platform::DeviceContext& dc);
    // The mapping of a device context for the view: on the screen the
    // window extent over the device size; when printing one logical unit
    // per device pixel, the origin at the paper's corner.
    void PrepareMapping(platform::DeviceContext& dc);

    // Fonts of the template's character styles, in pool order.
    void ResetFonts();
    void CreateStyleFonts(platform::DeviceContext& dc);
    const platform::FontDescription& GetFragmentFont(const CcsiFragment* fragment);

    // What a fragment or paragraph is laid out and drawn with in a
    // repetition: in the editor, a repetition's own values from the
    // repeating-section editor; otherwise the node's own.
    const platform::FontDescription& FontFor(const CcsiFragment* fragment, std::uint16_t repetition);
    const CcsiCharStyle* CharStyleFor(const CcsiFragment* fragment, std::uint16_t repetition) const;
    const CcsiParaStyle* ParaStyleFor(const CcsiParagraph* paragraph, std::uint16_t repetition) const;
    std::uint16_t TabCountFor(const CcsiTabFragment* fragment, std::uint16_t repetition) const;
    bool UsesRepetitionValues(std::uint16_t repetition) const
    {
        return ShowsEditorValues() && repetition > 0 && m_pCyclicEditor;
    }
    // The layout shows what the editor shows: the kept entry texts as they
    // were edited, each repetition's own values, and paragraphs added in a
    // repetition in that repetition only. True in the editor state, and
    // while the view prints from the editor and returns to it
    // (m_bEditorValues), when its state word says otherwise.
    bool ShowsEditorValues() const { return m_nViewState == StateEditor || m_bEditorValues; }

    // The text a fragment shows in a repetition: a text fragment's own text
    // or an entry's kept answer text in repetition 0, the repetition's text
    // otherwise; null for other fragments or when none is kept. Callers may
    // change it in place.
    std::string* GetFragmentText(const CcsiFragment* fragment, std::uint16_t repetition);
    // The kept answer text of an entry in repetition 0, made empty when the
    // entry has none yet (`existed` tells which).
    std::string& AnswerTextOf(const CcsiFragment* entry, bool& existed);

    // The hidden range of the first control field without an answer (or
    // answered 0) at repeat index 0, as a layout pass starts it.
    void SetHiddenRangeFromDocument();
    // Start of a pass or print: hidden ranges computed afresh, the font
    // cache and the answer-change lists emptied.
    void ResetLayoutCaches();
    void RecordRepeatCounts();
    void ClearRepeatCounts();

    // The document's stored answer as a 16-bit word; false when none.
    bool GetAnswerWord(std::uint32_t fieldId, std::uint16_t repetition, std::int16_t& word) const;
    bool HasAnswer(std::uint32_t fieldId, std::uint16_t repetition) const;

    // --- The view's members ---------------------------------------------
    CHomelexDoc* m_pDocument = nullptr;
    std::uint16_t m_nViewState = StateIdle;
    bool m_bLayoutBuilt = false;
    bool m_bRepeatRemoved = false;
    // Printing from the editor: the layouts for the printer and the one
    // that returns to the editor afterwards show the editor's values, and
    // the kept answer texts outlive the layout roots replaced on the way.
    bool m_bEditorValues = false;

    std::unique_ptr<CDocLayout> m_pLayout;
    std::unique_ptr<CCyclicEditor> m_pCyclicEditor;

    platform::Size m_sizeWindowExt{720, 720};
    platform::Size m_sizeDevice{0, 0};
    int m_nUnitsPerInchX = 0;
    int m_nUnitsPerInchY = 0;
    int m_nLeftMargin = 0;
    int m_nTopMargin = 0;
    int m_nRightEdge = 0;
    int m_nBottomMargin = 0;
    int m_nPageWidth = 0;
    int m_nTextWidth = 0;
    float m_fFontScale = 0.0f;
    platform::Point m_ptDrawPos;
    // The height of the laid-out document after the last pass.
    int m_nDocumentHeight = 0;

    std::vector<platform::FontDescription> m_styleFonts;
    std::unordered_map<const CcsiCharStyle*, std::size_t> m_fontIndexByStyle;
    // The pixels per inch and scale the fonts were last made for.
    int m_nFontPixelsY = 96;

    CcsiFragment* m_pHiddenStart = nullptr;
    CcsiFragment* m_pHiddenEnd = nullptr;
    bool m_bRangePending = true;
    CcsiControlField* m_pHiddenControl = nullptr;
    bool m_bHiding = false;

    std::vector<const CcsiField*> m_changedItems;
    std::vector<std::uint16_t> m_changedItemRepeats;
    std::vector<CcsiSection*> m_changedSections;
    std::vector<std::uint16_t> m_changedSectionRepeats;

    std::unordered_map<const CcsiSection*, std::uint16_t> m_sectionRepeatIndex;
    std::vector<std::uint16_t> m_sectionRepeatCounts;
    bool m_bRepeatCountsPending = false;

    bool m_bPrintLetterhead = false;
    PrintedParagraphRange m_printRange;
    EmbeddedObjectPainter* m_pObjectPainter = nullptr;

    CLayoutContext m_layoutContext;

private:
    std::unordered_map<const CcsiFragment*, std::unique_ptr<std::string>> m_answerTexts;
    // The font cache: the style looked up last and its font's index.
    const CcsiCharStyle* m_cachedFontStyle = nullptr;
    std::size_t m_cachedFontIndex = 0;
    bool m_fontLookedUp = false;
    platform::FontDescription m_madeFont;
};
