// The device context: mapping modes, face substitution, font heights and
// metrics, text extents, drawText measuring and wrapping, text alignment,
// inversion and clipping on a memory bitmap, and region arithmetic.

#include "platform/paint/Bitmap.h"
#include "platform/paint/DeviceContext.h"
#include "platform/ui/GuiApplication.h"
#include "platform/paint/Region.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class DeviceContextTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so ensureGuiApplication is called many times in one
    // process and has to accept being called again.
    void SetUp() override { ensureGuiApplication(); }
};

// The leftmost and rightmost column holding a dark pixel, -1 when none.
std::pair<int, int> inkColumns(const Bitmap& bitmap)
{
    int first = -1, last = -1;
    for (int x = 0; x < bitmap.width(); ++x)
        for (int y = 0; y < bitmap.height(); ++y)
            if (bitmap.pixel(x, y).red < 128) {
                // The first hit is kept and the last one is overwritten by each later column: ink
                // in columns 3 and 7 gives {3, 7}.
                if (first < 0)
                    first = x;
                last = x;
                // One dark pixel settles the column, so the rest of it is not scanned.
                break;
            }
    return {first, last};
}

// The same scan with the axes exchanged: rows outside, columns inside.
std::pair<int, int> inkRows(const Bitmap& bitmap)
{
    int first = -1, last = -1;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixel(x, y).red < 128) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

} // namespace

TEST_F(DeviceContextTest, FacesMapToMetricCompatibleFonts)
{
    // A known face name is matched without regard to case, and an unknown one is passed on
    // unchanged. With an empty name, pitch and family decide: fixed pitch gives the mono face,
    // otherwise the family chooses between sans and serif.
    struct Case {
        const char* face;
        std::uint8_t pitchAndFamily;
        const char* expected;
    } cases[] = {
        {"Times New Roman", 0, "Liberation Serif"},
        {"ARIAL", 0, "Liberation Sans"},
        {"MS Sans Serif", 0, "Liberation Sans"},
        {"Courier New", 0, "Liberation Mono"},
        {"Courier", 0, "Liberation Mono"},
        {"", FontPitch::Fixed, "Liberation Mono"},
        {"", FontPitch::Variable | FontFamily::Swiss, "Liberation Sans"},
        {"", FontFamily::Roman, "Liberation Serif"},
        {"Some Other Face", 0, "Some Other Face"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(substituteFontFace(c.face, c.pitchAndFamily), c.expected) << c.face;
}

TEST_F(DeviceContextTest, MappingModesConvertBothWays)
{
    Bitmap bitmap(960, 960);
    auto dc = DeviceContext::createForBitmap(bitmap);
    // The twips figures below hold at 96 pixels an inch: 1440 twips are one inch, so 15 twips make
    // a pixel and 720 twips make 48. The test stops here if the resolution differs.
    ASSERT_EQ(dc->deviceCapability(DeviceCapability::LogicalPixelsX), 96);

    dc->setMappingMode(MappingMode::Twips);
    EXPECT_EQ(dc->logicalToDevice(Point{1440, -1440}), (Point{96, 96})); // y grows upward
    EXPECT_EQ(dc->deviceToLogical(Point{48, 48}), (Point{720, -720}));

    // Isotropic: the larger scale is shrunk to the smaller one.
    dc->setMappingMode(MappingMode::Isotropic);
    // The window extent is set first because the viewport extent is fitted against it. The scales
    // asked for are 96/360 and 192/360; the smaller one wins on both axes, so the viewport is read
    // back as 96 by 96.
    dc->setWindowExtent(Size{360, 360});
    dc->setViewportExtent(Size{96, 192});
    EXPECT_EQ(dc->viewportExtent(), (Size{96, 96}));
    EXPECT_EQ(dc->logicalToDevice(Point{360, 720}), (Point{96, 192}));

    // Anisotropic keeps each axis, and the origins shift.
    dc->setMappingMode(MappingMode::Anisotropic);
    dc->setWindowExtent(Size{720, 720});
    dc->setViewportExtent(Size{960, 480});
    // The viewport origin is in device pixels and is added after scaling: y = 360 * 480 / 720 -
    // 100 = 140, x = 360 * 960 / 720 = 480. The way back subtracts it first: (140 + 100) * 720 /
    // 480 = 360.
    dc->setViewportOrigin(Point{0, -100});
    EXPECT_EQ(dc->logicalToDevice(Point{360, 360}), (Point{480, 140}));
    EXPECT_EQ(dc->deviceToLogical(Point{480, 140}), (Point{360, 360}));

    // A zero extent is refused rather than dividing by zero later.
    dc->setWindowExtent(Size{0, 5});
    // The whole size is refused, not just its zero side: the height of 5 is not taken over either.
    EXPECT_EQ(dc->windowExtent(), (Size{720, 720}));

    dc->setMappingMode(MappingMode::Text);
    // Text mode maps one unit to one pixel and ignores the extents, but the viewport origin set
    // earlier still applies, hence the 100 taken off y.
    EXPECT_EQ(dc->logicalToDevice(Point{7, 9}), (Point{7, 9 - 100}));
}

TEST_F(DeviceContextTest, NegativeHeightIsTheEmAndPositiveTheCell)
{
    auto dc = DeviceContext::createForDisplay();
    FontDescription font;
    font.faceName = "Arial";
    // A negative height asks for an em of 100 pixels. Ascent is then about 90.5 and descent about
    // 21.2; their sum exceeds the em by about 12, which is the internal leading.
    font.height = -100;
    dc->selectFont(font);
    TextMetrics em = dc->textMetrics();
    // Liberation Sans: ascent 0.905 em, descent 0.212 em.
    EXPECT_NEAR(em.ascent, 91, 1);
    EXPECT_NEAR(em.descent, 21, 1);
    EXPECT_NEAR(em.internalLeading, 12, 2);

    font.height = 100;
    dc->selectFont(font);
    TextMetrics cell = dc->textMetrics();
    // With a positive height, ascent and descent together fill the 100 pixels, so the em, which is
    // the height less the internal leading, must come out smaller, at about 100 / 1.117 = 90.
    EXPECT_NEAR(cell.height, 100, 1);
    EXPECT_LT(cell.height - cell.internalLeading, 100);

    // Bold and italic reach the realised font.
    font.weight = FontWeight::Bold;
    font.italic = true;
    dc->selectFont(font);
    EXPECT_EQ(dc->textMetrics().weight, 700);
    EXPECT_TRUE(dc->textMetrics().italic);
}

TEST_F(DeviceContextTest, ExtentsAreTheSumOfCharacterWidthsAndFollowTheMapping)
{
    Bitmap bitmap(100, 100);
    auto dc = DeviceContext::createForBitmap(bitmap);
    FontDescription font;
    font.faceName = "Times New Roman";
    font.height = -24;
    dc->selectFont(font);
    std::string text = "Hello, World \xE9";
    std::vector<int> widths = dc->characterWidths(text);
    // One width per byte of the Windows-1252 text, the accented letter included. The test stops on
    // a mismatch because the sum below would mean nothing.
    ASSERT_EQ(widths.size(), text.size());
    int sum = 0;
    for (int w : widths)
        sum += w;
    // Each width is a whole number and may be off by half a pixel, and these errors can add up: 14
    // characters allow 14 / 2 + 1 = 8 pixels of difference.
    EXPECT_NEAR(dc->textExtent(text).width, sum, static_cast<int>(text.size()) / 2 + 1);

    // The same font in twips measures 15 times the pixels.
    int pixels = dc->textExtent("WWWW").width;
    dc->setMappingMode(MappingMode::Twips);
    // Heights are in logical units, so 24 pixels become 24 * 15 = 360 twips. The tolerance of 15
    // twips below is a single pixel.
    font.height = -24 * 15;
    dc->selectFont(font);
    EXPECT_NEAR(dc->textExtent("WWWW").width, pixels * 15, 15);
}

TEST_F(DeviceContextTest, DrawTextMeasuresSingleAndWrappedText)
{
    auto dc = DeviceContext::createForDisplay();
    FontDescription font;
    font.faceName = "Arial";
    font.height = -20;
    dc->selectFont(font);
    const int lineHeight = dc->textMetrics().height;
    const int wordWidth = dc->textExtent("word").width;

    // Starts with no size, so the width and height checked afterwards can only come from the
    // measuring call.
    Rect single{10, 10, 10, 10};
    dc->drawText("one line", single, DrawTextFormat::CalculateRect | DrawTextFormat::SingleLine);
    EXPECT_EQ(single.width(), dc->textExtent("one line").width);
    EXPECT_EQ(single.height(), lineHeight);

    // Room for two and a half words: two words and the space between them fit, a third does not,
    // so five words break as 2 + 2 + 1 into three lines.
    Rect wrapped{0, 0, wordWidth * 2 + wordWidth / 2, 0};
    int height =
        dc->drawText("word word word word word", wrapped, DrawTextFormat::CalculateRect | DrawTextFormat::WordBreak);
    EXPECT_EQ(height, 3 * lineHeight); // two words a line
    EXPECT_EQ(wrapped.height(), 3 * lineHeight);

    Rect lines{0, 0, 0, 0};
    // Without SingleLine each "\n" starts a new line, and the empty line between "bb" and "c"
    // counts too, which makes four. The width is that of the widest line.
    dc->drawText("a\nbb\n\nc", lines, DrawTextFormat::CalculateRect);
    EXPECT_EQ(lines.height(), 4 * lineHeight);
    EXPECT_EQ(lines.width(), dc->textExtent("bb").width);

    // '&' marks a mnemonic unless NoPrefix; "&&" is one ampersand.
    Rect prefixed{0, 0, 0, 0};
    dc->drawText("&File && more", prefixed, DrawTextFormat::CalculateRect | DrawTextFormat::SingleLine);
    EXPECT_EQ(prefixed.width(), dc->textExtent("File & more").width);
}

TEST_F(DeviceContextTest, TextAlignmentPlacesTheInk)
{
    struct Case {
        unsigned align;
        bool inkLeftOfX;
        bool inkRightOfX;
    } cases[] = {
        {TextAlign::Left | TextAlign::Top, false, true},
        {TextAlign::Right | TextAlign::Top, true, false},
        {TextAlign::Center | TextAlign::Top, true, true},
    };
    for (const Case& c : cases) {
        // A fresh bitmap for each alignment, since ink left by the previous case would widen the
        // columns found.
        Bitmap bitmap(400, 100);
        auto dc = DeviceContext::createForBitmap(bitmap);
        FontDescription font;
        font.faceName = "Arial";
        font.height = -30;
        dc->selectFont(font);
        dc->setBackgroundMode(BackgroundMode::Transparent);
        dc->setTextAlign(c.align);
        dc->textOut(200, 20, "MMMM");
        // The context is destroyed before the pixels are read, so that its drawing on the bitmap
        // is finished. The other drawing tests keep the same order.
        dc.reset();
        auto [first, last] = inkColumns(bitmap);
        // Without this check a blank bitmap would pass for ink on the left, because inkColumns
        // then returns -1, which is below 195.
        ASSERT_GE(first, 0);
        // The text is placed at x = 200; the margin of 5 pixels on either side leaves room for the
        // letters' side bearings and for soft edges.
        EXPECT_EQ(first < 195, c.inkLeftOfX) << c.align;
        EXPECT_EQ(last > 205, c.inkRightOfX) << c.align;
    }

    // Baseline: the ink sits above y; top: below it.
    Bitmap bitmap(200, 200);
    auto dc = DeviceContext::createForBitmap(bitmap);
    FontDescription font;
    font.faceName = "Arial";
    font.height = -30;
    dc->selectFont(font);
    dc->setTextAlign(TextAlign::Baseline);
    dc->textOut(10, 100, "MM");
    dc.reset();
    auto [top, bottom] = inkRows(bitmap);
    EXPECT_LT(top, 100);
    // "M" has no descender, so its ink ends at the baseline; one pixel is allowed for rounding.
    EXPECT_LE(bottom, 101);
}

TEST_F(DeviceContextTest, FillsInvertAndClipOnABitmap)
{
    Bitmap bitmap(100, 100);
    auto dc = DeviceContext::createForBitmap(bitmap);
    dc->fillRect(Rect{0, 0, 50, 100}, Color::black());
    // Columns 25 to 49 were black and turn white; 50 to 74 were still the new bitmap's white and
    // turn black. Column 75 is outside, as the right edge is exclusive.
    dc->invertRect(Rect{25, 0, 75, 100});
    // Set only after the first two calls, because it limits the drawing that follows: with the
    // clip in place earlier, row 50 would have been left white by both.
    dc->setClipRect(Rect{0, 0, 100, 10});
    dc->fillRect(Rect{80, 0, 100, 100}, Color{255, 0, 0});
    dc.reset();
    EXPECT_EQ(bitmap.pixel(10, 50), Color::black());
    EXPECT_EQ(bitmap.pixel(30, 50), Color::white()); // black inverted
    EXPECT_EQ(bitmap.pixel(60, 50), Color::black()); // white inverted
    EXPECT_EQ(bitmap.pixel(90, 5), (Color{255, 0, 0})); // inside the clip
    EXPECT_EQ(bitmap.pixel(90, 50), Color::white()); // outside it
}

TEST_F(DeviceContextTest, ShapesAreOutlinedWithThePenAndFilledWithTheBrush)
{
    Bitmap bitmap(100, 100);
    auto dc = DeviceContext::createForBitmap(bitmap);
    // A new bitmap is already white, so a blue ground is needed to tell pixels the white brush
    // filled from pixels nothing touched.
    dc->fillRect(Rect{0, 0, 100, 100}, Color{0, 0, 255});
    dc->setPen(PenStyle::Solid, 1, Color::black());
    dc->setBrush(Color::white());
    // The box covers columns and rows 10 to 49. The outline must therefore reach row 49 and leave
    // row 50 blue.
    dc->ellipse(Rect{10, 10, 50, 50});
    dc->rectangle(Rect{60, 60, 90, 90});
    dc.reset();
    EXPECT_EQ(bitmap.pixel(30, 30), Color::white()); // the ellipse's inside, filled
    EXPECT_EQ(bitmap.pixel(11, 11), (Color{0, 0, 255})); // its bounding box's corner, untouched
    EXPECT_LT(bitmap.pixel(10, 30).red, 128); // its outline on the box's left edge
    EXPECT_LT(bitmap.pixel(30, 49).red, 128); // ... and bottom edge, inside the box
    EXPECT_EQ(bitmap.pixel(30, 50), (Color{0, 0, 255})); // the box's right and bottom stay outside
    EXPECT_EQ(bitmap.pixel(75, 75), Color::white());
    EXPECT_EQ(bitmap.pixel(60, 75), Color::black());
}

TEST_F(DeviceContextTest, SaveAndRestoreBringBackFontMappingAndClip)
{
    Bitmap bitmap(100, 100);
    auto dc = DeviceContext::createForBitmap(bitmap);
    FontDescription first;
    first.faceName = "Arial";
    first.height = -10;
    dc->selectFont(first);
    dc->saveState();
    FontDescription second = first;
    second.height = -40;
    dc->selectFont(second);
    dc->setMappingMode(MappingMode::Twips);
    // In twips y grows upward, so a rectangle below the origin has a negative bottom. Ten twips
    // are less than a pixel, so a clip that survived the restore would show clearly in the clip
    // box.
    dc->setClipRect(Rect{0, 0, 10, -10});
    dc->restoreState();
    EXPECT_EQ(dc->selectedFont(), first);
    EXPECT_EQ(dc->mappingMode(), MappingMode::Text);
    // Text mode is back by now, so the box is in pixels and equals the whole bitmap.
    EXPECT_EQ(dc->clipBox(), (Rect{0, 0, 100, 100}));
    dc->restoreState(); // nothing saved: no change, no crash
    EXPECT_EQ(dc->selectedFont(), first);
}

TEST_F(DeviceContextTest, RegionsCombineByXorAsTheSelectionHighlightDoes)
{
    Region a(Rect{0, 0, 10, 10});
    Region b(Rect{5, 0, 15, 10});
    // The overlap, columns 5 to 9, drops out; columns 0 to 4 and 10 to 14 remain.
    Region x = a.xored(b);
    EXPECT_TRUE(x.contains(Point{2, 2}));
    EXPECT_FALSE(x.contains(Point{7, 2}));
    EXPECT_TRUE(x.contains(Point{12, 2}));
    // Applying the same region twice restores the first one, so a highlight drawn by inversion can
    // be removed by drawing it again.
    EXPECT_TRUE(x.xored(b) == a);
    EXPECT_TRUE(a.xored(a).isEmpty());
    EXPECT_EQ(a.united(b).boundingRect(), (Rect{0, 0, 15, 10}));
    EXPECT_EQ(a.intersected(b).boundingRect(), (Rect{5, 0, 10, 10}));
    // A rectangle without width encloses no point, whatever its height.
    EXPECT_TRUE(Region(Rect{5, 5, 5, 9}).isEmpty());
    EXPECT_EQ(Region(Rect{10, 10, 0, 0}).boundingRect(), (Rect{0, 0, 10, 10})); // normalised
}

TEST_F(DeviceContextTest, HostileBitmapBytesGiveAnEmptyBitmap)
{
    const std::uint8_t junk[] = {'B', 'M', 0xFF, 0xFF, 0xFF, 0x7F, 0,    0,    0,    0,    0x36, 0, 0, 0,  0x28,
                                 0,   0,   0,    0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 24, 0};
    EXPECT_TRUE(Bitmap::fromBytes(junk, sizeof junk).isNull());
    // A null pointer has to be noticed before the length is relied on, as the length given here is
    // not zero.
    EXPECT_TRUE(Bitmap::fromBytes(nullptr, 10).isNull());
    // 100000 * 100000 is ten thousand million pixels, more than a 32-bit count can hold; the
    // constructor answers with a null bitmap instead of failing.
    EXPECT_TRUE(Bitmap(100000, 100000).isNull());
    Bitmap empty;
    // A context can be made even for a null bitmap, so callers need no check of their own before
    // drawing. The test has nothing to compare here; it passes when both calls return.
    auto dc = DeviceContext::createForBitmap(empty);
    dc->fillRect(Rect{0, 0, 10, 10}, Color::black()); // discarded
    dc->drawBitmap(Rect{0, 0, 5, 5}, empty, Rect{0, 0, 5, 5});
}
