// Child list operations of a tree node and its stored form.
#include "model/CTnode.h"

#include "platform/archive/CArchiveException.h"

#include <limits>
#include <memory>

// Keeps a node's children as a run from m_head to m_tail inside a doubly linked chain that may go
// on into the runs of other nodes. A non-null m_prev on the head or m_next on the tail therefore
// belongs to a neighbour, and GetNext and GetPrev hide it. Insertions and removals keep the chain,
// both ends and m_count in step. Children are owned: DeleteAll, which the destructor calls,
// destroys them, while the Remove methods only unlink them.
HOMELEX_IMPLEMENT_PERSISTENT(CTnode, "CTnode", 0)

CTnode::CTnode() = default;
CTnode::CTnode(std::uint16_t id) : CTleaf(id) {}

CTnode::~CTnode()
{
    DeleteAll();
}

CTleaf* CTnode::GetNext(const CTleaf* child) const
{
    // The tail ends the run even when its m_next is set, since that link leads to another node's
    // child.
    if (!child || child == m_tail)
        return nullptr;
    return child->m_next;
}

CTleaf* CTnode::GetPrev(const CTleaf* child) const
{
    if (!child || child == m_head)
        return nullptr;
    return child->m_prev;
}

CTleaf* CTnode::GetAt(int index) const
{
    if (index < 0 || index >= m_count)
        return nullptr;
    CTleaf* child = m_head;
    for (int i = 0; i < index && child; ++i)
        child = GetNext(child);
    return child;
}

int CTnode::AddHead(CTleaf* child)
{
    child->m_parent = this;
    if (m_head) {
        // The new head takes over the old head's outer link, which may lead into the preceding
        // run.
        child->m_prev = m_head->m_prev;
        child->m_next = m_head;
        m_head->m_prev = child;
        // The chain may come in from a neighbouring node's run: its last
        // link now leads here, or a later unlinking of that run would cut
        // the new child out of this one.
        if (child->m_prev)
            child->m_prev->m_next = child;
    } else {
        child->m_prev = nullptr;
        child->m_next = nullptr;
        m_tail = child;
    }
    m_head = child;
    return ++m_count;
}

int CTnode::AddTail(CTleaf* child)
{
    child->m_parent = this;
    if (m_tail) {
        child->m_next = m_tail->m_next;
        child->m_prev = m_tail;
        m_tail->m_next = child;
        // As in AddHead: the run that the chain goes on into links back
        // to the new child.
        if (child->m_next)
            child->m_next->m_prev = child;
    } else {
        child->m_prev = nullptr;
        child->m_next = nullptr;
        m_head = child;
    }
    m_tail = child;
    return ++m_count;
}

int CTnode::InsertBefore(CTleaf* sibling, CTleaf* child)
{
    // A null sibling means the front here and the back in InsertAfter. Past this test the new
    // child lands inside the run, so neither end moves.
    if (!sibling || sibling == m_head)
        return AddHead(child);
    CTleaf* before = sibling->m_prev;
    child->m_prev = before;
    child->m_next = sibling;
    sibling->m_prev = child;
    if (before)
        before->m_next = child;
    child->m_parent = this;
    return ++m_count;
}

int CTnode::InsertAfter(CTleaf* sibling, CTleaf* child)
{
    if (!sibling || sibling == m_tail)
        return AddTail(child);
    CTleaf* after = sibling->m_next;
    child->m_next = after;
    child->m_prev = sibling;
    sibling->m_next = child;
    if (after)
        after->m_prev = child;
    child->m_parent = this;
    return ++m_count;
}

int CTnode::AddHeadChain(CTleaf* first, CTleaf* last)
{
    if (!first && !last)
        return m_count;
    // With only the last leaf given, the chain is taken from its very beginning, found by
    // following the previous links.
    if (!first) {
        first = last;
        while (first->m_prev)
            first = first->m_prev;
    }
    int length = 0;
    CTleaf* end = first;
    // Sets the parent and counts up to last; when last is null the walk runs to the end of the
    // chain, and end holds the final leaf.
    for (CTleaf* node = first; node; node = node->m_next) {
        node->m_parent = this;
        ++length;
        end = node;
        if (node == last)
            break;
    }
    if (m_head) {
        end->m_next = m_head;
        first->m_prev = m_head->m_prev;
        m_head->m_prev = end;
    } else {
        m_tail = end;
    }
    m_head = first;
    m_count = static_cast<std::int16_t>(m_count + length);
    return m_count;
}

int CTnode::AddTailChain(CTleaf* first, CTleaf* last)
{
    if (!first && !last)
        return m_count;
    // The mirror of AddHeadChain: with only the first leaf given, the chain is taken through to
    // its final leaf.
    if (!last) {
        last = first;
        while (last->m_next)
            last = last->m_next;
    }
    int length = 0;
    CTleaf* start = last;
    // Walks backwards from last, so start ends up on first, or on the beginning of the chain when
    // first is null.
    for (CTleaf* node = last; node; node = node->m_prev) {
        node->m_parent = this;
        ++length;
        start = node;
        if (node == first)
            break;
    }
    if (m_tail) {
        start->m_prev = m_tail;
        last->m_next = m_tail->m_next;
        m_tail->m_next = start;
    } else {
        m_head = start;
    }
    m_tail = last;
    m_count = static_cast<std::int16_t>(m_count + length);
    return m_count;
}

void CTnode::AppendChain(CTleaf* first, CTleaf* after)
{
    if (!first)
        return;
    // Cuts the chain off from whatever preceded it, so that the old predecessor no longer leads
    // into this run.
    if (first->m_prev)
        first->m_prev->m_next = nullptr;
    // The new leaves are added to the existing count, so after must be the current last child, or
    // null when there are no children; otherwise children dropped from the run would stay counted.
    first->m_prev = after;
    if (after)
        after->m_next = first;
    else
        m_head = first;
    for (CTleaf* node = first; node; node = node->m_next) {
        node->m_parent = this;
        ++m_count;
        m_tail = node;
    }
}

int CTnode::Remove(CTleaf* child)
{
    // The removed child keeps its own parent and sibling links; the next AddHead or AddTail
    // overwrites them.
    CTleaf* before = child->m_prev;
    CTleaf* after = child->m_next;
    if (before)
        before->m_next = after;
    if (after)
        after->m_prev = before;
    // With two or more children, the neighbour on the inner side of an end is a child of this node
    // and can become the new end. With a single child, before and after could only belong to other
    // runs, so both ends are cleared instead.
    if (m_count > 1) {
        if (child == m_tail)
            m_tail = before;
        else if (child == m_head)
            m_head = after;
    } else {
        m_head = m_tail = nullptr;
    }
    return --m_count;
}

CTleaf* CTnode::RemoveHead()
{
    CTleaf* child = m_head;
    // The child is unlinked, not destroyed; it now belongs to the caller.
    if (child)
        Remove(child);
    return child;
}

CTleaf* CTnode::RemoveTail()
{
    CTleaf* child = m_tail;
    if (child)
        Remove(child);
    return child;
}

void CTnode::ReconnectAroundRun()
{
    // Joins the runs on both sides: in a chain A B, C D, E split over three nodes, taking out C D
    // links B to E. The run must not be empty, as both ends are read, so callers test m_head
    // first.
    CTleaf* before = m_head->m_prev;
    CTleaf* after = m_tail->m_next;
    if (before)
        before->m_next = after;
    if (after)
        after->m_prev = before;
}

void CTnode::RemoveAll()
{
    if (m_head)
        ReconnectAroundRun();
    // The children live on, still linked to each other, and destroying them falls to the caller.
    ClearChildren();
}

void CTnode::DeleteAll()
{
    if (!m_head) {
        ClearChildren();
        return;
    }
    // Must come before the deletions, or neighbouring runs would keep links to freed leaves.
    ReconnectAroundRun();
    CTleaf* child = m_head;
    CTleaf* const last = m_tail;
    // The node already looks empty while the children's destructors run; the two locals carry the
    // run from here.
    ClearChildren();
    while (child) {
        // Read before the delete frees the child. The stop at last matters because its m_next may
        // still lead to another node's child, which must not be deleted here.
        CTleaf* next = child == last ? nullptr : child->m_next;
        delete child;
        child = next;
    }
}

void CTnode::ClearChildren()
{
    m_count = 0;
    m_head = m_tail = nullptr;
}

void CTnode::Recount()
{
    m_count = 0;
    m_tail = nullptr;
    // Follows the raw links to their null end, not to the old tail, so the chain must stop at this
    // node's last child; leaves of a following run would be counted as well.
    for (CTleaf* node = m_head; node; node = node->m_next) {
        ++m_count;
        m_tail = node;
    }
}

void CTnode::LinkAfter(CTnode* previous)
{
    if (!m_head)
        return;
    // The former neighbour lets go first, so that it does not go on pointing into this run.
    if (m_head->m_prev)
        m_head->m_prev->m_next = nullptr;
    // A previous node without children offers no tail to join, so this run then simply starts the
    // chain.
    if (previous && previous->m_tail) {
        m_head->m_prev = previous->m_tail;
        previous->m_tail->m_next = m_head;
    } else {
        m_head->m_prev = nullptr;
    }
}

void CTnode::LinkBefore(CTnode* next)
{
    // The mirror of LinkAfter, working on the tail; an empty node has no end to link and is left
    // alone.
    if (!m_tail)
        return;
    if (m_tail->m_next)
        m_tail->m_next->m_prev = nullptr;
    if (next && next->m_head) {
        m_tail->m_next = next->m_head;
        next->m_head->m_prev = m_tail;
    } else {
        m_tail->m_next = nullptr;
    }
}

bool CTnode::AcceptsChild(const CTleaf&) const
{
    // Subclasses narrow this. Only loading asks it; AddHead, AddTail and the other insertions take
    // what they are given.
    return true;
}

void CTnode::Serialize(platform::Archive& ar)
{
    CTleaf::Serialize(ar);
    if (ar.isStoring()) {
        ar.writeWord(static_cast<std::uint16_t>(m_count));
        // GetNext stops at the tail, so the number of objects written matches the count even when
        // the chain goes on into another run.
        for (CTleaf* child = m_head; child; child = GetNext(child))
            ar.writeObject(child);
        return;
    }
    const std::uint16_t count = ar.readWord();
    // The count is a signed word in memory: a stored count above that is a
    // damaged stream, not a list to wrap around.
    if (count > std::numeric_limits<std::int16_t>::max())
        throw platform::CArchiveException(platform::CArchiveException::badIndex, "child count out of range");
    for (std::uint16_t i = 0; i < count; ++i) {
        std::unique_ptr<CTleaf> child = ar.readOwnedObject<CTleaf>();
        // A missing child or one of a class this tree does not hold would
        // break every walk that trusts the tree's shape.
        if (!child || !AcceptsChild(*child))
            throw platform::CArchiveException(platform::CArchiveException::badClass,
                                              child ? child->runtimeClass()->name : "no object");
        // AddTail sets the parent and both links, which are not stored. If a later child is
        // refused, those already added stay owned by this node and go with it.
        AddTail(child.release());
    }
}
