// The document inside the window framework's single-document template:
// the start's empty document, New through a pending template, Save As by
// the command with the file dialog, reopening by path, and Close.
#include "../support/DocumentFixture.h"
#include "../support/OleInspection.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/ui/Application.h"
#include "platform/ui/DocumentTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/GuiApplication.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace doctest_support;

namespace {

// Runs the document through the framework's own template object instead of calling its New and
// Open handlers directly. The fixture gives an Application a SingleDocumentTemplate with factories
// for the document, frame and view, and swaps the file dialog for a handler that answers with
// saveAsPath. The single test is one chain: each step starts from the document the step before it
// left, so the steps cannot be reordered.
constexpr int Resource = 128;

class Framework : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        // Seven fields separated by newlines, the second left empty. The text is registered under
        // the same number the template gets below.
        registerString(Resource, "Homelex\n\nHomelex Document\nHomelex Files (*.hlx)\n.hlx\nHlx.Document\nHomelex");
        templatePath = writeSampleTemplate();
        application = std::make_unique<Application>();
        application->setProfilePath(folder / "HOMELEX.INI");
        application->setDocumentTemplate(std::make_unique<SingleDocumentTemplate>(
            Resource, [] { return std::make_unique<CHomelexDoc>(); }, [] { return std::make_unique<FrameWindow>(); },
            [] { return std::make_unique<View>(); }));
        // The handler reads saveAsPath when it is called, so a test can set the path just before
        // the command. Until then it answers nullopt, as a cancelled dialog would.
        previousDialog =
            setFileDialogHandler([this](FileDialogOptions&) -> std::optional<std::string> { return saveAsPath; });
    }
    void TearDown() override
    {
        // The handler holds a pointer to this fixture, so it must be replaced before the fixture
        // is destroyed.
        setFileDialogHandler(previousDialog);
        application.reset();
    }
    // Asks the template anew on each call, so no reference is kept from one opening to the next.
    // The cast holds because the factory makes nothing but CHomelexDoc.
    CHomelexDoc& document() { return static_cast<CHomelexDoc&>(*application->documentTemplate()->document()); }

    RecordingShell shell;
    TemporaryFolder folder;
    std::filesystem::path templatePath;
    std::unique_ptr<Application> application;
    FileDialogHandler previousDialog;
    std::optional<std::string> saveAsPath;
};

TEST_F(Framework, TheRoadOfOneDocumentThroughTheFramework)
{
    auto& templates = *application->documentTemplate();
    ASSERT_NE(templates.openDocumentFile(std::nullopt), nullptr) << "the start's empty document";
    EXPECT_EQ(document().GetDocInfo(), nullptr);
    EXPECT_EQ(shell.newDialogs, 0);

    // The next call is the same as the one for the empty document; only the pending name differs.
    // New uses the name up, so a later New would not pick it again.
    ASSERT_TRUE(CHomelexDoc::SetPendingFileName(templatePath.string()));
    ASSERT_NE(templates.openDocumentFile(std::nullopt), nullptr);
    EXPECT_EQ(shell.newDialogs, 0) << "the pending template instead of the dialog";
    EXPECT_TRUE(CHomelexDoc::GetPendingFileName().empty());
    EXPECT_TRUE(document().IsLoaded());
    EXPECT_TRUE(document().title().find(" [Simple Will]") != std::string::npos) << document().title();

    ASSERT_TRUE(
        document().SetAnswerById(std::make_unique<CAnswerValue>(std::string("Framework")), SampleField::Note, 0, true));
    saveAsPath = (folder / "framework.hlx").string();
    ASSERT_TRUE(document().routeCommand(DocumentCommand::FileSaveAs));
    EXPECT_EQ(document().title(), "framework.hlx [Simple Will]");
    EXPECT_FALSE(document().isModified());

    // Close leaves an empty document in the template, so the answer read after reopening must come
    // from the file.
    ASSERT_TRUE(document().routeCommand(DocumentCommandId::Close));
    EXPECT_EQ(document().title(), "Untitled");
    EXPECT_EQ(document().GetDocInfo(), nullptr);

    // However a document is opened, its title names its template.
    ASSERT_NE(templates.openDocumentFile(*saveAsPath), nullptr);
    EXPECT_EQ(document().title(), "framework.hlx [Simple Will]");
    auto answer = document().GetAnswerById(SampleField::Note, 0);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->variant().stringValue(), "Framework");

    // A file that is no document fails with its message.
    const auto damaged = folder / "damaged.hlx";
    writeFileBytes(damaged, "not a document");
    MessageBoxRecorder boxes;
    EXPECT_EQ(templates.openDocumentFile(damaged.string()), nullptr);
    EXPECT_EQ(boxes.requests().size(), 1u);
}

} // namespace
