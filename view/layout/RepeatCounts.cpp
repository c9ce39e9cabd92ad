// The repetitions a new layout makes (see RepeatCounts.h).
#include "view/layout/RepeatCounts.h"

#include "view/layout/CDocLayout.h"
#include "view/layout/CSectionLayout.h"

#include "model/CcsiSection.h"

// Holds the repetition counts as a two-step table: a section leads to an index, and the index to a
// count. After Start, the entries come through SetIndex and AppendCount, and an index must equal
// the position at which its count is appended. Set and Record replace the whole table instead, and
// CountOf follows both steps whether or not the table is pending.
void RepeatCounts::Start()
{
    m_index.clear();
    m_counts.clear();
    m_pending = true;
}

void RepeatCounts::SetIndex(const CcsiSection* section, std::uint16_t index)
{
    m_index[section] = index;
}

void RepeatCounts::AppendCount(std::uint16_t count)
{
    m_counts.push_back(count);
}

void RepeatCounts::Set(std::unordered_map<const CcsiSection*, std::uint16_t> index, std::vector<std::uint16_t> counts)
{
    m_index = std::move(index);
    m_counts = std::move(counts);
    m_pending = true;
}

void RepeatCounts::Record(const CDocLayout& layout)
{
    Clear();
    std::uint16_t index = 0;
    for (int i = 0; i < layout.GetSectionCount(); ++i) {
        const CSectionLayout* section = layout.GetSectionLayout(i);
        if (!section || !section->GetSection() || !section->GetSection()->IsRepeating()
            || section->GetRepetitionCount() < 1)
            continue;
        // The index advances only for sections that are recorded, which keeps it equal to the
        // position in m_counts. Repetition counts 0, 2, 3 store index 0 with 2 and index 1 with 3.
        m_index[section->GetSection()] = index++;
        m_counts.push_back(static_cast<std::uint16_t>(section->GetRepetitionCount()));
    }
    // Clear took the pending mark away, so it is set again here, even when no section was
    // recorded.
    m_pending = true;
}

void RepeatCounts::Clear()
{
    m_index.clear();
    m_counts.clear();
    m_counts.shrink_to_fit();
    m_pending = false;
}

bool RepeatCounts::CountOf(const CcsiSection* section, std::uint16_t& count) const
{
    auto found = m_index.find(section);
    // An index whose count was not appended is treated like an unknown section, and count keeps
    // the caller's value.
    if (found == m_index.end() || found->second >= m_counts.size())
        return false;
    count = m_counts[found->second];
    return true;
}
