// The flow-blob writer (see FlowTableBuilder.h).
#include "interview/testing/FlowTableBuilder.h"

#include <stdexcept>

// Collects entries and screens in memory, then lays them out in one blob: 6-byte entry records,
// 12-byte screen records, then the lists and programs those records point to. Numbers returned
// while adding are positions in that order. Build changes nothing in the builder, so more can be
// added and the table built again.
std::uint16_t FlowTableBuilder::AddEntry(std::vector<std::uint16_t> screens, std::uint16_t state)
{
    m_entries.push_back({state, std::move(screens)});
    return static_cast<std::uint16_t>(m_entries.size() - 1);
}

void FlowTableBuilder::SetEntryScreens(std::uint16_t entry, std::vector<std::uint16_t> screens)
{
    // Lets an entry be made before its screens have numbers. An entry number not yet given out
    // throws std::out_of_range.
    m_entries.at(entry).screens = std::move(screens);
}

std::uint16_t FlowTableBuilder::AddScreen(std::vector<std::uint8_t> program, std::vector<std::uint16_t> settledFirst,
                                          std::vector<std::uint16_t> triggers)
{
    m_screens.push_back({std::move(program), std::move(settledFirst), std::move(triggers)});
    return static_cast<std::uint16_t>(m_screens.size() - 1);
}

FlowTable FlowTableBuilder::Build() const
{
    if (m_firstScreen > m_screens.size())
        throw std::logic_error("more evaluation screens than screens");
    // With two entries and one screen the records take 24 bytes: the screen's starts at 12 and the
    // first list lands at 24. Bytes 0 and 1 of a screen record stay zero.
    std::vector<std::uint8_t> blob(m_entries.size() * 6 + m_screens.size() * 12, 0);
    auto put = [&blob](std::size_t at, std::size_t value) {
        if (value > 0xFFFF)
            throw std::logic_error("flow table too large for its offsets");
        blob[at] = static_cast<std::uint8_t>(value & 0xFF);
        blob[at + 1] = static_cast<std::uint8_t>(value >> 8);
    };
    auto appendList = [&](const std::vector<std::uint16_t>& items) {
        // Taken before the items are appended, so it is where the list starts. An empty list is
        // written as offset 0.
        std::size_t offset = blob.size();
        for (std::uint16_t item : items) {
            blob.push_back(static_cast<std::uint8_t>(item & 0xFF));
            blob.push_back(static_cast<std::uint8_t>(item >> 8));
        }
        return items.empty() ? 0 : offset;
    };
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        std::size_t record = i * 6;
        put(record, entry.state);
        put(record + 2, entry.screens.size());
        put(record + 4, appendList(entry.screens));
    }
    for (std::size_t s = 0; s < m_screens.size(); ++s) {
        const Screen& screen = m_screens[s];
        std::size_t record = m_entries.size() * 6 + s * 12;
        put(record + 4, screen.settledFirst.size());
        put(record + 6, appendList(screen.settledFirst));
        put(record + 8, screen.triggers.size());
        put(record + 10, appendList(screen.triggers));
        // The program goes in right after the screen's two lists, so the blob's size at this point
        // is its offset. Its length is not recorded.
        put(record + 2, blob.size());
        blob.insert(blob.end(), screen.program.begin(), screen.program.end());
    }
    // Catches a last program that starts within range but ends beyond it. Passing this also bounds
    // the record counts, so the casts below lose nothing.
    if (blob.size() > 0xFFFF)
        throw std::logic_error("flow table too large for its offsets");
    FlowTable table;
    table.blob = std::move(blob);
    table.entryCount = static_cast<std::uint16_t>(m_entries.size());
    table.firstScreen = m_firstScreen;
    table.screenCount = static_cast<std::uint16_t>(m_screens.size() - m_firstScreen);
    return table;
}
