// The layout passes of the view (see LayoutPasses.h).
#include "view/layout/LayoutPasses.h"

#include "view/layout/CCyclicSection.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CSectionLayout.h"
#include "view/layout/ViewLayoutState.h"

#include "document/CHomelexDoc.h"
#include "model/CcsiControlField.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiScreens.h"
#include "model/CcsiSection.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace LayoutPasses {

namespace {

template <class Visit>
void forEachSection(ViewLayoutState& view, Visit&& visit)
{
    CcsiDocInfo* root = view.GetDocInfo();
    CcsiScreens* body = root ? root->GetScreens() : nullptr;
    if (!body)
        return;
    for (CTleaf* s = body->GetHead(); s; s = body->GetNext(s)) {
        auto* section = dynamic_cast<CcsiSection*>(s);
        if (section && !section->IsEmpty())
            visit(*section);
    }
}

// The section's layout, made (and appended to the root) when it has none.
// True when it was made now.
CSectionLayout& sectionLayoutFor(ViewLayoutState& view, CcsiSection& section, bool* made = nullptr)
{
    if (made)
        *made = false;
    if (CSectionLayout* layout = SectionLayoutOf(&section))
        return *layout;
    auto* layout = new CSectionLayout(&section);
    view.GetLayout()->AddTail(layout);
    section.SetViewPointers(layout, nullptr);
    layout->ResetParagraphTables();
    if (made)
        *made = true;
    return *layout;
}

void rebuildAllRepetitions(ViewLayoutState& view, platform::DeviceContext& dc, CSectionLayout& layout)
{
    layout.Rebuild(view, dc, 0);
    const int count = layout.GetRepetitionCount();
    for (int n = 1; n <= count; ++n)
        layout.Rebuild(view, dc, static_cast<std::uint16_t>(n));
}

int totalHeight(ViewLayoutState& view)
{
    int height = 0;
    forEachSection(view, [&](CcsiSection& section) {
        if (const CSectionLayout* layout = SectionLayoutOf(&section))
            height += layout->GetHeight();
    });
    return height;
}

// The pass is over: the index follows the sections laid out again (from
// the first of them, or that one alone when it was the only one).
Outcome finish(ViewLayoutState& view, int height, CSectionLayout* firstChanged, int changedSections)
{
    Outcome outcome;
    view.m_nDocumentHeight = height;
    outcome.documentExtent = height + 3 * view.m_nTopMargin;
    if (!firstChanged)
        return outcome;
    CDocLayout& root = *view.GetLayout();
    root.RebuildLineTables(firstChanged, changedSections == 1 ? CDocLayout::Changed::ThisSectionOnly
                                                              : CDocLayout::Changed::FromHereOn);
    outcome.changed = true;
    outcome.firstChanged = root.GetSectionRect(*firstChanged);
    root.SetDirty(false);
    return outcome;
}

} // namespace

void BuildLayoutRoot(ViewLayoutState& view)
{
    if (view.m_bLayoutBuilt && view.m_pLayout)
        return;
    view.DropLayout();
    view.m_pLayout = std::make_unique<CDocLayout>(view);
    if (CHomelexDoc* document = view.GetDocument())
        view.m_pLayout->Build(*document);
    view.m_bLayoutBuilt = true;
}

void SetAllDirty(ViewLayoutState& view)
{
    CDocLayout* root = view.GetLayout();
    if (!root)
        return;
    forEachSection(view, [&](CcsiSection& section) {
        root->InvalidateObject(&section);
        if (CSectionLayout* layout = SectionLayoutOf(&section))
            layout->ResetParagraphTables();
    });
}

Outcome LayoutDocument(ViewLayoutState& view, platform::DeviceContext& dc)
{
    if (!view.GetLayout())
        return Outcome();
    if (!view.m_bRepeatCountsPending)
        SetAllDirty(view);
    int height = 0;
    view.m_bHiding = false;
    view.SetHiddenRangeFromDocument();
    CSectionLayout* first = nullptr;
    forEachSection(view, [&](CcsiSection& section) {
        bool made = false;
        CSectionLayout& layout = sectionLayoutFor(view, section, &made);
        if (made && view.m_bRepeatCountsPending) {
            auto recorded = view.m_sectionRepeatIndex.find(&section);
            if (recorded != view.m_sectionRepeatIndex.end() && recorded->second < view.m_sectionRepeatCounts.size()) {
                const std::uint16_t count = view.m_sectionRepeatCounts[recorded->second];
                for (std::uint16_t n = 0; n < count; ++n)
                    layout.AddTail(new CCyclicSection(&layout));
            }
        }
        rebuildAllRepetitions(view, dc, layout);
        height += layout.GetHeight();
        if (!first)
            first = &layout;
    });
    Outcome outcome = finish(view, height, first, 2);
    if (!first)
        view.GetLayout()->RebuildLineTables();
    view.GetLayout()->SetDirty(false);
    view.m_bRepeatCountsPending = false;
    view.ClearRepeatCounts();
    return outcome;
}

Outcome RelayoutFrom(ViewLayoutState& view, platform::DeviceContext& dc, std::uint16_t repetition)
{
    CDocLayout* root = view.GetLayout();
    if (!root || !root->IsDirty())
        return Outcome();
    int height = 0;
    CSectionLayout* first = nullptr;
    int changed = 0;
    forEachSection(view, [&](CcsiSection& section) {
        if (root->IsSectionChanged(&section)) {
            CSectionLayout& layout = sectionLayoutFor(view, section);
            if (!first)
                first = &layout;
            ++changed;
            layout.Rebuild(view, dc, repetition);
        }
        if (const CSectionLayout* layout = SectionLayoutOf(&section))
            height += layout->GetHeight();
    });
    view.m_changedSections.clear();
    view.m_changedSectionRepeats.clear();
    return finish(view, height, first, changed);
}

Outcome RefreshIfDirty(ViewLayoutState& view, platform::DeviceContext& dc)
{
    CDocLayout* root = view.GetLayout();
    if (!root || !root->IsDirty())
        return Outcome();
    view.SetHiddenRangeFromDocument();
    Outcome outcome = RelayoutFrom(view, dc, 0);
    view.m_nViewState =
        view.m_nViewState == ViewLayoutState::StateEditor ? ViewLayoutState::StateEditor : ViewLayoutState::StateDisplay;
    return outcome;
}

Outcome RelayoutChanged(ViewLayoutState& view, platform::DeviceContext& dc)
{
    if (!view.GetLayout() || view.m_changedSections.empty()) {
        view.m_changedSections.clear();
        view.m_changedSectionRepeats.clear();
        return Outcome();
    }
    int height = view.m_nDocumentHeight;
    CSectionLayout* first = nullptr;
    std::vector<const CSectionLayout*> changed;
    for (std::size_t i = 0; i < view.m_changedSections.size(); ++i) {
        CcsiSection* section = view.m_changedSections[i];
        if (!section || section->IsEmpty())
            continue;
        CSectionLayout& layout = sectionLayoutFor(view, *section);
        CDocLayout& root = *view.GetLayout();
        if (!first || root.GetSectionIndex(section) < root.GetSectionIndex(first->GetSection()))
            first = &layout;
        if (std::find(changed.begin(), changed.end(), &layout) == changed.end())
            changed.push_back(&layout);
        height -= layout.GetHeight();
        const std::uint16_t repetition = i < view.m_changedSectionRepeats.size() ? view.m_changedSectionRepeats[i] : 0;
        layout.Rebuild(view, dc, repetition);
        height += layout.GetHeight();
    }
    view.m_changedSections.clear();
    view.m_changedSectionRepeats.clear();
    return finish(view, height, first, static_cast<int>(changed.size()));
}

Outcome RelayoutChangedSections(ViewLayoutState& view, platform::DeviceContext& dc)
{
    CDocLayout* root = view.GetLayout();
    if (!root)
        return Outcome();
    CSectionLayout* first = nullptr;
    int changed = 0;
    forEachSection(view, [&](CcsiSection& section) {
        if (!root->IsSectionChanged(&section))
            return;
        CSectionLayout& layout = sectionLayoutFor(view, section);
        if (!first)
            first = &layout;
        ++changed;
        rebuildAllRepetitions(view, dc, layout);
    });
    view.m_bRepeatRemoved = false;
    view.m_changedSections.clear();
    view.m_changedSectionRepeats.clear();
    return finish(view, totalHeight(view), first, changed);
}

CcsiSection* FindSectionOfItem(const CcsiField* item, CcsiParagraph*& paragraph)
{
    paragraph = nullptr;
    if (!item)
        return nullptr;
    const CcsiFragment* node = nullptr;
    const std::uint16_t kind = item->GetKind();
    if (CcsiField::IsControlKind(kind)) {
        if (const auto* control = dynamic_cast<const CcsiControlField*>(item))
            node = control->GetRangeStart();
    } else if (kind <= CcsiField::LongTextKind || kind == CcsiField::GroupedNumberKind) {
        if (const auto* entry = dynamic_cast<const CcsiEntryField*>(item))
            node = entry->GetBodyNode();
    }
    paragraph = node ? dynamic_cast<CcsiParagraph*>(node->GetParent()) : nullptr;
    return paragraph ? dynamic_cast<CcsiSection*>(paragraph->GetParent()) : nullptr;
}

namespace {

// Every paragraph of the section from the one of the range's first node
// through the one of its last node.
void flagControlRangeDirty(CSectionLayout& layout, CcsiSection& section, const CcsiControlField& control)
{
    const CTnode* firstParagraph = control.GetRangeStart() ? control.GetRangeStart()->GetParent() : nullptr;
    const CTnode* lastParagraph = control.GetRangeEnd() ? control.GetRangeEnd()->GetParent() : firstParagraph;
    bool inRange = false;
    for (CTleaf* p = section.GetHead(); p; p = section.GetNext(p)) {
        if (p == firstParagraph)
            inRange = true;
        if (!inRange)
            continue;
        if (auto* paragraph = dynamic_cast<CcsiParagraph*>(p))
            layout.MarkParagraphChanged(paragraph);
        if (p == lastParagraph)
            break;
    }
}

} // namespace

AnswerUpdate ApplyAnswerUpdate(ViewLayoutState& view, platform::DeviceContext& dc, std::uint16_t repeatIndex,
                               const CcsiField* item)
{
    AnswerUpdate update;
    CDocLayout* root = view.GetLayout();
    if (!root)
        return update;
    view.m_bRangePending = false;
    if (!item)
        return update;
    std::uint16_t highest = 0;
    for (std::size_t i = 0; i < view.m_changedItems.size(); ++i) {
        const std::uint16_t repeat = i < view.m_changedItemRepeats.size() ? view.m_changedItemRepeats[i] : 0;
        highest = std::max(highest, repeat);
        if (view.m_bRepeatRemoved)
            highest = repeatIndex;
        CcsiParagraph* paragraph = nullptr;
        CcsiSection* section = FindSectionOfItem(view.m_changedItems[i], paragraph);
        CSectionLayout* layout = SectionLayoutOf(section);
        if (!section || !layout)
            continue;
        // One repetition more per update when a higher repeat index came in.
        if (section->IsRepeating() && !view.m_bRepeatRemoved &&
            static_cast<unsigned>(layout->GetRepetitionCount()) < highest)
            layout->AddTail(new CCyclicSection(layout));
        root->InvalidateObject(section);
        if (const auto* control = dynamic_cast<const CcsiControlField*>(view.m_changedItems[i]))
            flagControlRangeDirty(*layout, *section, *control);
        else
            layout->MarkParagraphChanged(paragraph);
    }
    update.outcome = RelayoutChangedSections(view, dc);
    view.m_changedItems.clear();
    view.m_changedItems.shrink_to_fit();
    view.m_changedItemRepeats.clear();
    view.m_changedItemRepeats.shrink_to_fit();
    if (root->GetFieldOffset(item, repeatIndex)) {
        update.hasOffset = true;
        update.offset = root->GetScrollTarget().y;
    }
    return update;
}

void DrawSections(ViewLayoutState& view, platform::DeviceContext& dc, const platform::Rect& area)
{
    CDocLayout* root = view.GetLayout();
    if (!root)
        return;
    forEachSection(view, [&](CcsiSection& section) {
        CSectionLayout* layout = SectionLayoutOf(&section);
        if (layout && root->GetSectionRect(*layout).intersects(area))
            layout->Draw(view, dc);
    });
}

} // namespace LayoutPasses
