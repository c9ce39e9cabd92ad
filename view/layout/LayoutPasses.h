// The passes that lay the document out on one device context, driven by the
// view: the layout root built from the document, the full pass over every
// section and repetition, the passes over the sections marked as changed,
// the answer update that re-lays out only what shows the changed answers,
// and drawing the sections that meet an area.
//
// Each pass leaves the layout index rebuilt and reports what changed: the
// view invalidates from the first changed section down, updates its scroll
// sizes and sets its state word; none of that is done here.
#pragma once

#include "platform/paint/Geometry.h"

#include <cstdint>

class CParaMetrics;
class CcsiField;
class CcsiParagraph;
class CcsiSection;
class ViewLayoutState;

namespace platform {
class DeviceContext;
}

namespace LayoutPasses {

// What a pass changed.
struct Outcome {
    bool changed = false;
    // The rectangle of the first section laid out again, in view units.
    platform::Rect firstChanged;
    // The document's height plus three top margins, as the view's extent.
    int documentExtent = 0;
};

// A new layout root built from the view's document, when there is none yet
// (or the view asked for a new one).
void BuildLayoutRoot(ViewLayoutState& view);
// Every indexed section and each of its paragraphs marked for layout.
void SetAllDirty(ViewLayoutState& view);
// The full pass: every section laid out for repetition 0 and each of its
// repetitions (as many as the repeat tables say when they were just filled).
Outcome LayoutDocument(ViewLayoutState& view, platform::DeviceContext& dc);
// Lays out the marked sections, when the root says some are; keeps the
// editor state and makes every other state the display state.
Outcome RefreshIfDirty(ViewLayoutState& view, platform::DeviceContext& dc);
// The marked sections laid out for one repetition.
Outcome RelayoutFrom(ViewLayoutState& view, platform::DeviceContext& dc, std::uint16_t repetition);
// The sections of the view's edit change list, each for its repetition.
Outcome RelayoutChanged(ViewLayoutState& view, platform::DeviceContext& dc);
// Every marked section for repetition 0 and each of its repetitions.
Outcome RelayoutChangedSections(ViewLayoutState& view, platform::DeviceContext& dc);

// The layout side of an answer update (repeat index r, the field that was
// answered or focused): the sections and paragraphs that show the fields of
// the answer-change list laid out again, a repetition added to a repeating
// section when a higher repeat index came in; the scroll target of the
// field in repetition r computed.
struct AnswerUpdate {
    Outcome outcome;
    bool hasOffset = false;
    // The field's offset from the document's top, in view units.
    int offset = 0;
};
AnswerUpdate ApplyAnswerUpdate(ViewLayoutState& view, platform::DeviceContext& dc, std::uint16_t repeatIndex,
                               const CcsiField* item);
// The paragraph and section that show a field: an entry field's body node,
// a control field's first range node; null for other kinds.
CcsiSection* FindSectionOfItem(const CcsiField* item, CcsiParagraph*& paragraph);

// Draws every section whose rectangle meets the area.
void DrawSections(ViewLayoutState& view, platform::DeviceContext& dc, const platform::Rect& area);

} // namespace LayoutPasses
