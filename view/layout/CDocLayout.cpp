// The layout root: building the index, numbering the tables, marking,
// removing repetitions and the field offset (see CDocLayout.h). The line
// queries, the hit test and the selection walk are in CDocLayoutQueries.cpp.
#include "view/layout/CDocLayout.h"

#include "view/layout/CCyclicParagraph.h"
#include "view/layout/CCyclicSection.h"
#include "view/layout/CParaLayout.h"
#include "view/layout/CParaMetrics.h"
#include "view/layout/CSectionLayout.h"
#include "view/layout/ViewLayoutState.h"

#include "document/CHomelexDoc.h"
#include "model/CcsiControlField.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiFields.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiScreens.h"
#include "model/CcsiSection.h"

#include <algorithm>

namespace {

CcsiParagraph* paragraphOf(const CcsiFragment* fragment)
{
    return fragment ? dynamic_cast<CcsiParagraph*>(fragment->GetParent()) : nullptr;
}

CcsiSection* sectionOf(const CcsiParagraph* paragraph)
{
    return paragraph ? dynamic_cast<CcsiSection*>(paragraph->GetParent()) : nullptr;
}

} // namespace

CDocLayout::CDocLayout(ViewLayoutState& view) : m_view(view) {}

CDocLayout::~CDocLayout()
{
    // The paragraph layouts belong to the paragraphs of the body and the
    // sections point to their layouts: both are let go of here. Nothing of
    // a body that is already gone is touched.
    if (CcsiDocInfo* root = m_view.GetDocInfo()) {
        if (CcsiScreens* body = root->GetScreens()) {
            for (CTleaf* s = body->GetHead(); s; s = body->GetNext(s)) {
                auto* section = dynamic_cast<CcsiSection*>(s);
                if (!section)
                    continue;
                section->SetViewPointers(nullptr, nullptr);
                for (CTleaf* p = section->GetHead(); p; p = section->GetNext(p)) {
                    if (auto* paragraph = dynamic_cast<CcsiParagraph*>(p))
                        paragraph->SetLineCache(nullptr);
                }
            }
        }
    }
    m_view.m_nViewState = ViewLayoutState::StateIdle;
}

void CDocLayout::Build(CHomelexDoc& document)
{
    m_sectionRanges.clear();
    m_sectionChanged.clear();
    m_sectionIndex.clear();
    m_controlRanges.clear();
    CcsiDocInfo* root = document.GetDocInfo();
    if (!root)
        return;
    if (CcsiScreens* body = root->GetScreens()) {
        for (CTleaf* s = body->GetHead(); s; s = body->GetNext(s)) {
            auto* section = dynamic_cast<CcsiSection*>(s);
            if (!section || section->IsEmpty())
                continue;
            m_sectionIndex[section] = static_cast<int>(m_sectionRanges.size());
            m_sectionRanges.push_back(LayoutRange{0, 0});
            m_sectionChanged.push_back(1);
            if (CSectionLayout* layout = SectionLayoutOf(section))
                layout->ResetParagraphTables();
        }
    }
    if (CcsiFields* fields = root->GetFields()) {
        for (CTleaf* node = CTleaf::GetNextInTree(fields, fields); node; node = CTleaf::GetNextInTree(node, fields)) {
            auto* control = dynamic_cast<CcsiControlField*>(node);
            if (!control || !CcsiField::IsControlKind(control->GetKind()))
                continue;
            if (!control->GetRangeStart() || !control->GetRangeEnd())
                continue;
            CcsiParagraph* startParagraph = paragraphOf(control->GetRangeStart());
            CcsiParagraph* endParagraph = paragraphOf(control->GetRangeEnd());
            m_controlRanges[control->GetRangeStart()] = startParagraph;
            if (endParagraph != startParagraph)
                m_controlRanges[control->GetRangeEnd()] = endParagraph;
        }
    }
}

int CDocLayout::GetSectionIndex(const CcsiSection* section) const
{
    auto found = m_sectionIndex.find(section);
    return found == m_sectionIndex.end() ? -1 : found->second;
}

LayoutRange CDocLayout::GetSectionRange(int index) const
{
    if (index < 0 || index >= GetSectionCount())
        return LayoutRange::none();
    return m_sectionRanges[static_cast<std::size_t>(index)];
}

CSectionLayout* CDocLayout::GetSectionLayout(int index) const
{
    return static_cast<CSectionLayout*>(GetAt(index));
}

bool CDocLayout::InvalidateObject(const CcsiSection* section)
{
    const int index = GetSectionIndex(section);
    if (index < 0)
        return false;
    m_sectionChanged[static_cast<std::size_t>(index)] = 1;
    m_dirty = true;
    return true;
}

bool CDocLayout::IsSectionChanged(const CcsiSection* section) const
{
    const int index = GetSectionIndex(section);
    return index >= 0 && m_sectionChanged[static_cast<std::size_t>(index)] != 0;
}

void CDocLayout::InvalidateParagraphs(const CcsiSection* section)
{
    CSectionLayout* layout = SectionLayoutOf(section);
    if (!layout || !section)
        return;
    for (CTleaf* p = section->GetHead(); p; p = section->GetNext(p)) {
        if (auto* paragraph = dynamic_cast<CcsiParagraph*>(p))
            layout->MarkParagraphChanged(paragraph);
    }
}

void CDocLayout::SetSectionRange(const CSectionLayout& section, int height)
{
    const int index = GetSectionIndex(section.GetSection());
    if (index < 0)
        return;
    const auto at = static_cast<std::size_t>(index);
    const int top = index == 0 ? 0 : m_sectionRanges[at - 1].end;
    m_sectionRanges[at] = LayoutRange{top, top + height};
    m_sectionChanged[at] = 0;
}

platform::Rect CDocLayout::GetSectionRect(const CSectionLayout& section) const
{
    const int index = GetSectionIndex(section.GetSection());
    int top = m_view.m_nTopMargin;
    if (index > 0)
        top += m_sectionRanges[static_cast<std::size_t>(index - 1)].end;
    return platform::Rect{m_view.m_nLeftMargin, top, m_view.m_nLeftMargin + m_view.m_nTextWidth,
                          top + section.GetHeight()};
}

void CDocLayout::RemoveRepeat(std::uint32_t fieldId, std::uint16_t repetition)
{
    CHomelexDoc* document = m_view.GetDocument();
    if (repetition == 0 || !document)
        return;
    auto* control = dynamic_cast<CcsiControlField*>(document->FindItemById(fieldId));
    if (!control || control->GetKind() != CcsiField::RepeatGroupKind || !control->GetRangeStart())
        return;
    CcsiSection* section = sectionOf(paragraphOf(control->GetRangeStart()));
    if (!section)
        return;
    if (CSectionLayout* layout = SectionLayoutOf(section)) {
        if (CCyclicSection* node = layout->GetRepetition(repetition)) {
            layout->Remove(node);
            delete node;
            m_view.m_bRepeatRemoved = true;
            layout->ComputeHeight();
            // The tables point into the node that went: numbered afresh at
            // once, so nothing reads a deleted line before the next layout.
            RebuildLineTables();
        }
    }
    InvalidateObject(section);
}

// --- Tables -----------------------------------------------------------------

namespace {

// Writes entry i of a table: over the entry there, or as a new last one.
template <class T>
void put(std::vector<T>& table, std::size_t i, const T& value)
{
    if (i < table.size())
        table[i] = value;
    else
        table.push_back(value);
}

} // namespace

void CDocLayout::RebuildLineTables(const CSectionLayout* from, Changed changed)
{
    const bool fromKnown = from && from->GetParent() == this && from->m_nodeIndex >= 0 &&
                           static_cast<std::size_t>(from->m_nodeIndex) < m_nodes.size() &&
                           m_nodes[static_cast<std::size_t>(from->m_nodeIndex)] == from;
    if (fromKnown) {
        // What lies above the section keeps its numbers. When the section
        // still takes as many nodes, paragraphs and lines and as much room
        // as before, what lies below keeps them too: only its own entries
        // are written again.
        const auto node = static_cast<std::size_t>(from->m_nodeIndex);
        // Where the next section's entries begin: read from that section's
        // layout, since the repetition nodes the old entries name may be
        // gone already.
        std::size_t next = m_nodes.size();
        if (const auto* following = static_cast<const CSectionLayout*>(GetNext(from))) {
            const int index = following->m_nodeIndex;
            if (index > from->m_nodeIndex && static_cast<std::size_t>(index) < m_nodes.size() &&
                m_nodes[static_cast<std::size_t>(index)] == following)
                next = static_cast<std::size_t>(index);
            else
                changed = Changed::FromHereOn;
        }
        const Cursor begin{node, static_cast<std::size_t>(m_nodeParagraphRanges[node].start),
                           static_cast<std::size_t>(m_nodeFirstLines[node]), m_nodeRanges[node].start};
        const Cursor old = next < m_nodes.size()
                               ? Cursor{next, static_cast<std::size_t>(m_nodeParagraphRanges[next].start),
                                        static_cast<std::size_t>(m_nodeFirstLines[next]), m_nodeRanges[next].start}
                               : Cursor{m_nodes.size(), m_paragraphs.size(), m_lines.size(), m_documentBottom};
        Cursor at = begin;
        if (changed == Changed::ThisSectionOnly) {
            WriteSection(*const_cast<CSectionLayout*>(from), at);
            if (at.node == old.node && at.paragraph == old.paragraph && at.line == old.line && at.y == old.y) {
                RecordSectionRanges();
                return;
            }
        }
        Truncate(begin);
        at = begin;
        for (CTleaf* child = const_cast<CSectionLayout*>(from); child; child = GetNext(child))
            WriteSection(*static_cast<CSectionLayout*>(child), at);
        m_documentBottom = at.y;
        RecordSectionRanges();
        return;
    }
    Cursor at{0, 0, 0, m_view.m_nTopMargin};
    Truncate(at);
    for (CTleaf* child = GetHead(); child; child = GetNext(child))
        WriteSection(*static_cast<CSectionLayout*>(child), at);
    m_documentBottom = at.y;
    RecordSectionRanges();
}

void CDocLayout::Truncate(const Cursor& at)
{
    m_nodes.resize(at.node);
    m_nodeRanges.resize(at.node);
    m_nodeParagraphRanges.resize(at.node);
    m_nodeFirstLines.resize(at.node);
    m_paragraphs.resize(at.paragraph);
    m_paragraphRanges.resize(at.paragraph);
    m_paragraphLineRanges.resize(at.paragraph);
    m_paragraphRepetitions.resize(at.paragraph);
    m_lines.resize(at.line);
    m_lineRanges.resize(at.line);
    m_lineParagraphs.resize(at.line);
}

void CDocLayout::WriteSection(CSectionLayout& section, Cursor& at)
{
    WriteNode(section, at, section.GetContentHeight(), 0);
    std::uint16_t repetition = 1;
    for (CTleaf* r = section.GetHead(); r; r = section.GetNext(r), ++repetition) {
        auto* node = static_cast<CCyclicSection*>(r);
        WriteNode(*node, at, node->GetHeight(), repetition);
    }
}

void CDocLayout::RecordSectionRanges()
{
    // By index, heights with repetitions, from the top.
    std::vector<const CcsiSection*> byIndex(m_sectionRanges.size(), nullptr);
    for (const auto& [section, index] : m_sectionIndex)
        byIndex[static_cast<std::size_t>(index)] = section;
    int top = 0;
    for (std::size_t i = 0; i < byIndex.size(); ++i) {
        const CSectionLayout* layout = SectionLayoutOf(byIndex[i]);
        const int height = layout ? layout->GetHeight() : 0;
        m_sectionRanges[i] = LayoutRange{top, top + height};
        top += height;
    }
}

void CDocLayout::WriteNode(CTnode& node, Cursor& at, int height, std::uint16_t repetition)
{
    const std::size_t nodeIndex = at.node++;
    if (auto* section = dynamic_cast<CSectionLayout*>(&node))
        section->m_nodeIndex = static_cast<int>(nodeIndex);
    else
        static_cast<CCyclicSection&>(node).m_nodeIndex = static_cast<int>(nodeIndex);
    put(m_nodes, nodeIndex, &node);
    put(m_nodeRanges, nodeIndex, LayoutRange{at.y, at.y + height});
    put(m_nodeFirstLines, nodeIndex, static_cast<int>(at.line));
    const int firstParagraph = static_cast<int>(at.paragraph);
    int y = at.y;
    auto add = [&](CParaLayout* layout) {
        const std::size_t index = at.paragraph++;
        layout->m_paragraphIndex = static_cast<int>(index);
        put(m_paragraphs, index, layout);
        put(m_paragraphRanges, index, LayoutRange{y, y + layout->GetHeight()});
        put(m_paragraphRepetitions, index, repetition);
        const int firstLine = static_cast<int>(at.line);
        int lineTop = y;
        for (CParaMetrics* line = layout->GetFirstLine(); line; line = layout->GetNextLine(line)) {
            const std::size_t number = at.line++;
            line->m_lineNumber = static_cast<int>(number);
            put(m_lines, number, line);
            put(m_lineRanges, number, LayoutRange{lineTop, lineTop + line->m_height});
            put(m_lineParagraphs, number, static_cast<int>(index));
            lineTop += line->m_height;
        }
        const int lastLine = static_cast<int>(at.line) - 1;
        put(m_paragraphLineRanges, index, lastLine >= firstLine ? LayoutRange{firstLine, lastLine} : LayoutRange::none());
        y += layout->GetHeight();
    };
    if (auto* section = dynamic_cast<CSectionLayout*>(&node)) {
        if (CcsiSection* source = section->GetSection()) {
            for (CTleaf* p = source->GetHead(); p; p = source->GetNext(p)) {
                // A paragraph without a layout yet has nothing to number.
                if (CParaLayout* layout = ParagraphLayoutOf(AsParagraph(p)))
                    add(layout);
            }
        }
    } else {
        for (CTleaf* p = node.GetHead(); p; p = node.GetNext(p))
            add(static_cast<CParaLayout*>(p));
    }
    put(m_nodeParagraphRanges, nodeIndex, LayoutRange{firstParagraph, static_cast<int>(at.paragraph) - 1});
    at.y += height;
}

CTnode* CDocLayout::GetNode(int index) const
{
    return index >= 0 && index < GetNodeCount() ? m_nodes[static_cast<std::size_t>(index)] : nullptr;
}

LayoutRange CDocLayout::GetNodeRange(int index) const
{
    return index >= 0 && index < GetNodeCount() ? m_nodeRanges[static_cast<std::size_t>(index)] : LayoutRange::none();
}

CParaLayout* CDocLayout::GetParagraphEntry(int index) const
{
    return index >= 0 && index < GetParagraphCount() ? m_paragraphs[static_cast<std::size_t>(index)] : nullptr;
}

LayoutRange CDocLayout::GetParagraphRange(int index) const
{
    return index >= 0 && index < GetParagraphCount() ? m_paragraphRanges[static_cast<std::size_t>(index)]
                                                     : LayoutRange::none();
}

LayoutRange CDocLayout::GetParagraphLineRange(int index) const
{
    return index >= 0 && index < GetParagraphCount() ? m_paragraphLineRanges[static_cast<std::size_t>(index)]
                                                     : LayoutRange::none();
}

std::uint16_t CDocLayout::GetParagraphRepetition(int index) const
{
    return index >= 0 && index < GetParagraphCount() ? m_paragraphRepetitions[static_cast<std::size_t>(index)] : 0;
}

int CDocLayout::GetParagraphIndex(const CParaLayout* layout) const
{
    if (!layout)
        return -1;
    const int index = layout->m_paragraphIndex;
    return index >= 0 && index < GetParagraphCount() && m_paragraphs[static_cast<std::size_t>(index)] == layout
               ? index
               : -1;
}

CParaMetrics* CDocLayout::GetLine(int number) const
{
    return number >= 0 && number < GetLineCount() ? m_lines[static_cast<std::size_t>(number)] : nullptr;
}

int CDocLayout::GetLineNumber(const CParaMetrics* line) const
{
    if (!line)
        return -1;
    const int number = line->m_lineNumber;
    return number >= 0 && number < GetLineCount() && m_lines[static_cast<std::size_t>(number)] == line ? number : -1;
}

LayoutRange CDocLayout::GetLineRange(int number) const
{
    return number >= 0 && number < GetLineCount() ? m_lineRanges[static_cast<std::size_t>(number)]
                                                  : LayoutRange::none();
}

int CDocLayout::GetLineParagraph(int number) const
{
    return number >= 0 && number < GetLineCount() ? m_lineParagraphs[static_cast<std::size_t>(number)] : -1;
}

platform::Rect CDocLayout::GetLineRect(int number) const
{
    const LayoutRange range = GetLineRange(number);
    return platform::Rect{m_view.m_nLeftMargin, range.start, m_view.m_nLeftMargin + m_view.m_nTextWidth, range.end};
}

void CDocLayout::RemoveParagraphEntry(const CParaLayout* layout)
{
    const int index = GetParagraphIndex(layout);
    if (index < 0)
        return;
    const auto at = static_cast<std::size_t>(index);
    const LayoutRange lines = m_paragraphLineRanges[at];
    m_paragraphs.erase(m_paragraphs.begin() + index);
    m_paragraphRanges.erase(m_paragraphRanges.begin() + index);
    m_paragraphLineRanges.erase(m_paragraphLineRanges.begin() + index);
    m_paragraphRepetitions.erase(m_paragraphRepetitions.begin() + index);
    int firstLater = static_cast<int>(m_lines.size());
    if (!lines.isEmpty()) {
        m_lines.erase(m_lines.begin() + lines.start, m_lines.begin() + lines.end + 1);
        m_lineRanges.erase(m_lineRanges.begin() + lines.start, m_lineRanges.begin() + lines.end + 1);
        m_lineParagraphs.erase(m_lineParagraphs.begin() + lines.start, m_lineParagraphs.begin() + lines.end + 1);
        firstLater = lines.start;
    } else {
        for (std::size_t p = at; p < m_paragraphLineRanges.size(); ++p) {
            if (!m_paragraphLineRanges[p].isEmpty()) {
                firstLater = m_paragraphLineRanges[p].start;
                break;
            }
        }
    }
    const int removedLines = lines.isEmpty() ? 0 : lines.length() + 1;

    // Every later entry follows on from the one before it.
    for (std::size_t p = at; p < m_paragraphs.size(); ++p) {
        const int top = p == 0 ? m_view.m_nTopMargin : m_paragraphRanges[p - 1].end;
        m_paragraphRanges[p] = LayoutRange{top, top + m_paragraphs[p]->GetHeight()};
        m_paragraphs[p]->m_paragraphIndex = static_cast<int>(p);
        if (!m_paragraphLineRanges[p].isEmpty()) {
            m_paragraphLineRanges[p].start -= removedLines;
            m_paragraphLineRanges[p].end -= removedLines;
        }
    }
    for (std::size_t n = static_cast<std::size_t>(firstLater); n < m_lines.size(); ++n) {
        const int top = n == 0 ? m_view.m_nTopMargin : m_lineRanges[n - 1].end;
        m_lineRanges[n] = LayoutRange{top, top + m_lines[n]->m_height};
        m_lines[n]->m_lineNumber = static_cast<int>(n);
        if (m_lineParagraphs[n] > index)
            --m_lineParagraphs[n];
    }
    for (LayoutRange& range : m_nodeParagraphRanges) {
        if (range.start > index)
            --range.start;
        if (range.end >= index)
            --range.end;
    }
    for (int& firstLine : m_nodeFirstLines) {
        if (firstLine > firstLater)
            firstLine -= removedLines;
    }
    m_documentBottom = m_paragraphRanges.empty() ? m_view.m_nTopMargin : m_paragraphRanges.back().end;
}

// --- Field offsets ----------------------------------------------------------

bool CDocLayout::LocateField(const CcsiField* field, std::uint16_t repetition, LocatedField& located)
{
    located = LocatedField();
    if (!field)
        return false;
    CcsiFragment* start = nullptr;
    CcsiParagraph* paragraph = nullptr;
    if (CcsiField::IsControlKind(field->GetKind())) {
        const auto* control = dynamic_cast<const CcsiControlField*>(field);
        start = control ? control->GetRangeStart() : nullptr;
        auto known = m_controlRanges.find(start);
        paragraph = known != m_controlRanges.end() ? known->second : paragraphOf(start);
    } else if (const auto* entry = dynamic_cast<const CcsiEntryField*>(field)) {
        start = entry->GetBodyNode();
        paragraph = paragraphOf(start);
    }
    CcsiSection* section = sectionOf(paragraph);
    if (!start || !paragraph || !section)
        return false;
    located.start = start;
    located.paragraph = paragraph;
    located.section = section;
    int index = 0;
    for (CTleaf* p = section->GetHead(); p && p != paragraph; p = section->GetNext(p))
        ++index;
    located.paragraphIndex = index;
    CSectionLayout* layout = SectionLayoutOf(section);
    if (repetition > 0 && layout && layout->GetRepetitionCount() > 0) {
        located.repetitionNode = layout->GetRepetition(repetition);
        if (!located.repetitionNode)
            return false;
        for (CTleaf* p = located.repetitionNode->GetHead(); p; p = located.repetitionNode->GetNext(p)) {
            auto* node = static_cast<CParaLayout*>(p);
            if (node->GetParagraph() == paragraph) {
                located.paragraphNode = node;
                break;
            }
        }
    } else {
        located.paragraphNode = ParagraphLayoutOf(paragraph);
    }
    m_located = located;
    return true;
}

bool CDocLayout::GetFieldOffset(const CcsiField* field, std::uint16_t repetition)
{
    LocatedField located;
    if (!LocateField(field, repetition, located))
        return false;
    int offset = 0;
    const int sectionIndex = GetSectionIndex(located.section);
    for (CTleaf* child = GetHead(); child; child = GetNext(child)) {
        auto* layout = static_cast<CSectionLayout*>(child);
        const int index = GetSectionIndex(layout->GetSection());
        if (index >= 0 && index < sectionIndex)
            offset += layout->GetHeight();
    }
    CSectionLayout* layout = SectionLayoutOf(located.section);
    if (located.repetitionNode && layout) {
        offset += layout->GetContentHeight();
        for (CTleaf* r = layout->GetHead(); r && r != located.repetitionNode; r = layout->GetNext(r))
            offset += static_cast<CCyclicSection*>(r)->GetHeight();
        for (CTleaf* p = located.repetitionNode->GetHead(); p && p != located.paragraphNode;
             p = located.repetitionNode->GetNext(p))
            offset += static_cast<CParaLayout*>(p)->GetHeight();
    } else {
        for (CTleaf* p = located.section->GetHead(); p && p != located.paragraph; p = located.section->GetNext(p)) {
            if (const CParaLayout* before = ParagraphLayoutOf(dynamic_cast<CcsiParagraph*>(p)))
                offset += before->GetHeight();
        }
    }
    m_scrollTarget = platform::Point{0, offset};
    return true;
}
