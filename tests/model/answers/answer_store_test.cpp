// The answer store on real compound files: the index and data streams as
// they are laid out, slots reused, repeats renumbered (or, for an undo, left
// in place), the result codes,
// eviction when memory runs out, the transacted root that only a commit
// makes durable, and a failed data-stream write that Commit reports.
#include "StoreFile.h"

#include "model/AnswerStoreResult.h"
#include "model/CAnswerStore.h"
#include "platform/archive/CFileException.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace store_file;
using namespace AnswerStoreResult;
using platform::Variant;
using platform::VarType;

namespace {

// Each test gets its own temporary folder and a compound file with an open root storage. Tests
// pass the root to a store, let that store go, and then read the raw streams back from the root.
class AnswerStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = folder.file("answers.hlx");
        root = createRoot(path);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a null root.
        ASSERT_TRUE(root);
    }

    // Members are destroyed in reverse order, so the root is released before the folder that holds
    // its file. Keep the folder declared first.
    TempFolder folder;
    std::filesystem::path path;
    std::shared_ptr<platform::Storage> root;
};

// Gives a 16-bit word as it lies in the streams, low byte first: 500 is 0x01F4 and becomes F4 01.
Bytes word(std::uint16_t w)
{
    return {std::uint8_t(w), std::uint8_t(w >> 8)};
}
// Joins byte groups in order, so that a test can spell an index stream out field by field.
Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Opening alone creates the index stream with no bytes in it, and a data stream appears first when
// an answer is stored. The second store also shows that a zero-length index opens as an empty one.
TEST_F(AnswerStore, ANewDocumentGetsAnEmptyIndexAndItsFirstAnswerInStreamZero)
{
    {
        CAnswerStore store;
        ASSERT_EQ(store.Open(root), Ok);
        EXPECT_EQ(store.Open(root), Ok); // a second open keeps the store as it is
    }
    bool exists = false;
    EXPECT_TRUE(streamBytes(*root, "DATAINDEX", &exists).empty());
    EXPECT_TRUE(exists);
    EXPECT_EQ(streamBytes(*root, "KVRZN#0", &exists), Bytes());
    EXPECT_FALSE(exists);
    {
        CAnswerStore store;
        ASSERT_EQ(store.Open(root), Ok);
        ASSERT_EQ(store.SetVariant(Variant(std::int16_t(5)), 0x01020304, 0), Ok);
        ASSERT_EQ(store.Commit(), Ok);
    }
    // An index entry takes ten bytes: four for the field, then two each for repeat, stream and
    // slot. Field 0x01020304 therefore appears as 4, 3, 2, 1, and the zeros after it are repeat 0,
    // stream 0, slot 0.
    EXPECT_EQ(streamBytes(*root, "DATAINDEX"),
              (Bytes{1, 0, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, /*free slots*/ 0, 0, /*current*/ 0, 0, /*start next*/ 0, 0}));
    // A data stream is a value count followed by the values in slot order, here one value with
    // type word 2 (a 16-bit integer) and data 5.
    EXPECT_EQ(streamBytes(*root, "KVRZN#0"), (Bytes{1, 0, 2, 0, 5, 0}));
}

// A stream takes 75 values, in slots 0 to 74. The 75th raises the start-next flag but leaves the
// current stream at 0; the 76th acts on the flag by moving to stream 1, slot 0, and clears it.
// Thus a store that ends exactly on a full stream creates no empty successor.
TEST_F(AnswerStore, SeventyFiveValuesFillAStreamAndTheNextOpensStreamOne)
{
    auto store = std::make_unique<CAnswerStore>();
    ASSERT_EQ(store->Open(root), Ok);
    for (std::uint32_t id = 1; id <= 74; ++id)
        ASSERT_EQ(store->SetLong(std::int32_t(id), id, 0), Ok);
    EXPECT_FALSE(store->GetStartNext());
    ASSERT_EQ(store->SetLong(75, 75, 0), Ok);
    // Find takes the field and the repeat as the key and fills in the stream number and slot, so
    // the zeros given here are placeholders.
    AnswerIndexEntry entry{75, 0, 0, 0};
    ASSERT_TRUE(store->Find(entry));
    EXPECT_EQ(entry.streamNumber, 0);
    EXPECT_EQ(entry.slot, 74);
    EXPECT_TRUE(store->GetStartNext());
    EXPECT_EQ(store->GetCurrentStream(), 0);

    ASSERT_EQ(store->SetLong(76, 76, 0), Ok);
    entry = {76, 0, 0, 0};
    ASSERT_TRUE(store->Find(entry));
    EXPECT_EQ(entry.streamNumber, 1);
    EXPECT_EQ(entry.slot, 0);
    EXPECT_EQ(store->GetCurrentStream(), 1);
    EXPECT_FALSE(store->GetStartNext());
    ASSERT_EQ(store->Commit(), Ok);
    store.reset(); // the store holds its streams open
    const Bytes index = streamBytes(*root, "DATAINDEX");
    // The fixed part is four words, which makes 8 bytes: the entry count, the free-slot count, the
    // current stream and the start-next flag. The 76 entries add ten bytes each, and there are no
    // free slots to add more.
    ASSERT_EQ(index.size(), 8u + 10 * 76);
    EXPECT_EQ(Bytes(index.end() - 4, index.end()), (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(streamBytes(*root, "KVRZN#1"), (Bytes{1, 0, 3, 0, 76, 0, 0, 0}));
}

// Replacing a value may change its type and its stored length. The string gives way to a double in
// the same slot, with no second entry and no trace of the old text in the stream.
TEST_F(AnswerStore, StoringAStoredKeyReplacesTheValueInPlace)
{
    auto store = std::make_unique<CAnswerStore>();
    ASSERT_EQ(store->Open(root), Ok);
    ASSERT_EQ(store->SetString("first", 9, 0), Ok);
    ASSERT_EQ(store->SetVariant(Variant(2.5), 9, 0), Ok);
    EXPECT_EQ(store->entries().GetCount(), 1);
    Variant value;
    ASSERT_EQ(store->GetVariant(value, 9, 0), Ok);
    EXPECT_EQ(value, Variant(2.5));
    ASSERT_EQ(store->Commit(), Ok);
    store.reset();
    // 2.5 as a double is 0x4004000000000000, so its low-first bytes end in 04 40 after type word
    // 5.
    EXPECT_EQ(streamBytes(*root, "KVRZN#0"), (Bytes{1, 0, 5, 0, 0, 0, 0, 0, 0, 0, 4, 0x40}));
}

TEST_F(AnswerStore, ANewAnswerReusesTheSlotARemovalFreed)
{
    auto store = std::make_unique<CAnswerStore>();
    ASSERT_EQ(store->Open(root), Ok);
    for (std::uint32_t id = 1; id <= 3; ++id)
        ASSERT_EQ(store->SetShort(std::int16_t(id), id, 0), Ok);
    ASSERT_EQ(store->Remove(2, 0), Ok);
    ASSERT_EQ(store->freeSlots().GetCount(), 1);
    ASSERT_EQ(store->Commit(), Ok);
    store.reset();
    // The freed slot 1 keeps its place as a bare empty type word of two bytes. If it were left
    // out, the value 3 would slide to slot 1 while its index entry still says slot 2.
    EXPECT_EQ(streamBytes(*root, "KVRZN#0"), (Bytes{3, 0, 2, 0, 1, 0, 0, 0, 2, 0, 3, 0}));
    EXPECT_EQ(streamBytes(*root, "DATAINDEX"),
              cat({word(2),
                   {1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                   {3, 0, 0, 0, 0, 0, 0, 0, 2, 0},
                   word(1),
                   {0, 0, 1, 0},
                   word(0),
                   word(0)}));

    // A new store has to learn of the free slot from the index stream, so this also proves that
    // the free list survives the write and the reopening.
    store = std::make_unique<CAnswerStore>();
    ASSERT_EQ(store->Open(root), Ok);
    ASSERT_EQ(store->SetShort(40, 40, 0), Ok);
    AnswerIndexEntry entry{40, 0, 0, 0};
    ASSERT_TRUE(store->Find(entry));
    EXPECT_EQ(entry.slot, 1);
    EXPECT_EQ(store->freeSlots().GetCount(), 0);
    EXPECT_EQ(store->GetRepeatCount(2), 0);
}

// One removal to try. The value stored at each repeat is the repeat's own original number, so the
// value found afterwards tells which answer now sits there, and -1 can't clash with a stored
// value.
struct RemoveCase {
    const char* name;
    std::vector<std::uint16_t> stored;
    std::uint16_t removed;
    // The values at repeats 0, 1, ... after the removal (-1: not stored).
    std::vector<int> after;
};

// Remove closes the gap by moving the following repeats down: with 0, 1, 2, 3 stored, removing 1
// leaves the values 0, 2, 3 at repeats 0, 1, 2. The move depends on repeat r + 1 being stored.
// With 0, 1, 3, 4 there is no repeat 2, so 3 and 4 keep their numbers.
TEST_F(AnswerStore, RemovingARepeatMovesTheLaterOnesDown)
{
    const std::vector<RemoveCase> cases = {
        {"repeat 1 of 0-3", {0, 1, 2, 3}, 1, {0, 2, 3, -1}},
        {"repeat 0 of 0-2", {0, 1, 2}, 0, {1, 2, -1}},
        {"the last repeat", {0, 1, 2}, 2, {0, 1, -1}},
        {"nothing renumbered when r + 1 is missing", {0, 1, 3, 4}, 1, {0, -1, -1, 3, 4}},
    };
    std::uint32_t field = 100;
    CAnswerStore store;
    ASSERT_EQ(store.Open(root), Ok);
    for (const RemoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The field grows by one per case, so from the second case on the neighbour at field - 1
        // is the previous case's field. Its repeat 0 is overwritten, which does no harm because
        // that case has already been checked.
        ++field;
        ASSERT_EQ(store.SetShort(1, field - 1, 0), Ok); // a neighbour that must stay
        for (const std::uint16_t r : c.stored)
            ASSERT_EQ(store.SetShort(std::int16_t(r), field, r), Ok);
        ASSERT_EQ(store.SetShort(1, field + 1000, 0), Ok);
        ASSERT_EQ(store.Remove(field, c.removed), Ok);
        for (std::size_t r = 0; r < c.after.size(); ++r) {
            std::int16_t value = -1;
            const int result = store.GetShort(value, field, std::uint16_t(r));
            if (c.after[r] < 0) {
                EXPECT_EQ(result, NotStored) << "repeat " << r;
            } else {
                ASSERT_EQ(result, Ok) << "repeat " << r;
                EXPECT_EQ(value, c.after[r]) << "repeat " << r;
            }
        }
        std::int16_t neighbour = 0;
        EXPECT_EQ(store.GetShort(neighbour, field + 1000, 0), Ok);
        EXPECT_EQ(store.GetShort(neighbour, field - 1, 0), Ok);
    }
    EXPECT_EQ(store.Remove(9999, 0), NotStored);
}

// The counterpart of Remove: the same four-repeat case now leaves a hole at repeat 1, and 2 and 3
// stay where they were. Sparse fields such as 0, 2, 5 must keep their numbers as well.
TEST_F(AnswerStore, RemovingWithoutRenumberingLeavesEveryOtherRepeatInPlace)
{
    const std::vector<RemoveCase> cases = {
        {"repeat 1 of 0-3", {0, 1, 2, 3}, 1, {0, -1, 2, 3}},
        {"repeat 0 of 0-2", {0, 1, 2}, 0, {-1, 1, 2}},
        {"a gap of a sparse field", {0, 2, 5}, 2, {0, -1, -1, -1, -1, 5}},
        {"the last repeat", {0, 2, 5}, 5, {0, -1, 2, -1, -1, -1}},
    };
    std::uint32_t field = 100;
    CAnswerStore store;
    ASSERT_EQ(store.Open(root), Ok);
    for (const RemoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Steps of ten keep a case's field and its neighbours at field - 1 and field + 1 apart
        // from those of the other cases: 109 to 111, then 119 to 121.
        field += 10;
        ASSERT_EQ(store.SetShort(1, field - 1, 0), Ok);
        for (const std::uint16_t r : c.stored)
            ASSERT_EQ(store.SetShort(std::int16_t(r), field, r), Ok);
        ASSERT_EQ(store.SetShort(1, field + 1, 0), Ok);
        ASSERT_EQ(store.RemoveWithoutRenumbering(field, c.removed), Ok);
        // Reads two repeats past the table as well, to catch an answer that moved up or was
        // duplicated. The size test in the condition below must come first, since it guards the
        // access to the table.
        for (std::size_t r = 0; r < c.after.size() + 2; ++r) {
            std::int16_t value = -1;
            const int result = store.GetShort(value, field, std::uint16_t(r));
            if (r >= c.after.size() || c.after[r] < 0) {
                EXPECT_EQ(result, NotStored) << "repeat " << r;
            } else {
                ASSERT_EQ(result, Ok) << "repeat " << r;
                EXPECT_EQ(value, c.after[r]) << "repeat " << r;
            }
        }
        std::int16_t neighbour = 0;
        EXPECT_EQ(store.GetShort(neighbour, field - 1, 0), Ok);
        EXPECT_EQ(store.GetShort(neighbour, field + 1, 0), Ok);
    }
    // The field is 140 by now and still holds repeats 0 and 2, so this is a known field with an
    // unknown repeat. The next line tries an unknown field.
    EXPECT_EQ(store.RemoveWithoutRenumbering(field, 9), NotStored);
    EXPECT_EQ(store.RemoveWithoutRenumbering(9999, 0), NotStored);
    // A store that was never opened must refuse the removal. The exact result code is left open
    // here.
    CAnswerStore closed;
    EXPECT_NE(closed.RemoveWithoutRenumbering(field, 0), Ok);
}

TEST_F(AnswerStore, RemovingWithoutRenumberingFreesTheSlotInTheStoredForm)
{
    {
        CAnswerStore store;
        ASSERT_EQ(store.Open(root), Ok);
        // Slots are given out in the order of storing: repeats 0, 2 and 5 take slots 0, 1 and 2
        // with the values 10, 12 and 15, and field 8 then takes slot 3.
        for (const std::uint16_t r : {0, 2, 5})
            ASSERT_EQ(store.SetShort(std::int16_t(10 + r), 7, r), Ok);
        ASSERT_EQ(store.SetShort(8, 8, 0), Ok);
        ASSERT_EQ(store.RemoveWithoutRenumbering(7, 2), Ok);
        ASSERT_EQ(store.Commit(), Ok);
    }
    // The file is read by its path below, so the root must first be committed, which makes the
    // transacted changes durable, and then released. The inner scope has already closed the store
    // and its streams.
    ASSERT_EQ(root->commit(), platform::StorageStatus::Ok);
    root.reset();
    // Repeat 5 keeps its number and its slot; repeat 2's slot 1 is free and
    // holds an empty value.
    const Bytes index = cat({word(3),
                             {7, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                             {7, 0, 0, 0, 5, 0, 0, 0, 2, 0},
                             {8, 0, 0, 0, 0, 0, 0, 0, 3, 0},
                             word(1),
                             {0, 0, 1, 0},
                             word(0),
                             word(0)});
    // Read in slot order: a count of 4, the integer 10, an empty type word for freed slot 1, then
    // 15 and 8.
    const Bytes data = {4, 0, 2, 0, 10, 0, 0, 0, 2, 0, 15, 0, 2, 0, 8, 0};
    EXPECT_EQ(olefileStreams(path), "DATAINDEX " + hex(index) + "\nKVRZN#0 " + hex(data) + "\n");

    // The next new answer takes the freed slot.
    root = openRoot(path);
    ASSERT_TRUE(root);
    CAnswerStore store;
    ASSERT_EQ(store.Open(root), Ok);
    // Repeat 3 sorts between 0 and 5 in the index but lands in slot 1, ahead of repeat 5's slot 2.
    // Slot order need not follow key order.
    ASSERT_EQ(store.SetShort(13, 7, 3), Ok);
    AnswerIndexEntry entry{7, 3, 0, 0};
    ASSERT_TRUE(store.Find(entry));
    EXPECT_EQ(entry.slot, 1);
    EXPECT_EQ(store.freeSlots().GetCount(), 0);
    std::int16_t value = 0;
    ASSERT_EQ(store.GetShort(value, 7, 5), Ok);
    EXPECT_EQ(value, 15);
}

// The count depends on repeat 0 being there. With repeats 1 and 2 alone it is 0 although two
// answers are stored, and adding repeat 0 brings it to 3 at once. The answer of field 6 must not
// be counted with field 5.
TEST_F(AnswerStore, RepeatCountCountsFromRepeatZero)
{
    CAnswerStore store;
    ASSERT_EQ(store.Open(root), Ok);
    ASSERT_EQ(store.SetShort(1, 5, 1), Ok);
    ASSERT_EQ(store.SetShort(1, 5, 2), Ok);
    EXPECT_EQ(store.GetRepeatCount(5), 0);
    ASSERT_EQ(store.SetShort(1, 5, 0), Ok);
    ASSERT_EQ(store.SetShort(1, 6, 0), Ok);
    EXPECT_EQ(store.GetRepeatCount(5), 3);
    EXPECT_EQ(store.GetRepeatCount(6), 1);
    EXPECT_EQ(store.GetRepeatCount(4), 0);
}

TEST_F(AnswerStore, ReadsOfMissingAnswersAndOfOtherTypes)
{
    CAnswerStore store;
    ASSERT_EQ(store.Open(root), Ok);
    // Starts with a value of its own, so that a failed read which cleared the caller's variable
    // would be noticed.
    Variant target(std::int16_t(77));
    EXPECT_EQ(store.GetVariant(target, 1, 0), NotStored);
    EXPECT_EQ(target, Variant(std::int16_t(77)));

    ASSERT_EQ(store.SetString("", 1, 0), Ok);
    ASSERT_EQ(store.SetFloat(0.5f, 2, 0), Ok);
    ASSERT_EQ(store.Commit(), Ok);
    // Starts as non-empty text, so the empty result below can come only from the read.
    std::string text = "x";
    std::int16_t number = 0;
    std::int32_t longNumber = 0;
    float real = 0;
    EXPECT_EQ(store.GetString(text, 1, 0), Ok);
    EXPECT_EQ(text, "");
    // The typed readers don't convert: a string isn't read as a short, nor the float 0.5 as a
    // long.
    EXPECT_EQ(store.GetShort(number, 1, 0), WrongType);
    EXPECT_EQ(store.GetLong(longNumber, 2, 0), WrongType);
    EXPECT_EQ(store.GetFloat(real, 2, 0), Ok);
    EXPECT_EQ(real, 0.5f);
}

TEST_F(AnswerStore, DamagedIndexStreamsFailToOpenWithCodeFive)
{
    // The valid index from which the cases below are derived or which they imitate: one entry, no
    // free slots, 18 bytes in all.
    const Bytes sound = cat({word(1), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, word(0), word(0), word(0)});
    struct Case {
        const char* name;
        Bytes index;
        int result;
    };
    // A count must fit the bytes that follow it: 500 entries would need 5000 bytes where 16
    // remain. Entries must ascend by key. A slot must not be both used and free, because reusing
    // it would overwrite the stored answer.
    const std::vector<Case> cases = {
        {"sound", sound, Ok},
        {"extra bytes after the start-next word", cat({sound, {0}}), Corrupt},
        {"ends before the start-next word", Bytes(sound.begin(), sound.end() - 2), Corrupt},
        {"an entry count past the end", cat({word(500), Bytes(sound.begin() + 2, sound.end())}), Corrupt},
        {"a free-slot count past the end", cat({word(0), word(0xFFFF), word(0), word(0)}), Corrupt},
        {"entries out of order",
         cat({word(2), {2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 1, 0}, word(0), word(0), word(0)}),
         Corrupt},
        {"a slot both used and free",
         cat({word(1), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, word(1), {0, 0, 0, 0}, word(0), word(0)}), Corrupt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeStream(*root, "DATAINDEX", c.index);
        CAnswerStore store;
        EXPECT_EQ(store.Open(root), c.result);
        // A refused index must leave the store closed, not half loaded.
        EXPECT_EQ(store.IsOpened(), c.result == Ok);
    }
}

// Damage in a data stream surfaces when an answer is read, not on opening. The index here is sound
// in itself and places field 1 in slot 0 and field 2 in slot 5.
TEST_F(AnswerStore, DamagedDataStreamsGiveCodeFiveAndNeverAValue)
{
    writeStream(
        *root, "DATAINDEX",
        cat({word(2), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0, 0, 5, 0}, word(0), word(0), word(0)}));
    struct Case {
        const char* name;
        Bytes data;
        std::uint32_t field;
        int result;
    };
    // In the first case the stream is well formed but ends long before slot 5. In the second, one
    // surplus byte condemns the stream even though the value in slot 0 could be read.
    const std::vector<Case> cases = {
        {"a slot beyond the values", {1, 0, 2, 0, 7, 0}, 2, Corrupt},
        {"extra bytes after the values", {1, 0, 2, 0, 7, 0, 0}, 1, Corrupt},
        {"a value count past the end", {9, 0, 2, 0, 7, 0}, 1, Corrupt},
        {"a type word without stored data", {1, 0, 9, 0, 7, 0}, 1, Corrupt},
        {"a by-reference value", {1, 0, 2, 0x40, 7, 0}, 1, Corrupt},
        {"sound", {1, 0, 2, 0, 7, 0}, 1, Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeStream(*root, "KVRZN#0", c.data);
        CAnswerStore store;
        ASSERT_EQ(store.Open(root), Ok);
        Variant value;
        EXPECT_EQ(store.GetVariant(value, c.field, 0), c.result);
        if (c.result != Ok) {
            // The caller's variable was empty beforehand and must stay so, with no partly read
            // value in it.
            EXPECT_TRUE(value.isEmpty());
        }
    }
}

TEST_F(AnswerStore, SlotsThatADamagedIndexNamesPastTheValuesDoNotBlockNewAnswers)
{
    // Field 1 at slot 0; field 2 at slot 7 and a free slot 5 of a stream that
    // holds one value.
    writeStream(*root, "DATAINDEX",
                cat({word(2),
                     {1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                     {2, 0, 0, 0, 0, 0, 0, 0, 7, 0},
                     word(1),
                     {0, 0, 5, 0},
                     word(0),
                     word(0)}));
    writeStream(*root, "KVRZN#0", {1, 0, 2, 0, 7, 0});
    CAnswerStore store;
    ASSERT_EQ(store.Open(root), Ok);
    Variant value;
    // Opening succeeded because the index agrees with itself. That slot 7 doesn't exist shows once
    // the data stream is read.
    EXPECT_EQ(store.GetVariant(value, 2, 0), Corrupt);
    ASSERT_EQ(store.SetShort(30, 3, 0), Ok); // the free slot that names nothing is dropped
    EXPECT_EQ(store.freeSlots().GetCount(), 0);
    ASSERT_EQ(store.SetShort(20, 2, 0), Ok); // stored anew
    std::int16_t number = 0;
    ASSERT_EQ(store.GetShort(number, 2, 0), Ok);
    EXPECT_EQ(number, 20);
    ASSERT_EQ(store.GetShort(number, 3, 0), Ok);
    EXPECT_EQ(number, 30);
    // Field 1 still has its value, so neither of the new answers was put into slot 0.
    ASSERT_EQ(store.GetShort(number, 1, 0), Ok);
    EXPECT_EQ(number, 7);
    // Field 2 keeps a single entry, now pointing to a real slot; a second entry for the same key
    // would make four.
    EXPECT_EQ(store.entries().GetCount(), 3);
}

TEST_F(AnswerStore, NoStreamNumberIsLeftAfterStream65535)
{
    // No entries, no free slots, current stream 65535 and start-next set: the next answer would
    // need stream 65536, which a 16-bit number can't hold. The store must refuse it rather than
    // wrap round to stream 0, and must add no entry.
    writeStream(*root, "DATAINDEX", cat({word(0), word(0), word(0xFFFF), word(1)}));
    CAnswerStore store;
    ASSERT_EQ(store.Open(root), Ok);
    EXPECT_EQ(store.SetShort(1, 1, 0), NoStreamNumber);
    EXPECT_EQ(store.entries().GetCount(), 0);
}

// The 16-bit number is printed as signed, so names turn negative from 32768 on: 65535 gives -1.
// The name is how a stream is found again, so printing it unsigned would miss streams already
// written under negative names.
TEST(AnswerDataStream, NamesItsStreamByTheSignedNumber)
{
    EXPECT_EQ(CAnswerDataStream::StreamName(0), "KVRZN#0");
    EXPECT_EQ(CAnswerDataStream::StreamName(32767), "KVRZN#32767");
    EXPECT_EQ(CAnswerDataStream::StreamName(32768), "KVRZN#-32768");
    EXPECT_EQ(CAnswerDataStream::StreamName(65535), "KVRZN#-1");
}

// A store whose next data stream objects cannot be had, as when memory has
// run out.
class ShortOfMemoryStore : public CAnswerStore {
public:
    // How many of the coming requests for a data stream object are to fail. Each failure uses one
    // up, after which the base class supplies objects as usual.
    int failures = 0;

protected:
    std::unique_ptr<CAnswerDataStream> newDataStream() override
    {
        if (failures > 0) {
            --failures;
            return nullptr;
        }
        return CAnswerStore::newDataStream();
    }
};

TEST_F(AnswerStore, RunningOutOfMemoryEvictsTheLeastUsedOtherStreamAndRetries)
{
    // Streams 0, 1 and 2 hold answers; stream 1 is used most.
    {
        CAnswerStore store;
        ASSERT_EQ(store.Open(root), Ok);
        // With 75 values to a stream, stream n holds the fields from 75n to 75n + 74. Field 75
        // therefore opens stream 1 and field 150 stream 2.
        for (std::uint32_t id = 0; id < 3 * 75; ++id)
            ASSERT_EQ(store.SetLong(std::int32_t(id), id, 0), Ok);
        ASSERT_EQ(store.Commit(), Ok);
    }
    // A new store starts with no data streams open, so the use counts checked below come from the
    // five calls that follow.
    ShortOfMemoryStore store;
    ASSERT_EQ(store.Open(root), Ok);
    std::int32_t value = 0;
    ASSERT_EQ(store.GetLong(value, 75, 0), Ok); // stream 1
    ASSERT_EQ(store.GetLong(value, 76, 0), Ok); // stream 1 again
    ASSERT_EQ(store.GetLong(value, 0, 0), Ok); // stream 0
    ASSERT_EQ(store.SetLong(-5, 1, 0), Ok); // stream 0 changed, fetched again
    ASSERT_EQ(store.GetLong(value, 150, 0), Ok); // stream 2
    EXPECT_EQ(store.UseCount(0), 2u);
    EXPECT_EQ(store.UseCount(1), 2u);
    EXPECT_EQ(store.UseCount(2), 1u);
    ASSERT_EQ(store.OpenStreamNumbers(), (std::vector<std::uint16_t>{0, 1, 2}));
    ASSERT_EQ(store.EvictLeastUsed(1), Ok); // stream 2: the smallest count
    ASSERT_EQ(store.OpenStreamNumbers(), (std::vector<std::uint16_t>{0, 1}));

    // Opening stream 2 again fails once: the least-used other stream (0 and
    // 1 tie; the lower number goes) is written back and closed.
    store.failures = 1;
    ASSERT_EQ(store.GetLong(value, 151, 0), Ok);
    EXPECT_EQ(value, 151);
    EXPECT_EQ(store.OpenStreamNumbers(), (std::vector<std::uint16_t>{1, 2}));
    // Stream 0 was closed by the eviction, so this read loads it again from the root; -5 can only
    // come back if the change was written first. It also brings the number of open streams back to
    // three.
    ASSERT_EQ(store.GetLong(value, 1, 0), Ok); // the change was written back before the close
    EXPECT_EQ(value, -5);

    // With nothing left to evict the failure is reported.
    ASSERT_EQ(store.EvictLeastUsed(0xFFFF), Ok);
    ASSERT_EQ(store.EvictLeastUsed(0xFFFF), Ok);
    ASSERT_EQ(store.EvictLeastUsed(0xFFFF), Ok);
    EXPECT_EQ(store.EvictLeastUsed(0xFFFF), NotStored);
    store.failures = 100;
    EXPECT_EQ(store.GetLong(value, 0, 0), OutOfMemory);
    EXPECT_EQ(store.SetLong(1, 5000, 0), OutOfMemory);
    EXPECT_EQ(store.entries().GetCount(), 3 * 75); // a failed store adds no entry
}

// There are two levels of saving: the store's Commit writes into the root, and the root's commit
// writes to the file. The second round of changes gets only the first level, so releasing the root
// drops it.
TEST_F(AnswerStore, AnswersReachTheFileOnlyWhenTheRootIsCommitted)
{
    {
        CAnswerStore store;
        ASSERT_EQ(store.Open(root), Ok);
        ASSERT_EQ(store.SetString("kept", 1, 0), Ok);
        ASSERT_EQ(store.Commit(), Ok);
        ASSERT_EQ(root->commit(), platform::StorageStatus::Ok);
        ASSERT_EQ(store.SetString("dropped", 2, 0), Ok);
        ASSERT_EQ(store.SetString("changed", 1, 0), Ok);
        ASSERT_EQ(store.Commit(), Ok);
    }
    root.reset(); // closed without saving

    root = openRoot(path);
    ASSERT_TRUE(root);
    CAnswerStore store;
    ASSERT_EQ(store.Open(root), Ok);
    std::string text;
    ASSERT_EQ(store.GetString(text, 1, 0), Ok);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(store.GetString(text, 2, 0), NotStored);
}

// No Commit is called here. Leaving the scope writes both the data and the index into the root, so
// the store must be gone before the root is committed.
TEST_F(AnswerStore, DestroyingTheStoreWritesBackWhatChanged)
{
    {
        CAnswerStore store;
        ASSERT_EQ(store.Open(root), Ok);
        ASSERT_EQ(store.SetShort(3, 1, 0), Ok);
        ASSERT_EQ(store.SetShort(4, 1, 1), Ok);
    }
    ASSERT_EQ(root->commit(), platform::StorageStatus::Ok);
    root.reset();
    EXPECT_EQ(
        olefileStreams(path),
        "DATAINDEX "
            + hex(cat(
                {word(2), {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0}, word(0), word(0), word(0)}))
            + "\nKVRZN#0 " + hex({2, 0, 2, 0, 3, 0, 2, 0, 4, 0}) + "\n");
}

TEST_F(AnswerStore, EveryTypeSurvivesASaveAndAReopen)
{
    // The position in the list serves as the repeat number under one field. The fractions used are
    // exact in binary, so comparing for equality is sound.
    const std::vector<Variant> values = {
        Variant(),
        Variant::null(),
        Variant(std::int16_t(-7)),
        Variant(std::int32_t(123456789)),
        Variant(1.25f),
        Variant(-2.75),
        Variant(platform::Currency::fromUnits(123456789012LL)),
        Variant(platform::Date::fromDays(36526.5)),
        Variant(std::string("Smith & Sons \xE9")),
        Variant::error(7),
        Variant(true),
    };
    {
        CAnswerStore store;
        ASSERT_EQ(store.Open(root), Ok);
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_EQ(store.SetVariant(values[i], 42, std::uint16_t(i)), Ok);
        ASSERT_EQ(store.Commit(), Ok);
        ASSERT_EQ(root->commit(), platform::StorageStatus::Ok);
    }
    root.reset();
    root = openRoot(path);
    CAnswerStore store;
    ASSERT_EQ(store.Open(root), Ok);
    // Empty and null values count as stored answers too. If either were taken for a missing one,
    // the run of repeats would break off at the start.
    EXPECT_EQ(store.GetRepeatCount(42), int(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        Variant value;
        ASSERT_EQ(store.GetVariant(value, 42, std::uint16_t(i)), Ok);
        EXPECT_EQ(value, values[i]) << i;
        // Compares the type word as well, so that a value coming back under another type fails
        // whatever the equality operator makes of it.
        EXPECT_EQ(value.typeWord(), values[i].typeWord()) << i;
    }
}

// A data stream whose writes fail as on a full disc.
class FullDiscDataStream : public CAnswerDataStream {
protected:
    // Loading works as usual and storing fails. The failure is returned as a result code made from
    // the exception and isn't thrown, which is the path that Commit has to pass on.
    int SerializeData(bool loading) override
    {
        if (!loading)
            return fromException(std::make_exception_ptr(platform::CFileException(platform::CFileException::diskFull)));
        return CAnswerDataStream::SerializeData(loading);
    }
};

class FullDiscStore : public CAnswerStore {
protected:
    std::unique_ptr<CAnswerDataStream> newDataStream() override { return std::make_unique<FullDiscDataStream>(); }
};

// Storing the answer succeeds because it changes memory; the write, and with it the error, comes
// at Commit. A failed write must not mark the stream as saved, or the second Commit would report
// success and the answer would be lost.
TEST_F(AnswerStore, ACommitWhoseDataStreamWriteFailsReportsTheFailure)
{
    FullDiscStore store;
    ASSERT_EQ(store.Open(root), Ok);
    ASSERT_EQ(store.SetShort(1, 1, 0), Ok);
    // A save must hear of the full disc rather than report success.
    EXPECT_EQ(store.Commit(), DiskFull);
    EXPECT_EQ(store.Commit(), DiskFull); // the change is still waiting to be written
}

} // namespace
