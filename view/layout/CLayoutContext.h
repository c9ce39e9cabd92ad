// The working record of the paragraph layout: the metrics of the paragraph
// being laid out, the line being filled and the piece being recorded. One
// record serves one view; it carries the hanging position from paragraph
// to paragraph, as a hanging-indent paragraph reads it from the lines of
// the paragraph laid out before when it sets none itself.
//
// Not shared between views, and never used by two paragraph layouts at
// once (a layout does not draw or dispatch while it runs).
#pragma once

#include "model/CcsiParaStyle.h"

#include <cstdint>
#include <memory>
#include <vector>

class CParaMetrics;
class CTabList;

struct CLayoutContext {
    CLayoutContext();
    ~CLayoutContext();

    bool firstLine = true;
    bool centredOrRight = false;
    bool explicitTabs = false;
    // For the entry being placed: its text wraps like ordinary text (true),
    // or is cut to the space left on the line (false).
    bool entryWrap = false;
    std::uint16_t alignment = 0;

    int availableWidth = 0;
    int linePosition = 0;
    int pieceWidth = 0;
    // The piece being recorded is text whose characters may move to the
    // next line with the word they belong to.
    bool pieceMovable = false;
    int pieceFirst = 0;
    int pieceLast = 0;

    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    int hangingPosition = 0;
    int unitsPerInch = 0;
    // The narrowest line the indents may leave.
    int minimumWidth = 1;
    int defaultTabInterval = 0;
    int defaultTabCount = 0;
    float spacingFactor = 1.0f;

    CParaFormat format;
    const CTabList* tabList = nullptr;
    std::vector<int> tabStops;
    // The widths of the pieces recorded on the line being filled.
    std::vector<int> linePieceWidths;
    // For each piece on that line, whether it is movable text.
    std::vector<bool> linePieceMovable;
    // Prefix widths of the text being broken, and of the piece being
    // measured (kept to be reused).
    std::vector<int> prefixes;
    std::vector<int> measuredPrefixes;

    std::unique_ptr<CParaMetrics> currentLine;
    // Tab fragments already placed on the line being filled.
    int tabsOnLine = 0;
};
