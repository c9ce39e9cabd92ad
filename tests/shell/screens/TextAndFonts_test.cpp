// The font cache and the description pane's text codes and layout.

#include "ScreenTestSupport.h"

#include "shell/screens/CFontList.h"
#include "shell/screens/CRichTextDoc.h"
#include "shell/screens/CRichTextView.h"
#include "platform/paint/DeviceContext.h"

using namespace shell;

namespace {

// Each test feeds coded text to a document, lays it out at a pixel width and compares the runs
// that come back: their text, font entry, colours and position. The font cache is first checked
// alone, and at the end a pane shows the same layout with scrolling. Expected sizes are derived
// from the display's own resolution, so the checks hold on displays of differing density.
class TextAndFontsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        auto display = platform::DeviceContext::createForDisplay();
        m_dpiX = display->deviceCapability(platform::DeviceCapability::LogicalPixelsX);
        m_dpiY = display->deviceCapability(platform::DeviceCapability::LogicalPixelsY);
    }
    // The cast drops the fraction: at 96 dots per inch, 10 points give 13 pixels (13.33) and 14
    // points give 18 (18.67).
    int pointsX(int points) const { return static_cast<int>(m_dpiX / 72.0 * points); }
    int pointsY(int points) const { return static_cast<int>(m_dpiY / 72.0 * points); }

    // Lays the text out at the width; the runs as "text@x" per line.
    std::vector<std::vector<std::string>> lines(CRichTextDoc& doc, const std::string& text, int width = 400)
    {
        doc.SetText(text);
        int height = 0;
        EXPECT_TRUE(doc.LayoutText(width, height));
        m_height = height;
        std::vector<std::vector<std::string>> result;
        int lastY = -1;
        for (const TextRun& run : doc.GetRuns()) {
            // A change of y opens a new row, so runs must arrive line by line; a line without runs
            // leaves no row.
            if (run.y != lastY) {
                result.emplace_back();
                lastY = run.y;
            }
            result.back().push_back(doc.RunText(run));
        }
        return result;
    }

    int m_dpiX = 96;
    int m_dpiY = 96;
    int m_height = 0;
};

TEST_F(TextAndFontsTest, FontCacheKeepsOneEntryPerDescription)
{
    CFontList fonts;
    FontDesc arial{"Arial", 12, 400, 0, 0, 0};
    EXPECT_EQ(fonts.FindOrAdd(arial), 0);
    EXPECT_EQ(fonts.FindOrAdd(arial), 0);
    FontDesc upper = arial;
    upper.face = "ARIAL";
    EXPECT_EQ(fonts.FindOrAdd(upper), 1) << "faces compare with their case";
    FontDesc variant = arial;
    variant.variant = 1;
    EXPECT_EQ(fonts.FindOrAdd(variant), 2);
    // Entries 0 and 2 differ as keys, yet the fonts made from them are equal.
    EXPECT_EQ(*fonts.GetFont(2), *fonts.GetFont(0)) << "the variant only tells entries apart";
    FontDesc bold = arial;
    bold.weight = 1000;
    bold.height = 23;
    EXPECT_EQ(fonts.FindOrAdd(bold), 3);
    EXPECT_EQ(fonts.GetFont(3)->height, -23);
    EXPECT_GT(fonts.GetEntry(3)->GetLineHeight(), fonts.GetEntry(0)->GetLineHeight());
    // Four entries exist by now, so 4 is the first index past the end; it gives null, as a
    // negative index does.
    EXPECT_EQ(fonts.GetFont(4), nullptr);
    EXPECT_EQ(fonts.GetFont(-1), nullptr);
}

TEST_F(TextAndFontsTest, CodesSwitchWeightColourAndSize)
{
    CRichTextDoc doc;
    EXPECT_EQ(lines(doc, ""), (std::vector<std::vector<std::string>>{}));
    // The vertical margins are also measured with the horizontal resolution: 26 pixels in all at
    // 96 dots per inch.
    EXPECT_EQ(m_height, 2 * pointsX(10)) << "an empty text is two margins high";

    EXPECT_EQ(lines(doc, "@Bbold@b plain"), (std::vector<std::vector<std::string>>{{"bold", " plain"}}));
    // This refers to the document's own runs, so it is read before the next layout.
    const std::vector<TextRun>& runs = doc.GetRuns();
    EXPECT_EQ(doc.GetFonts().GetEntry(runs[0].font)->GetDescription().weight, 700);
    EXPECT_EQ(doc.GetFonts().GetEntry(runs[1].font)->GetDescription().weight, 400);

    // 256 is one past the channel's range and must give black, not a red clamped to 255.
    lines(doc, "@TC{255 0 0}red @TC{256 0 0}black @BC{0 0 255}on blue");
    EXPECT_EQ(doc.GetRuns()[0].textColour, (platform::Color{255, 0, 0}));
    EXPECT_EQ(doc.GetRuns()[1].textColour, (platform::Color{0, 0, 0}));
    EXPECT_EQ(doc.GetRuns()[2].backgroundColour, (platform::Color{0, 0, 255}));

    EXPECT_EQ(lines(doc, "@xyz @Habc"), (std::vector<std::vector<std::string>>{{"xyz ", "Habc"}}))
        << "no code: the letter stays as text";

    // The four runs are a, b, c and d. Size 0 keeps the 14 points in force, while size 10 lasts
    // beyond the line break.
    lines(doc, "a@S{0}b@S{10}c\r\nd");
    const CFontList& fonts = doc.GetFonts();
    EXPECT_EQ(fonts.GetEntry(doc.GetRuns()[0].font)->GetDescription().height, pointsY(14));
    EXPECT_EQ(fonts.GetEntry(doc.GetRuns()[1].font)->GetDescription().height, pointsY(14));
    EXPECT_EQ(fonts.GetEntry(doc.GetRuns()[2].font)->GetDescription().height, pointsY(10));
    EXPECT_EQ(fonts.GetEntry(doc.GetRuns()[3].font)->GetDescription().height, pointsY(10)) << "across paragraphs";
    EXPECT_EQ(fonts.GetEntry(doc.GetRuns()[0].font)->GetDescription().face, "COURIER");
}

TEST_F(TextAndFontsTest, LinesBreakBetweenWordsWithIndentsAndCentring)
{
    CRichTextDoc doc;
    const int margin = pointsX(10);
    // Blanks at the start of a line are not laid out; a word too long for
    // an empty line overflows it.
    auto broken = lines(doc, "   one two three four five six seven eight", 160);
    ASSERT_GE(broken.size(), 2u);
    EXPECT_EQ(broken[0][0].substr(0, 3), "one");
    for (const auto& line : broken)
        EXPECT_NE(line[0][0], ' ');
    // The three leading blanks take no width either: the first word sits right at the margin.
    EXPECT_EQ(doc.GetRuns()[0].x, margin);
    auto overflow = lines(doc, "Supercalifragilisticexpialidocious word", 60);
    EXPECT_EQ(overflow, (std::vector<std::vector<std::string>>{{"Supercalifragilisticexpialidocious"}, {"word"}}));

    // First-line and hanging indents take effect from the next line that
    // starts; a code inside a line moves nothing.
    lines(doc, "@I{20}@H{10}\nalpha beta gamma delta epsilon @Bzeta@b eta theta iota kappa", 160);
    ASSERT_GE(doc.GetLineStarts().size(), 2u);
    // Line starts are indexes into the runs, hence the double lookup.
    EXPECT_EQ(doc.GetRuns()[doc.GetLineStarts()[0]].x, margin + pointsX(20));
    EXPECT_EQ(doc.GetRuns()[doc.GetLineStarts()[1]].x, margin + pointsX(10));

    // Centring: half of what is left, less half a margin.
    lines(doc, "@Cmiddle\n@cleft", 400);
    const TextRun& centred = doc.GetRuns()[0];
    auto display = platform::DeviceContext::createForDisplay();
    // The word has to be measured in the run's own font, or the expected x would be off.
    display->selectFont(*doc.GetFonts().GetFont(centred.font));
    const int width = display->textExtent("middle").width;
    const int available = 400 - margin;
    // With a margin of 13 and a word 41 wide, available is 387 and x is 13 + (387 - 54 - 13) / 2 =
    // 173.
    EXPECT_EQ(centred.x, margin + (available - (margin + width) - margin) / 2);
    EXPECT_EQ(doc.GetRuns()[1].x, margin);
    EXPECT_GT(doc.GetRuns()[1].y, centred.y);
}

TEST_F(TextAndFontsTest, PaneScrollsItsTextAndCountsTheBottomMargin)
{
    // Declared before the pane, the host is destroyed after it.
    screentest::HostWindow host(400, 300);
    CRichTextView pane;
    ASSERT_TRUE(pane.Create(&host, platform::Rect{10, 10, 210, 110}));
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += "Line " + std::to_string(i) + "\r\n";
    EXPECT_TRUE(pane.SetText(text));
    const std::vector<TextRun>& runs = pane.GetDocument()->GetRuns();
    // The line break after the last line adds no run of its own.
    ASSERT_EQ(runs.size(), 30u);
    // Only the margin is added to the last run's y, with no line height.
    EXPECT_EQ(pane.GetTextHeight(), runs.back().y + pointsX(10));
    EXPECT_EQ(pane.totalSize().height, pane.GetTextHeight());
    // Thirty lines overfill the pane's 100 pixels, which leaves room to scroll.
    pane.sendMessage(0x115, 1); // one line down
    EXPECT_GT(pane.scrollPosition().y, 0);
    EXPECT_FALSE(pane.hasFocus());
}

} // namespace
