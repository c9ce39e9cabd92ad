// A place in the laid-out document, as the layout index's hit test finds it
// from a point: the section or repetition node, paragraph layout, line and
// fragment hit, with their indices in the index, the column on the line
// and the fragment's character style there. The caret, the selection
// anchor and the mouse track of the view are positions.
//
// A plain record: it points into the layout and is valid only until the
// next layout change.
#pragma once

#include "platform/paint/Geometry.h"

#include <cstdint>

class CCyclicSection;
class CParaLayout;
class CParaMetrics;
class CSectionLayout;
class CcsiCharStyle;
class CcsiFragment;

struct CDocPosition {
    CSectionLayout* m_pSectionLayout = nullptr;
    CCyclicSection* m_pRepetition = nullptr;
    CParaLayout* m_pParaLayout = nullptr;
    CcsiFragment* m_pFragment = nullptr;
    CParaMetrics* m_pLine = nullptr;
    const CcsiCharStyle* m_pCharStyle = nullptr;
    std::uint16_t m_nSection = 0;
    std::uint16_t m_nParagraph = 0;
    std::uint16_t m_nLine = 0;
    std::uint16_t m_nFragment = 0;
    // The caret stands before this column; the line's column count means
    // after its last one.
    std::uint16_t m_nColumn = 0;
    std::uint16_t m_nRepeatOrdinal = 0;
    // x, and the top of the position's line.
    platform::Point m_pt;
    bool m_bValid = false;
    bool m_bExtra = false;

    void CopyTo(CDocPosition& other) const { other = *this; }
};
