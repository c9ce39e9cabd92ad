// How many repetitions each repeating section has beyond its own
// paragraphs, as a new layout is to make them: filled from the answers
// (the document's RenumberRepeats), from a saved document's repetitions
// (the repeating-section editor's stream) or from another layout (the
// screen's, for a printer), and used by the next full layout pass of a new
// layout. Pending while it waits for that pass.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class CDocLayout;
class CcsiSection;

class RepeatCounts {
public:
    // Emptied and marked pending, to be filled entry by entry.
    void Start();
    void SetIndex(const CcsiSection* section, std::uint16_t index);
    void AppendCount(std::uint16_t count);
    // The whole table at once (marked pending).
    void Set(std::unordered_map<const CcsiSection*, std::uint16_t> index, std::vector<std::uint16_t> counts);
    // Every repeating section of the layout that has repetitions, with
    // their number (marked pending).
    void Record(const CDocLayout& layout);
    void Clear();

    bool IsPending() const { return m_pending; }
    void SetPending(bool pending) { m_pending = pending; }
    // The recorded count of the section; false when it has none.
    bool CountOf(const CcsiSection* section, std::uint16_t& count) const;

private:
    std::unordered_map<const CcsiSection*, std::uint16_t> m_index;
    std::vector<std::uint16_t> m_counts;
    bool m_pending = false;
};
