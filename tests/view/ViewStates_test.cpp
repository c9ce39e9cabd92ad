// The view's states as the application's mode drives them, the editor
// snapshot with Restore and the return to the interview, the interview's
// answer updates (repetitions added one at a time, "AutoScroll"), and the
// focus: the interview's keys go to the panel, the editor's caret comes
// back to the character it stood at. Edits are made the way the editing
// commands make them: the body changed in place, its section noted for
// the next re-layout.

#include "tests/view/support/ViewStage.h"

#include "view/layout/CCyclicEditor.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CParaLayout.h"
#include "view/layout/CParaMetrics.h"
#include "view/layout/CSectionLayout.h"

#include "tools/sample-templates/SimpleWillTemplate.h"

#include "document/CHomelexDoc.h"
#include "model/CcsiCharStyle.h"
#include "model/CcsiDocInfo.h"
#include "model/CcsiEntryField.h"
#include "model/CcsiFragment.h"
#include "model/CcsiParagraph.h"
#include "model/CcsiScreens.h"
#include "model/CcsiSection.h"
#include "resources/ResourceIds.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/storage/Stream.h"
#include "platform/storage/StorageMode.h"
#include "platform/ui/Caret.h"

#include "platform/ui/MenuTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace SimpleWill;
using platform::Variant;
using viewtest::ViewStage;

namespace {

bool shows(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

CcsiTextFragment* findText(CHomelexDoc& document, const std::string& text)
{
    CcsiScreens* body = document.GetDocInfo()->GetScreens();
    for (CTleaf* node = CTleaf::GetNextInTree(body, body); node; node = CTleaf::GetNextInTree(node, body)) {
        auto* fragment = dynamic_cast<CcsiTextFragment*>(node);
        if (fragment && fragment->GetText() == text)
            return fragment;
    }
    return nullptr;
}

CcsiSection* sectionOf(CcsiFragment* fragment)
{
    return dynamic_cast<CcsiSection*>(fragment->GetParent()->GetParent());
}

// What an editing command leaves behind: the text changed in place and
// its paragraph and section noted for the next re-layout.
void editText(ViewStage& stage, CcsiTextFragment* fragment, const std::string& text)
{
    fragment->SetText(text);
    CcsiSection* section = sectionOf(fragment);
    stage.state().GetLayout()->MarkParagraphChanged(static_cast<CcsiParagraph*>(fragment->GetParent()), 0);
    stage.state().Changes().AppendChangedSection(section, 0);
    stage.view().RelayoutChanged();
}

CcsiEntryFragment* bodyNodeOf(ViewStage& stage, std::uint32_t fieldId)
{
    return static_cast<CcsiEntryField*>(stage.document().FindItemById(fieldId))->GetBodyNode();
}

// The repetitions laid out beyond the first child.
int childRepetitions(ViewStage& stage)
{
    const CDocLayout* layout = stage.state().GetLayout();
    const CSectionLayout* children =
        layout ? layout->SectionLayoutOf(sectionOf(bodyNodeOf(stage, idOf(ChildName)))) : nullptr;
    return children ? children->GetRepetitionCount() : -1;
}

class ViewStates : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.open([](TemplateBuilder& b) { SimpleWill::build(b); }, "WILL");
        stage.interview();
        stage.paint();
        viewtest::answerSampleWill(stage);
        stage.paint();
    }

    ViewStage stage;
};

TEST_F(ViewStates, TheModeGivesTheState)
{
    EXPECT_EQ(stage.view().GetViewState(), ViewLayoutState::StateDisplay);
    stage.editor();
    EXPECT_EQ(stage.view().GetViewState(), ViewLayoutState::StateEditor);
    EXPECT_EQ(stage.view().GetSnapshotState(), CHomelexView::SnapshotTaken);
    EXPECT_TRUE(stage.view().GetSnapshot().IsTaken());
    stage.shell().SetEditMode(0);
    EXPECT_EQ(stage.view().GetViewState(), ViewLayoutState::StateIdle);
}

TEST_F(ViewStates, RestoreDropsTheEditorsChangesAndCanBeRepeated)
{
    stage.editor();
    const std::vector<std::string> atEntry = stage.lineTexts();
    editText(stage, findText(stage.document(), "MY FAMILY"), "MY HOUSEHOLD");
    ASSERT_TRUE(shows(stage.lineTexts(), "MY HOUSEHOLD"));
    stage.document().setModifiedFlag(false);

    for (int time = 0; time < 2; ++time) {
        EXPECT_TRUE(stage.view().routeCommand(resources::Command::Restore));
        EXPECT_EQ(stage.view().GetViewState(), ViewLayoutState::StateRestorePending);
        stage.paint();
        EXPECT_EQ(stage.lineTexts(), atEntry) << "restore " << time + 1;
        // The paint re-enters the editor without a new snapshot.
        EXPECT_EQ(stage.view().GetViewState(), ViewLayoutState::StateEditor);
        EXPECT_EQ(stage.view().GetSnapshotState(), CHomelexView::SnapshotTaken);
    }
    EXPECT_FALSE(stage.document().isModified()) << "Restore does not change the modified flag";
}

TEST_F(ViewStates, TheReturnToTheInterviewDropsTheEditsAndKeepsTheAnswers)
{
    stage.editor();
    editText(stage, findText(stage.document(), "MY FAMILY"), "MY HOUSEHOLD");
    stage.interview();
    EXPECT_EQ(stage.view().GetSnapshotState(), CHomelexView::SnapshotNotTaken);
    stage.paint();
    EXPECT_EQ(stage.view().GetViewState(), ViewLayoutState::StateDisplay) << "the interview stays";
    const std::vector<std::string> lines = stage.lineTexts();
    EXPECT_FALSE(shows(lines, "MY HOUSEHOLD"));
    EXPECT_TRUE(shows(lines, "MY FAMILY"));
    for (const char* child : viewtest::SampleChildren)
        EXPECT_TRUE(shows(lines, child)) << child;
    EXPECT_NE(stage.document().GetAnswerById(idOf(TestatorName), 0), nullptr);
}

TEST_F(ViewStates, ReenteringTheEditorTakesANewSnapshot)
{
    // The first snapshot knows three children; the interview adds a fourth
    // before the editor opens again.
    stage.editor();
    stage.interview();
    stage.paint();
    stage.answer(idOf(Children), Variant(std::int16_t(1)), 3);
    stage.answer(idOf(ChildNumber), Variant("4"), 3);
    stage.answer(idOf(ChildName), Variant("Dot Doe"), 3);
    stage.paint();
    ASSERT_EQ(childRepetitions(stage), 3);

    stage.editor();
    EXPECT_EQ(stage.view().scrollPosition(), (platform::Point{0, 0}));
    editText(stage, findText(stage.document(), "MY FAMILY"), "MY HOUSEHOLD");
    stage.view().OnFormatRestore();
    stage.paint();
    EXPECT_FALSE(shows(stage.lineTexts(), "MY HOUSEHOLD"));
    EXPECT_TRUE(shows(stage.lineTexts(), "Dot Doe")) << "the new snapshot has four children";
    EXPECT_EQ(childRepetitions(stage), 3);
}

TEST_F(ViewStates, RepetitionsKeepTheirCountsAndTextsAcrossARestore)
{
    stage.editor();
    CCyclicEditor* editor = stage.state().GetCyclicEditor();
    CcsiEntryFragment* name = bodyNodeOf(stage, idOf(ChildName));
    ASSERT_NE(editor->GetFragmentText(name, 2), nullptr);
    EXPECT_EQ(*editor->GetFragmentText(name, 2), "Cal Doe");
    // Edited after the snapshot: the restore brings the snapshot's back.
    editor->SetFragmentText(name, "Carl Doe", 2);
    stage.view().OnFormatRestore();
    stage.paint();
    EXPECT_EQ(childRepetitions(stage), 2);
    editor = stage.state().GetCyclicEditor();
    name = bodyNodeOf(stage, idOf(ChildName));
    ASSERT_NE(editor->GetFragmentText(name, 2), nullptr);
    EXPECT_EQ(*editor->GetFragmentText(name, 2), "Cal Doe");
    EXPECT_TRUE(shows(stage.lineTexts(), "3. Cal Doe"));
}

// A damaged snapshot cannot be read: the failure is reported and the
// document keeps the body it has, so that a save never writes an empty one.
TEST_F(ViewStates, AFailedSnapshotReadKeepsTheDocumentsBody)
{
    for (const char* damaged : {"Screens Stream", "Cyclic Editor Stream"}) {
        SCOPED_TRACE(damaged);
        stage.editor();
        editText(stage, findText(stage.document(), "GIFT OF MY PROPERTY"), "GIFTS");
        platform::Storage* scratch = stage.view().GetSnapshot().GetStorage();
        ASSERT_NE(scratch, nullptr);
        std::shared_ptr<platform::Stream> stream;
        ASSERT_TRUE(platform::isSuccess(scratch->createStream(
            damaged,
            platform::StorageMode::Create | platform::StorageMode::ReadWrite | platform::StorageMode::ShareExclusive,
            stream)));
        const char garbage[] = "\x05\x00\xff\xff\x00\x00not a stream";
        stream->write(garbage, sizeof garbage);
        stream.reset();

        platform::MessageBoxRecorder boxes;
        stage.interview();
        EXPECT_EQ(boxes.requests().size(), 1u) << "the failure is reported";
        stage.paint();
        EXPECT_GT(stage.document().GetDocInfo()->GetScreens()->GetCount(), 0);
        const std::vector<std::string> lines = stage.lineTexts();
        EXPECT_TRUE(shows(lines, "GIFTS")) << "the body as it stood";
        EXPECT_TRUE(shows(lines, "OF Jane Doe"));

        // What a save then writes is that body.
        const auto saved = doctest_support::programFolder() / "after-failed-restore.hlx";
        ASSERT_TRUE(stage.document().OnSaveDocument(saved.string()));
        stage.openFile(saved);
        stage.interview();
        stage.paint();
        EXPECT_TRUE(shows(stage.lineTexts(), "GIFTS"));
        EXPECT_TRUE(shows(stage.lineTexts(), "I appoint Ray Roe as executor"));
        editText(stage, findText(stage.document(), "GIFTS"), "GIFT OF MY PROPERTY");
    }
}

TEST_F(ViewStates, UpdatesAddOneRepetitionEachAndNoneAfterARemoval)
{
    ASSERT_EQ(childRepetitions(stage), 2);
    // Straight from the third child to the sixth: one more per update.
    stage.answer(idOf(Children), Variant(std::int16_t(1)), 5);
    EXPECT_EQ(childRepetitions(stage), 3);
    stage.answer(idOf(ChildName), Variant("Fay Doe"), 5);
    EXPECT_EQ(childRepetitions(stage), 4);
    stage.answer(idOf(ChildNumber), Variant("6"), 5);
    EXPECT_EQ(childRepetitions(stage), 5);

    // A repetition removed: the next update adds none, whatever it carries;
    // the one after adds again.
    ASSERT_TRUE(stage.document().RemoveAnswer(idOf(Children), 4));
    EXPECT_EQ(childRepetitions(stage), 4);
    stage.answer(idOf(ChildName), Variant("Gus Doe"), 6);
    EXPECT_EQ(childRepetitions(stage), 4);
    stage.answer(idOf(ChildNumber), Variant("7"), 6);
    EXPECT_EQ(childRepetitions(stage), 5);
}

TEST_F(ViewStates, AnUpdateBeforeTheFirstLayoutOrWithoutAFieldChangesNothing)
{
    ViewStage fresh;
    fresh.open([](TemplateBuilder& b) { SimpleWill::build(b); }, "WILL");
    fresh.view().AnswerUpdated(0, fresh.document().FindItemById(idOf(TestatorName)));
    EXPECT_FALSE(fresh.state().HasLayout());

    const int height = stage.view().GetDocumentSize().height;
    stage.state().GetLayout()->Hidden().pending = true;
    stage.view().AnswerUpdated(0, nullptr);
    EXPECT_FALSE(stage.state().GetLayout()->Hidden().pending);
    EXPECT_EQ(stage.view().GetDocumentSize().height, height);
}

// A long document: the signing paragraph lies some thirty pages down,
// where scrolling by any other scale than the view's own misses it.
void longWill(TemplateBuilder& b)
{
    CcsiSection* section = b.addSection();
    for (int i = 0; i < 1500; ++i)
        b.addText(b.addParagraph(section), "Article " + std::to_string(i + 1) + " of a long document.");
    CcsiParagraph* signing = b.addParagraph(section);
    b.addText(signing, "Signed by ");
    b.addEntryField(nullptr, 7, CcsiField::TextKind, b.addEntry(signing), "", 20);
}

TEST(AutoScroll, BringsTheAnswersLineIntoTheWindowOnlyWhenOn)
{
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        ViewStage stage;
        stage.services().autoScroll = on;
        stage.open(longWill);
        stage.interview();
        stage.showAndPaint();
        ASSERT_GT(stage.view().viewportSize().height, 100);
        stage.answer(7, Variant("Jane Doe"));
        const platform::Point position = stage.view().scrollPosition();
        if (!on) {
            EXPECT_EQ(position, (platform::Point{0, 0}));
            continue;
        }
        // The answer's line, in the window's pixels, lies inside the window.
        CDocLayout& layout = *stage.state().GetLayout();
        int line = -1;
        for (int n = 0; n < layout.GetLineCount(); ++n)
            if (layout.GetLineText(n).find("Signed by Jane Doe") != std::string::npos)
                line = n;
        ASSERT_GE(line, 0);
        std::unique_ptr<platform::DeviceContext> dc = stage.view().GetPreparedContext();
        const platform::Rect onScreen = dc->logicalToDevice(layout.GetLineRect(line)).normalized();
        EXPECT_GE(onScreen.top, 0);
        EXPECT_LE(onScreen.bottom, stage.view().viewportSize().height);
        EXPECT_GT(position.y, 0);
    }
}

TEST(ViewFocus, TheInterviewsKeysGoToThePanelAndTheEditorsCaretComesBack)
{
    ViewStage stage;
    stage.open(longWill);
    stage.interview();
    stage.showAndPaint();
    platform::Window* panel = stage.frame().controlBar(CHomelexView::InterviewPanelBarId);
    ASSERT_NE(panel, nullptr);
    panel->show();
    stage.view().OnSetFocus();
    EXPECT_TRUE(panel->hasFocus());
    EXPECT_NE(platform::Caret::owner(), &stage.view()) << "no caret in the interview";

    stage.editor();
    ASSERT_EQ(platform::Caret::owner(), &stage.view());
    const platform::Point top = platform::Caret::position();
    // Three columns in, so that coming back to the start would show.
    for (int i = 0; i < 3; ++i)
        stage.view().onKeyDown(platform::VirtualKey::Right, 0);
    const CDocPosition moved = stage.view().GetCaretPosition();
    const platform::Point movedPoint = platform::Caret::position();
    EXPECT_NE(movedPoint, top);
    stage.view().OnKillFocus();
    EXPECT_EQ(platform::Caret::owner(), nullptr);
    stage.view().OnSetFocus();
    ASSERT_EQ(platform::Caret::owner(), &stage.view());
    // Back at the place in the text it left, on the character boundary.
    EXPECT_EQ(stage.view().GetCaretPosition(), moved);
    EXPECT_EQ(platform::Caret::position(), movedPoint);
}

} // namespace
