// The numbering that turns pointers between trees and pools into 16-bit
// words while one stream is read or written: a node's number is its place
// in the pre-order walk below a root, counting the root's first child as 1;
// NULL is 0. A storing map answers numbers for nodes, a loading map nodes
// for numbers; each answers 0 or NULL for what it does not hold.
#pragma once

#include "model/CTnode.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CNodeIndexMap {
public:
    // The most nodes below one root that the 16-bit numbers can name.
    static constexpr std::size_t maxNodes = 0xFFFF;

    // Numbers the nodes below `root`. A storing map of a tree too large for
    // the format raises the archive's generic exception rather than write
    // numbers that name the wrong nodes.
    static std::unique_ptr<CNodeIndexMap> Build(bool storing, CTnode* root);

    bool IsStoring() const { return m_storing; }
    std::uint16_t NumberOf(const CTleaf* node) const;
    CTleaf* NodeAt(std::uint16_t number) const;
    // How many nodes are numbered (the highest number).
    std::size_t GetCount() const { return m_storing ? m_numbers.size() : m_nodes.size() - 1; }

private:
    explicit CNodeIndexMap(bool storing) : m_storing(storing) {}

    bool m_storing;
    std::unordered_map<const CTleaf*, std::uint16_t> m_numbers;
    std::vector<CTleaf*> m_nodes; // loading: entry n is node n; entry 0 is NULL
};

// The builder under the name the rest of the model calls it by.
inline std::unique_ptr<CNodeIndexMap> BuildIndexMap(bool storing, CTnode* root)
{
    return CNodeIndexMap::Build(storing, root);
}
