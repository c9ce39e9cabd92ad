// The document view in its frame: the page metrics on the screen, the
// document's extent before and after the first paint, what a paint draws
// (nothing while there is nothing to show), the sample will laid out with
// its answers and children, and the commands the view takes.

#include "tests/view/support/ViewStage.h"

#include "tests/support/TemporaryFolder.h"

#include "view/ViewTextRecorder.h"
#include "view/layout/CCyclicEditor.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CParaMetrics.h"

#include "tools/sample-templates/SimpleWillTemplate.h"

#include "document/CHomelexDoc.h"
#include "document/DocumentMessages.h"
#include "model/CcsiCharStyle.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiFragment.h"
#include "resources/ResourceIds.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/paint/DeviceContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

using platform::Variant;
using viewtest::ViewStage;

namespace {

// The pixels of the picture that are not white.
int inkedPixels(const platform::Bitmap& picture)
{
    int inked = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            if (!(picture.pixel(x, y) == platform::Color::white()))
                ++inked;
    return inked;
}

void oneParagraph(TemplateBuilder& b)
{
    b.addText(b.addParagraph(b.addSection()), "A single paragraph of plain text.");
}

TEST(DocumentView, PageMetricsOnTheScreen)
{
    ViewStage stage;
    stage.open(oneParagraph);
    stage.paint();
    CDocLayout& layout = *stage.state().GetLayout();
    const PageMetrics& state = layout.Metrics();
    // 720 units span the display's width: a page of 8.5 inches is 714.
    EXPECT_EQ(state.unitsPerInchX, 84);
    EXPECT_EQ(state.leftMargin, 84);
    EXPECT_EQ(state.pageWidth, 714);
    EXPECT_EQ(state.rightEdge, 630);
    EXPECT_EQ(state.textWidth, 546);
    // Down, a unit is a 720th of the display's height; the fonts are scaled
    // so that a 12-point style keeps its size on any display.
    std::unique_ptr<platform::DeviceContext> display = platform::DeviceContext::createForDisplay();
    const int vertical = display->deviceCapability(platform::DeviceCapability::VerticalResolution);
    ASSERT_GT(vertical, 0);
    EXPECT_FLOAT_EQ(state.fontScale, 768.0f / static_cast<float>(vertical));
    const CcsiCharStyle* style = layout.GetLine(0)->m_fragments.front()->GetCharStyle();
    const int expected = -static_cast<int>(120.0f / 720.0f * state.unitsPerInchY * state.fontScale);
    EXPECT_EQ(layout.Fonts().FontOf(style).height, expected);
}

TEST(DocumentView, TheExtentIsOnePageUntilTheFirstPaintThenTheLaidOutHeight)
{
    ViewStage stage;
    stage.open(oneParagraph);
    const ViewLayoutState& state = stage.state();
    const int pixelsY =
        platform::DeviceContext::createForDisplay()->deviceCapability(platform::DeviceCapability::LogicalPixelsY);
    EXPECT_EQ(stage.view().GetDocumentSize(),
              (platform::Size{static_cast<int>(84 * 8.5), static_cast<int>(pixelsY * 11.0)}));
    stage.paint();
    ASSERT_TRUE(state.HasLayout());
    const CDocLayout& layout = *state.GetLayout();
    EXPECT_EQ(stage.view().GetDocumentSize(),
              (platform::Size{0, layout.GetDocumentHeight() + 3 * layout.Metrics().topMargin}));
    EXPECT_GT(layout.GetDocumentHeight(), 0);
    EXPECT_EQ(stage.view().GetViewState(), ViewLayoutState::StateDisplay) << "a full pass shows the document";
}

TEST(DocumentView, APaintDrawsTheDocumentAndNothingWhileThereIsNothingToShow)
{
    ViewStage stage;
    EXPECT_EQ(inkedPixels(stage.paint()), 0) << "the start's empty document";
    stage.open(oneParagraph);
    EXPECT_GT(inkedPixels(stage.paint()), 20);

    stage.document().SetConverting(1);
    EXPECT_EQ(inkedPixels(stage.paint()), 0) << "while an older file is converted";
    stage.document().SetConverting(0);
    EXPECT_GT(inkedPixels(stage.paint()), 20);
}

TEST(DocumentView, ShowsTheSampleWillWithItsAnswersAndEachChildOnce)
{
    using namespace SimpleWill;
    ViewStage stage;
    stage.open([](TemplateBuilder& b) { SimpleWill::build(b); }, "WILL");
    stage.interview();
    stage.paint();
    viewtest::answerSampleWill(stage);
    stage.paint();
    const std::vector<std::string> lines = stage.lineTexts();
    const std::vector<std::string> children = {"1. Ann Doe, born May 04, 2010", "2. Ben Doe, born May 05, 2011",
                                               "3. Cal Doe, born May 06, 2012"};
    auto first = std::find(lines.begin(), lines.end(), children[0]);
    ASSERT_NE(first, lines.end()) << ::testing::PrintToString(lines);
    ASSERT_GE(std::distance(first, lines.end()), 3);
    EXPECT_EQ(std::vector<std::string>(first, first + 3), children);
    EXPECT_EQ(*(first - 1), "I have the following children:");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "OF Jane Doe"), lines.end());
    EXPECT_EQ(stage.view().GetDocumentSize().height,
              stage.state().GetLayout()->GetDocumentHeight() + 3 * stage.state().GetLayout()->Metrics().topMargin);
}

// As the program opens a document named on its command line: the saved
// will (left in the editor, the third child's name retyped there) is the
// frame's first document. Its answers show in the editor's first layout,
// its repetitions keep what the editor made of them, and its title names
// its template.
TEST(DocumentView, ASavedWillOpenedAsTheFirstDocumentShowsWhatWasSaved)
{
    using namespace SimpleWill;
    TemporaryFolder folder;
    const auto saved = folder / "will.hlx";
    {
        ViewStage stage;
        stage.open([](TemplateBuilder& b) { SimpleWill::build(b); }, "WILL");
        stage.interview();
        stage.paint();
        viewtest::answerSampleWill(stage);
        stage.paint();
        stage.editor();
        auto* name = static_cast<CcsiEntryField*>(stage.document().FindItemById(idOf(ChildName)))->GetBodyNode();
        stage.state().GetCyclicEditor()->SetFragmentText(name, "Carl Doe", 2);
        ASSERT_TRUE(stage.document().OnSaveDocument(saved.string()));
    }
    ViewStage stage(saved);
    EXPECT_EQ(stage.document().title(), "will.hlx [Simple Will]");
    // The frame takes the posted start messages: the interview's mode, then
    // the editor's.
    stage.interview();
    stage.editor();
    stage.paint();
    const std::vector<std::string> lines = stage.lineTexts();
    for (const char* shown :
         {"OF Jane Doe", "I am married to John Doe.", "1. Ann Doe, born May 04, 2010", "2. Ben Doe, born May 05, 2011",
          "3. Carl Doe, born May 06, 2012", "______________________________, Testator"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), shown), lines.end()) << shown << "\n"
                                                                             << ::testing::PrintToString(lines);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("City of Springfield, State of Ohio") != std::string::npos;
    }));
}

// New and Open through the framework, which also runs the view's first
// update: the interview or the editor is started once, not twice.
TEST(DocumentView, NewAndOpenPostTheStartMessagesOnce)
{
    namespace Msg = DocumentMessage;
    TemporaryFolder folder;
    ViewStage stage;
    stage.open([](TemplateBuilder& b) { SimpleWill::build(b); }, "WILL");
    auto count = [&](unsigned message) {
        const std::vector<unsigned> posted = stage.shell().messages();
        return std::count(posted.begin(), posted.end(), message);
    };
    EXPECT_EQ(count(Msg::StartInterview), 1) << "File New";
    EXPECT_EQ(count(Msg::ResumeInterview), 1) << "File New";

    struct Case {
        const char* name;
        std::uint16_t savedMode;
        unsigned follows;
    };
    for (const Case& c :
         {Case{"saved in the interview", 1, Msg::ResumeInterview}, Case{"saved in the editor", 2, Msg::ShowEditor}}) {
        SCOPED_TRACE(c.name);
        stage.shell().SetEditMode(c.savedMode);
        stage.paint();
        const auto saved = folder / (std::string(c.name) + ".hlx");
        ASSERT_TRUE(stage.document().OnSaveDocument(saved.string()));
        stage.shell().posted.clear();
        stage.openFile(saved);
        ASSERT_TRUE(stage.document().IsLoaded());
        EXPECT_EQ(count(Msg::StartInterview), 1);
        EXPECT_EQ(count(c.follows), 1);
        EXPECT_EQ(count(Msg::ResumeInterview) + count(Msg::ShowEditor), 1);
    }
}

// The view's shown lines as the real paints leave them, through the file
// that outside testing tools read.
std::string shownLines(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(DocumentView, AfterCloseTheClosedDocumentIsNoLongerPainted)
{
    TemporaryFolder folder;
    const auto lines = folder / "shown.txt";
    ::setenv(ViewTextRecorder::EnvironmentVariable, lines.c_str(), 1);
    ViewStage stage;
    ::unsetenv(ViewTextRecorder::EnvironmentVariable);
    stage.open([](TemplateBuilder& b) { SimpleWill::build(b); }, "WILL");
    stage.interview();
    viewtest::answerSampleWill(stage);
    stage.showAndPaint();
    ASSERT_NE(shownLines(lines).find("OF Jane Doe"), std::string::npos) << shownLines(lines);

    // Closed: the toolkit's next paints (nothing else) show no line of it.
    stage.document().setModifiedFlag(false);
    ASSERT_TRUE(stage.document().routeCommand(DocumentCommandId::Close));
    EXPECT_FALSE(stage.state().HasLayout()) << "nothing is kept of the closed document's layout";
    stage.showAndPaint();
    EXPECT_EQ(shownLines(lines), "");
}

TEST(DocumentView, CommandsItTakes)
{
    namespace Command = resources::Command;
    ViewStage stage;
    auto enabled = [&](int id) {
        platform::CommandState state;
        state.id = id;
        stage.view().routeUpdate(state);
        return state.enabled;
    };
    EXPECT_FALSE(enabled(Command::Print)) << "nothing loaded";
    stage.open(oneParagraph);
    EXPECT_TRUE(enabled(Command::Print));
    EXPECT_EQ(stage.view().sendMessage(platform::Message::HelpHitTest), CHomelexView::HelpHitTestContext);

    stage.interview();
    stage.paint();
    platform::MessageBoxRecorder boxes;
    EXPECT_FALSE(enabled(Command::Undo)) << "in the interview";
    EXPECT_TRUE(stage.view().routeCommand(Command::Undo));
    EXPECT_TRUE(boxes.requests().empty());
    stage.editor();
    EXPECT_TRUE(enabled(Command::Undo));
    const std::vector<std::string> before = stage.lineTexts();
    EXPECT_TRUE(stage.view().routeCommand(Command::Undo));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, "Undo under construction.");
    stage.paint();
    EXPECT_EQ(stage.lineTexts(), before) << "Undo changes nothing";
}

} // namespace
