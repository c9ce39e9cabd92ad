// Tab lists: the collection members, equality, copying and stored form.
#include "model/CTabList.h"
#include "model/TemplateClasses.h"

#include "platform/archive/CArchiveException.h"
#include "platform/archive/MemoryStream.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::Variant;

// The list starts with kind 1 at 72 points and kind 2 at 2.0 inches. The tabs are made with new
// and handed to the list; no test deletes them.
struct TwoTabs : ::testing::Test {
    void SetUp() override
    {
        list.AddTab(new CTab(1, CMeasurement(72)));
        list.AddTab(new CTab(2, CMeasurement::FromInches(2.0f)));
        // Cleared last, so that a set flag in a test can come only from that test's own calls.
        list.ClearModified();
    }
    CTabList list;
};

TEST_F(TwoTabs, ItemNamesTabsByNumberFromOneAndByName)
{
    struct Case {
        Variant which;
        int expected; // 0-based place, -1 for none
    };
    // Numbers of several types count from 1 while places count from 0: 2 as an int32, a double or
    // a float finds place 1. 0, 3 and 1e10 lie outside 1 to 2 and find nothing. True is not taken
    // as the number 1.
    const Case cases[] = {
        {Variant(std::int16_t{1}), 0},
        {Variant(std::int16_t{0}), -1},
        {Variant(std::int16_t{3}), -1},
        {Variant(std::int32_t{2}), 1},
        {Variant(2.0), 1},
        {Variant(1e10), -1},
        {Variant(2.0f), 1},
        {Variant(std::string()), 0},
        {Variant("Left"), -1},
        {Variant(true), -1},
        {Variant(), -1},
    };
    for (const Case& c : cases) {
        CSortable* item = list.Item(c.which);
        // The cases have no names, so a failure prints the variant's type number to tell which one
        // it was.
        EXPECT_EQ(item, c.expected < 0 ? nullptr : list.GetAt(c.expected)) << static_cast<int>(c.which.type());
    }
}

TEST_F(TwoTabs, AddAppendsAnOwnedTabAndRemoveAlwaysMarksModified)
{
    auto* added = dynamic_cast<CTab*>(list.Add());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(list.GetTabCount(), 3);
    EXPECT_EQ(list.GetAt(2), added);
    EXPECT_EQ(added->GetOwner(), &list);
    EXPECT_EQ(added->GetKind(), 0);
    EXPECT_EQ(added->GetPosition().GetPoints(), 0);
    EXPECT_TRUE(list.IsModified());
    // Without this, the flag set by Add would satisfy the check after the next Remove, which
    // matches no tab.
    list.ClearModified();
    list.Remove(Variant(std::int16_t{9}));
    EXPECT_EQ(list.GetTabCount(), 3);
    EXPECT_TRUE(list.IsModified());
    list.Remove(Variant(std::int16_t{1}));
    EXPECT_EQ(list.GetTabCount(), 2);
    // Number 1 is place 0, so the kind 1 tab went and the kind 2 tab moved up.
    EXPECT_EQ(list.GetAt(0)->GetKind(), 2);
    EXPECT_EQ(list.GetParent(), nullptr);
    EXPECT_EQ(list.GetApplication(), nullptr);
    EXPECT_EQ(list.NewEnum(), nullptr);
}

// The base list cannot make an item of its own: Add returns null and leaves both the count and the
// modified flag as they were.
TEST(StyleCollection, AddMakesNothing)
{
    CStyleListBase styles;
    EXPECT_EQ(styles.Add(), nullptr);
    EXPECT_EQ(styles.GetCount(), 0);
    EXPECT_FALSE(styles.IsModified());
    EXPECT_EQ(styles.Item(Variant(std::int16_t{1})), nullptr);
}

// The reversed list holds the same two tabs, so only their order can make it unequal.
TEST_F(TwoTabs, EqualityIsInOrderAndInWholePoints)
{
    CTabList reversed;
    reversed.AddTab(new CTab(2, CMeasurement::FromInches(2.0f)));
    reversed.AddTab(new CTab(1, CMeasurement(72)));
    EXPECT_FALSE(CTabList::IsEqual(list, reversed));

    CTabList a, b;
    // 0.85 picas are 10.2 points and 0.9 picas are 10.8. Both cut down to 10 and compare equal;
    // rounding to the nearest point would give 10 and 11.
    a.AddTab(new CTab(0, CMeasurement::FromPicas(0.85f)));
    b.AddTab(new CTab(0, CMeasurement::FromPicas(0.9f)));
    EXPECT_TRUE(CTabList::IsEqual(a, b));
    b.SetDefaultTab(CMeasurement(1));
    EXPECT_FALSE(CTabList::IsEqual(a, b));
}

TEST_F(TwoTabs, CopyFromReplacesTabsWithOwnerlessCopies)
{
    CTabList copy;
    // This tab of kind 9 must be gone after the copy, which replaces the contents and does not
    // append to them.
    copy.AddTab(new CTab(9, CMeasurement(5)));
    list.SetDefaultTab(CMeasurement::FromInches(0.5f));
    copy.CopyFrom(list);
    EXPECT_TRUE(CTabList::IsEqual(copy, list));
    EXPECT_EQ(copy.GetTabCount(), 2);
    EXPECT_NE(copy.GetAt(0), list.GetAt(0));
    // Add sets the owner, CopyFrom leaves it null. Code that follows GetOwner() must allow for
    // both.
    EXPECT_EQ(copy.GetAt(0)->GetOwner(), nullptr);
    // GetNextTab moves the position on as it returns a tab, and -1 marks the end.
    int position = copy.GetHeadPosition();
    std::vector<std::uint16_t> kinds;
    while (position != -1)
        kinds.push_back(copy.GetNextTab(position)->GetKind());
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{1, 2}));
}

TEST_F(TwoTabs, StoredFormIsVersionCountTaggedTabsAndDefaultTab)
{
    // The load half below has to make CTab objects from the class name in the bytes, so the
    // classes are registered first.
    RegisterTemplateClasses();
    platform::MemoryStream stream;
    platform::Archive out(stream, platform::Archive::Mode::Store);
    list.Serialize(out);
    out.close();
    // The first tab brings the full class record; the second refers back to it with 0x8001, low
    // byte first. In a measurement the second word tells the unit, 0 for points and 2 for inches,
    // and the last four bytes hold an integer or a float: 2.0f is 00 00 00 40.
    const Bytes expected{
        1,    0,    2, 0, // version, count
        0xFF, 0xFF, 1, 0, 4, 0, 'C', 'T', 'a', 'b', // class record, schema 1
        1,    0,    1, 0, 1, 0, 0,   0,   72,  0,   0,    0, // tab: version, kind, 72 pt
        0x01, 0x80, 1, 0, 2, 0, 1,   0,   2,   0,   0x00, 0x00, 0x00, 0x40, // tab: 2.0 in
        1,    0,    0, 0, 0, 0, 0,   0, // default tab 0 pt
    };
    EXPECT_EQ(stream.bytes(), expected);

    platform::MemoryStream in(expected);
    platform::Archive ar(in, platform::Archive::Mode::Load);
    CTabList read;
    read.Serialize(ar);
    EXPECT_TRUE(CTabList::IsEqual(read, list));
    EXPECT_EQ(read.GetAt(1)->GetOwner(), nullptr);

    Bytes badTab = expected;
    // Four bytes of version and count and ten of class record come first, so the tab's version
    // word starts at 14.
    badTab[14] = 2; // the first tab's version
    platform::MemoryStream bad(badTab);
    platform::Archive badArchive(bad, platform::Archive::Mode::Load);
    CTabList refused;
    // EXPECT_THROW would check only the exception's type; the catch also checks its cause.
    try {
        refused.Serialize(badArchive);
        FAIL() << "tab version 2 accepted";
    } catch (const platform::CArchiveException& e) {
        EXPECT_EQ(e.cause(), platform::CArchiveException::badSchema);
    }
}

} // namespace
