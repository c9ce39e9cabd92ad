// A tree node with children. The children are the run of the sibling chain
// from the first to the last child; the chain may continue into the runs of
// neighbouring nodes (LinkAfter, LinkBefore), so every walk stops at the
// last child. A node owns the children of its run.
//
// Loading reads each child as a tagged object that the node takes over; a
// node accepts only the classes of child that its kind of tree holds, so a
// damaged stream cannot put, say, a field into the body.
#pragma once

#include "model/CTleaf.h"

#include <cstdint>

class CTnode : public CTleaf {
    HOMELEX_DECLARE_PERSISTENT(CTnode)
public:
    CTnode();
    explicit CTnode(std::uint16_t id);
    ~CTnode() override;

    std::int16_t GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    CTleaf* GetHead() const { return m_head; }
    CTleaf* GetTail() const { return m_tail; }
    CTleaf** GetHeadRef() { return &m_head; }
    CTleaf** GetTailRef() { return &m_tail; }

    CTleaf* GetNext(const CTleaf* child) const;
    CTleaf* GetPrev(const CTleaf* child) const;
    CTleaf* GetAt(int index) const;

    int AddHead(CTleaf* child);
    int AddTail(CTleaf* child);
    int InsertBefore(CTleaf* sibling, CTleaf* child);
    int InsertAfter(CTleaf* sibling, CTleaf* child);
    int AddHeadChain(CTleaf* first, CTleaf* last);
    int AddTailChain(CTleaf* first, CTleaf* last);
    void AppendChain(CTleaf* first, CTleaf* after);

    int Remove(CTleaf* child);
    CTleaf* RemoveHead();
    CTleaf* RemoveTail();
    void RemoveAll();
    void DeleteAll();
    void ClearChildren();
    void Recount();

    void LinkAfter(CTnode* previous);
    void LinkBefore(CTnode* next);

    // The stored form: id word, child count, each child as an object.
    void Serialize(platform::Archive& ar) override;

    // Whether a child of this class may hang here when loading.
    virtual bool AcceptsChild(const CTleaf& child) const;

private:
    void ReconnectAroundRun();

    std::int16_t m_count = 0;
    CTleaf* m_tail = nullptr;
    CTleaf* m_head = nullptr;
};
