// The root of the view's layout tree and its index. Its children are the
// section layouts of the indexed sections (those with paragraphs), in body
// order; below them hang the repetition nodes, the paragraph layouts and
// their lines. The index numbers all of these from the top of the document
// down with their vertical ranges, so that the view and everything built on
// it (caret, selection, typing, formats, printing, export, spelling, find)
// can go from a point to a line and a character, from a line number to its
// text, and walk over the pieces of a selection.
//
// A line's columns are the characters of its text and entry pieces and one
// column per tab or object piece. Line numbers change whenever lines above
// are added or removed; the tables are rebuilt after every layout change
// (RebuildLineTables) and are read only between rebuilds.
//
// The root owns its tables and its section layouts; the paragraph layouts
// belong to their paragraphs, and the root detaches them when it goes.
#pragma once

#include "view/layout/CDocPosition.h"
#include "view/layout/LayoutRange.h"

#include "model/CTnode.h"

#include "platform/paint/Geometry.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CCyclicSection;
class CHomelexDoc;
class CParaLayout;
class CParaMetrics;
class CSectionLayout;
class CcsiControlField;
class CcsiField;
class CcsiFragment;
class CcsiParagraph;
class CcsiSection;
class ViewLayoutState;

class CDocLayout : public CTnode {
public:
    explicit CDocLayout(ViewLayoutState& view);
    ~CDocLayout() override;

    ViewLayoutState& GetView() const { return m_view; }

    // Indexes the sections of the document's body and records the ranges
    // of its control fields.
    void Build(CHomelexDoc& document);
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
    void CollectLineFragments(int number, std::vector<CcsiFragment*>& fragments, std::vector<std::uint16_t>& repetitions,
                              std::vector<int>& firsts, std::vector<int>& lasts) const;
    bool HitTest(int x, int y, CDocPosition& position) const;

    // The selection walk: one piece of a fragment at a time, from (line a,
    // column b) up to, not including, (line e, column c). Each piece comes
    // as its fragment, the first character taken and the index one past
    // the last character taken. A start past the end of its line moves on
    // to the next line.
    bool BeginRangeWalk(int startLine, int startColumn, int endLine, int endColumn, CcsiFragment*& fragment,
                        int& first, int& end);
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
    int ColumnsOfPiece(const CParaMetrics& line, int piece) const;

    ViewLayoutState& m_view;
    bool m_dirty = false;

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
    std::unordered_map<const CcsiSection*, int> m_sectionIndex;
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
