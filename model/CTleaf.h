// A node that can hang in a tree: an id word, a parent and two sibling
// links. Every tree of the template model (body, fields, external methods)
// and the pools are made of leaves and of nodes (CTnode) that have children.
// The sibling links may lead out of the parent's run of children (see
// CTnode), so walks use the parent's GetNext/GetPrev, never a NULL link.
#pragma once

#include "platform/archive/Archive.h"
#include "platform/archive/PersistentObject.h"

#include <cstdint>

class CTnode;

class CTleaf : public platform::PersistentObject {
    HOMELEX_DECLARE_PERSISTENT(CTleaf)
public:
    CTleaf();
    explicit CTleaf(std::uint16_t id);
    ~CTleaf() override;
    CTleaf(const CTleaf&) = delete;
    CTleaf& operator=(const CTleaf&) = delete;

    std::uint16_t GetIdWord() const { return m_id; }
    void SetIdWord(std::uint16_t id) { m_id = id; }

    CTnode* GetParent() const { return m_parent; }
    CTleaf* GetNextSibling() const { return m_next; }
    CTleaf* GetPrevSibling() const { return m_prev; }

    virtual CTleaf* GetRoot();

    // Pre-order successor below `root` (which must be an ancestor of the
    // node); NULL at the end of the walk. The root itself is never visited.
    static CTleaf* GetNextInTree(CTleaf* node, CTleaf* root);
    // The previous sibling's last child, or the previous sibling, or the
    // parent; NULL for a node without parent.
    static CTleaf* GetPrevInTree(CTleaf* node);

    std::uint16_t GetDepth() const;
    CTleaf* GetAncestorAt(std::uint16_t depth);
    CTleaf* GetCommonAncestor(CTleaf* other);

    // The stored form: the id word.
    virtual void Serialize(platform::Archive& ar);
    void serialize(platform::Archive& ar) final { Serialize(ar); }

private:
    friend class CTnode;
    std::uint16_t m_id = 0;
    CTnode* m_parent = nullptr;
    CTleaf* m_next = nullptr;
    CTleaf* m_prev = nullptr;
};
