// The passes that lay one layout of the document out on its device
// context, driven by the view: the full pass over every section and
// repetition, the passes over the sections marked as changed, the answer
// update that re-lays out only what shows the changed answers, and drawing
// the sections that meet an area.
//
// Each pass leaves the layout index rebuilt and reports what changed: the
// view invalidates from the first changed section down, updates its scroll
// sizes and sets its state word; none of that is done here.
#pragma once

#include "platform/paint/Geometry.h"

#include <cstdint>

class CDocLayout;
class CcsiField;
class CcsiParagraph;
class CcsiSection;
class RepeatCounts;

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

// Every indexed section and each of its paragraphs marked for layout.
void SetAllDirty(CDocLayout& layout);
// The full pass: every section laid out for repetition 0 and each of its
// repetitions. A new layout's sections first get as many repetitions as
// the counts record, when they are given and pending.
Outcome LayoutDocument(CDocLayout& layout, platform::DeviceContext& dc, const RepeatCounts* counts = nullptr);
// Lays out the marked sections, when the root says some are; keeps the
// editor state and makes every other state the display state.
Outcome RefreshIfDirty(CDocLayout& layout, platform::DeviceContext& dc);
// The marked sections laid out for one repetition.
Outcome RelayoutFrom(CDocLayout& layout, platform::DeviceContext& dc, std::uint16_t repetition);
// The sections of the view's edit change list, each for its repetition.
Outcome RelayoutChanged(CDocLayout& layout, platform::DeviceContext& dc);
// Every marked section for repetition 0 and each of its repetitions.
Outcome RelayoutChangedSections(CDocLayout& layout, platform::DeviceContext& dc);

// The layout side of an answer update (repeat index r, the field that was
// answered or focused): the paragraphs and repetitions that show the
// fields of the answer-change list laid out again (an answer at repeat
// index k shows in repetition k only: its node alone is laid out again,
// or the section's own paragraphs that show it for k = 0), a repetition
// added to a repeating section when a higher repeat index came in; the
// scroll target of the field in repetition r computed. After a repetition
// was removed every repetition of the changed sections is laid out again.
struct AnswerUpdate {
    Outcome outcome;
    bool hasOffset = false;
    // The field's offset from the document's top, in view units.
    int offset = 0;
};
AnswerUpdate ApplyAnswerUpdate(CDocLayout& layout, platform::DeviceContext& dc, std::uint16_t repeatIndex,
                               const CcsiField* item);
// The paragraph and section that show a field: an entry field's body node,
// a control field's first range node; null for other kinds.
CcsiSection* FindSectionOfItem(const CcsiField* item, CcsiParagraph*& paragraph);

// Draws every section whose rectangle meets the area.
void DrawSections(CDocLayout& layout, platform::DeviceContext& dc, const platform::Rect& area);

} // namespace LayoutPasses
