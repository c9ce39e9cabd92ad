// The document view in the program's own main frame, started as the
// program starts: a new will shows in the view through the interview's
// messages, the Editor command makes it the editor (snapshot taken),
// File Print from the frame's menu prints it, opens the will's signing
// instructions and returns to the editor, and the Interview command brings
// the interview back with the editor's changes dropped. Pictures of the view go to the build folder's
// "screenshots".

#include "tools/sample-templates/SampleSet.h"
#include "tools/sample-templates/SimpleWillTemplate.h"
#include "tests/support/TemporaryFolder.h"

#include "document/CHomelexDoc.h"
#include "model/CAnswerValue.h"
#include "model/CcsiFragment.h"
#include "model/CcsiScreens.h"
#include "model/CcsiDocInfo.h"
#include "platform/help/HelpViewer.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DocumentTemplate.h"
#include "platform/variant/Date.h"
#include "resources/ResourceIds.h"
#include "shell/CHomelexApp.h"
#include "shell/CMainFrame.h"
#include "view/CHomelexView.h"
#include "ShellTestSupport.h"
#include "platform/ui/WindowBridge.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

using namespace platform;
using namespace SimpleWill;
namespace Command = resources::Command;

namespace {

std::filesystem::path screenshotFolder()
{
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    std::filesystem::path folder = std::filesystem::path(binary && *binary ? binary : ".") / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

class DocumentViewInFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        CMainFrame::ResetMainScreenDismissed();
        CMainFrame::SetMainScreenRunner([](CMainFrame&) { return DialogResult::Cancel; });
        // Every notice (the editor's, the return to the interview's) is
        // answered with OK.
        Dialog::setModalHook([this](Dialog& d) {
            notices.push_back(d.dialogTemplate().id);
            d.endDialog(DialogResult::OK);
        });
        // The will's help beside the program, where its signing help is
        // looked for; the viewer records what it is asked to show.
        std::filesystem::create_directories(folder.path() / "HLP");
        std::filesystem::copy_file(shelltest::builtProgramFolder() / "HLP" / "WILL.HLP",
                                   folder.path() / "HLP" / "WILL.HLP");
        setHelpHandler([this](const HelpRequest& request) {
            helpShown.push_back(request);
            return true;
        });
    }
    void TearDown() override
    {
        setHelpHandler({});
        Dialog::setModalHook({});
        platform::setPrintDialogHandler({});
        app.reset();
        CMainFrame::SetMainScreenRunner({});
    }

    // The program starts, and File New makes a will in its frame.
    void startWithAWill()
    {
        for (const auto& sample : SampleSet::templates()) {
            if (std::string(sample.fileName) == FileName) {
                std::filesystem::create_directories(folder.path() / "CSI");
                ASSERT_TRUE(isSuccess(SampleSet::writeTemplate(sample, folder.path() / "CSI")));
            }
        }
        app = std::make_unique<CHomelexApp>();
        ASSERT_TRUE(app->initInstance());
        platform::widgetOf(frame())->resize(900, 720);
        ASSERT_TRUE(CHomelexDoc::SetPendingFileName((folder.path() / "CSI" / FileName).string()));
        app->onFileNew();
        ASSERT_TRUE(uitest::waitFor([&] { return app->GetEditMode() == 1; }));
        ASSERT_TRUE(uitest::waitFor([&] { return view().GetViewState() == ViewLayoutState::StateDisplay; }));
    }

    CMainFrame& frame() { return static_cast<CMainFrame&>(*app->mainFrame()); }
    CHomelexView& view() { return *dynamic_cast<CHomelexView*>(app->documentTemplate()->view()); }
    CHomelexDoc& document() { return *dynamic_cast<CHomelexDoc*>(app->documentTemplate()->document()); }

    // An answer as the interview panel stores it and tells the view.
    void answer(Field field, const Variant& value, std::uint16_t repeat = 0)
    {
        ASSERT_TRUE(document().SetAnswerById(std::make_unique<CAnswerValue>(value), idOf(field), repeat, true));
        view().AnswerUpdated(repeat, document().FindItemById(idOf(field)));
    }

    void answerTheWill()
    {
        answer(TestatorName, Variant("Jane Doe"));
        answer(TestatorCity, Variant("Springfield"));
        answer(TestatorState, Variant("Ohio"));
        answer(SpouseName, Variant("John Doe"));
        answer(SpouseClause, Variant(std::int16_t(1)));
        answer(HasChildren, Variant(std::int16_t(1)));
        const char* children[] = {"Ann Doe", "Ben Doe", "Cal Doe"};
        for (std::uint16_t k = 0; k < 3; ++k) {
            if (k > 0)
                answer(Children, Variant(std::int16_t(1)), k);
            answer(ChildNumber, Variant(std::to_string(k + 1)), k);
            answer(ChildName, Variant(std::string(children[k])), k);
            answer(ChildBorn, Variant(*Date::fromParts(2010 + k, 5, 4 + k)), k);
        }
        answer(PrimaryBeneficiary, Variant("John Doe"));
        answer(ExecutorName, Variant("Ray Roe"));
    }

    std::string grab(const std::string& name)
    {
        uitest::processEvents(50);
        QImage image = platform::widgetOf(frame())->grab().toImage();
        const auto file = screenshotFolder() / name;
        EXPECT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
        return file.string();
    }

    shelltest::ProgramFolder folder;
    std::unique_ptr<CHomelexApp> app;
    std::vector<int> notices;
    std::vector<HelpRequest> helpShown;
};

TEST_F(DocumentViewInFrame, FollowsTheFramesModesAndPrintsFromItsMenu)
{
    startWithAWill();
    answerTheWill();
    view().scrollToPosition(Point{0, 0});
    grab("document-view-interview.png");

    // The Editor command: the frame hides the panels and shows the editor.
    ASSERT_TRUE(frame().chooseMenuCommand(Command::Editor));
    ASSERT_TRUE(uitest::waitFor([&] { return app->GetEditMode() == 2; }));
    EXPECT_EQ(view().GetViewState(), ViewLayoutState::StateEditor);
    EXPECT_EQ(view().GetSnapshotState(), CHomelexView::SnapshotTaken);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), resources::DialogId::EditorWarning);

    // An edit the editor would make.
    CcsiScreens* body = document().GetDocInfo()->GetScreens();
    CcsiTextFragment* heading = nullptr;
    for (CTleaf* node = CTleaf::GetNextInTree(body, body); node && !heading; node = CTleaf::GetNextInTree(node, body))
        if (auto* text = dynamic_cast<CcsiTextFragment*>(node); text && text->GetText() == "MY FAMILY")
            heading = text;
    ASSERT_NE(heading, nullptr);
    heading->SetText("MY HOUSEHOLD");

    // File Print from the menu, into a PDF file.
    TemporaryFolder printed;
    const auto pdf = printed / "will.pdf";
    platform::setPrintDialogHandler([&](PrintDialogOptions&) { return Printer::openPdfFile(pdf.string()); });
    EXPECT_TRUE(frame().commandState(Command::Print).enabled);
    ASSERT_TRUE(frame().chooseMenuCommand(Command::Print));
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GE(view().GetPrintedPageCount(), 1);
    // "PrintSigning" is on by default: the will's signing instructions.
    ASSERT_EQ(helpShown.size(), 1u);
    EXPECT_EQ(std::filesystem::path(helpShown[0].helpFile), folder.path() / "HLP" / "WILL.HLP");
    EXPECT_EQ(helpShown[0].command, HelpCommand::Context);
    EXPECT_EQ(helpShown[0].context, document().GetDocInfo()->GetHelpContext());
    EXPECT_NE(helpShown[0].context, 0u);
    // The next paint returns to the editor.
    ASSERT_TRUE(uitest::waitFor([&] { return view().GetViewState() == ViewLayoutState::StateEditor; }))
        << view().GetViewState() << " built " << view().LayoutState().IsLayoutBuilt() << " visible "
        << view().isVisible() << " mode " << app->GetEditMode();
    EXPECT_EQ(app->GetEditMode(), 2);
    EXPECT_EQ(view().GetSnapshotState(), CHomelexView::SnapshotTaken);
    grab("document-view-editor.png");

    // The Interview command: after its notice the interview comes back
    // and the edit is gone.
    ASSERT_TRUE(frame().chooseMenuCommand(Command::Interview));
    ASSERT_TRUE(uitest::waitFor([&] { return app->GetEditMode() == 1; }));
    EXPECT_EQ(notices.back(), resources::DialogId::ReturnToInterview);
    ASSERT_TRUE(uitest::waitFor([&] { return view().GetViewState() == ViewLayoutState::StateDisplay; }));
    bool restored = false;
    body = document().GetDocInfo()->GetScreens();
    for (CTleaf* node = CTleaf::GetNextInTree(body, body); node; node = CTleaf::GetNextInTree(node, body))
        if (auto* text = dynamic_cast<CcsiTextFragment*>(node); text && text->GetText() == "MY FAMILY")
            restored = true;
    EXPECT_TRUE(restored);
    EXPECT_NE(document().GetAnswerById(idOf(TestatorName), 0), nullptr) << "the answers stay";
}

// A document opens in the mode it was saved in, and the frame agrees with
// the view: the interview panel beside the interview, none beside the
// editor.
TEST_F(DocumentViewInFrame, AReopenedDocumentShowsThePanelOfTheModeItWasSavedIn)
{
    startWithAWill();
    answerTheWill();
    TemporaryFolder saved;
    struct Case {
        const char* name;
        std::uint16_t mode;
        std::uint16_t state;
        bool panel;
    };
    for (const Case& c : {Case{"editor.hlx", 2, ViewLayoutState::StateEditor, false},
                          Case{"interview.hlx", 1, ViewLayoutState::StateDisplay, true}}) {
        SCOPED_TRACE(c.name);
        if (app->GetEditMode() != c.mode) {
            ASSERT_TRUE(frame().chooseMenuCommand(c.mode == 2 ? Command::Editor : Command::Interview));
            ASSERT_TRUE(uitest::waitFor([&] { return app->GetEditMode() == c.mode; }));
        }
        ASSERT_TRUE(uitest::waitFor([&] { return view().GetViewState() == c.state; }));
        EXPECT_EQ(frame().GetInterviewBar().isVisible(), c.panel) << "before the save";
        const auto path = saved / c.name;
        ASSERT_TRUE(document().doSave(path.string()));

        ASSERT_NE(app->openDocumentFile(path.string()), nullptr);
        ASSERT_TRUE(uitest::waitFor([&] { return app->GetEditMode() == c.mode && view().GetViewState() == c.state; }))
            << "mode " << app->GetEditMode() << " state " << view().GetViewState();
        uitest::processEvents(50);
        EXPECT_EQ(app->GetEditMode(), c.mode);
        EXPECT_EQ(view().GetViewState(), c.state);
        EXPECT_EQ(frame().GetInterviewBar().isVisible(), c.panel) << "after reopening";
        EXPECT_EQ(frame().GetPreviewTitleBar().isVisible(), c.panel);
    }
}

} // namespace
