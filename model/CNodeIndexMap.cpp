// Pre-order numbering of a tree for one stream.
#include "model/CNodeIndexMap.h"

#include "platform/archive/CArchiveException.h"

// Walks the tree once below the root and gives each node the next number from 1, filling the hash
// map when storing and the vector when loading, so that NumberOf and NodeAt are plain lookups.
std::unique_ptr<CNodeIndexMap> CNodeIndexMap::Build(bool storing, CTnode* root)
{
    std::unique_ptr<CNodeIndexMap> map(new CNodeIndexMap(storing));
    if (!storing)
        map->m_nodes.push_back(nullptr);
    std::size_t number = 0;
    for (CTleaf* node = root->GetHead(); node; node = CTleaf::GetNextInTree(node, root)) {
        ++number;
        if (number > maxNodes) {
            if (storing)
                throw platform::CArchiveException(platform::CArchiveException::generic,
                                                  "tree too large for 16-bit node numbers");
            break; // loading: nothing past the last number can be named
        }
        if (storing)
            map->m_numbers.emplace(node, static_cast<std::uint16_t>(number));
        else
            map->m_nodes.push_back(node);
    }
    return map;
}

std::uint16_t CNodeIndexMap::NumberOf(const CTleaf* node) const
{
    if (!node)
        return 0;
    // An unnumbered node gives 0, the same word as a null pointer, so callers cannot tell the two
    // apart.
    auto it = m_numbers.find(node);
    return it == m_numbers.end() ? 0 : it->second;
}

CTleaf* CNodeIndexMap::NodeAt(std::uint16_t number) const
{
    // Covers numbers past the walk; on a storing map the vector is empty and the answer is null
    // throughout.
    return number < m_nodes.size() ? m_nodes[number] : nullptr;
}
