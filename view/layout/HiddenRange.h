// The range of the body that a layout pass leaves out because a control
// field governs it and is answered 0 (or, for the first such field of the
// document, not answered at all): its first and last fragment and the
// field, whether the range is still to be found (pending), and whether
// the fragments walked now are hidden. One hiding flag serves the hidden
// ranges and the runs of fragments that hide when they are empty; it
// carries from paragraph to paragraph within a pass, since a range may
// span several paragraphs.
//
// Each layout keeps its own: passes on the screen and on a printer never
// see each other's.
#pragma once

class CcsiControlField;
class CcsiFragment;

struct HiddenRange {
    CcsiFragment* start = nullptr;
    CcsiFragment* end = nullptr;
    CcsiControlField* control = nullptr;
    bool pending = true;
    bool hiding = false;
};
