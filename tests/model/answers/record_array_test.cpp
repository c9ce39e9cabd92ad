// The typed record arrays: binary search, sorted insertion with and without
// duplicates, growth that hands owned objects over exactly once, removal,
// access bounds, the stack, and the stored form whose count is checked
// against what the stream holds.
#include "model/AnswerIndexEntry.h"
#include "model/AppendRecordArray.h"
#include "model/FreeSlotEntry.h"
#include "model/RecordStack.h"
#include "model/SortedRecordArray.h"
#include "model/WordArrays.h"

#include "platform/archive/Archive.h"
#include "platform/archive/CArchiveException.h"
#include "platform/archive/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using platform::Archive;
using platform::CArchiveException;
using platform::MemoryStream;

namespace {

// A record that owns a heap object, as the catalogue's records do; the
// traits count constructions and clean-ups that release something.
struct Owning {
    std::uint16_t key;
    int* owned;
};

// The tests raise this by hand for each object they allocate, and cleanUp lowers it, so it equals
// the number of owned objects still alive as long as each one is released exactly once.
int liveOwned = 0;

struct OwningTraits {
    static bool keyLess(const Owning& a, const Owning& b) { return a.key < b.key; }
    static bool keyGreater(const Owning& a, const Owning& b) { return a.key > b.key; }
    // The null pointer matters: a slot that was constructed but never filled can then be cleaned
    // up without deleting anything.
    static void construct(Owning& r) { r = Owning{0, nullptr}; }
    // The pointer is not reset after the delete, so a second clean-up of the same bytes would
    // delete twice. Only a record whose pointer is null may be cleaned up again, which is what the
    // growth test depends on.
    static void cleanUp(Owning& r)
    {
        if (r.owned != nullptr) {
            delete r.owned;
            --liveOwned;
        }
    }
    // Storing and loading do nothing because no test here archives an owning array; the two
    // functions only complete the set of traits.
    static void store(Archive&, const Owning&) {}
    static void load(Archive&, Owning&) {}
};

using OwningArray = SortedRecordArray<Owning, OwningTraits>;

// Copies the values out in index order, so one comparison checks both the order and the count.
std::vector<std::uint16_t> contents(const CWordSortedArray& array)
{
    std::vector<std::uint16_t> values;
    for (int i = 0; i < array.GetCount(); ++i)
        values.push_back(*array.ElementPtr(i));
    return values;
}

TEST(RecordArray, FindOnAnEmptyArrayGivesFalseAndPositionZero)
{
    CWordSortedArray array;
    // Starts at a value that cannot be right, so the 0 below proves that Find writes the position
    // even when it finds nothing.
    int position = 7;
    EXPECT_FALSE(array.Find(5, &position));
    EXPECT_EQ(position, 0);
}

TEST(RecordArray, FirstInsertAllocatesTheFirstAllocationSize)
{
    CWordSortedArray array;
    array.SetInitialSize(10);
    ASSERT_TRUE(array.Insert(3, nullptr));
    EXPECT_EQ(array.GetCapacity(), 10);
    EXPECT_EQ(array.GetCount(), 1);
    array.SetGrowBy(0); // ignored
    // With the 3 already in place, these ten values make eleven records. The first nine fill the
    // capacity of 10 and the last one forces a growth to 11, so the growth step is still one after
    // the ignored call.
    for (std::uint16_t v = 10; v < 20; ++v)
        ASSERT_TRUE(array.Insert(v, nullptr));
    EXPECT_EQ(array.GetCapacity(), 11);
}

TEST(RecordArray, SortedInsertKeepsOrderAndFindsThePlace)
{
    CWordSortedArray array;
    // The values arrive unsorted and include both ends of the 16-bit range, so insertion at the
    // front, in the middle and at the back is covered.
    for (std::uint16_t v : {50, 10, 40, 20, 30, 0xFFFF, 0})
        ASSERT_TRUE(array.Insert(v, nullptr));
    EXPECT_EQ(contents(array), (std::vector<std::uint16_t>{0, 10, 20, 30, 40, 50, 0xFFFF}));
    int position = -1;
    EXPECT_TRUE(array.Find(30, &position));
    EXPECT_EQ(position, 3);
    // On a miss the position is where the value would have to go: 35 belongs between 30 at index 3
    // and 40 at index 4, which gives 4.
    EXPECT_FALSE(array.Find(35, &position));
    EXPECT_EQ(position, 4);
    EXPECT_FALSE(array.Find(0xFFFE, &position));
    EXPECT_EQ(position, 6);
    EXPECT_TRUE(array.Contains(0xFFFF));
    EXPECT_FALSE(array.Contains(1));
}

TEST(RecordArray, AnEqualKeyReplacesUnlessDuplicatesAreKept)
{
    CIndexEntryArray entries;
    // Both records agree in their first two fields and differ in the last two. That they count as
    // equal shows that the stream number and the slot are not part of the key.
    ASSERT_TRUE(entries.Insert({7, 1, 0, 0}, nullptr));
    ASSERT_TRUE(entries.Insert({7, 1, 3, 4}, nullptr));
    ASSERT_EQ(entries.GetCount(), 1);
    EXPECT_EQ(entries.ElementPtr(0)->streamNumber, 3);
    EXPECT_EQ(entries.ElementPtr(0)->slot, 4);

    CIndexEntryArray kept;
    kept.SetAllowDuplicates(true);
    ASSERT_TRUE(kept.Insert({7, 1, 0, 0}, nullptr));
    ASSERT_TRUE(kept.Insert({9, 0, 0, 0}, nullptr));
    int position = -1;
    // Key 7 is already at index 0 and key 9 at index 1, so the new record takes index 0 and moves
    // the older equal one to index 1.
    ASSERT_TRUE(kept.Insert({7, 1, 5, 5}, &position));
    EXPECT_EQ(kept.GetCount(), 3);
    EXPECT_EQ(position, 0); // in front of the equal record the search met
    EXPECT_EQ(kept.ElementPtr(0)->streamNumber, 5);
    EXPECT_EQ(kept.ElementPtr(1)->streamNumber, 0);
}

TEST(RecordArray, GrowWithACountNotAboveTheCapacityChangesNothing)
{
    CWordSortedArray array;
    ASSERT_TRUE(array.Grow(8));
    EXPECT_EQ(array.GetCapacity(), 8);
    EXPECT_TRUE(array.Grow(8));
    EXPECT_TRUE(array.Grow(3));
    EXPECT_EQ(array.GetCapacity(), 8);
}

TEST(RecordArray, GrowingOwningRecordsKeepsEveryOwnedObjectOnce)
{
    // The counter is shared by the whole file, so it is set back before the test counts.
    liveOwned = 0;
    {
        // The inner block ends the array's life before the last check, which therefore sees the
        // destructor's work.
        OwningArray array;
        for (std::uint16_t k = 0; k < 40; ++k) {
            // Counted before the insertion because the array takes over the new object; from here
            // on only cleanUp may delete it.
            ++liveOwned;
            ASSERT_TRUE(array.Insert(Owning{k, new int(k)}, nullptr));
            // Each growth zeroes the old block before its clean-up runs.
            ASSERT_EQ(liveOwned, k + 1);
        }
        // Keys were inserted in ascending order from 0, so the record at index i must still own
        // the value i after all the growths.
        for (int i = 0; i < array.GetCount(); ++i)
            EXPECT_EQ(*array.ElementPtr(i)->owned, i);
    }
    EXPECT_EQ(liveOwned, 0); // the destructor cleaned up every record
}

TEST(RecordArray, RemoveGetAndSetCheckTheIndex)
{
    CWordArray16 array;
    int index = -1;
    EXPECT_FALSE(array.RemoveAt(0));
    // Add appends and does not sort: 5, 3 and 9 stay in that order, and the optional argument
    // receives the index used.
    ASSERT_TRUE(array.Add(5, &index));
    EXPECT_EQ(index, 0);
    ASSERT_TRUE(array.Add(3, &index));
    ASSERT_TRUE(array.Add(9, nullptr));
    // Three records are held, so 3 is the first index past the end; reading, writing and removing
    // must all refuse it.
    EXPECT_FALSE(array.RemoveAt(3));
    EXPECT_FALSE(array.RemoveAt(-1));
    std::uint16_t value = 0;
    EXPECT_FALSE(array.GetAt(3, value));
    EXPECT_FALSE(array.SetAt(3, 1));
    EXPECT_EQ(array.ElementPtr(3), nullptr);
    // The array goes from 5, 3, 9 to 5, 4, 9, and removing index 0 then closes the gap and leaves
    // 4, 9.
    ASSERT_TRUE(array.SetAt(1, 4));
    ASSERT_TRUE(array.RemoveAt(0));
    EXPECT_EQ(array.GetCount(), 2);
    ASSERT_TRUE(array.GetAt(0, value));
    EXPECT_EQ(value, 4);
    ASSERT_TRUE(array.GetAt(1, value));
    EXPECT_EQ(value, 9);
}

TEST(RecordArray, StackPopsInReverseAndRefusesWhenEmpty)
{
    CWordStack stack;
    std::uint16_t value = 0;
    EXPECT_FALSE(stack.Pop(value));
    ASSERT_TRUE(stack.Push(1));
    ASSERT_TRUE(stack.Push(2));
    ASSERT_TRUE(stack.Pop(value));
    EXPECT_EQ(value, 2);
    ASSERT_TRUE(stack.Pop(value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(stack.Pop(value));
}

TEST(RecordArray, StoredFormIsACountThenTheRecords)
{
    CFreeSlotArray empty;
    MemoryStream stream;
    {
        Archive archive(stream, Archive::Mode::Store);
        empty.Store(archive);
        // The archive is closed before the stream's bytes are compared, so the comparison sees the
        // finished output.
        archive.close();
    }
    EXPECT_EQ(stream.bytes(), (std::vector<std::uint8_t>{0, 0}));

    CIndexEntryArray entries;
    ASSERT_TRUE(entries.Insert({0x01020304, 2, 3, 4}, nullptr));
    MemoryStream full;
    {
        Archive archive(full, Archive::Mode::Store);
        entries.Store(archive);
        archive.close();
    }
    // The count takes two bytes, then the record takes ten: a four-byte field id and three
    // two-byte fields, all low byte first.
    EXPECT_EQ(full.bytes(), (std::vector<std::uint8_t>{1, 0, 4, 3, 2, 1, 2, 0, 3, 0, 4, 0}));

    MemoryStream input(full.bytes());
    Archive archive(input, Archive::Mode::Load);
    CIndexEntryArray loaded;
    loaded.Load(archive);
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.ElementPtr(0)->fieldId, 0x01020304u);
    EXPECT_EQ(loaded.ElementPtr(0)->slot, 4);

    MemoryStream zero(std::vector<std::uint8_t>{0, 0});
    Archive zeroArchive(zero, Archive::Mode::Load);
    CFreeSlotArray none;
    none.Load(zeroArchive);
    EXPECT_EQ(none.GetCount(), 0);
}

TEST(RecordArray, ACountThatLiesIsRefusedWithoutAllocatingForIt)
{
    // 65,535 entries of 10 bytes cannot be in a 12-byte stream.
    MemoryStream input(std::vector<std::uint8_t>{0xFF, 0xFF, 4, 3, 2, 1, 2, 0, 3, 0, 4, 0});
    Archive archive(input, Archive::Mode::Load);
    CIndexEntryArray loaded;
    // The count claims 655,350 bytes of records while ten remain after it. The capacity of 0 below
    // shows that the refusal comes before any memory is reserved.
    EXPECT_THROW(loaded.Load(archive), CArchiveException);
    EXPECT_EQ(loaded.GetCount(), 0);
    EXPECT_EQ(loaded.GetCapacity(), 0);
}

} // namespace
