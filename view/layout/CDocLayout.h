// The root of one layout of the document on one device (the screen, or a
// printer while it prints): the section layouts of the indexed sections
// (those with paragraphs), in body order, with their repetition nodes,
// paragraph layouts and lines below them, which it owns; what the layout
// is measured and drawn with on its device (page metrics, fonts, the
// paragraph layout's working record, the hidden range of a pass, the
// texts it placed for the entries, where drawing stands); and the index
// that numbers nodes, paragraphs and lines from the top of the document
// with their vertical ranges.
//
// Through the index the view and everything built on it (caret,
// selection, typing, formats, printing, export, spelling, find) go from a
// point to a line and a column (HitTest, LineColumnAt), from a line and a
// column to a point (PointAt), between a position in the text and a line
// and column (LineColumnOf, PositionAt), from a line number to its text,
// and walk over the pieces of a selection. A line's columns are the
// characters of its text and entry pieces and one column per tab or
// object piece. Line numbers change whenever lines above are added or
// removed; positions (CDocPosition) do not.
//
// The screen's layout and a printer's may exist at once: each has its own
// records, metrics and fonts, and they share only the view's state
// (ViewLayoutState): the document, the view's state word and the editor's
// values, which only the screen's layout records into.
#pragma once

#include "view/layout/CDocPosition.h"
#include "view/layout/CLayoutContext.h"
#include "view/layout/DrawingState.h"
#include "view/layout/EntryTexts.h"
#include "view/layout/HiddenRange.h"
#include "view/layout/LayoutRange.h"
#include "view/layout/PageMetrics.h"
#include "view/layout/StyleFonts.h"

#include "model/CTnode.h"

#include "platform/paint/FontDescription.h"
#include "platform/paint/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CCyclicSection;
class CParaLayout;
class CParaMetrics;
class CSectionLayout;
class CcsiCharStyle;
class CcsiControlField;
class CcsiField;
class CcsiFragment;
class CcsiParaStyle;
class CcsiParagraph;
class CcsiSection;
class CcsiTabFragment;
class LayoutSource;
struct CLogFont;
class ViewLayoutState;

namespace platform {
class DeviceContext;
}

class CDocLayout : public CTnode {
public:
    // recordsEditorValues: the screen's layout, which records into the
    // editor's values what a layout records (texts of repetitions laid out
    // the first time, entry texts cut to their line); a printer's only
    // reads them.
    CDocLayout(ViewLayoutState& view, bool recordsEditorValues);
    ~CDocLayout() override;

    ViewLayoutState& GetView() const { return m_view; }
    LayoutSource* GetSource() const;
    bool RecordsEditorValues() const { return m_recordsEditorValues; }

    // --- Its device -----------------------------------------------------
    // Page metrics and fonts for the device the context draws on.
    void SetDevice(platform::DeviceContext& dc, platform::Size windowExtent = PageMetrics::ScreenWindowExtent);
    const PageMetrics& Metrics() const { return m_metrics; }
    PageMetrics& Metrics() { return m_metrics; }
    StyleFonts& Fonts() { return m_fonts; }
    CLayoutContext& Context() { return m_context; }
    HiddenRange& Hidden() { return m_hidden; }
    DrawingState& Drawing() { return m_drawing; }
    // The texts this layout placed for the entries.
    EntryTexts& ShownEntryTexts() { return m_shownEntryTexts; }
    const EntryTexts& ShownEntryTexts() const { return m_shownEntryTexts; }
    // The height of the laid-out document after the last pass.
    int GetDocumentHeight() const { return m_documentHeight; }
    void SetDocumentHeight(int height) { m_documentHeight = height; }

    // What a fragment shows in a repetition: a text fragment's text (its
    // own in repetition 0, the repetition's otherwise), an entry's kept
    // text (the editor's in the editor, on the screen; otherwise what this
    // layout placed); null for other fragments or when none is kept.
    // Callers may change it in place.
    std::string* GetFragmentText(const CcsiFragment* fragment, std::uint16_t repetition) const;
    const platform::FontDescription& FontFor(const CcsiFragment* fragment, std::uint16_t repetition);
    const platform::FontDescription& GetFragmentFont(const CcsiFragment* fragment) { return FontFor(fragment, 0); }
    const CcsiCharStyle* CharStyleFor(const CcsiFragment* fragment, std::uint16_t repetition) const;
    const CcsiParaStyle* ParaStyleFor(const CcsiParagraph* paragraph, std::uint16_t repetition) const;
    std::uint16_t TabCountFor(const CcsiTabFragment* fragment, std::uint16_t repetition) const;

    // The hidden range of the first control field without an answer (or
    // answered 0) at repeat index 0, as a full pass starts it.
    void SetHiddenRangeFromDocument();
    // Hidden ranges computed afresh at the next pass.
    void ResetLayoutCaches();

    // --- Building -------------------------------------------------------
    // Indexes the sections of the document's body, makes their section
    // layouts and records the ranges of its control fields.
    void Build();
    // Numbers nodes, paragraphs and lines anew from the current layout;
    // from a section layout on when nothing above it changed since the
    // last numbering, and that section's entries alone when nothing else
    // changed.
    enum class Changed { FromHereOn, ThisSectionOnly };
    void RebuildLineTables(const CSectionLayout* from = nullptr, Changed changed = Changed::FromHereOn);
    void SetSectionRange(const CSectionLayout& section, int height);

    // Marking.
    bool InvalidateObject(const CcsiSection* section);
    void InvalidateParagraphs(const CcsiSection* section);
    bool IsSectionChanged(const CcsiSection* section) const;
    // Marks the paragraph of that repetition for a new layout: repetition
    // 0 lays out the paragraph again, a repetition its whole node.
    bool MarkParagraphChanged(const CcsiParagraph* paragraph, std::uint16_t repetition);
    // Removes repetition n of the repeating section that the kind-14 field
    // governs (later repetitions move up one place).
    void RemoveRepeat(std::uint32_t fieldId, std::uint16_t repetition);
    // The root's change flag: some section waits to be laid out again.
    bool IsDirty() const { return m_dirty; }
    void SetDirty(bool dirty) { m_dirty = dirty; }

    // Sections.
    int GetSectionCount() const { return static_cast<int>(m_sectionRanges.size()); }
    // -1 for a section that is not indexed.
    int GetSectionIndex(const CcsiSection* section) const;
    LayoutRange GetSectionRange(int index) const;
    CSectionLayout* GetSectionLayout(int index) const;
    // The section's layout, null when it has none.
    CSectionLayout* SectionLayoutOf(const CcsiSection* section) const;
    // The layout of the paragraph in a repetition; null when it has none.
    CParaLayout* ParagraphLayoutOf(const CcsiParagraph* paragraph, std::uint16_t repetition = 0) const;
    platform::Rect GetSectionRect(const CSectionLayout& section) const;

    // Nodes: each section layout followed by its repetition nodes.
    int GetNodeCount() const { return static_cast<int>(m_nodes.size()); }
    CTnode* GetNode(int index) const;
    LayoutRange GetNodeRange(int index) const;

    // Paragraph entries, top to bottom.
    int GetParagraphCount() const { return static_cast<int>(m_paragraphs.size()); }
    CParaLayout* GetParagraphEntry(int index) const;
    LayoutRange GetParagraphRange(int index) const;
    LayoutRange GetParagraphLineRange(int index) const;
    // 0 for a section's own paragraph, else its repetition (from 1).
    std::uint16_t GetParagraphRepetition(int index) const;
    // -1 when the layout is not in the tables.
    int GetParagraphIndex(const CParaLayout* layout) const;

    // Lines.
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    CParaMetrics* GetLine(int number) const;
    // -1 when the line is not in the tables.
    int GetLineNumber(const CParaMetrics* line) const;
    LayoutRange GetLineRange(int number) const;
    int GetLineParagraph(int number) const;
    platform::Rect GetLineRect(int number) const;
    // The line's repetition; -1 asks for the selection walk's current line.
    std::uint16_t GetRepeatIndex(int number) const;
    std::uint16_t GetFragmentSectionWord(const CcsiFragment* fragment) const;
    // The last piece of the line whose fragment is the given one; -1 when
    // none or the line does not exist.
    int FindFragmentIndex(int number, const CcsiFragment* fragment) const;
    std::string GetLineText(int number) const;
    static std::string SliceLineText(const std::string& text, int first, int last);
    bool FindFragmentAt(int number, int column, CcsiFragment*& fragment, int& characterIndex) const;
    void CollectLineFragments(int number, std::vector<CcsiFragment*>& fragments,
                              std::vector<std::uint16_t>& repetitions, std::vector<int>& firsts,
                              std::vector<int>& lasts) const;

    // --- Points, lines and columns, positions ---------------------------
    // The line and column at a point: the first line whose range holds y,
    // the column whose x range holds x there (0 left of the text, the
    // line's column count right of it). Invalid below or above every line.
    LineColumn LineColumnAt(int x, int y) const;
    // The point of a line and column: the left x of the column (the right
    // x of the last column past the line's end; the line's start on a line
    // without columns) and the top of the line. (0, 0) for no line.
    platform::Point PointAt(LineColumn at) const;
    // The text position at a line and column, and back; invalid where the
    // layout shows nothing of it (a struck-out or hidden fragment).
    CDocPosition PositionAt(LineColumn at) const;
    LineColumn LineColumnOf(const CDocPosition& position) const;
    platform::Point PointOf(const CDocPosition& position) const { return PointAt(LineColumnOf(position)); }
    // The text position at a point (the hit test); false when no line
    // holds the point.
    bool HitTest(int x, int y, CDocPosition& position) const;

    // The selection walk: one piece of a fragment at a time, from (line a,
    // column b) up to, not including, (line e, column c). Each piece comes
    // as its fragment, the first character taken and the index one past
    // the last character taken. A start past the end of its line moves on
    // to the next line.
    bool BeginRangeWalk(int startLine, int startColumn, int endLine, int endColumn, CcsiFragment*& fragment, int& first,
                        int& end);
    bool NextRangePiece(CcsiFragment*& fragment, int& first, int& end);
    std::uint16_t GetWalkRepetition() const { return m_walk.repetition; }
    bool IsWalkActive() const { return m_walk.active; }

    // Where the field shows, for scrolling to it.
    struct LocatedField {
        CcsiFragment* start = nullptr;
        CcsiParagraph* paragraph = nullptr;
        CcsiSection* section = nullptr;
        CCyclicSection* repetitionNode = nullptr;
        CParaLayout* paragraphNode = nullptr;
        int paragraphIndex = -1;
    };
    bool LocateField(const CcsiField* field, std::uint16_t repetition, LocatedField& located);
    // Sets the scroll target to the field's offset from the document's top
    // in repetition n; false (target unchanged) when it has none.
    bool GetFieldOffset(const CcsiField* field, std::uint16_t repetition);
    platform::Point GetScrollTarget() const { return m_scrollTarget; }
    void SetScrollTarget(platform::Point target) { m_scrollTarget = target; }

    // Takes an emptied paragraph's entry and its lines out of the tables,
    // renumbering what follows.
    void RemoveParagraphEntry(const CParaLayout* layout);
    // Forgets a body node that an edit deletes (a fragment, or a paragraph
    // and its fragments): the texts this layout placed for it, the control
    // ranges that start or end in it, the field it located. Its paragraph
    // layouts are the caller's (CSectionLayout::RemoveParagraphLayout).
    void ForgetNode(const CTnode* paragraph);
    void ForgetFragment(const CcsiFragment* fragment);
    // Takes the layout of a section that an edit removes from the body out
    // of the index and deletes it; the tables are numbered anew.
    void RemoveSectionLayout(const CcsiSection* section);

    // --- Formats over the layout -------------------------------------------
    // The codes of the character and paragraph formats: what the editor's
    // format commands, its strike-out deletion and Backspace at an indent
    // apply, and what the commands' ticks test.
    enum FormatCode : int {
        Bold = 0,
        UnderlineOn = 1,
        ItalicOn = 2,
        NotBold = 3,
        UnderlineOff = 4,
        ItalicOff = 5,
        WholeFont = 6,
        AlignLeft = 7,
        AlignCentre = 8,
        AlignRight = 9,
        RemoveIndent = 10,
        RemoveIndentKeepKind = 11,
        StrikeOutOn = 12,
        StrikeOutOff = 13,
    };
    // The fragment in the repetition has the character attribute of the
    // code (the font's height, weight, italic, underline and face for
    // WholeFont); true for a fragment with no text or an empty one, and for
    // codes that test nothing.
    bool TestCharFormat(const CcsiFragment* fragment, std::uint16_t repetition, int code,
                        const CLogFont* font = nullptr) const;
    // A changed copy of the fragment's style in the repetition, pooled: in
    // the template's character-style pool for repetition 0 (the fragment is
    // pointed at the pooled item), in the repetition's own slot otherwise.
    // The style before keeps its reference.
    void ApplyCharFormat(CcsiFragment* fragment, std::uint16_t repetition, int code, const CLogFont* font = nullptr);
    // The paragraph's style in the repetition has the alignment of code 7,
    // 8 or 9; false for every other code.
    bool TestParaFormat(const CcsiParagraph* paragraph, std::uint16_t repetition, int code) const;
    // A changed copy of the paragraph's style in the repetition, pooled as
    // a character style is. Laying out again is the caller's.
    void ApplyParaFormat(int code, std::uint16_t repetition, CcsiParagraph* paragraph);

private:
    // Where the next entries of the tables go, and the y they start at.
    struct Cursor {
        std::size_t node = 0;
        std::size_t paragraph = 0;
        std::size_t line = 0;
        int y = 0;
    };
    void Truncate(const Cursor& at);
    // The entries of a section layout and its repetitions, or of one node.
    void WriteSection(CSectionLayout& section, Cursor& at);
    void WriteNode(CTnode& node, Cursor& at, int height, std::uint16_t repetition);
    void RecordSectionRanges();
    // The line holding the fragment's character at the offset in that
    // repetition, and the column there.
    LineColumn FindPosition(const CDocPosition& position) const;

    ViewLayoutState& m_view;
    bool m_recordsEditorValues;
    bool m_dirty = false;

    PageMetrics m_metrics;
    StyleFonts m_fonts;
    CLayoutContext m_context;
    HiddenRange m_hidden;
    DrawingState m_drawing;
    EntryTexts m_shownEntryTexts;
    int m_documentHeight = 0;

    std::vector<std::unique_ptr<CSectionLayout>> m_sections;
    std::unordered_map<const CcsiSection*, int> m_sectionIndex;

    std::vector<CTnode*> m_nodes;
    std::vector<LayoutRange> m_nodeRanges;
    std::vector<LayoutRange> m_nodeParagraphRanges;
    std::vector<int> m_nodeFirstLines;
    // The y below the last node.
    int m_documentBottom = 0;

    std::vector<CParaMetrics*> m_lines;
    std::vector<LayoutRange> m_lineRanges;
    std::vector<int> m_lineParagraphs;

    std::vector<CParaLayout*> m_paragraphs;
    std::vector<LayoutRange> m_paragraphRanges;
    std::vector<LayoutRange> m_paragraphLineRanges;
    std::vector<std::uint16_t> m_paragraphRepetitions;

    std::vector<LayoutRange> m_sectionRanges;
    std::vector<std::uint8_t> m_sectionChanged;
    std::unordered_map<const CcsiFragment*, CcsiParagraph*> m_controlRanges;

    platform::Point m_scrollTarget;
    LocatedField m_located;

    struct Walk {
        bool active = false;
        int line = 0;
        int endLine = 0;
        int endColumnsLeft = 0;
        int pieceCount = 0;
        int piece = 0;
        std::uint16_t repetition = 0;
        int lastEnd = 0;
        int startCharacter = 0;
    } m_walk;
};
