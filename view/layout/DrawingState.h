// Where the drawing of a layout stands, and what part of it is drawn: the
// drawing position (x and the top of the next line, in the layout's
// units), which the section, repetition and paragraph drawing move on, and
// what the page printer asks of the next paragraph drawn on a printer:
// the lines of a paragraph split over pages (from the start line, the
// first when null, up to and not including the stop line, or to the end
// when the rest fits) and whether letterhead paragraphs leave only their
// room.
#pragma once

#include "platform/paint/Geometry.h"

class CParaMetrics;

// Cleared by the paragraph drawing that uses it.
struct PrintedParagraphRange {
    bool pending = false;
    const CParaMetrics* startLine = nullptr;
    const CParaMetrics* stopLine = nullptr;
    bool restFits = false;
};

struct DrawingState {
    platform::Point position;
    PrintedParagraphRange printRange;
    bool printLetterhead = false;
};
