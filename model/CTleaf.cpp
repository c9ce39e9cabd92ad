// Leaf links, tree walks and the leaf's stored form.
#include "model/CTleaf.h"

#include "model/CTnode.h"

// Moves through a tree by parent links, and sideways through the parent's GetNext and GetPrev,
// which stop at the ends of its own run of children. The walks keep no state beyond the current
// node, so a caller that removes nodes must fetch the successor first. Serialize stores the id
// alone; links are rebuilt by the node that loads its children.
HOMELEX_IMPLEMENT_PERSISTENT(CTleaf, "CTleaf", 0)

CTleaf::CTleaf() = default;
CTleaf::CTleaf(std::uint16_t id) : m_id(id) {}
CTleaf::~CTleaf() = default;

CTleaf* CTleaf::GetRoot()
{
    return m_parent ? m_parent->GetRoot() : this;
}

CTleaf* CTleaf::GetNextInTree(CTleaf* node, CTleaf* root)
{
    if (!node)
        return nullptr;
    if (auto* asNode = dynamic_cast<CTnode*>(node); asNode && asNode->GetHead())
        return asNode->GetHead();
    // Climbs until an ancestor has a next sibling: in root(A(a1, a2), B), a2 has none, so the walk
    // goes up to A and returns B. It stops at root, so root's own siblings stay out.
    while (node && node != root) {
        CTnode* parent = node->m_parent;
        if (!parent)
            return nullptr;
        if (CTleaf* next = parent->GetNext(node))
            return next;
        if (parent == root)
            return nullptr;
        node = parent;
    }
    return nullptr;
}

CTleaf* CTleaf::GetPrevInTree(CTleaf* node)
{
    if (!node || !node->m_parent)
        return nullptr;
    CTleaf* previous = node->m_parent->GetPrev(node);
    if (!previous)
        return node->m_parent;
    if (auto* asNode = dynamic_cast<CTnode*>(previous); asNode && asNode->GetTail())
        return asNode->GetTail();
    return previous;
}

std::uint16_t CTleaf::GetDepth() const
{
    // A root has depth 1, its children 2.
    std::uint16_t depth = 1;
    for (const CTnode* p = m_parent; p; p = p->m_parent)
        ++depth;
    return depth;
}

CTleaf* CTleaf::GetAncestorAt(std::uint16_t depth)
{
    std::uint16_t mine = GetDepth();
    if (depth == 0 || mine < depth)
        return nullptr;
    CTleaf* node = this;
    // From depth 4, asking for 2 climbs two parents, and asking for 4 returns the node itself.
    while (mine > depth) {
        node = node->m_parent;
        --mine;
    }
    return node;
}

CTleaf* CTleaf::GetCommonAncestor(CTleaf* other)
{
    if (!other)
        return nullptr;
    const std::uint16_t depth = std::min(GetDepth(), other->GetDepth());
    // If either node is a root the answer is null, even when that root is the other's ancestor.
    if (depth <= 1)
        return nullptr;
    CTleaf* a = GetAncestorAt(depth);
    CTleaf* b = other->GetAncestorAt(depth);
    while (a && b && a != b) {
        a = a->m_parent;
        b = b->m_parent;
    }
    // Nodes of separate trees climb past their roots together, so both are null here and null is
    // returned.
    return a == b ? a : nullptr;
}

void CTleaf::Serialize(platform::Archive& ar)
{
    ar.serializeWord(m_id);
}
