// The search memory of Find, one for the program's run (nothing of it is
// saved): the text, direction and case rule of the last confirmed search,
// whether a search was made at all (Find Next is enabled only then), the
// five texts searched for last, the newest first, and where the latest
// search worked.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class FindState {
public:
    static constexpr std::uint16_t Up = 0;
    static constexpr std::uint16_t Down = 1;
    static constexpr std::size_t RecentCount = 5;

    // The memory of the program's run.
    static FindState& ForRun();

    // A confirmed search: its text, direction and case rule are kept, and
    // its text goes first in the recent texts, the oldest falling off (a
    // text already there stays, so it may appear twice).
    void Remember(const std::string& text, std::uint16_t direction, std::uint16_t matchCase);

    std::string m_keptText;
    std::uint16_t m_keptDirection = Down;
    std::uint16_t m_keptMatchCase = 0;
    std::uint16_t m_hasSearched = 0;
    std::array<std::string, RecentCount> m_recentTexts;
    int m_lastLine = 0;
    int m_lastColumn = 0;
};
