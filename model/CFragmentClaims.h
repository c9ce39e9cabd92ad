// Which fragments of a body being read are still free for a control field
// to claim. A control field claims the fragments of its range that no
// earlier field holds; each fragment is claimed once at most, so the free
// fragments are kept as "next free number" links (with path halving) and
// reading every field's range costs about one step per fragment, however
// many fields a damaged template stacks over the same long range.
#pragma once

#include "model/CNodeIndexMap.h"

#include <cstdint>
#include <vector>

class CcsiControlField;

class CFragmentClaims {
public:
    // Over a loading map of the body; only fragments start free.
    explicit CFragmentClaims(const CNodeIndexMap& body);

    // Gives `field` every free fragment numbered from `first` to `last`
    // (inclusive) as its controlling field.
    void Claim(std::uint32_t first, std::uint32_t last, CcsiControlField* field);

private:
    std::uint32_t FindFree(std::uint32_t number);

    const CNodeIndexMap& m_body;
    // m_next[n] leads to the lowest free number at or above n; one entry
    // past the last number stands for "none".
    std::vector<std::uint32_t> m_next;
};
