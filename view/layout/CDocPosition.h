// A place in the document's text that the editor works with (the caret,
// the anchor of a selection, the point under the mouse): a fragment of the
// body, the repetition it shows in (0 outside a repeating section and for
// a section's own paragraphs), and the character of the fragment's text
// in that repetition that the place stands before. For a tab or embedded
// object fragment the offset is 0 before it and 1 after it.
//
// A small value that names no layout record, so that it survives every
// re-layout and every print; the layout maps it to a line and column and
// to a point, and back (CDocLayout::LineColumnOf, CDocLayout::PositionAt,
// CDocLayout::PointOf, CDocLayout::HitTest). Only an edit that deletes its
// fragment makes it name nothing; the edit clears it then.
//
// Where a fragment is broken over two lines, the offset between them is
// both the end of the upper line and the start of the lower one: the
// line-end flag says which is meant.
#pragma once

#include <cstdint>

class CcsiFragment;

struct CDocPosition {
    const CcsiFragment* m_pFragment = nullptr;
    std::uint16_t m_nRepetition = 0;
    int m_nOffset = 0;
    bool m_bLineEnd = false;
    bool m_bValid = false;
    // A second flag, for the clipboard code.
    bool m_bExtra = false;

    void CopyTo(CDocPosition& other) const { other = *this; }
    friend bool operator==(const CDocPosition&, const CDocPosition&) = default;
};

// A place on the laid-out lines: a line number from the top and a column
// of its line text (a character of a text or entry piece, one column per
// tab or object piece). The caret stands before the column; the line's
// column count means after its last one. Valid until the next re-layout.
struct LineColumn {
    int line = -1;
    int column = 0;

    bool IsValid() const { return line >= 0; }
    friend bool operator==(const LineColumn&, const LineColumn&) = default;
};
