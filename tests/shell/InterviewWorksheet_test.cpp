// Print Interview in the real program, on every sample template: the
// notice comes first, then the worksheet of the document's template comes
// out of the printer the print dialog chose (a PDF file here), with its
// title, every screen's question once, in the interview's order, whole on
// one page, and every page's footer; the interview itself goes on where it
// was. Cancel in the notice prints nothing. (The questionnaire has no
// interview of its own: its document runs the suggestions wizard, and the
// command is not offered for it.)

#include "document/CHomelexDoc.h"
#include "interview/panel/CInterviewBar.h"
#include "platform/message/MessageBoxRecorder.h"
#include "platform/print/PrintDialog.h"
#include "platform/ui/Dialog.h"
#include "resources/ResourceIds.h"
#include "shell/CHomelexApp.h"
#include "shell/CMainFrame.h"
#include "ShellTestSupport.h"
#include "tests/support/PdfText.h"

#include <gtest/gtest.h>

using namespace platform;
namespace Command = resources::Command;

namespace {

const std::vector<std::string> WillQuestions = {"Who is making this will?",
                                                "Are you married?",
                                                "Do you have any children?",
                                                "Tell us about your child.",
                                                "Who should care for your minor children?",
                                                "Who should receive your property?",
                                                "Who should carry out your will?",
                                                "When and where will you sign this will?"};

struct Sample {
    const char* file;
    const char* title;
    std::vector<std::string> questions; // in the interview's order
};

const std::vector<Sample>& samples()
{
    static const std::vector<Sample> all = {
        {"WILL.CSI", "Simple Will", WillQuestions},
        {"WILLCA.CSI", "", WillQuestions},
        {"WILLNY.CSI", "", WillQuestions},
        {"WILLTX.CSI", "", WillQuestions},
        {"PROMNOTE.CSI",
         "Promissory Note",
         {"Who are the parties to this promissory note?", "Tell us about the loan.",
          "When is the note signed, and when is the first payment due?",
          "Would you like a payment schedule printed with the note?"}},
    };
    return all;
}

class InterviewWorksheet : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        CMainFrame::SetMainScreenRunner([](CMainFrame&) { return DialogResult::Cancel; });
        setPrintDialogHandler([this](PrintDialogOptions&) {
            ++printDialogs;
            return Printer::openPdfFile(pdf.string());
        });
        Dialog::setModalHook([this](Dialog& dialog) {
            notices.push_back(dialog.dialogTemplate().id);
            dialog.endDialog(noticeAnswer);
        });
        app = std::make_unique<CHomelexApp>();
        ASSERT_TRUE(app->initInstance());
        frame = static_cast<CMainFrame*>(app->mainFrame());
        uitest::processEvents(30);
        notices.clear(); // the catalogue's build at the start
    }
    void TearDown() override
    {
        if (auto* doc = document())
            doc->setModifiedFlag(false);
        app.reset();
        Dialog::setModalHook({});
        setPrintDialogHandler({});
        CMainFrame::SetMainScreenRunner({});
    }
    CHomelexDoc* document() const { return frame ? dynamic_cast<CHomelexDoc*>(frame->activeDocument()) : nullptr; }

    // A new document from the shipped template; its interview starts.
    void newDocument(const std::string& file)
    {
        ASSERT_TRUE(CHomelexDoc::SetPendingFileName(platform::windowsText(shelltest::installSample(folder, file))));
        app->onFileNew();
        uitest::processEvents(50);
        ASSERT_NE(document(), nullptr);
        ASSERT_TRUE(document()->IsLoaded());
    }

    shelltest::ProgramFolder folder;
    std::filesystem::path pdf = folder.path() / "worksheet.pdf";
    std::unique_ptr<CHomelexApp> app;
    CMainFrame* frame = nullptr;
    int printDialogs = 0;
    std::vector<int> notices;
    int noticeAnswer = DialogResult::OK;
};

TEST_F(InterviewWorksheet, EverySampleTemplatePrintsEachOfItsQuestionsOnceInOrder)
{
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.file);
        newDocument(sample.file);
        std::filesystem::remove(pdf);
        notices.clear();
        const std::string questionBefore = frame->GetInterviewBar().GetQuestionName();
        ASSERT_TRUE(frame->commandState(Command::PrintInterview).enabled);
        frame->onCommandMessage(Command::PrintInterview);
        EXPECT_EQ(notices, std::vector<int>{resources::DialogId::PrintInterview});
        ASSERT_TRUE(std::filesystem::exists(pdf));
        if (std::string(sample.file) == "WILL.CSI")
            if (const char* binary = std::getenv("HOMELEX_BINARY_DIR")) {
                // The will's worksheet as a picture, beside the build's other
                // screenshots.
                const auto screenshots = std::filesystem::path(binary) / "screenshots";
                std::filesystem::create_directories(screenshots);
                testsupport::commandOutput("pdftoppm -r 80 -png -f 1 -l 1 -singlefile "
                                           + testsupport::shellQuoted(pdf.string()) + " "
                                           + testsupport::shellQuoted((screenshots / "worksheet-will").string()));
            }
        EXPECT_EQ(frame->GetInterviewBar().GetQuestionName(), questionBefore);

        // pdftotext's runs of blanks follow where the letters stand; they
        // are read as one.
        std::vector<std::string> pages;
        for (const std::string& page : testsupport::pdfPages(pdf))
            pages.push_back(testsupport::withSingleBlanks(page));
        ASSERT_FALSE(pages.empty());
        EXPECT_EQ(testsupport::pdfPageCount(pdf), static_cast<int>(pages.size()));
        const std::string title = document()->GetTemplateTitle();
        if (*sample.title) {
            EXPECT_EQ(title, sample.title);
        }
        EXPECT_NE(pages[0].find(title + " - Interview Questions"), std::string::npos);
        EXPECT_NE(pages[0].find("** THIS WORKSHEET CANNOT BE USED AS A LEGALLY BINDING DOCUMENT. **"),
                  std::string::npos);
        std::string all;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            EXPECT_NE(pages[p].find(title + " - Page " + std::to_string(p + 1) + "\n"), std::string::npos) << p;
            all += pages[p];
        }
        std::size_t last = 0;
        for (const std::string& question : sample.questions) {
            const std::size_t at = all.find(question);
            ASSERT_NE(at, std::string::npos) << question;
            EXPECT_EQ(all.find(question, at + 1), std::string::npos) << question << " twice";
            EXPECT_GT(at, last) << question << " out of order";
            last = at;
        }
    }
}

TEST_F(InterviewWorksheet, TheNoticeComesFirstAndItsCancelPrintsNothing)
{
    newDocument("WILL.CSI");
    noticeAnswer = DialogResult::Cancel;
    frame->onCommandMessage(Command::PrintInterview);
    EXPECT_EQ(notices, std::vector<int>{resources::DialogId::PrintInterview});
    EXPECT_EQ(printDialogs, 0);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    // The print dialog cancelled after the notice: told, nothing printed.
    noticeAnswer = DialogResult::OK;
    setPrintDialogHandler([](PrintDialogOptions&) { return nullptr; });
    MessageBoxRecorder boxes;
    frame->onCommandMessage(Command::PrintInterview);
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, "Printing has been canceled; or no printer selected.");
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

} // namespace
