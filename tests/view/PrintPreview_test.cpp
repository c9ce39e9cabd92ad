// File > Print Preview from the view, in the toolkit's preview window on
// the offscreen display: it shows as many pages as File Print prints, with
// the same text, pages through them with Page Down, Page Up, Ctrl+Home and
// Ctrl+End, leaves the editor's screen layout and caret as they were, and
// its Print runs File Print (the print dialog, the same PDF file, the
// print methods and the signing help); closed, it prints nothing. A
// picture of it goes to the build's screenshots.

#include "tests/view/support/ViewStage.h"
#include "tests/view/support/PdfDialog.h"

#include "tests/support/PdfText.h"
#include "tests/support/TemporaryFolder.h"

#include "view/layout/CDocLayout.h"

#include "tools/sample-templates/SimpleWillTemplate.h"

#include "resources/ResourceIds.h"

#include "platform/print/PrintDialog.h"
#include "platform/print/PrintPreview.h"
#include "platform/print/PrintPreviewImplementation.h"
#include "platform/print/Printer.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QPrintPreviewDialog>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>

using testsupport::pdfPageCount;
using testsupport::pdfPages;
using viewtest::PdfDialog;
using viewtest::ViewStage;

namespace {

// Runs the steps inside the preview once it shows; the hook is taken away
// afterwards. Closes the preview when the steps did not.
class WhilePreviewShows {
public:
    explicit WhilePreviewShows(std::function<void(platform::PrintPreview&)> steps)
    {
        m_previous = platform::PrintPreview::setShownHook([this, steps](platform::PrintPreview& preview) {
            ++shown;
            steps(preview);
            preview.close();
        });
    }
    ~WhilePreviewShows() { platform::PrintPreview::setShownHook(std::move(m_previous)); }

    int shown = 0;

private:
    platform::PrintPreview::ShownHook m_previous;
};

// A key as the keyboard gives it to the preview's window.
void pressKey(platform::PrintPreview& preview, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* window = reinterpret_cast<QWidget*>(preview.implementation().dialog);
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

std::string allText(const std::filesystem::path& pdf)
{
    std::string all;
    for (const std::string& page : pdfPages(pdf))
        all += page + "\f";
    return all;
}

class PrintPreview : public ::testing::Test {
protected:
    void openAnsweredWill() { viewtest::openAnsweredWill(stage); }

    bool preview() { return stage.view().routeCommand(resources::Command::PrintPreview); }

    // File Print into its own PDF file: the pages it printed.
    int printed(const std::filesystem::path& pdf)
    {
        PdfDialog dialog(pdf);
        EXPECT_TRUE(stage.view().routeCommand(resources::Command::Print));
        EXPECT_EQ(dialog.shown, 1);
        return pdfPageCount(pdf);
    }

    TemporaryFolder folder;
    ViewStage stage;
    viewtest::RecordingInterview interview;
};

// Paragraphs of words numbered through, several pages of them.
void buildPages(TemplateBuilder& b)
{
    CcsiSection* section = b.addSection();
    for (int p = 0; p < 40; ++p) {
        std::string text;
        for (int w = 0; w < 60; ++w)
            text += "w" + std::to_string(p) + "x" + std::to_string(w) + " ";
        b.addText(b.addParagraph(section), text);
    }
}

TEST_F(PrintPreview, ShowsThePagesFilePrintPrintsAndPagesThroughThem)
{
    stage.open(buildPages, "PAGES");
    stage.interview();
    stage.paint();
    const std::filesystem::path filePrint = folder / "printed.pdf";
    const int pages = printed(filePrint);
    ASSERT_GE(pages, 3);

    // From the editor with its caret: the screen's layout stays as it is.
    stage.editor();
    stage.paint();
    const CDocLayout* screen = stage.state().GetLayout();
    const CParaMetrics* firstLine = screen->GetLine(0);
    const CDocPosition caret = stage.view().GetCaretPosition();

    const std::filesystem::path shownText = folder / "shown.pdf";
    WhilePreviewShows whileShown([&](platform::PrintPreview& shown) {
        EXPECT_EQ(shown.pageCount(), pages);
        EXPECT_EQ(shown.currentPage(), 1);
        struct Step {
            int key;
            Qt::KeyboardModifiers modifiers;
            int page;
        };
        const Step steps[] = {
            {Qt::Key_PageDown, Qt::NoModifier, 2},     {Qt::Key_PageUp, Qt::NoModifier, 1},
            {Qt::Key_PageUp, Qt::NoModifier, 1},       {Qt::Key_End, Qt::ControlModifier, pages},
            {Qt::Key_PageDown, Qt::NoModifier, pages}, {Qt::Key_Home, Qt::ControlModifier, 1},
        };
        for (const Step& step : steps) {
            pressKey(shown, step.key, step.modifiers);
            EXPECT_EQ(shown.currentPage(), step.page) << "key " << step.key;
        }

        QWidget* window = reinterpret_cast<QWidget*>(shown.implementation().dialog);
        const char* binary = std::getenv("HOMELEX_BINARY_DIR");
        const std::filesystem::path pictures = std::filesystem::path(binary && *binary ? binary : ".") / "screenshots";
        std::filesystem::create_directories(pictures);
        const QImage image = window->grab().toImage();
        EXPECT_TRUE(image.save(QString::fromStdString((pictures / "print-preview.png").string()), "PNG"));
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 4u) << "the pages and the tool bar are drawn";

        auto pdf = platform::Printer::openPdfFile(shownText.string());
        ASSERT_NE(pdf, nullptr);
        shown.drawPagesOn(*pdf);
    });
    ASSERT_TRUE(preview());
    ASSERT_EQ(whileShown.shown, 1);

    EXPECT_EQ(pdfPageCount(shownText), pages);
    EXPECT_EQ(allText(shownText), allText(filePrint));
    EXPECT_NE(allText(shownText).find("w39x59"), std::string::npos);

    // Closed: nothing printed, no print methods; the editor as it was.
    EXPECT_EQ(interview.calls.size(), 1u) << "only File Print's";
    EXPECT_EQ(stage.services().signingHelps, 1);
    stage.paint();
    EXPECT_EQ(stage.view().GetViewState(), ViewLayoutState::StateEditor);
    EXPECT_EQ(stage.state().GetLayout(), screen);
    EXPECT_EQ(stage.state().GetLayout()->GetLine(0), firstLine);
    EXPECT_EQ(stage.view().GetCaretPosition(), caret);
}

TEST_F(PrintPreview, ItsPrintRunsFilePrintAndGivesTheSamePdf)
{
    openAnsweredWill();
    const std::filesystem::path filePrint = folder / "printed.pdf";
    const int pages = printed(filePrint);

    const std::filesystem::path fromPreview = folder / "from-preview.pdf";
    PdfDialog dialog(fromPreview);
    WhilePreviewShows whileShown([](platform::PrintPreview& shown) { shown.requestPrint(); });
    ASSERT_TRUE(preview());
    EXPECT_EQ(whileShown.shown, 1);
    EXPECT_EQ(dialog.shown, 1) << "File Print's dialog";
    EXPECT_EQ(pdfPageCount(fromPreview), pages);
    EXPECT_EQ(allText(fromPreview), allText(filePrint));
    // The print methods and the signing help follow it as they follow File Print.
    ASSERT_EQ(interview.calls.size(), 2u);
    EXPECT_EQ(interview.calls[1].callerText, (fromPreview.parent_path() / "from-preview-schedule.pdf").string());
    EXPECT_EQ(stage.services().signingHelps, 2);
    EXPECT_FALSE(stage.view().IsPrinting());
}

} // namespace
