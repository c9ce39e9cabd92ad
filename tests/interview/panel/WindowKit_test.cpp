// The window kit beside the answer controls: chained window procedures
// unchained in any order, the 200-window table, the tone and the greyed
// picture.
#include "interview/panel/EmbossedDrawing.h"
#include "interview/panel/FrameDrawing.h"
#include "interview/panel/SpeakerTone.h"
#include "interview/panel/SubclassChain.h"

#include "platform/paint/DeviceContext.h"

#include "platform/ui/GuiApplication.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the window kit through calls that leave visible traces: the order in which chained
// procedures run, the slots the table has free, and the pixels or rectangles the drawing helpers
// give. The three procedures below write their names into this list, which a test clears before
// each dispatch so that it holds the path of one message. The fixture's tests share the one chain
// table of the process, so it is emptied after each of them.
std::vector<std::string> g_calls;

// End of the chain: it passes nothing on, and its 7 shows that the result comes back up through
// the procedures above it.
platform::LResult baseProcedure(platform::Window*, unsigned, platform::WParam, platform::LParam)
{
    g_calls.push_back("base");
    return 7;
}
// Hands over its own address, from which the table knows whose predecessor is to be called next.
platform::LResult first(platform::Window* w, unsigned m, platform::WParam wp, platform::LParam lp)
{
    g_calls.push_back("first");
    return SubclassChain::instance().CallPreviousProc(first, w, m, wp, lp);
}
platform::LResult second(platform::Window* w, unsigned m, platform::WParam wp, platform::LParam lp)
{
    g_calls.push_back("second");
    return SubclassChain::instance().CallPreviousProc(second, w, m, wp, lp);
}

class WindowKit : public ::testing::Test {
protected:
    void TearDown() override { SubclassChain::instance().FreeSubclassTable(); }
    SubclassChain& table = SubclassChain::instance();
    platform::Window window;
};

TEST_F(WindowKit, MessagesTravelFromTheNewestSubclassDownAndRemovalsUnchainInAnyOrder)
{
    ASSERT_TRUE(table.InstallSubclass(&window, first, baseProcedure));
    ASSERT_TRUE(table.InstallSubclass(&window, second, baseProcedure));
    g_calls.clear();
    EXPECT_EQ(table.DispatchThroughChain(&window, 0x400, 0, 0), 7);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"second", "first", "base"}));
    // The first removed: the second passes straight to the base.
    table.RemoveSubclass(&window, first);
    g_calls.clear();
    table.DispatchThroughChain(&window, 0x400, 0, 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"second", "base"}));
    // The second removed too: the base again, the slot freed.
    table.RemoveSubclass(&window, second);
    EXPECT_EQ(table.CurrentProcedure(&window), nullptr);
    EXPECT_EQ(table.UsedSlots(), 0u);
}

// A second install of the same procedure on a window succeeds but adds no node, so a message does
// not run it twice.
TEST_F(WindowKit, OneNodePerProcedureAndTheTableHoldsTwoHundredWindows)
{
    ASSERT_TRUE(table.InstallSubclass(&window, first, baseProcedure));
    ASSERT_TRUE(table.InstallSubclass(&window, first, baseProcedure));
    EXPECT_EQ(table.NodeCount(&window), 1u);
    std::vector<platform::Window> others(SubclassChain::SlotCount);
    // The fixture's window already holds a slot, so the loop stops one short: SlotCount - 1
    // windows here fill the table, and the last one is refused.
    for (std::size_t i = 0; i + 1 < others.size(); ++i)
        ASSERT_TRUE(table.InstallSubclass(&others[i], first, baseProcedure)) << i;
    EXPECT_FALSE(table.InstallSubclass(&others.back(), first, baseProcedure));
    // The window's end passed on by its first subclass frees its slot.
    EXPECT_EQ(table.DispatchThroughChain(&window, DestroyMessage, 0, 0), 7);
    EXPECT_TRUE(table.InstallSubclass(&others.back(), first, baseProcedure));
    EXPECT_EQ(FreeGlobalBlock(nullptr), false);
    void* block = AllocGlobalBlock(16);
    ASSERT_NE(block, nullptr);
    // The last of the 16 bytes is read, as the block has to come zeroed over its whole length.
    EXPECT_EQ(static_cast<unsigned char*>(block)[15], 0);
    EXPECT_TRUE(FreeGlobalBlock(block));
}

TEST_F(WindowKit, DivisorZeroSilencesAToneLeftSounding)
{
    platform::ensureGuiApplication();
    SpeakerTone(1193, 0);
    EXPECT_TRUE(IsSpeakerToneSounding());
    SpeakerTone(0, 0);
    EXPECT_FALSE(IsSpeakerToneSounding());
}

// The black square covers pixels 2 and 3 both ways, since right and bottom are exclusive. Pixel
// (2, 2) turns to shadow, (4, 4) just outside the square shows the highlight, and (7, 7) is plain
// background.
TEST_F(WindowKit, AGreyedBitmapShowsThePictureInShadowAndHighlight)
{
    platform::ensureGuiApplication();
    platform::Bitmap picture(8, 8, platform::Color::white());
    std::unique_ptr<platform::DeviceContext> dc = platform::DeviceContext::createForBitmap(picture);
    dc->fillRect(platform::Rect{2, 2, 4, 4}, platform::Color::black());
    dc.reset();
    platform::Bitmap grey = MakeGrayedBitmap(picture);
    ASSERT_EQ(grey.size(), picture.size());
    EXPECT_EQ(grey.pixel(2, 2), (platform::Color{128, 128, 128}));
    EXPECT_EQ(grey.pixel(4, 4), platform::Color::white());
    EXPECT_EQ(grey.pixel(7, 7), (platform::Color{192, 192, 192}));
    EXPECT_TRUE(MakeGrayedBitmap(platform::Bitmap()).isNull());
}

// Right and bottom edges follow from the sizes: 110 - 20 = 90 and 70 - 10 = 60. Centred, the left
// edge is 10 + (100 - 20) / 2 = 50 and the top 20 + (50 - 10) / 2 = 40.
TEST(FrameDrawingKit, BitmapsAlignInTheirRectangleByTheFlags)
{
    using namespace BitmapAlign;
    const platform::Rect area{10, 20, 110, 70};
    const platform::Size bitmap{20, 10};
    const std::vector<std::pair<unsigned, platform::Rect>> cases = {
        {Top | Left, {10, 20, 30, 30}},
        {Bottom | Right, {90, 60, 110, 70}},
        {VerticalCenter | HorizontalCenter, {50, 40, 70, 50}},
        {Stretch, {10, 20, 30, 30}}, // large enough: copied
    };
    for (const auto& [flags, expected] : cases)
        EXPECT_EQ(AlignedBitmapRect(bitmap, area, flags), expected) << flags;
    // Only the width is too large (200 against 100), yet the whole area is filled.
    EXPECT_EQ(AlignedBitmapRect({200, 10}, area, Stretch), area); // too large: stretched
    platform::ensureGuiApplication();
    EXPECT_GT(SystemLineHeight(2), SystemLineHeight(1));
}

} // namespace
