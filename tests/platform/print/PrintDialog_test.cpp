// The print dialog: the real dialog, accepted headlessly, gives a printer
// whose job reaches the PDF stand-in of the default printer; a cancelled
// dialog gives none; a machine without printers is offered a PDF file; the
// set-up dialog's choice is kept for later prints.

#include "platform/print/PrintDialog.h"
#include "platform/ui/GuiApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// The final "-" sends the text to standard output, and the quotes hold a file name with spaces
// together. If the tool yields nothing the result is empty, so a search for printed text fails.
std::string pdfText(const fs::path& pdf)
{
    std::string output;
    std::string command = "pdftotext -layout '" + pdf.string() + "' -";
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        std::size_t n;
        // Only the n bytes just read are appended, since the buffer is not terminated and the last
        // block is usually short.
        while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            output.append(buffer.data(), n);
        pclose(pipe);
    }
    return output;
}

// Answers the next modal dialog that comes up.
void answerNextDialog(bool accept)
{
    // The dialog blocks its caller in an event loop of its own, so the answer has to be scheduled
    // before the dialog is run; the timer then fires inside that loop. It fires once and answers
    // one dialog.
    QTimer::singleShot(50, [accept] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        }
    });
}

// The environment variable and the dialog handler belong to the whole process, so TearDown resets
// both; otherwise they would carry over into later tests.
class PrintDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        folder = fs::temp_directory_path() / ("homelex-printdialog-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        pdf = folder / "default printer.pdf";
        ::setenv("HOMELEX_PRINT_TO_PDF", pdf.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("HOMELEX_PRINT_TO_PDF");
        // An empty handler takes out the one a test installed. That matters because such a handler
        // may hold references to the test's local variables.
        setPrintDialogHandler({});
        fs::remove_all(folder);
    }
    fs::path folder;
    fs::path pdf;
};

TEST_F(PrintDialogs, TheAcceptedDialogPrintsANamedJobOnTheChosenPrinter)
{
    PrintDialogOptions options;
    options.allowPageRange = true;
    answerNextDialog(true);
    std::unique_ptr<Printer> printer = runPrintDialog(nullptr, options);
    ASSERT_TRUE(printer);
    DeviceContext& dc = printer->deviceContext();
    ASSERT_TRUE(printer->startDocument("Simple Will"));
    ASSERT_TRUE(printer->startPage());
    FontDescription font;
    font.faceName = "Times New Roman";
    // A negative height asks for the em height rather than the whole cell. A sixth of an inch is
    // 12 points, so 600 dots per inch would give -100.
    font.height = -dc.deviceCapability(DeviceCapability::LogicalPixelsY) / 6;
    dc.selectFont(font);
    dc.textOut(200, 200, "Last Will and Testament");
    ASSERT_TRUE(printer->endPage());
    ASSERT_TRUE(printer->endDocument());
    // The file is read only after endDocument, when the job is complete.
    EXPECT_NE(pdfText(pdf).find("Last Will and Testament"), std::string::npos);
}

// A machine without printers (and without the PDF stand-in) still prints:
// the dialog offers a PDF file, and the file the user names is written.
TEST_F(PrintDialogs, TheDialogOffersAPdfFileWhoseNameTheUserChooses)
{
    ::unsetenv("HOMELEX_PRINT_TO_PDF");
    const fs::path chosen = folder / "my note.pdf";
    bool offered = false;
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        // The PDF entry is expected last in the list. An empty list gives -1, as does a dialog
        // without the list, and the next line then never touches the pointer.
        const int pdfEntry = printers ? printers->count() - 1 : -1;
        offered = pdfEntry >= 0 && printers->itemText(pdfEntry).contains(QStringLiteral("PDF")) && file;
        // Rejecting the dialog lets runPrintDialog return, so that the test can report the failure
        // instead of waiting in the dialog.
        if (!offered) {
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(pdfEntry);
        file->setText(QString::fromStdString(chosen.string()));
        dialog->accept();
    });
    PrintDialogOptions options;
    std::unique_ptr<Printer> printer = runPrintDialog(nullptr, options);
    ASSERT_TRUE(offered) << "the dialog offers no PDF file";
    ASSERT_TRUE(printer);
    ASSERT_TRUE(printer->startDocument("Promissory Note"));
    ASSERT_TRUE(printer->startPage());
    printer->deviceContext().textOut(200, 200, "PROMISSORY NOTE");
    ASSERT_TRUE(printer->endPage());
    ASSERT_TRUE(printer->endDocument());
    EXPECT_NE(pdfText(chosen).find("PROMISSORY NOTE"), std::string::npos);
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(PrintDialogs, ACancelledDialogGivesNoPrinter)
{
    PrintDialogOptions options;
    answerNextDialog(false);
    EXPECT_EQ(runPrintDialog(nullptr, options), nullptr);
    // The first timer is spent, so the set-up dialog needs an answer of its own.
    answerNextDialog(false);
    EXPECT_FALSE(runPrintSetupDialog(nullptr));
}

TEST_F(PrintDialogs, TestsCanAnswerTheDialogWithAPrinterOfTheirOwn)
{
    fs::path own = folder / "own.pdf";
    int asked = 0;
    // With a handler set no dialog has to be answered, so no timer is needed. The options arrive
    // by reference, and the page range written here is what the caller reads afterwards.
    setPrintDialogHandler([&](PrintDialogOptions& options) {
        ++asked;
        options.fromPage = 2;
        options.toPage = 3;
        return Printer::openPdfFile(own.string());
    });
    PrintDialogOptions options;
    std::unique_ptr<Printer> printer = runPrintDialog(nullptr, options);
    ASSERT_TRUE(printer);
    EXPECT_TRUE(printer->isPdfFile());
    EXPECT_EQ(options.fromPage, 2);
    EXPECT_EQ(asked, 1);
    // A handler that returns no printer has the same effect as a cancelled dialog.
    setPrintDialogHandler([](PrintDialogOptions&) { return std::unique_ptr<Printer>(); });
    EXPECT_EQ(runPrintDialog(nullptr, options), nullptr);
}

} // namespace
