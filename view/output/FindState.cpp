// The search memory of Find (see FindState.h).
#include "view/output/FindState.h"

// Hands out one shared search memory, built at the first call.
FindState& FindState::ForRun()
{
    static FindState state;
    return state;
}

void FindState::Remember(const std::string& text, std::uint16_t direction, std::uint16_t matchCase)
{
    m_keptText = text;
    m_keptDirection = direction;
    m_keptMatchCase = matchCase;
    m_hasSearched = 1;
    // Runs from the oldest slot down, so no text is overwritten before it is copied.
    for (std::size_t i = RecentCount - 1; i > 0; --i)
        m_recentTexts[i] = m_recentTexts[i - 1];
    m_recentTexts[0] = text;
}
