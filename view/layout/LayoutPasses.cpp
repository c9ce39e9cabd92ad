// The layout passes of the view (see LayoutPasses.h).
#include "view/layout/LayoutPasses.h"

#include "view/layout/CCyclicSection.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CSectionLayout.h"
#include "view/layout/RepeatCounts.h"
#include "view/layout/ViewLayoutState.h"

#include "model/CcsiControlField.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiSection.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace LayoutPasses {

namespace {

// Lays the sections of one layout out again and reports what changed. The layout passes share a
// pattern: they walk or look up sections with content, rebuild those concerned, note the first one
// touched, and hand it to finish with the new document height. Marking comes first, since the
// section marks select what a pass visits and the paragraph marks limit the work on repetition 0.
// The answer update turns changed fields into marks and repetition numbers before it lays anything
// out. Sections are walked in index order, so the first one met is the topmost.
template <class Visit>
void forEachSection(CDocLayout& layout, Visit&& visit)
{
    for (int i = 0; i < layout.GetSectionCount(); ++i) {
        CSectionLayout* section = layout.GetSectionLayout(i);
        if (section && section->GetSection() && !section->GetSection()->IsEmpty())
            visit(*section);
    }
}

// Repetition 0 lays out the section's changed paragraphs, while each further node is built anew. A
// section with two nodes gets three calls: 0, 1 and 2.
void rebuildAllRepetitions(platform::DeviceContext& dc, CSectionLayout& section)
{
    section.Rebuild(dc, 0);
    const int count = section.GetRepetitionCount();
    for (int n = 1; n <= count; ++n)
        section.Rebuild(dc, static_cast<std::uint16_t>(n));
}

// Adds up heights the sections already keep, so it must run after the rebuilds and also takes in
// the sections they left alone.
int totalHeight(CDocLayout& layout)
{
    int height = 0;
    forEachSection(layout, [&](CSectionLayout& section) { height += section.GetHeight(); });
    return height;
}

// The pass is over: the index follows the sections laid out again (from
// the first of them, or that one alone when it was the only one).
Outcome finish(CDocLayout& layout, int height, CSectionLayout* firstChanged, int changedSections)
{
    Outcome outcome;
    layout.SetDocumentHeight(height);
    // A height of 1000 with a top margin of 20 gives 1060. The extent is filled in even when no
    // section changed.
    outcome.documentExtent = height + 3 * layout.Metrics().topMargin;
    if (!firstChanged)
        return outcome;
    // The count must be of distinct sections: exactly 1 limits the rebuild to firstChanged, and a
    // higher count extends it to what follows.
    layout.RebuildLineTables(
        firstChanged, changedSections == 1 ? CDocLayout::Changed::ThisSectionOnly : CDocLayout::Changed::FromHereOn);
    outcome.changed = true;
    outcome.firstChanged = layout.GetSectionRect(*firstChanged);
    layout.SetDirty(false);
    return outcome;
}

} // namespace

void SetAllDirty(CDocLayout& layout)
{
    forEachSection(layout, [&](CSectionLayout& section) {
        // The section's mark is what the later passes test to pick it; the paragraph marks decide
        // what its repetition 0 lays out.
        layout.InvalidateObject(section.GetSection());
        section.ResetParagraphTables();
    });
}

Outcome LayoutDocument(CDocLayout& layout, platform::DeviceContext& dc, const RepeatCounts* counts)
{
    // With counts pending nothing is marked here, and repetition 0 relies on the paragraph marks
    // the sections already carry.
    const bool countsPending = counts && counts->IsPending();
    if (!countsPending)
        SetAllDirty(layout);
    int height = 0;
    // The flag carries over from paragraph to paragraph, so a value left by an earlier pass would
    // hide the first ones of this pass.
    layout.Hidden().hiding = false;
    layout.SetHiddenRangeFromDocument();
    CSectionLayout* first = nullptr;
    forEachSection(layout, [&](CSectionLayout& section) {
        std::uint16_t count = 0;
        // Requiring zero nodes keeps the recorded count from being added to existing ones. A count
        // of 3 appends nodes 1 to 3, still without layout until the rebuild below.
        if (section.m_bFresh && countsPending && section.GetRepetitionCount() == 0
            && counts->CountOf(section.GetSection(), count)) {
            for (std::uint16_t n = 0; n < count; ++n)
                section.AppendRepetition();
        }
        rebuildAllRepetitions(dc, section);
        height += section.GetHeight();
        if (!first)
            first = &section;
    });
    // The 2 means "more than one": every section was laid out, so the tables are rebuilt from the
    // first on, even if it is the only one.
    Outcome outcome = finish(layout, height, first, 2);
    // Without a first section finish returns before it rebuilds the tables or clears the dirty
    // flag, so both are done here.
    if (!first)
        layout.RebuildLineTables();
    layout.SetDirty(false);
    return outcome;
}

Outcome RelayoutFrom(CDocLayout& layout, platform::DeviceContext& dc, std::uint16_t repetition)
{
    // The default outcome has an extent of 0, so a caller must look at `changed` before using it.
    if (!layout.IsDirty())
        return Outcome();
    int height = 0;
    CSectionLayout* first = nullptr;
    int changed = 0;
    forEachSection(layout, [&](CSectionLayout& section) {
        if (layout.IsSectionChanged(section.GetSection())) {
            if (!first)
                first = &section;
            ++changed;
            section.Rebuild(dc, repetition);
        }
        // Unmarked sections add the height they kept, so the sum covers the whole document.
        height += section.GetHeight();
    });
    layout.GetView().Changes().ClearChangedSections();
    return finish(layout, height, first, changed);
}

Outcome RefreshIfDirty(CDocLayout& layout, platform::DeviceContext& dc)
{
    if (!layout.IsDirty())
        return Outcome();
    layout.SetHiddenRangeFromDocument();
    Outcome outcome = RelayoutFrom(layout, dc, 0);
    ViewLayoutState& view = layout.GetView();
    view.SetViewState(view.GetViewState() == ViewLayoutState::StateEditor ? ViewLayoutState::StateEditor
                                                                          : ViewLayoutState::StateDisplay);
    return outcome;
}

Outcome RelayoutChanged(CDocLayout& layout, platform::DeviceContext& dc)
{
    ChangeLists& changes = layout.GetView().Changes();
    if (changes.GetChangedSections().empty())
        return Outcome();
    // The height is adjusted by differences: at 1000, a section going from 200 to 260 gives 1060.
    // A section listed twice stays correct, because each round subtracts its current height.
    int height = layout.GetDocumentHeight();
    CSectionLayout* first = nullptr;
    std::vector<const CSectionLayout*> changed;
    // A copy, since the list is emptied before the loop reads the entries.
    const std::vector<ChangeLists::ChangedSection> sections = changes.GetChangedSections();
    changes.ClearChangedSections();
    for (const ChangeLists::ChangedSection& entry : sections) {
        if (!entry.section || entry.section->IsEmpty())
            continue;
        CSectionLayout* section = layout.SectionLayoutOf(entry.section);
        if (!section)
            continue;
        // The list is in the order of the edits, not of the body, so the topmost section has to be
        // found by index.
        if (!first || layout.GetSectionIndex(entry.section) < layout.GetSectionIndex(first->GetSection()))
            first = section;
        // One section listed for repetitions 1 and 2 counts once, which keeps the table rebuild
        // limited to that section.
        if (std::find(changed.begin(), changed.end(), section) == changed.end())
            changed.push_back(section);
        height -= section->GetHeight();
        section->Rebuild(dc, entry.repetition);
        height += section->GetHeight();
    }
    return finish(layout, height, first, static_cast<int>(changed.size()));
}

Outcome RelayoutChangedSections(CDocLayout& layout, platform::DeviceContext& dc)
{
    CSectionLayout* first = nullptr;
    int changed = 0;
    forEachSection(layout, [&](CSectionLayout& section) {
        if (!layout.IsSectionChanged(section.GetSection()))
            return;
        if (!first)
            first = &section;
        ++changed;
        rebuildAllRepetitions(dc, section);
    });
    ChangeLists& changes = layout.GetView().Changes();
    // Lets the next answer update append repetitions again.
    changes.SetRepeatRemoved(false);
    changes.ClearChangedSections();
    return finish(layout, totalHeight(layout), first, changed);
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
    // A field without a node, or whose node is not inside a paragraph, yields null for both. The
    // paragraph can be set while the section is null, so callers test the returned section.
    paragraph = node ? dynamic_cast<CcsiParagraph*>(node->GetParent()) : nullptr;
    return paragraph ? dynamic_cast<CcsiSection*>(paragraph->GetParent()) : nullptr;
}

namespace {

// Every paragraph of the section from the one of the range's first node
// through the one of its last node.
void flagControlRangeDirty(CSectionLayout& layout, CcsiSection& section, const CcsiControlField& control)
{
    // Without an end node the range is the first paragraph alone; without a start node nothing is
    // marked.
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
        // Tested after the marking, so that the last paragraph is included and a range within one
        // paragraph marks it.
        if (p == lastParagraph)
            break;
    }
}

} // namespace

AnswerUpdate ApplyAnswerUpdate(CDocLayout& layout, platform::DeviceContext& dc, std::uint16_t repeatIndex,
                               const CcsiField* item)
{
    AnswerUpdate update;
    ViewLayoutState& view = layout.GetView();
    ChangeLists& changes = view.Changes();
    layout.Hidden().pending = false;
    // Returns with both change lists untouched, so the entries wait for an update that names a
    // field.
    if (!item)
        return update;
    // The repetitions to lay out again, by section in body order.
    std::map<int, std::set<std::uint16_t>> repetitions;
    // Read before the passes below, as RelayoutChangedSections resets the flag.
    const bool afterRemoval = changes.IsRepeatRemoved();
    std::uint16_t highest = 0;
    for (const ChangeLists::ChangedField& changed : changes.GetChangedFields()) {
        highest = std::max(highest, changed.repeatIndex);
        if (afterRemoval)
            highest = repeatIndex;
        CcsiParagraph* paragraph = nullptr;
        CcsiSection* section = FindSectionOfItem(changed.field, paragraph);
        CSectionLayout* sectionLayout = layout.SectionLayoutOf(section);
        if (!section || !sectionLayout)
            continue;
        // One repetition more per update when a higher repeat index came in.
        std::set<std::uint16_t>& shown = repetitions[layout.GetSectionIndex(section)];
        // With one node present and a highest index of 2, node 2 is appended and its number noted,
        // so that it gets laid out below.
        if (section->IsRepeating() && !afterRemoval
            && static_cast<unsigned>(sectionLayout->GetRepetitionCount()) < highest) {
            sectionLayout->AppendRepetition();
            shown.insert(static_cast<std::uint16_t>(sectionLayout->GetRepetitionCount()));
        }
        // Needed even when only a further repetition changed, because the loop below skips
        // sections that are not marked.
        layout.InvalidateObject(section);
        if (section->IsRepeating() && changed.repeatIndex > 0) {
            // An answer of repetition k shows in the node of repetition k.
            if (changed.repeatIndex <= sectionLayout->GetRepetitionCount())
                shown.insert(changed.repeatIndex);
        } else if (const auto* control = dynamic_cast<const CcsiControlField*>(changed.field)) {
            flagControlRangeDirty(*sectionLayout, *section, *control);
        } else {
            sectionLayout->MarkParagraphChanged(paragraph);
        }
    }
    if (afterRemoval) {
        // The repetitions after the one removed show other repeat indexes
        // now: every repetition of the changed sections again.
        update.outcome = RelayoutChangedSections(layout, dc);
    } else {
        CSectionLayout* first = nullptr;
        int changed = 0;
        // The map runs in ascending section index, so the first one met is the topmost. The set
        // rebuilds a repetition once, however many of its fields changed.
        for (const auto& [index, numbers] : repetitions) {
            CSectionLayout* section = layout.GetSectionLayout(index);
            if (!section || !layout.IsSectionChanged(section->GetSection()))
                continue;
            if (!first)
                first = section;
            ++changed;
            section->Rebuild(dc, 0);
            for (std::uint16_t n : numbers)
                section->Rebuild(dc, n);
        }
        changes.ClearChangedSections();
        update.outcome = finish(layout, totalHeight(layout), first, changed);
    }
    changes.ClearChangedFields();
    // Asked only after the new layout is finished, since the rebuilds may have moved the field.
    // The scroll target is read only when the call succeeds.
    if (layout.GetFieldOffset(item, repeatIndex)) {
        update.hasOffset = true;
        update.offset = layout.GetScrollTarget().y;
    }
    return update;
}

void DrawSections(CDocLayout& layout, platform::DeviceContext& dc, const platform::Rect& area)
{
    forEachSection(layout, [&](CSectionLayout& section) {
        // The rectangles come from the layout index, so a pass must have finished before drawing.
        if (layout.GetSectionRect(section).intersects(area))
            section.Draw(dc);
    });
}

} // namespace LayoutPasses
