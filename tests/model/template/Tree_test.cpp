// Tree links, walks, numbering and the pool protocol of the template model.
#include "model/CNodeIndexMap.h"
#include "model/CTnode.h"
#include "model/CTstorage.h"
#include "model/CcsiField.h"
#include "model/CcsiFields.h"
#include "model/CcsiString.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Counts destructions so that ownership can be checked.
struct CountedLeaf : CTleaf {
    // The counter is only borrowed and has to outlive the leaf, whose destructor writes to it.
    explicit CountedLeaf(int* deaths, std::uint16_t id = 0) : CTleaf(id), m_deaths(deaths) {}
    ~CountedLeaf() override { ++*m_deaths; }
    int* m_deaths;
};

TEST(TreeNode, AddHeadIntoEmptyNodeMakesChildFirstAndLastWithClearedLinks)
{
    CTnode node;
    CTleaf other;
    auto* child = new CTleaf(7);
    // Stale links from an earlier life must not survive.
    CTnode donor;
    donor.AddTail(&other);
    donor.AddTail(child);
    donor.Remove(child);
    // AddHead returns the new number of children.
    EXPECT_EQ(node.AddHead(child), 1);
    EXPECT_EQ(node.GetHead(), child);
    EXPECT_EQ(node.GetTail(), child);
    EXPECT_EQ(child->GetPrevSibling(), nullptr);
    EXPECT_EQ(child->GetNextSibling(), nullptr);
    EXPECT_EQ(child->GetParent(), &node);
    // The other leaf lives on the stack and the donor is destroyed before it. RemoveAll lets go of
    // the leaf without destroying it; otherwise the donor would try to delete it.
    donor.RemoveAll();
}

// Two nodes whose runs form one chain: walks stay in each run.
struct LinkedRuns : ::testing::Test {
    void SetUp() override
    {
        root.AddTail(first);
        root.AddTail(second);
        first->AddTail(a);
        first->AddTail(b);
        second->AddTail(c);
        second->AddTail(d);
        // Joins the ends of the two filled runs, giving the sibling chain a, b, c, d, in which a
        // and b still have first as parent and c and d have second.
        second->LinkAfter(first);
    }
    CTnode root;
    CTnode* first = new CTnode(1);
    CTnode* second = new CTnode(2);
    CTleaf* a = new CTleaf(10);
    CTleaf* b = new CTleaf(11);
    CTleaf* c = new CTleaf(20);
    CTleaf* d = new CTleaf(21);
};

// The raw sibling link crosses from one run into the next. Code walking the children of one node
// must use GetNext or GetPrev, which stop at the end of that node's run.
TEST_F(LinkedRuns, GetNextOfLastChildIsNullAlthoughItsLinkIsSet)
{
    EXPECT_EQ(b->GetNextSibling(), c);
    EXPECT_EQ(first->GetNext(b), nullptr);
    EXPECT_EQ(second->GetPrev(c), nullptr);
}

// After b the raw link leads to c, but the walk has to visit second before its children. Following
// the link would skip second.
TEST_F(LinkedRuns, PreOrderWalkContinuesWithParentsNextSibling)
{
    std::vector<CTleaf*> walk;
    for (CTleaf* n = root.GetHead(); n; n = CTleaf::GetNextInTree(n, &root))
        walk.push_back(n);
    EXPECT_EQ(walk, (std::vector<CTleaf*>{first, a, b, second, c, d}));
    EXPECT_EQ(CTleaf::GetPrevInTree(second), b); // one level down only
    EXPECT_EQ(CTleaf::GetPrevInTree(a), first);
    EXPECT_EQ(CTleaf::GetPrevInTree(&root), nullptr);
}

TEST_F(LinkedRuns, DeleteAllOfMiddleRunLinksNeighbouringRuns)
{
    auto* third = new CTnode(3);
    root.AddTail(third);
    CTleaf* e = new CTleaf(30);
    third->AddTail(e);
    // The chain is now a, b, c, d, e over three runs.
    third->LinkAfter(second);
    second->DeleteAll();
    EXPECT_EQ(second->GetCount(), 0);
    EXPECT_EQ(second->GetHead(), nullptr);
    // The neighbours on both sides of the emptied run are joined, so b no longer points at the
    // destroyed c.
    EXPECT_EQ(b->GetNextSibling(), e);
    EXPECT_EQ(e->GetPrevSibling(), b);
}

// A child added at the end of one run, or at the start of the next, is
// linked both ways: destroying the other run keeps it in its own, and
// destroying its own destroys it.
TEST_F(LinkedRuns, ChildAddedAtAJoinStaysInItsRunWhenTheOtherGoes)
{
    CTleaf* end = new CTleaf(12);
    first->AddTail(end);
    // c is in another run, yet its back link has to follow the new end of the first one.
    EXPECT_EQ(c->GetPrevSibling(), end);
    CTleaf* start = new CTleaf(19);
    second->AddHead(start);
    EXPECT_EQ(end->GetNextSibling(), start);
    // Destroys start, c and d. end was linked to start, so its link must be cleared, and its own
    // run stays whole.
    second->DeleteAll();
    EXPECT_EQ(first->GetTail(), end);
    EXPECT_EQ(first->GetNext(b), end);
    EXPECT_EQ(end->GetNextSibling(), nullptr);
}

TEST(TreeNode, DestroyingNodeDestroysOnlyItsRun)
{
    // Declared before left, so it is still there when left destroys its own leaf at the end of the
    // test.
    int deaths = 0;
    CTnode left;
    auto* right = new CTnode;
    left.AddTail(new CountedLeaf(&deaths));
    right->AddTail(new CountedLeaf(&deaths));
    right->AddTail(new CountedLeaf(&deaths));
    right->LinkAfter(&left);
    delete right;
    // Exactly the two leaves of right; the one in left would have made it 3.
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(left.GetHead()->GetNextSibling(), nullptr);
}

TEST(TreeNode, ListOperationsKeepCountAndEnds)
{
    CTnode node;
    auto* x = new CTleaf(1);
    auto* y = new CTleaf(2);
    auto* z = new CTleaf(3);
    node.AddTail(y);
    node.InsertBefore(y, x);
    node.InsertAfter(y, z);
    EXPECT_EQ(node.GetCount(), 3);
    EXPECT_EQ(node.GetAt(0), x);
    EXPECT_EQ(node.GetAt(2), z);
    EXPECT_EQ(node.GetAt(3), nullptr);
    EXPECT_EQ(node.GetAt(-1), nullptr);
    EXPECT_EQ(node.RemoveTail(), z);
    EXPECT_EQ(node.GetTail(), y);
    // Remove returns the number of children left: three, less z, less x, makes 1.
    EXPECT_EQ(node.Remove(x), 1);
    EXPECT_EQ(node.GetHead(), y);
    // Removed leaves belong to the caller again. y is still in the node and goes with it.
    delete x;
    delete z;
}

TEST(TreeNode, ChainsAreAdoptedWithCount)
{
    CTnode source;
    CTnode target;
    auto* p = new CTleaf(1);
    auto* q = new CTleaf(2);
    auto* r = new CTleaf(3);
    source.AddTail(p);
    source.AddTail(q);
    source.AddTail(r);
    // Forgets the children without destroying them or touching their links and parents, which is
    // why r still names source as its parent further down.
    source.ClearChildren();
    // Takes the chain from p up to and including q, and counts the nodes itself; r is left behind.
    target.AddTailChain(p, q);
    EXPECT_EQ(target.GetCount(), 2);
    EXPECT_EQ(target.GetTail(), q);
    EXPECT_EQ(q->GetParent(), &target);
    EXPECT_EQ(r->GetParent(), &source);
    CTnode other;
    // A null end takes everything from r to the end of the chain, here r alone.
    other.AppendChain(r, nullptr);
    EXPECT_EQ(other.GetCount(), 1);
    EXPECT_EQ(other.GetHead(), r);
    EXPECT_EQ(q->GetNextSibling(), nullptr);
}

TEST(TreeAncestors, DepthAncestorsAndCommonAncestor)
{
    CTnode root;
    auto* left = new CTnode;
    auto* right = new CTnode;
    root.AddTail(left);
    root.AddTail(right);
    auto* leaf = new CTleaf;
    left->AddTail(leaf);
    // Depth counts from 1 at the root, and GetAncestorAt uses the same numbers: 1 is the root, the
    // node's own depth gives the node itself, and anything deeper gives null.
    EXPECT_EQ(leaf->GetDepth(), 3);
    EXPECT_EQ(leaf->GetAncestorAt(1), &root);
    EXPECT_EQ(leaf->GetAncestorAt(3), leaf);
    EXPECT_EQ(leaf->GetAncestorAt(4), nullptr);
    EXPECT_EQ(leaf->GetRoot(), &root);
    EXPECT_EQ(left->GetCommonAncestor(right), &root);
    EXPECT_EQ(leaf->GetCommonAncestor(right), &root);
    // The root does not count as an ancestor of itself, so nothing is found even though the leaf
    // lies below it.
    EXPECT_EQ(root.GetCommonAncestor(leaf), nullptr);
    CTnode stranger;
    auto* strangerChild = new CTleaf;
    stranger.AddTail(strangerChild);
    EXPECT_EQ(leaf->GetCommonAncestor(strangerChild), nullptr);
}

TEST(IndexMap, EmptyRootHoldsOnlyNull)
{
    CTnode root;
    // The first argument picks the direction: true gives a map from node to number for storing,
    // false one from number to node for loading. Number 0 stands for null in both.
    auto storing = BuildIndexMap(true, &root);
    auto loading = BuildIndexMap(false, &root);
    EXPECT_EQ(storing->GetCount(), 0u);
    EXPECT_EQ(storing->NumberOf(nullptr), 0);
    EXPECT_EQ(loading->NodeAt(0), nullptr);
    EXPECT_EQ(loading->NodeAt(1), nullptr);
}

TEST(IndexMap, NumbersArePreOrderFromOneAndBothDirectionsAgree)
{
    CTnode root;
    auto* a = new CTnode;
    auto* a1 = new CTleaf;
    auto* b = new CTleaf;
    root.AddTail(a);
    a->AddTail(a1);
    root.AddTail(b);
    auto storing = BuildIndexMap(true, &root);
    auto loading = BuildIndexMap(false, &root);
    EXPECT_EQ(storing->NumberOf(a), 1);
    EXPECT_EQ(storing->NumberOf(a1), 2);
    EXPECT_EQ(storing->NumberOf(b), 3);
    // The root and nodes outside the tree get 0, the same number as null, so a stored link to
    // either comes back as no link.
    EXPECT_EQ(storing->NumberOf(&root), 0);
    CTleaf outsider;
    EXPECT_EQ(storing->NumberOf(&outsider), 0);
    // Goes from number to node and back, which holds only if both maps walk the tree in the same
    // order.
    for (std::uint16_t n = 1; n <= 3; ++n)
        EXPECT_EQ(storing->NumberOf(loading->NodeAt(n)), n);
    EXPECT_EQ(loading->NodeAt(4), nullptr);
}

TEST(Pool, FindOrAddReturnsFirstEqualItemAndRaisesOnlyItsCount)
{
    CTstorage pool;
    auto* first = new CcsiString("same");
    auto* second = new CcsiString("same");
    pool.AddTail(first);
    pool.AddTail(second);
    CcsiString prototype("same");
    EXPECT_EQ(CTstorage::FindOrAdd(&pool, prototype), first);
    // Both items start with a count of 1. The search stops at the first equal one, and its twin is
    // left alone.
    EXPECT_EQ(first->GetRefCount(), 2);
    EXPECT_EQ(second->GetRefCount(), 1);
}

TEST(Pool, FindOrAddWithoutEqualItemAppendsCloneWithCountOne)
{
    CTstorage pool;
    pool.AddTail(new CcsiString("one"));
    CcsiString prototype("two");
    CStorageItem* added = CTstorage::FindOrAdd(&pool, prototype);
    // The pool keeps a clone, so the prototype can live on the stack and stays without a parent.
    EXPECT_NE(added, &prototype);
    EXPECT_EQ(pool.GetTail(), added);
    EXPECT_EQ(pool.GetCount(), 2);
    EXPECT_EQ(added->GetRefCount(), 1);
    EXPECT_EQ(prototype.GetParent(), nullptr);
    EXPECT_EQ(static_cast<CcsiString*>(added)->GetText(), "two");
}

TEST(Pool, ReleaseDestroysAtZeroAndLeavesItemsAtZeroToThePool)
{
    CTstorage pool;
    CcsiString prototype("text");
    CStorageItem* item = CTstorage::FindOrAdd(&pool, prototype);
    CTstorage::FindOrAdd(&pool, prototype);
    // Two requests for the same text gave one item with count 2, so the first release leaves 1 and
    // the second destroys the item and takes it out of the pool.
    EXPECT_EQ(CTstorage::Release(item), 1);
    EXPECT_EQ(CTstorage::Release(item), 0);
    EXPECT_TRUE(pool.IsEmpty());

    auto* loaded = new CcsiString("loaded");
    loaded->SetRefCount(0);
    pool.AddTail(loaded);
    // With the count already 0, Release returns -1 and destroys nothing.
    EXPECT_EQ(CTstorage::Release(loaded), -1);
    EXPECT_EQ(pool.GetHead(), loaded); // destroyed later with the pool
}

// The item starts with a count of 1, so one release brings it to 0 and frees it; the pointer must
// not be used after that.
TEST(Pool, ItemOutsideAnyPoolIsDestroyedByItsLastRelease)
{
    auto* loose = new CcsiString("loose");
    EXPECT_EQ(CTstorage::Release(loose), 0);
}

// The field tree's index: numbers in pre-order, the first field of an id,
// and a tree changed in place is indexed again once it says so.
TEST(FieldIndex, FindsByIdAndNumberAndFollowsAChangedTree)
{
    CcsiFields fields;
    auto field = [](std::uint32_t id, std::uint16_t kind = CcsiField::TextKind) {
        auto* made = new CcsiField;
        made->SetId(id);
        made->SetKind(kind);
        return made;
    };
    CcsiField* group = field(20, CcsiField::RepeatGroupKind);
    fields.AddTail(field(10));
    fields.AddTail(group);
    group->AddTail(field(21));
    fields.AddTail(field(30));
    fields.AddTail(field(21)); // a second field of that id
    ASSERT_EQ(fields.GetFieldCount(), 5u);
    // The group's child 21 comes between the group and 30. Field numbers start at 0 here, unlike
    // those of the index map, which keeps 0 for null.
    const std::vector<std::uint32_t> order = {10, 20, 21, 30, 21};
    for (std::size_t n = 0; n < order.size(); ++n)
        EXPECT_EQ(fields.GetFieldAt(n)->GetId(), order[n]) << n;
    EXPECT_EQ(fields.GetFieldAt(5), nullptr);
    EXPECT_EQ(fields.FindById(21), fields.GetFieldAt(2)) << "the first in pre-order";
    EXPECT_EQ(fields.FindById(99), nullptr);

    CcsiField* added = field(99);
    group->AddHead(added);
    // The lookups above have already searched the old tree. After a change made directly in a
    // group, the tree has to be told, or the new field may not be found.
    fields.FieldsChanged();
    EXPECT_EQ(fields.FindById(99), added);
    // Added at the head of the group, the new field takes number 2 and moves the first 21 to
    // number 3.
    EXPECT_EQ(fields.GetFieldAt(2), added);
    EXPECT_EQ(fields.GetFieldCount(), 6u);
}

} // namespace
