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

const platform::PersistentClass CSectionLayout::persistentClass = {"CSectionLayout", 0, nullptr};

CSectionLayout* SectionLayoutOf(const CcsiSection* section)
{
    return section ? static_cast<CSectionLayout*>(section->GetViewFirst()) : nullptr;
}

void DrawSectionLayout(ViewLayoutState& view, platform::DeviceContext& dc, CcsiSection& section)
{
    if (CSectionLayout* layout = SectionLayoutOf(&section))
        layout->Draw(view, dc);
}

CSectionLayout::CSectionLayout(CcsiSection* section) : m_section(section) {}

CSectionLayout::~CSectionLayout() = default;

CCyclicSection* CSectionLayout::GetRepetition(int n) const
{
    return n >= 1 ? static_cast<CCyclicSection*>(GetAt(n - 1)) : nullptr;
}

int CSectionLayout::IndexOfParagraph(const CcsiParagraph* paragraph) const
{
    auto found = m_paragraphIndex.find(paragraph);
    return found == m_paragraphIndex.end() ? -1 : found->second;
}

bool CSectionLayout::IsParagraphChanged(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < m_changed.size() && m_changed[static_cast<std::size_t>(index)];
}

void CSectionLayout::ResetParagraphTables()
{
    m_paragraphs.clear();
    m_paragraphIndex.clear();
    if (m_section) {
        for (CTleaf* leaf = m_section->GetHead(); leaf; leaf = m_section->GetNext(leaf)) {
            if (auto* paragraph = dynamic_cast<CcsiParagraph*>(leaf)) {
                m_paragraphIndex[paragraph] = static_cast<int>(m_paragraphs.size());
                m_paragraphs.push_back(paragraph);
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
    if (same && i == m_paragraphs.size())
        return;
    // The section's paragraphs changed under the tables: what is still
    // there keeps its state, what is new must be laid out.
    const std::vector<CcsiParagraph*> before = m_paragraphs;
    const std::vector<std::uint8_t> changedBefore = m_changed;
    const std::vector<LayoutRange> rangesBefore = m_paragraphRanges;
    const std::unordered_map<const CcsiParagraph*, int> indexBefore = m_paragraphIndex;
    ResetParagraphTables();
    for (std::size_t n = 0; n < m_paragraphs.size(); ++n) {
        auto old = indexBefore.find(m_paragraphs[n]);
        if (old == indexBefore.end())
            continue;
        const auto at = static_cast<std::size_t>(old->second);
        if (at < changedBefore.size())
            m_changed[n] = changedBefore[at];
        if (at < rangesBefore.size())
            m_paragraphRanges[n] = rangesBefore[at];
    }
}

bool CSectionLayout::MarkParagraphChanged(const CcsiParagraph* paragraph)
{
    SyncTables();
    const int index = IndexOfParagraph(paragraph);
    if (index < 0)
        return false;
    m_changed[static_cast<std::size_t>(index)] = 1;
    return true;
}

void CSectionLayout::Rebuild(ViewLayoutState& view, platform::DeviceContext& dc, std::uint16_t repetition)
{
    if (repetition == 0) {
        SyncTables();
        CCyclicEditor* editor = view.GetCyclicEditor();
        const bool excludeAdded = view.ShowsEditorValues() && m_section &&
                                  m_section->IsRepeating() && editor;
        for (std::size_t i = 0; i < m_paragraphs.size(); ++i) {
            CcsiParagraph* paragraph = m_paragraphs[i];
            if (!m_changed[i])
                continue;
            CParaLayout* layout = ParagraphLayoutOf(paragraph);
            std::uint16_t addedIn = 0;
            if (excludeAdded && editor->FindAddedParagraph(paragraph, addedIn) && addedIn != 0) {
                // It shows in its own repetition only: nothing of it here.
                if (layout)
                    layout->Clear();
                m_paragraphRanges[i] = LayoutRange{m_paragraphRanges[i].start, m_paragraphRanges[i].start};
                continue;
            }
            if (!layout) {
                auto made = std::make_unique<CParaLayout>(paragraph);
                layout = made.get();
                paragraph->SetLineCache(std::move(made));
            }
            layout->Clear();
            layout->Layout(view, dc, 0);
            const int top = i == 0 ? 0 : m_paragraphRanges[i - 1].end;
            m_paragraphRanges[i] = LayoutRange{top, top + layout->GetHeight()};
            m_changed[i] = 0;
        }
        m_contentHeight = 0;
        for (CcsiParagraph* paragraph : m_paragraphs) {
            if (const CParaLayout* layout = ParagraphLayoutOf(paragraph))
                m_contentHeight += layout->GetHeight();
        }
    } else {
        auto node = std::make_unique<CCyclicSection>(this);
        CCyclicSection* made = node.get();
        if (repetition == 1) {
            if (CTleaf* old = GetHead()) {
                Remove(old);
                delete old;
            }
            AddHead(node.release());
        } else {
            CTleaf* previous = GetAt(repetition - 2);
            if (previous) {
                if (CTleaf* old = GetNext(previous)) {
                    Remove(old);
                    delete old;
                }
                InsertAfter(previous, node.release());
            } else {
                AddTail(node.release());
            }
        }
        if (IsRepetitionShown(view, repetition))
            made->Layout(view, dc, repetition);
        else
            BuildHiddenRepetition(*made);
    }
    const int height = ComputeHeight();
    if (CDocLayout* root = view.GetLayout())
        root->SetSectionRange(*this, height);
}

bool CSectionLayout::IsRepetitionShown(ViewLayoutState& view, std::uint16_t repetition) const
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
        return !(view.GetAnswerWord(field->GetId(), repetition, word) && word == 0);
    }
    return true;
}

void CSectionLayout::BuildHiddenRepetition(CCyclicSection& node)
{
    node.BuildHidden();
}

int CSectionLayout::ComputeHeight()
{
    m_height = m_contentHeight;
    for (CTleaf* leaf = GetHead(); leaf; leaf = GetNext(leaf))
        m_height += static_cast<CCyclicSection*>(leaf)->GetHeight();
    return m_height;
}

void CSectionLayout::Draw(ViewLayoutState& view, platform::DeviceContext& dc)
{
    CDocLayout* root = view.GetLayout();
    if (!root)
        return;
    const int index = root->GetSectionIndex(m_section);
    if (index < 0)
        return;
    const LayoutRange range = root->GetSectionRange(index);
    if (range.end <= range.start)
        return;
    view.m_ptDrawPos = platform::Point{view.m_nLeftMargin, range.start + view.m_nTopMargin};
    for (CcsiParagraph* paragraph : m_paragraphs) {
        CParaLayout* layout = ParagraphLayoutOf(paragraph);
        if (layout && layout->GetHeight() != 0)
            layout->Draw(view, dc, 0);
    }
    int n = 1;
    for (CTleaf* leaf = GetHead(); leaf; leaf = GetNext(leaf), ++n)
        static_cast<CCyclicSection*>(leaf)->Draw(view, dc, static_cast<std::uint16_t>(n));
}

void CSectionLayout::RemoveParagraphLayout(ViewLayoutState& view, CcsiParagraph* paragraph)
{
    if (!paragraph || !m_section || paragraph->GetParent() != m_section)
        return;
    if (CDocLayout* root = view.GetLayout())
        root->RemoveParagraphEntry(ParagraphLayoutOf(paragraph));
    const int index = IndexOfParagraph(paragraph);
    if (index >= 0) {
        const auto at = static_cast<std::size_t>(index);
        m_paragraphs.erase(m_paragraphs.begin() + static_cast<std::ptrdiff_t>(at));
        m_changed.erase(m_changed.begin() + static_cast<std::ptrdiff_t>(at));
        m_paragraphRanges.erase(m_paragraphRanges.begin() + static_cast<std::ptrdiff_t>(at));
        m_paragraphIndex.erase(paragraph);
        for (auto& entry : m_paragraphIndex) {
            if (entry.second > index)
                --entry.second;
        }
    }
    m_section->Remove(paragraph);
    delete paragraph;
}
