// Section layout (see CSectionLayout.h).
#include "view/layout/CSectionLayout.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CCyclicSection.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CParaLayout.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CcsiControlField.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiSection.h"

#include <memory>

// Keeps the layout of one section: a layout for each of its own paragraphs, and one node per
// repetition after them. The paragraph list, its index map, the changed marks, the ranges and the
// layouts are parallel tables, brought in line with the section's children before paragraphs are
// marked or laid out. A rebuild for repetition 0 lays out the marked paragraphs, one for a higher
// number replaces that repetition's node, and both then pass the new height to the document
// layout. Drawing starts at the range kept there.
const platform::PersistentClass CSectionLayout::persistentClass = {"CSectionLayout", 0, nullptr};

CSectionLayout::CSectionLayout(CDocLayout& root, CcsiSection* section) : m_root(root), m_section(section) {}

CSectionLayout::~CSectionLayout() = default;

// Repetitions count from 1 and the vector from 0, so 3 reads element 2; 0, which stands for the
// section's own paragraphs, gives null.
CCyclicSection* CSectionLayout::GetRepetition(int n) const
{
    return n >= 1 && n <= GetRepetitionCount() ? m_repetitions[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

// The new node is numbered by its place, 3 when two exist. It is not laid out here, and the height
// sums stay as they are.
CCyclicSection& CSectionLayout::AppendRepetition()
{
    m_repetitions.push_back(
        std::make_unique<CCyclicSection>(this, static_cast<std::uint16_t>(m_repetitions.size() + 1)));
    return *m_repetitions.back();
}

// Nodes behind the removed one move up and are renumbered, as a node's number must match its
// place: without 2 of 4, the old 3 and 4 become 2 and 3.
bool CSectionLayout::RemoveRepetition(int n)
{
    if (n < 1 || n > GetRepetitionCount())
        return false;
    const auto at = static_cast<std::size_t>(n - 1);
    m_repetitionsHeight -= m_repetitions[at]->GetHeight();
    m_repetitions.erase(m_repetitions.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t i = at; i < m_repetitions.size(); ++i)
        m_repetitions[i]->SetRepetition(static_cast<std::uint16_t>(i + 1));
    ComputeHeight();
    return true;
}

int CSectionLayout::IndexOfParagraph(const CcsiParagraph* paragraph) const
{
    auto found = m_paragraphIndex.find(paragraph);
    return found == m_paragraphIndex.end() ? -1 : found->second;
}

bool CSectionLayout::IsParagraphChanged(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < m_changed.size()
        && m_changed[static_cast<std::size_t>(index)];
}

// Null also for a paragraph that is in the tables but has not been laid out yet.
CParaLayout* CSectionLayout::GetParagraphLayout(const CcsiParagraph* paragraph) const
{
    const int index = IndexOfParagraph(paragraph);
    return index >= 0 ? m_layouts[static_cast<std::size_t>(index)].get() : nullptr;
}

// Builds the tables anew from the section's children, with every paragraph marked as changed.
// Layouts of paragraphs no longer there are destroyed with the local map on return.
void CSectionLayout::ResetParagraphTables()
{
    // The layouts of paragraphs that are still there are kept: the index
    // and the drawing read them until they are laid out again.
    std::unordered_map<const CcsiParagraph*, std::unique_ptr<CParaLayout>> layouts;
    for (std::size_t i = 0; i < m_paragraphs.size(); ++i) {
        if (m_layouts[i])
            layouts[m_paragraphs[i]] = std::move(m_layouts[i]);
    }
    m_paragraphs.clear();
    m_paragraphIndex.clear();
    m_layouts.clear();
    if (m_section) {
        for (CTleaf* leaf = m_section->GetHead(); leaf; leaf = m_section->GetNext(leaf)) {
            if (auto* paragraph = dynamic_cast<CcsiParagraph*>(leaf)) {
                m_paragraphIndex[paragraph] = static_cast<int>(m_paragraphs.size());
                m_paragraphs.push_back(paragraph);
                auto kept = layouts.find(paragraph);
                // A null layout keeps the tables the same length; Rebuild creates the object when
                // it needs it.
                m_layouts.push_back(kept != layouts.end() ? std::move(kept->second) : nullptr);
            }
        }
    }
    m_paragraphRanges.assign(m_paragraphs.size(), LayoutRange{0, 0});
    m_changed.assign(m_paragraphs.size(), 1);
}

void CSectionLayout::SyncTables()
{
    std::size_t i = 0;
    bool same = true;
    if (m_section) {
        for (CTleaf* leaf = m_section->GetHead(); leaf && same; leaf = m_section->GetNext(leaf)) {
            same = i < m_paragraphs.size() && m_paragraphs[i] == leaf;
            ++i;
        }
    }
    // The count finds paragraphs missing at the end: tables A B C against children A B match in
    // the loop, but i is 2 and not 3.
    if (same && i == m_paragraphs.size())
        return;
    // The section's paragraphs changed under the tables: what is still
    // there keeps its state, what is new must be laid out.
    const std::vector<std::uint8_t> changedBefore = m_changed;
    // Copies, because the reset below overwrites all three tables.
    const std::vector<LayoutRange> rangesBefore = m_paragraphRanges;
    const std::unordered_map<const CcsiParagraph*, int> indexBefore = m_paragraphIndex;
    ResetParagraphTables();
    for (std::size_t n = 0; n < m_paragraphs.size(); ++n) {
        auto old = indexBefore.find(m_paragraphs[n]);
        if (old == indexBefore.end())
            continue;
        // When A B becomes A X B, the state of B goes from place 1 to place 2, and X keeps the
        // mark the reset gave it.
        const auto at = static_cast<std::size_t>(old->second);
        if (at < changedBefore.size())
            m_changed[n] = changedBefore[at];
        if (at < rangesBefore.size())
            m_paragraphRanges[n] = rangesBefore[at];
    }
}

bool CSectionLayout::MarkParagraphChanged(const CcsiParagraph* paragraph)
{
    // Syncing first lets a paragraph just inserted into the section be found and marked.
    SyncTables();
    const int index = IndexOfParagraph(paragraph);
    if (index < 0)
        return false;
    m_changed[static_cast<std::size_t>(index)] = 1;
    return true;
}

void CSectionLayout::Rebuild(platform::DeviceContext& dc, std::uint16_t repetition)
{
    ViewLayoutState& view = m_root.GetView();
    m_bFresh = false;
    if (repetition == 0) {
        SyncTables();
        CCyclicEditor* editor = view.GetCyclicEditor();
        // Only the editor's view of a repeating section can hold paragraphs that belong to a
        // single repetition.
        const bool excludeAdded = view.ShowsEditorValues() && m_section && m_section->IsRepeating() && editor;
        for (std::size_t i = 0; i < m_paragraphs.size(); ++i) {
            CcsiParagraph* paragraph = m_paragraphs[i];
            if (!m_changed[i])
                continue;
            std::unique_ptr<CParaLayout>& layout = m_layouts[i];
            std::uint16_t addedIn = 0;
            if (excludeAdded && editor->FindAddedParagraph(paragraph, addedIn) && addedIn != 0) {
                // It shows in its own repetition only: nothing of it here.
                if (layout)
                    layout->Clear();
                // The range shrinks to nothing at its old top. The changed mark stays set, so the
                // next pass looks at this paragraph again.
                m_paragraphRanges[i] = LayoutRange{m_paragraphRanges[i].start, m_paragraphRanges[i].start};
                continue;
            }
            if (!layout)
                layout = std::make_unique<CParaLayout>(m_root, paragraph);
            layout->Clear();
            layout->Layout(dc, 0);
            const int top = i == 0 ? 0 : m_paragraphRanges[i - 1].end;
            // With the paragraph before ending at 40 and a height of 25, the range is 40 to 65.
            m_paragraphRanges[i] = LayoutRange{top, top + layout->GetHeight()};
            m_changed[i] = 0;
        }
        // Summed over all layouts, since the unchanged ones skipped above count as well.
        m_contentHeight = 0;
        for (const auto& layout : m_layouts) {
            if (layout)
                m_contentHeight += layout->GetHeight();
        }
    } else {
        // Repetitions are built in order: repetition n needs the node of
        // repetition n - 1.
        if (repetition > GetRepetitionCount() + 1)
            return;
        // With two nodes, repetition 3 gets a slot here, while 4 has already been turned away.
        if (GetRepetitionCount() < repetition)
            AppendRepetition();
        // A new node in the place of repetition n.
        std::unique_ptr<CCyclicSection>& slot = m_repetitions[static_cast<std::size_t>(repetition - 1)];
        // The old node's height must leave the sum while the node still exists.
        m_repetitionsHeight -= slot->GetHeight();
        slot = std::make_unique<CCyclicSection>(this, repetition);
        if (IsRepetitionShown(repetition))
            slot->Layout(dc);
        else
            BuildHiddenRepetition(*slot);
        m_repetitionsHeight += slot->GetHeight();
    }
    const int height = ComputeHeight();
    m_root.SetSectionRange(*this, height);
}

// The first fragment of the first paragraph decides for the whole repetition. Without such a
// fragment or a controlling field the repetition shows.
bool CSectionLayout::IsRepetitionShown(std::uint16_t repetition) const
{
    const CcsiParagraph* first = m_section ? dynamic_cast<const CcsiParagraph*>(m_section->GetHead()) : nullptr;
    const auto* fragment = first ? dynamic_cast<const CcsiFragment*>(first->GetHead()) : nullptr;
    if (!fragment || !fragment->GetControllingField())
        return true;
    // The nearest repeating-section control field up the field tree; the
    // climb stops at the root.
    for (CTleaf* node = fragment->GetControllingField(); node; node = node->GetParent()) {
        auto* field = dynamic_cast<CcsiField*>(node);
        if (!field)
            break;
        if (field->GetKind() != CcsiField::RepeatGroupKind)
            continue;
        std::int16_t word = 0;
        // The nearest repeating field settles it, and fields further up are not asked. Only an
        // answer word of 0 that was actually found hides the repetition.
        return !(m_root.GetView().GetAnswerWord(field->GetId(), repetition, word) && word == 0);
    }
    return true;
}

void CSectionLayout::BuildHiddenRepetition(CCyclicSection& node)
{
    m_repetitionsHeight -= node.GetHeight();
    node.BuildHidden();
    m_repetitionsHeight += node.GetHeight();
}

// Relies on both sums being kept up to date by whoever changes a layout or node: 120 and 300 give
// 420.
int CSectionLayout::ComputeHeight()
{
    m_height = m_contentHeight + m_repetitionsHeight;
    return m_height;
}

void CSectionLayout::Draw(platform::DeviceContext& dc)
{
    const int index = m_root.GetSectionIndex(m_section);
    if (index < 0)
        return;
    const LayoutRange range = m_root.GetSectionRange(index);
    if (range.end <= range.start)
        return;
    const PageMetrics& metrics = m_root.Metrics();
    // Set once for the section. Each paragraph drawn moves the position down by its height, so own
    // paragraphs must be drawn in order and before the repetitions.
    m_root.Drawing().position = platform::Point{metrics.leftMargin, range.start + metrics.topMargin};
    for (const auto& layout : m_layouts) {
        if (layout && layout->GetHeight() != 0)
            layout->Draw(dc, 0);
    }
    for (const auto& repetition : m_repetitions)
        repetition->Draw(dc);
}

// Also takes the paragraph out of the section and deletes it, so the caller's pointer is no longer
// usable afterwards. A paragraph of another section is left alone.
void CSectionLayout::RemoveParagraphLayout(CcsiParagraph* paragraph)
{
    if (!paragraph || !m_section || paragraph->GetParent() != m_section)
        return;
    // The document layout's entry goes first, while the paragraph's layout still exists.
    m_root.RemoveParagraphEntry(GetParagraphLayout(paragraph));
    const int index = IndexOfParagraph(paragraph);
    if (index >= 0) {
        const auto at = static_cast<std::size_t>(index);
        m_contentHeight -= m_layouts[at] ? m_layouts[at]->GetHeight() : 0;
        m_paragraphs.erase(m_paragraphs.begin() + static_cast<std::ptrdiff_t>(at));
        m_changed.erase(m_changed.begin() + static_cast<std::ptrdiff_t>(at));
        m_paragraphRanges.erase(m_paragraphRanges.begin() + static_cast<std::ptrdiff_t>(at));
        m_layouts.erase(m_layouts.begin() + static_cast<std::ptrdiff_t>(at));
        m_paragraphIndex.erase(paragraph);
        // The map stores places, so those behind the gap drop by one: after removing 1, places 2
        // and 3 become 1 and 2.
        for (auto& entry : m_paragraphIndex) {
            if (entry.second > index)
                --entry.second;
        }
        ComputeHeight();
    }
    m_section->Remove(paragraph);
    delete paragraph;
}
