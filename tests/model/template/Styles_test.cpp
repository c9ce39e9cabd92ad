// Style sharing through the pools: equality, cloning and the protocol that
// the format commands follow to change a fragment's or paragraph's style.
#include "TemplateFixtures.h"

#include <gtest/gtest.h>

using namespace templatetest;

namespace {

// Starts from the same Arial font each time and replaces just the face, so two results with equal
// faces are equal styles and other pairs differ in the face alone.
std::unique_ptr<CcsiCharStyle> styleWithFace(const std::string& face)
{
    auto style = std::make_unique<CcsiCharStyle>();
    style->SetFont(TemplateBuilder::font("Arial", 10));
    style->GetFont().SetFaceName(face);
    return style;
}

TEST(CharStyle, EqualityLooksAtEveryWordAndTheFaceUpToItsZero)
{
    const auto basePointer = styleWithFace("Arial");
    const CcsiCharStyle& base = *basePointer;
    // The length 10 is passed because a string built from the bare literal would end at the
    // embedded zero, and the characters after it would never reach SetFaceName.
    EXPECT_TRUE(base.IsEqual(*styleWithFace(std::string("Arial\0junk", 10))));
    EXPECT_FALSE(base.IsEqual(*styleWithFace("arial")));
    struct Change {
        const char* what;
        void (*apply)(CcsiCharStyle&);
    };
    const Change changes[] = {
        {"word A", [](CcsiCharStyle& s) { s.SetWordA(1); }},
        {"hide when empty", [](CcsiCharStyle& s) { s.SetHideWhenEmpty(1); }},
        {"height", [](CcsiCharStyle& s) { s.GetFont().height = 1; }},
        {"weight", [](CcsiCharStyle& s) { s.GetFont().weight = 700; }},
        {"italic", [](CcsiCharStyle& s) { s.GetFont().italic = 1; }},
        {"pitch", [](CcsiCharStyle& s) { s.GetFont().pitchAndFamily = 2; }},
    };
    // Every change is made on a fresh copy, so a failure points to one member that the comparison
    // overlooks.
    for (const Change& change : changes) {
        auto other = styleWithFace("Arial");
        change.apply(*other);
        EXPECT_FALSE(base.IsEqual(*other)) << change.what;
    }
    std::unique_ptr<CStorageItem> clone(base.Clone());
    EXPECT_TRUE(base.IsEqual(*clone));
    // A clone starts with one reference of its own, whatever the count of its source.
    EXPECT_EQ(clone->GetRefCount(), 1);
}

TEST(ParaStyle, IndentsEqualInWholePointsShareOnePoolItem)
{
    CTstorage pool;
    CcsiParaStyle a;
    // A pica has 12 points, so these indents are 10.2 and 10.9 points. Both count as 10 whole
    // points; rounding to the nearest would give 10 and 11 and keep the styles apart.
    a.GetFormat().leftIndent = CMeasurement::FromPicas(10.2f / 12.0f);
    CcsiParaStyle b;
    b.GetFormat().leftIndent = CMeasurement::FromPicas(10.9f / 12.0f);
    EXPECT_TRUE(a.IsEqual(b));
    CStorageItem* first = CTstorage::FindOrAdd(&pool, a);
    // The second call returns the item from the first, so equal styles lead to one address and the
    // pool does not grow.
    EXPECT_EQ(CTstorage::FindOrAdd(&pool, b), first);
    EXPECT_EQ(pool.GetCount(), 1);

    CcsiParaStyle c;
    c.GetTabList().AddTab(new CTab(0, CMeasurement(10)));
    EXPECT_FALSE(a.IsEqual(c));
    CcsiParaStyle d;
    d.SetCarriedWords(0, 0, 1, 0);
    EXPECT_FALSE(a.IsEqual(d));
}

TEST(ParaStyle, CloneAndCopyToCarryEveryMemberButNotTheCount)
{
    CcsiParaStyle source;
    source.GetCharStyle().GetFont().SetFaceName("Courier New");
    source.GetFormat().firstLineWord = 2;
    source.GetSpacing().second = CMeasurement(4);
    source.SetCarriedWords(1, 2, 3, 4);
    source.SetLetterhead(1);
    source.GetTabList().AddTab(new CTab(3, CMeasurement::FromInches(2.0f)));
    std::unique_ptr<CStorageItem> clone(source.Clone());
    EXPECT_TRUE(source.IsEqual(*clone));
    CcsiParaStyle target;
    // The target has a count of 5 before the copy and must still have it afterwards, since the
    // count tells how many hold the target and not what the style looks like.
    target.SetRefCount(5);
    source.CopyTo(target);
    EXPECT_TRUE(source.IsEqual(target));
    EXPECT_EQ(target.GetRefCount(), 5);
    // The tabs are equal but lie at different addresses, so changing or destroying one style
    // leaves the other's tabs alone.
    EXPECT_NE(target.GetTabList().GetAt(0), source.GetTabList().GetAt(0)); // its own tabs
}

TEST(StylePool, BoldingOneFragmentOfASharedStyleLeavesTheOtherAlone)
{
    TemplateBuilder builder;
    CcsiParagraph* paragraph = builder.addParagraph(builder.addSection());
    CcsiTextFragment* first = builder.addText(paragraph, "one");
    CcsiTextFragment* second = builder.addText(paragraph, "two");
    CcsiCharStyle* shared = first->GetCharStyle();
    ASSERT_EQ(shared, second->GetCharStyle());
    const int before = shared->GetRefCount();

    // The format command's protocol: copy, change, find or add, release.
    CcsiCharStyle prototype;
    // Changing the shared style in place would make both fragments bold, so the change is made on
    // a local copy that is then looked up in the pool.
    shared->CopyTo(prototype);
    prototype.GetFont().weight = CcsiCharStyle::boldWeight;
    auto* bold = static_cast<CcsiCharStyle*>(CTstorage::FindOrAdd(builder.root().GetCharStylePool(), prototype));
    // Gives up the first fragment's reference to the old style. The pool and the second fragment
    // still hold theirs, so the count falls by one and the item stays.
    CTstorage::Release(shared);
    first->SetCharStyle(bold);

    EXPECT_NE(first->GetCharStyle(), second->GetCharStyle());
    EXPECT_EQ(second->GetCharStyle(), shared);
    EXPECT_EQ(shared->GetRefCount(), before - 1);
    EXPECT_EQ(bold->GetFont().weight, 700);
    EXPECT_EQ(bold->GetParent(), builder.root().GetCharStylePool());
}

TEST(StylePool, NewParagraphHoldsAPrivateStyleThatItsReleaseDestroys)
{
    CcsiParagraph paragraph;
    CcsiParaStyle* own = paragraph.GetStyle();
    ASSERT_NE(own, nullptr);
    // Without a pool as parent, the single count is the paragraph's own, and nothing else keeps
    // the style alive.
    EXPECT_EQ(own->GetParent(), nullptr);
    EXPECT_EQ(own->GetRefCount(), 1);
    CcsiFragment fragment;
    EXPECT_EQ(fragment.GetCharStyle()->GetParent(), nullptr);
    EXPECT_EQ(CTstorage::Release(own), 0);
    // The release destroyed the style that the paragraph still points to. A new one is put in its
    // place before the paragraph goes out of scope.
    paragraph.SetStyle(new CcsiParaStyle);
}

TEST(StylePool, DestroyingARootDestroysPooledItemsWhateverTheirCounts)
{
    TemplateBuilder builder;
    buildSample(builder);
    auto root = builder.take();
    auto* style = static_cast<CStorageItem*>(root->GetCharStylePool()->GetHead());
    // A count above 1 makes the case meaningful: destroying the root must free the item without
    // waiting for its count to reach zero.
    EXPECT_GT(style->GetRefCount(), 1);
    root.reset(); // the sanitizers see a leak or a double free here
}

} // namespace
