// One laid-out line of a paragraph: the pieces on it (the part of one
// fragment that lies on the line: its fragment, its character range in the
// fragment's display text, its width), the line's height, where it starts,
// and, once measured, the left and right x of each of its columns.
//
// A text or entry piece has one column per character; a tab or embedded
// object piece has one column. The fragments, piece ranges and piece widths
// always have one element per piece once the line is finished.
//
// Not a paragraph: the lines hang below their CParaLayout, which makes and
// owns them. The layout index numbers them (m_lineNumber).
#pragma once

#include "view/layout/LayoutRange.h"

#include "model/CTleaf.h"

#include "platform/paint/Geometry.h"

#include <cstdint>
#include <vector>

class CDocLayout;
class CcsiFragment;

namespace platform {
class DeviceContext;
}

class CParaMetrics : public CTleaf {
public:
    CParaMetrics() = default;

    // Measures the finished line character by character (the prefix
    // extents of each text or entry piece) and replaces each piece's width
    // by the sum of its characters; a line of total width 0 is left as it
    // is.
    void Measure(CDocLayout& layout, platform::DeviceContext& dc, std::uint16_t repetition);

    bool HasFragment(const CcsiFragment* fragment) const;
    // The line's rectangle in view coordinates: from the left margin to the
    // left margin plus its total width (its start offset not included), its
    // range in the view's layout index top to bottom.
    platform::Rect GetRect(const CDocLayout& layout) const;

    int GetPieceCount() const { return static_cast<int>(m_pieceRanges.size()); }
    // The number of columns (measured character positions) of the line.
    int GetColumnCount() const { return static_cast<int>(m_charPositions.size()); }
    // The columns of piece i: its measured characters, or one for a tab or
    // object piece; 0 on a line of no width.
    int GetPieceColumns(int piece) const
    {
        return piece >= 0 && static_cast<std::size_t>(piece) < m_pieceColumns.size()
            ? m_pieceColumns[static_cast<std::size_t>(piece)]
            : 0;
    }

    int m_height = 0;
    std::vector<LayoutRange> m_pieceRanges;
    std::vector<CcsiFragment*> m_fragments;
    int m_totalWidth = 0;
    int m_startOffset = 0;
    std::vector<int> m_pieceWidths;
    std::vector<LayoutRange> m_charPositions;
    std::vector<int> m_positionCounts;
    std::vector<int> m_pieceColumns;

    // Its number in the layout index, -1 until the index numbers it.
    int m_lineNumber = -1;
};
