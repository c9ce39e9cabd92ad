// The layout root: its device, building the index, numbering the tables,
// marking, removing repetitions and the field offset (see CDocLayout.h).
// The line queries and the selection walk are in CDocLayoutQueries.cpp,
// points, columns and positions in CDocLayoutPositions.cpp.
#include "view/layout/CDocLayout.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CCyclicParagraph.h"
#include "view/layout/CCyclicSection.h"
#include "view/layout/CParaLayout.h"
#include "view/layout/CParaMetrics.h"
#include "view/layout/CSectionLayout.h"
#include "view/layout/LayoutSource.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CcsiControlField.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiFields.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiScreens.h"
#include "model/CcsiSection.h"

#include "platform/paint/DeviceContext.h"

#include <algorithm>

namespace {

// Gives null for a null fragment and for one whose parent is not a paragraph, so
// sectionOf(paragraphOf(x)) can be chained without tests in between.
CcsiParagraph* paragraphOf(const CcsiFragment* fragment)
{
    return fragment ? dynamic_cast<CcsiParagraph*>(fragment->GetParent()) : nullptr;
}

CcsiSection* sectionOf(const CcsiParagraph* paragraph)
{
    return paragraph ? dynamic_cast<CcsiSection*>(paragraph->GetParent()) : nullptr;
}

} // namespace

CDocLayout::CDocLayout(ViewLayoutState& view, bool recordsEditorValues)
    : m_view(view), m_recordsEditorValues(recordsEditorValues)
{}

// Defined here because m_sections owns its layouts through unique_ptr: destroying them needs the
// complete CSectionLayout type, which the header only forward-declares.
CDocLayout::~CDocLayout() = default;

LayoutSource* CDocLayout::GetSource() const
{
    return m_view.GetSource();
}

void CDocLayout::SetDevice(platform::DeviceContext& dc, platform::Size windowExtent)
{
    // Without a document the margins keep the defaults of CPageMargins.
    CPageMargins margins;
    if (const CcsiDocInfo* root = m_view.GetDocInfo())
        margins = root->GetMargins();
    // The metrics come first, since the font pixels and the font scale passed on to the fonts are
    // read from them.
    m_metrics.Compute(dc, margins, windowExtent);
    m_fonts.SetDevice(m_metrics.fontPixelsY, m_metrics.fontScale);
}

// --- What fragments show ------------------------------------------------------

std::string* CDocLayout::GetFragmentText(const CcsiFragment* fragment, std::uint16_t repetition) const
{
    if (!fragment)
        return nullptr;
    const std::uint16_t type = fragment->GetType();
    if (type == CcsiFragment::Text) {
        // In a repetition the editor's text for that repetition wins. When there is no editor, or
        // it holds no text for this fragment there, the lookup falls through to the fragment's own
        // text.
        if (repetition > 0) {
            CCyclicEditor* editor = m_view.GetCyclicEditor();
            if (std::string* text = editor ? editor->GetFragmentText(fragment, repetition) : nullptr)
                return text;
        }
        // The const casts exist because callers may change the text in place. After the fallback
        // from a repetition, such a change goes to the fragment's own text and not to a text of
        // that repetition.
        auto* text = const_cast<CcsiTextFragment*>(static_cast<const CcsiTextFragment*>(fragment));
        return const_cast<std::string*>(&text->GetText());
    }
    if (type != CcsiFragment::Entry)
        return nullptr;
    // Both conditions are needed: a layout that does not record reads the texts it placed itself,
    // even while the view shows editor values.
    if (m_view.ShowsEditorValues() && m_recordsEditorValues) {
        if (repetition == 0)
            return m_view.KeptEntryTexts().Find(fragment, 0);
        // Unlike a text fragment, an entry has no fallback here: without an editor the result is
        // null, and whatever the editor answers is passed on as it is.
        CCyclicEditor* editor = m_view.GetCyclicEditor();
        return editor ? editor->GetFragmentText(fragment, repetition) : nullptr;
    }
    return m_shownEntryTexts.Find(fragment, repetition);
}

const platform::FontDescription& CDocLayout::FontFor(const CcsiFragment* fragment, std::uint16_t repetition)
{
    return m_fonts.FontOf(CharStyleFor(fragment, repetition));
}

const CcsiCharStyle* CDocLayout::CharStyleFor(const CcsiFragment* fragment, std::uint16_t repetition) const
{
    return m_view.CharStyleFor(fragment, repetition);
}

const CcsiParaStyle* CDocLayout::ParaStyleFor(const CcsiParagraph* paragraph, std::uint16_t repetition) const
{
    return m_view.ParaStyleFor(paragraph, repetition);
}

std::uint16_t CDocLayout::TabCountFor(const CcsiTabFragment* fragment, std::uint16_t repetition) const
{
    return m_view.TabCountFor(fragment, repetition);
}

void CDocLayout::SetHiddenRangeFromDocument()
{
    // When no control field is found, only the control is cleared; start, end and pending keep
    // what they held before.
    m_hidden.control = nullptr;
    LayoutSource* source = GetSource();
    CcsiField* first = source ? source->FindFirstUnanswered(0) : nullptr;
    // The cast gives null both for no field at all and for a first unanswered field of another
    // class, so either case leaves the range without a control.
    if (auto* control = dynamic_cast<CcsiControlField*>(first)) {
        m_hidden.control = control;
        m_hidden.start = control->GetRangeStart();
        m_hidden.end = control->GetRangeEnd();
        m_hidden.pending = true;
    }
}

void CDocLayout::ResetLayoutCaches()
{
    m_hidden.pending = true;
}

// --- Building -----------------------------------------------------------------

void CDocLayout::Build()
{
    // Destroying the section layouts leaves the node, paragraph and line tables with pointers to
    // deleted objects. Nothing may read those tables until Truncate has emptied them a few lines
    // below.
    m_sections.clear();
    m_sectionRanges.clear();
    m_sectionChanged.clear();
    m_sectionIndex.clear();
    m_controlRanges.clear();
    m_nodes.clear();
    // A default cursor is zero throughout, so every numbered table is cut to nothing. Build does
    // not fill them again: that takes a call of RebuildLineTables once there are layouts to
    // number.
    Truncate(Cursor{});
    m_shownEntryTexts.Clear();
    CcsiDocInfo* root = m_view.GetDocInfo();
    if (!root)
        return;
    if (CcsiScreens* body = root->GetScreens()) {
        for (CTleaf* s = body->GetHead(); s; s = body->GetNext(s)) {
            auto* section = dynamic_cast<CcsiSection*>(s);
            // Indices count only the sections that are kept, not places in the body: with sections
            // A, an empty B, and C, section C gets index 1.
            if (!section || section->IsEmpty())
                continue;
            // The size is read before the push below, so it is this section's own index. The
            // ranges, change flags and layouts are pushed together and must stay parallel, because
            // one index serves all three.
            m_sectionIndex[section] = static_cast<int>(m_sectionRanges.size());
            m_sectionRanges.push_back(LayoutRange{0, 0});
            // A new section starts as changed, since its range of {0, 0} says nothing until it has
            // been laid out.
            m_sectionChanged.push_back(1);
            m_sections.push_back(std::make_unique<CSectionLayout>(*this, section));
            m_sections.back()->ResetParagraphTables();
        }
    }
    if (CcsiFields* fields = root->GetFields()) {
        for (CTleaf* node = CTleaf::GetNextInTree(fields, fields); node; node = CTleaf::GetNextInTree(node, fields)) {
            auto* control = dynamic_cast<CcsiControlField*>(node);
            if (!control || !CcsiField::IsControlKind(control->GetKind()))
                continue;
            // A control field with only one end is not recorded, which also means that no key of
            // the map is null.
            if (!control->GetRangeStart() || !control->GetRangeEnd())
                continue;
            CcsiParagraph* startParagraph = paragraphOf(control->GetRangeStart());
            CcsiParagraph* endParagraph = paragraphOf(control->GetRangeEnd());
            m_controlRanges[control->GetRangeStart()] = startParagraph;
            // When both ends lie in one paragraph, only the start fragment gets an entry.
            // LocateField looks ranges up by their start.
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
    return index >= 0 && static_cast<std::size_t>(index) < m_sections.size()
        ? m_sections[static_cast<std::size_t>(index)].get()
        : nullptr;
}

CSectionLayout* CDocLayout::SectionLayoutOf(const CcsiSection* section) const
{
    // An index of -1 for an unknown section passes through GetSectionLayout as null, so callers
    // need just the one null test.
    return GetSectionLayout(GetSectionIndex(section));
}

CParaLayout* CDocLayout::ParagraphLayoutOf(const CcsiParagraph* paragraph, std::uint16_t repetition) const
{
    CSectionLayout* section = SectionLayoutOf(sectionOf(paragraph));
    if (!section)
        return nullptr;
    if (repetition == 0)
        return section->GetParagraphLayout(paragraph);
    // Repetitions have paragraph layouts of their own, so the paragraph must be looked up in the
    // node of that repetition and not in the section's layout.
    CCyclicSection* node = section->GetRepetition(repetition);
    return node ? node->FindParagraph(paragraph) : nullptr;
}

bool CDocLayout::InvalidateObject(const CcsiSection* section)
{
    const int index = GetSectionIndex(section);
    if (index < 0)
        return false;
    // Both marks are set together: the flag says which section is to be laid out again, and
    // m_dirty tells the root that some section is waiting. An unindexed section sets neither.
    m_sectionChanged[static_cast<std::size_t>(index)] = 1;
    m_dirty = true;
    return true;
}

bool CDocLayout::IsSectionChanged(const CcsiSection* section) const
{
    const int index = GetSectionIndex(section);
    return index >= 0 && m_sectionChanged[static_cast<std::size_t>(index)] != 0;
}

// Passes each paragraph of the section to its layout for marking. The section's entry in
// m_sectionChanged is not set here; InvalidateObject does that.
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

bool CDocLayout::MarkParagraphChanged(const CcsiParagraph* paragraph, std::uint16_t repetition)
{
    CcsiSection* section = sectionOf(paragraph);
    CSectionLayout* layout = SectionLayoutOf(section);
    if (!layout)
        return false;
    // The section is marked before the repetition is checked, so it waits for a new layout even
    // when the result is false.
    InvalidateObject(section);
    if (repetition == 0)
        return layout->MarkParagraphChanged(paragraph);
    // No single paragraph of a repetition is marked. The section's mark stands for the whole node,
    // and the result only tells whether a repetition of that number exists.
    return repetition <= layout->GetRepetitionCount();
}

// Stacks the section under the one above it, so sections have to be set from the top down: heights
// 100 and 40 give {0, 100} and {100, 140}. These ranges start at 0, without the top margin.
// Setting the range also clears the section's change flag, but leaves m_dirty as it is.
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

// Section ranges leave out the top margin, so it is added here. The height is taken from the
// layout itself, while the top comes from the recorded range of the section above. A section that
// is not indexed is placed at the top margin.
platform::Rect CDocLayout::GetSectionRect(const CSectionLayout& section) const
{
    const int index = GetSectionIndex(section.GetSection());
    int top = m_metrics.topMargin;
    if (index > 0)
        top += m_sectionRanges[static_cast<std::size_t>(index - 1)].end;
    return platform::Rect{m_metrics.leftMargin, top, m_metrics.leftMargin + m_metrics.textWidth,
                          top + section.GetHeight()};
}

void CDocLayout::RemoveRepeat(std::uint32_t fieldId, std::uint16_t repetition)
{
    LayoutSource* source = GetSource();
    // Repetition 0 is the section's own content and cannot be removed this way.
    if (repetition == 0 || !source)
        return;
    auto* control = dynamic_cast<CcsiControlField*>(source->FindItemById(fieldId));
    if (!control || control->GetKind() != CcsiField::RepeatGroupKind || !control->GetRangeStart())
        return;
    CcsiSection* section = sectionOf(paragraphOf(control->GetRangeStart()));
    if (!section)
        return;
    if (CSectionLayout* layout = SectionLayoutOf(section)) {
        if (layout->RemoveRepetition(repetition)) {
            m_view.Changes().SetRepeatRemoved(true);
            // The tables point into the node that went: numbered afresh at
            // once, so nothing reads a deleted line before the next layout.
            RebuildLineTables(layout);
        }
    }
    // Reached also when the section has no layout or no such repetition was removed;
    // InvalidateObject ignores a section that is not indexed.
    InvalidateObject(section);
}

// --- Tables -------------------------------------------------------------------

namespace {

// Writes entry i of a table: over the entry there, or as a new last one.
template <class T>
void put(std::vector<T>& table, std::size_t i, const T& value)
{
    // The index may be at most the table's size. WriteNode keeps to this by counting up one at a
    // time; a larger index would put the value at the end and not at i.
    if (i < table.size())
        table[i] = value;
    else
        table.push_back(value);
}

} // namespace

void CDocLayout::RebuildLineTables(const CSectionLayout* from, Changed changed)
{
    const int fromIndex = from ? GetSectionIndex(from->GetSection()) : -1;
    // Numbering may start at this section only if the old tables still hold it: its layout must be
    // the indexed one, and the entry at its node index must point back to it. Otherwise the stored
    // index may be stale, and everything is numbered from the top.
    const bool fromKnown = fromIndex >= 0 && m_sections[static_cast<std::size_t>(fromIndex)].get() == from
        && from->m_nodeIndex >= 0 && static_cast<std::size_t>(from->m_nodeIndex) < m_nodes.size()
        && m_nodes[static_cast<std::size_t>(from->m_nodeIndex)] == from;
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
        if (const CSectionLayout* following = GetSectionLayout(fromIndex + 1)) {
            const int index = following->m_nodeIndex;
            // The following section's node index is believed only if it lies further down and its
            // entry points back to it. If not, there is no known place to compare with, so
            // everything from this section on is written again.
            if (index > from->m_nodeIndex && static_cast<std::size_t>(index) < m_nodes.size()
                && m_nodes[static_cast<std::size_t>(index)] == following)
                next = static_cast<std::size_t>(index);
            else
                changed = Changed::FromHereOn;
        }
        const Cursor begin{node, static_cast<std::size_t>(m_nodeParagraphRanges[node].start),
                           static_cast<std::size_t>(m_nodeFirstLines[node]), m_nodeRanges[node].start};
        // The place where the next section began under the old numbering, or the ends of the
        // tables when this is the last section. Both cursors are copied out before WriteSection
        // runs, because a section that has grown writes over the entries of the next one.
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
        // Cuts back to where the section begins before writing again; otherwise entries of a
        // formerly longer table would stay behind the new last one.
        Truncate(begin);
        at = begin;
        for (std::size_t s = static_cast<std::size_t>(fromIndex); s < m_sections.size(); ++s)
            WriteSection(*m_sections[s], at);
        m_documentBottom = at.y;
        RecordSectionRanges();
        return;
    }
    // Node, paragraph and line ranges start at the top margin, unlike the section ranges, which
    // start at 0.
    Cursor at{0, 0, 0, m_metrics.topMargin};
    Truncate(at);
    for (const auto& section : m_sections)
        WriteSection(*section, at);
    m_documentBottom = at.y;
    RecordSectionRanges();
}

// Cuts the parallel tables to the cursor's counts; its y plays no part. The tables hold plain
// pointers, so no layout is deleted here, and the section tables are left alone.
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
    // The section's own node takes the content height without repetitions, since each repetition
    // adds its height below. A content height of 100 with two repetitions of 100 puts the nodes at
    // y, y + 100 and y + 200.
    WriteNode(section, at, section.GetContentHeight(), 0);
    for (int n = 1; n <= section.GetRepetitionCount(); ++n) {
        CCyclicSection* node = section.GetRepetition(n);
        WriteNode(*node, at, node->GetHeight(), static_cast<std::uint16_t>(n));
    }
}

// Goes over the sections from the first one even after a partial numbering, because a changed
// height moves those below. Unlike SetSectionRange it does not clear change flags.
void CDocLayout::RecordSectionRanges()
{
    // By index, heights with repetitions, from the top.
    int top = 0;
    for (std::size_t i = 0; i < m_sections.size() && i < m_sectionRanges.size(); ++i) {
        const int height = m_sections[i]->GetHeight();
        m_sectionRanges[i] = LayoutRange{top, top + height};
        top += height;
    }
}

void CDocLayout::WriteNode(CTnode& node, Cursor& at, int height, std::uint16_t repetition)
{
    const std::size_t nodeIndex = at.node++;
    // The repetition number decides which class the node is cast to, with no check at run time: 0
    // must come with a section layout, and any other number with a CCyclicSection.
    auto* section = repetition == 0 ? static_cast<CSectionLayout*>(&node) : nullptr;
    if (section)
        section->m_nodeIndex = static_cast<int>(nodeIndex);
    else
        static_cast<CCyclicSection&>(node).m_nodeIndex = static_cast<int>(nodeIndex);
    put(m_nodes, nodeIndex, &node);
    put(m_nodeRanges, nodeIndex, LayoutRange{at.y, at.y + height});
    put(m_nodeFirstLines, nodeIndex, static_cast<int>(at.line));
    const int firstParagraph = static_cast<int>(at.paragraph);
    // A running top for the paragraphs, kept apart from at.y. The next node starts at at.y plus
    // the height passed in, whatever the paragraph heights add up to.
    int y = at.y;
    auto add = [&](CParaLayout* layout) {
        const std::size_t index = at.paragraph++;
        // The layout remembers its own index, so GetParagraphIndex needs no search. Lines get
        // their numbers the same way below.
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
        // Line ranges include their last line: {3, 5} stands for three lines. A paragraph without
        // lines gets none, since its last line would come before its first.
        put(m_paragraphLineRanges, index,
            lastLine >= firstLine ? LayoutRange{firstLine, lastLine} : LayoutRange::none());
        y += layout->GetHeight();
    };
    if (section) {
        for (CcsiParagraph* paragraph : section->GetParagraphs()) {
            // A paragraph without a layout yet has nothing to number.
            if (CParaLayout* layout = section->GetParagraphLayout(paragraph))
                add(layout);
        }
    } else {
        auto& repetitionNode = static_cast<CCyclicSection&>(node);
        for (int p = 0; p < repetitionNode.GetParagraphCount(); ++p)
            add(repetitionNode.GetParagraph(p));
    }
    // A node without paragraphs gets an end one below its start, such as {5, 4}. The start still
    // tells where its entries would go, and RebuildLineTables reads it for its cursors.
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
    // The stored index counts only if the entry there is this very layout. A layout that has left
    // the tables may keep an old number that now belongs to another one.
    return index >= 0 && index < GetParagraphCount() && m_paragraphs[static_cast<std::size_t>(index)] == layout ? index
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
    // As for paragraphs, the remembered number is checked against the table, so a line that is no
    // longer numbered gives -1 and not the number of its successor.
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

// Covers the full text width, not just the part the line's text fills. For an unknown number, top
// and bottom are those of LayoutRange::none().
platform::Rect CDocLayout::GetLineRect(int number) const
{
    const LayoutRange range = GetLineRange(number);
    return platform::Rect{m_metrics.leftMargin, range.start, m_metrics.leftMargin + m_metrics.textWidth, range.end};
}

void CDocLayout::RemoveParagraphEntry(const CParaLayout* layout)
{
    const int index = GetParagraphIndex(layout);
    if (index < 0)
        return;
    const auto at = static_cast<std::size_t>(index);
    // Copied before the entry is erased, since it is needed below to take out the lines.
    const LayoutRange lines = m_paragraphLineRanges[at];
    m_paragraphs.erase(m_paragraphs.begin() + index);
    m_paragraphRanges.erase(m_paragraphRanges.begin() + index);
    m_paragraphLineRanges.erase(m_paragraphLineRanges.begin() + index);
    m_paragraphRepetitions.erase(m_paragraphRepetitions.begin() + index);
    // The first line that needs a new number, counted after the erasing. It starts as the line
    // count, which means none.
    int firstLater = static_cast<int>(m_lines.size());
    if (!lines.isEmpty()) {
        // The range includes its last line, hence the + 1: for {10, 12} the entries 10, 11 and 12
        // go.
        m_lines.erase(m_lines.begin() + lines.start, m_lines.begin() + lines.end + 1);
        m_lineRanges.erase(m_lineRanges.begin() + lines.start, m_lineRanges.begin() + lines.end + 1);
        m_lineParagraphs.erase(m_lineParagraphs.begin() + lines.start, m_lineParagraphs.begin() + lines.end + 1);
        firstLater = lines.start;
    } else {
        // A paragraph without lines removes none, so renumbering starts at the first line of the
        // next paragraph that has any. After the erasing, index at already names the paragraph
        // that followed.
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
        // The tables are closed up by chaining: each top is the end of the entry above, and the
        // very first is the top margin. This must run upwards from the gap, because each step
        // reads the range just written.
        const int top = p == 0 ? m_metrics.topMargin : m_paragraphRanges[p - 1].end;
        m_paragraphRanges[p] = LayoutRange{top, top + m_paragraphs[p]->GetHeight()};
        m_paragraphs[p]->m_paragraphIndex = static_cast<int>(p);
        if (!m_paragraphLineRanges[p].isEmpty()) {
            m_paragraphLineRanges[p].start -= removedLines;
            m_paragraphLineRanges[p].end -= removedLines;
        }
    }
    for (std::size_t n = static_cast<std::size_t>(firstLater); n < m_lines.size(); ++n) {
        const int top = n == 0 ? m_metrics.topMargin : m_lineRanges[n - 1].end;
        m_lineRanges[n] = LayoutRange{top, top + m_lines[n]->m_height};
        m_lines[n]->m_lineNumber = static_cast<int>(n);
        // Lines name their paragraph by index, so those of later paragraphs drop by one along with
        // it.
        if (m_lineParagraphs[n] > index)
            --m_lineParagraphs[n];
    }
    for (LayoutRange& range : m_nodeParagraphRanges) {
        // The two tests differ so that the node which held the entry shrinks while later nodes
        // shift. Taking out paragraph 5 turns {3, 5} and {6, 8} into {3, 4} and {5, 7}. A node
        // holding just that paragraph goes from {5, 5} to {5, 4}, the empty form WriteNode uses
        // too.
        if (range.start > index)
            --range.start;
        if (range.end >= index)
            --range.end;
    }
    for (int& firstLine : m_nodeFirstLines) {
        if (firstLine > firstLater)
            firstLine -= removedLines;
    }
    m_documentBottom = m_paragraphRanges.empty() ? m_metrics.topMargin : m_paragraphRanges.back().end;
}

void CDocLayout::ForgetFragment(const CcsiFragment* fragment)
{
    m_shownEntryTexts.Forget(fragment);
    // The map is keyed by address. An entry left behind could later be found for a new fragment
    // allocated at the same place, and give it the wrong paragraph.
    m_controlRanges.erase(fragment);
    if (m_located.start == fragment)
        m_located = LocatedField();
}

void CDocLayout::ForgetNode(const CTnode* paragraph)
{
    if (!paragraph)
        return;
    // The walk reaches the fragments through the paragraph, so this has to be called while they
    // are still attached and alive. Forgetting a fragment does not unlink it, so the walk can go
    // on from it.
    for (CTleaf* f = paragraph->GetHead(); f; f = paragraph->GetNext(f)) {
        if (auto* fragment = dynamic_cast<CcsiFragment*>(f))
            ForgetFragment(fragment);
    }
    // A control range whose fragment stays keeps no paragraph that goes:
    // its paragraph is found from the fragment again.
    std::erase_if(m_controlRanges, [paragraph](const auto& range) { return range.second == paragraph; });
    if (m_located.paragraph == paragraph)
        m_located = LocatedField();
}

void CDocLayout::RemoveSectionLayout(const CcsiSection* section)
{
    const int index = GetSectionIndex(section);
    if (index < 0)
        return;
    const auto at = static_cast<std::size_t>(index);
    // This deletes the layout, while the numbered tables still point to it until they are rebuilt
    // at the end of the method.
    m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(at));
    m_sectionRanges.erase(m_sectionRanges.begin() + static_cast<std::ptrdiff_t>(at));
    m_sectionChanged.erase(m_sectionChanged.begin() + static_cast<std::ptrdiff_t>(at));
    // Every section after the removed one moves up a place, so the map is filled again: with index
    // 1 gone, the former 2 and 3 become 1 and 2. The change flags of the others have moved along
    // with them.
    m_sectionIndex.clear();
    for (std::size_t s = 0; s < m_sections.size(); ++s)
        m_sectionIndex[m_sections[s]->GetSection()] = static_cast<int>(s);
    if (m_located.section == section)
        m_located = LocatedField();
    m_nodes.clear();
    // Without a starting section everything is numbered from the top, which replaces the remaining
    // pointers into the deleted layout.
    RebuildLineTables();
}

// --- Field offsets ------------------------------------------------------------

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
        // The paragraph recorded by Build is preferred; a range that is not in the map finds its
        // paragraph through the fragment's parent. A missing start matches no key and ends in the
        // false return below.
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
    CSectionLayout* layout = SectionLayoutOf(section);
    located.paragraphIndex = layout ? layout->IndexOfParagraph(paragraph) : -1;
    // A section with no repetitions answers with its own paragraph whatever repetition is asked
    // for. Once it has some, the number must exist: with two repetitions, asking for the third
    // returns false.
    if (repetition > 0 && layout && layout->GetRepetitionCount() > 0) {
        located.repetitionNode = layout->GetRepetition(repetition);
        if (!located.repetitionNode)
            return false;
        located.paragraphNode = located.repetitionNode->FindParagraph(paragraph);
    } else {
        located.paragraphNode = layout ? layout->GetParagraphLayout(paragraph) : nullptr;
    }
    // Only a successful search is remembered. A failed one keeps the earlier m_located, though the
    // caller's record has been reset and may be partly filled. Success does not promise a
    // paragraph layout: paragraphNode can still be null.
    m_located = located;
    return true;
}

bool CDocLayout::GetFieldOffset(const CcsiField* field, std::uint16_t repetition)
{
    LocatedField located;
    if (!LocateField(field, repetition, located))
        return false;
    // The top of the paragraph's entry in the index, from the document's
    // top; a paragraph without an entry counts from its node's top.
    int offset = 0;
    const int entry = GetParagraphIndex(located.paragraphNode);
    if (entry >= 0) {
        // Paragraph ranges include the top margin and the scroll target does not: a paragraph
        // starting at 340 under a margin of 40 gives an offset of 300.
        offset = GetParagraphRange(entry).start - m_metrics.topMargin;
    } else {
        CSectionLayout* layout = SectionLayoutOf(located.section);
        const int index = GetSectionIndex(located.section);
        // Section ranges already start at 0, so no margin is taken off here, while the node range
        // used for a repetition below does include it.
        offset = index > 0 ? m_sectionRanges[static_cast<std::size_t>(index - 1)].end : 0;
        if (located.repetitionNode && layout)
            offset = GetNodeRange(located.repetitionNode->m_nodeIndex).start - m_metrics.topMargin;
    }
    // Only the vertical place is worked out; x is set back to 0. The earlier returns come before
    // this, so a failed search leaves the target unchanged.
    m_scrollTarget = platform::Point{0, offset};
    return true;
}
