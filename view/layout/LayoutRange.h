// A range of the layout: the top and bottom of a line, paragraph, node or
// section in view units, or the first and last index of a run of lines,
// paragraphs or characters. Both ends belong to the range; a range whose
// end lies before its start is empty (a paragraph without lines).
//
// Coordinates are full integers rather than two halves of one 32-bit word,
// so that documents taller than 65,535 view units (a few pages at printer
// resolution) stay addressable.
#pragma once

struct LayoutRange {
    int start = 0;
    int end = 0;

    bool isEmpty() const { return end < start; }
    bool contains(int value) const { return value >= start && value <= end; }
    int length() const { return end - start; }
    static LayoutRange none() { return LayoutRange{0, -1}; }
    friend bool operator==(const LayoutRange&, const LayoutRange&) = default;
};
