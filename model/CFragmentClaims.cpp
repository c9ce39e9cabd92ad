// Claiming free fragments by number.
#include "model/CFragmentClaims.h"

#include "model/CcsiControlField.h"
#include "model/CcsiFragment.h"

// Builds links in which a free number points to itself and any other points upward, so following
// them ends at the next free fragment. Index 0 is never free, and the extra last entry points to
// itself to stop each search. With three fragments and the second already held, the links are 1,
// 1, 3, 3, 4.
CFragmentClaims::CFragmentClaims(const CNodeIndexMap& body) : m_body(body)
{
    const std::size_t count = body.GetCount();
    m_next.resize(count + 2);
    for (std::size_t n = 0; n < m_next.size(); ++n) {
        auto* fragment =
            n >= 1 && n <= count ? dynamic_cast<CcsiFragment*>(body.NodeAt(static_cast<std::uint16_t>(n))) : nullptr;
        const bool free = fragment && !fragment->GetControllingField();
        m_next[n] = free || n == m_next.size() - 1 ? static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n + 1);
    }
}

std::uint32_t CFragmentClaims::FindFree(std::uint32_t number)
{
    while (m_next[number] != number) {
        m_next[number] = m_next[m_next[number]];
        number = m_next[number];
    }
    return number;
}

void CFragmentClaims::Claim(std::uint32_t first, std::uint32_t last, CcsiControlField* field)
{
    const std::uint32_t end = static_cast<std::uint32_t>(m_next.size() - 1);
    // Keeps FindFree's index inside the links; a `last` beyond the body is allowed, as the loop
    // stops at `end`.
    if (first == 0 || first > last || first >= end)
        return;
    for (std::uint32_t n = FindFree(first); n <= last && n < end; n = FindFree(n)) {
        auto* fragment = static_cast<CcsiFragment*>(m_body.NodeAt(static_cast<std::uint16_t>(n)));
        fragment->SetControllingField(field);
        // Unlinks n, so the next FindFree(n) moves past it and later claims skip it.
        m_next[n] = n + 1;
    }
}
