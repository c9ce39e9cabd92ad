// One further repetition of a repeating section (see CCyclicSection.h).
#include "view/layout/CCyclicSection.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CCyclicParagraph.h"
#include "view/layout/CSectionLayout.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CcsiParagraph.h"
#include "model/CcsiSection.h"

#include <memory>

const platform::PersistentClass CCyclicSection::persistentClass = {"CCyclicSection", 0, nullptr};

CCyclicSection::CCyclicSection(CSectionLayout* source) : m_source(source) {}

void CCyclicSection::Layout(ViewLayoutState& view, platform::DeviceContext& dc, std::uint16_t repetition)
{
    DeleteAll();
    m_paragraphRanges.clear();
    m_height = 0;
    CcsiSection* section = m_source ? m_source->GetSection() : nullptr;
    if (!section)
        return;
    CCyclicEditor* editor = view.GetCyclicEditor();
    const bool tellAdded = view.ShowsEditorValues() && section->IsRepeating() && editor;
    for (CTleaf* leaf = section->GetHead(); leaf; leaf = section->GetNext(leaf)) {
        auto* paragraph = dynamic_cast<CcsiParagraph*>(leaf);
        if (!paragraph)
            continue;
        if (!ParagraphLayoutOf(paragraph))
            paragraph->SetLineCache(std::make_unique<CParaLayout>(paragraph));
        std::uint16_t addedIn = 0;
        if (tellAdded && editor->FindAddedParagraph(paragraph, addedIn) && addedIn != repetition)
            continue;
        auto node = std::make_unique<CCyclicParagraph>(paragraph);
        node->Layout(view, dc, repetition);
        const int top = m_paragraphRanges.empty() ? 0 : m_paragraphRanges.back().end;
        m_paragraphRanges.push_back(LayoutRange{top, top + node->GetHeight()});
        m_height += node->GetHeight();
        AddTail(node.release());
    }
}

void CCyclicSection::BuildHidden()
{
    DeleteAll();
    m_paragraphRanges.clear();
    m_height = 0;
    CcsiSection* section = m_source ? m_source->GetSection() : nullptr;
    if (!section)
        return;
    for (CTleaf* leaf = section->GetHead(); leaf; leaf = section->GetNext(leaf)) {
        if (auto* paragraph = dynamic_cast<CcsiParagraph*>(leaf)) {
            AddTail(new CCyclicParagraph(paragraph));
            m_paragraphRanges.push_back(LayoutRange{0, 0});
        }
    }
}

void CCyclicSection::Draw(ViewLayoutState& view, platform::DeviceContext& dc, std::uint16_t repetition)
{
    for (CTleaf* leaf = GetHead(); leaf; leaf = GetNext(leaf))
        static_cast<CCyclicParagraph*>(leaf)->Draw(view, dc, repetition);
}
