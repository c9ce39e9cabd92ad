// One further repetition of a repeating section (see CCyclicSection.h).
#include "view/layout/CCyclicSection.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CCyclicParagraph.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CSectionLayout.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CcsiParagraph.h"
#include "model/CcsiSection.h"

#include <memory>

// Builds one repetition by walking the section's paragraphs in order, giving each one that belongs
// here its own layout node and stacking the node heights from 0. Layout or BuildHidden fills the
// node list and the range list, and Draw then passes the repetition number to every node. The two
// lists run in parallel, index i in one belonging to index i in the other, so they must grow and
// shrink together. A null source or section leaves the repetition empty.
const platform::PersistentClass CCyclicSection::persistentClass = {"CCyclicSection", 0, nullptr};

CCyclicSection::CCyclicSection(CSectionLayout* source, std::uint16_t repetition)
    : m_source(source), m_repetition(repetition)
{}

// Defined here because the header only forward-declares CCyclicParagraph, and destroying the
// unique_ptr list needs the complete type.
CCyclicSection::~CCyclicSection() = default;

void CCyclicSection::Clear()
{
    m_paragraphs.clear();
    m_paragraphRanges.clear();
    m_height = 0;
}

CParaLayout* CCyclicSection::GetParagraph(int index) const
{
    return index >= 0 && index < GetParagraphCount() ? m_paragraphs[static_cast<std::size_t>(index)].get() : nullptr;
}

CParaLayout* CCyclicSection::FindParagraph(const CcsiParagraph* paragraph) const
{
    for (const auto& node : m_paragraphs) {
        if (node->GetParagraph() == paragraph)
            return node.get();
    }
    return nullptr;
}

void CCyclicSection::RemoveParagraph(const CcsiParagraph* paragraph)
{
    for (std::size_t i = 0; i < m_paragraphs.size(); ++i) {
        if (m_paragraphs[i]->GetParagraph() != paragraph)
            continue;
        // The root's entry goes first, while the node still exists; the erase below destroys it.
        if (m_source)
            m_source->GetDocLayout().RemoveParagraphEntry(m_paragraphs[i].get());
        m_height -= m_paragraphRanges[i].length();
        m_paragraphs.erase(m_paragraphs.begin() + static_cast<std::ptrdiff_t>(i));
        m_paragraphRanges.erase(m_paragraphRanges.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void CCyclicSection::Layout(platform::DeviceContext& dc)
{
    Clear();
    CcsiSection* section = m_source ? m_source->GetSection() : nullptr;
    if (!section)
        return;
    CDocLayout& root = m_source->GetDocLayout();
    const ViewLayoutState& view = root.GetView();
    CCyclicEditor* editor = view.GetCyclicEditor();
    const bool tellAdded = view.ShowsEditorValues() && section->IsRepeating() && editor;
    for (CTleaf* leaf = section->GetHead(); leaf; leaf = section->GetNext(leaf)) {
        auto* paragraph = dynamic_cast<CcsiParagraph*>(leaf);
        if (!paragraph)
            continue;
        std::uint16_t addedIn = 0;
        // A paragraph added in repetition 2 is skipped when m_repetition is 3; one recorded with 0
        // is skipped in every further repetition, since their numbers start at 1.
        if (tellAdded && editor->FindAddedParagraph(paragraph, addedIn) && addedIn != m_repetition)
            continue;
        auto node = std::make_unique<CCyclicParagraph>(root, paragraph);
        node->Layout(dc, m_repetition);
        // Heights of 30 and 20 give the ranges 0 to 30 and 30 to 50, and an m_height of 50.
        const int top = m_paragraphRanges.empty() ? 0 : m_paragraphRanges.back().end;
        m_paragraphRanges.push_back(LayoutRange{top, top + node->GetHeight()});
        m_height += node->GetHeight();
        m_paragraphs.push_back(std::move(node));
    }
}

void CCyclicSection::BuildHidden()
{
    Clear();
    CcsiSection* section = m_source ? m_source->GetSection() : nullptr;
    if (!section)
        return;
    for (CTleaf* leaf = section->GetHead(); leaf; leaf = section->GetNext(leaf)) {
        if (auto* paragraph = dynamic_cast<CcsiParagraph*>(leaf)) {
            m_paragraphs.push_back(std::make_unique<CCyclicParagraph>(m_source->GetDocLayout(), paragraph));
            // The empty range keeps both lists the same length, and m_height stays 0 from Clear.
            m_paragraphRanges.push_back(LayoutRange{0, 0});
        }
    }
}

void CCyclicSection::Draw(platform::DeviceContext& dc)
{
    for (const auto& node : m_paragraphs)
        node->Draw(dc, m_repetition);
}
