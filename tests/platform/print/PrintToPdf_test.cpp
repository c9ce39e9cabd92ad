// Printing through the printer device context into a PDF file, read back with
// pdftotext: pages, fonts, text placement, aborted jobs, and the environment
// stand-in for the default printer.

#include "platform/print/Printer.h"
#include "platform/ui/GuiApplication.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// The folder is named after the process, and creating it again is no error if it already exists.
fs::path makeTempFolder()
{
    fs::path base = fs::temp_directory_path() / ("homelex-print-" + std::to_string(::getpid()));
    fs::create_directories(base);
    return base;
}

// Page 0 reads the whole document. A page above 0 becomes both the first and the last page of the
// range: 2 gives "-f 2 -l 2".
std::string pdfText(const fs::path& pdf, int page = 0)
{
    std::string command = "pdftotext -layout ";
    if (page > 0)
        command += "-f " + std::to_string(page) + " -l " + std::to_string(page) + " ";
    command += "'" + pdf.string() + "' -";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        std::size_t n;
        while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            output.append(buffer.data(), n);
        pclose(pipe);
    }
    return output;
}

int pdfPageCount(const fs::path& pdf)
{
    std::string command = "pdfinfo '" + pdf.string() + "' 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        std::size_t n;
        while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            output.append(buffer.data(), n);
        pclose(pipe);
    }
    auto at = output.find("Pages:");
    // The label "Pages:" is six characters long, and atoi skips the blanks between it and the
    // number. Without the label the result is -1, which cannot be mistaken for a page count.
    return at == std::string::npos ? -1 : std::atoi(output.c_str() + at + 6);
}

// The isotropic 360-units-per-inch set-up that report printing uses.
void prepareIsotropic(DeviceContext& dc)
{
    // One logical unit becomes 1/360 inch whatever the resolution: at 600 dots per inch, 360 units
    // cover 600 pixels. The order is the one Windows GDI asks for: the mode first, as fixed modes
    // ignore extents, then the window extent before the viewport extent.
    dc.setMappingMode(MappingMode::Isotropic);
    dc.setWindowExtent(Size{360, 360});
    dc.setViewportExtent(Size{dc.deviceCapability(DeviceCapability::LogicalPixelsX),
                              dc.deviceCapability(DeviceCapability::LogicalPixelsY)});
}

class PrintToPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureGuiApplication();
        folder = makeTempFolder();
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

} // namespace

// Follows a whole job from measuring text to reading back both pages, with the font changed and a
// line drawn on each page.
TEST_F(PrintToPdf, TwoPagesWithFontsAndALineComeOutAsText)
{
    fs::path pdf = folder / "two pages.pdf";
    auto printer = Printer::openPdfFile(pdf.string());
    ASSERT_TRUE(printer);
    DeviceContext& dc = printer->deviceContext();
    prepareIsotropic(dc);

    // Metrics are there before the document starts, as pagination needs them.
    FontDescription courier;
    courier.faceName = "Courier New";
    courier.height = -40;
    courier.weight = FontWeight::Normal;
    dc.selectFont(courier);
    TextMetrics metrics = dc.textMetrics();
    EXPECT_NEAR(metrics.height, 45, 3); // a 40-unit em with the face's ascent and descent
    EXPECT_TRUE(metrics.fixedPitch);
    // Ten characters of 0.6 em at an em of 40 units make 10 x 24 = 240 units.
    Size extent = dc.textExtent("0123456789");
    EXPECT_NEAR(extent.width, 240, 2); // fixed pitch: 0.6 em per character

    ASSERT_TRUE(printer->startDocument("Amortization Schedule"));
    for (int page = 1; page <= 2; ++page) {
        ASSERT_TRUE(printer->startPage());
        // The mapping is set again on each page, so the coordinates do not depend on it lasting
        // from one page to the next.
        prepareIsotropic(dc);
        FontDescription heading;
        heading.faceName = "Arial";
        // A positive height is that of the whole character cell, unlike the negative em height
        // used for the Courier font above.
        heading.height = 51;
        heading.weight = FontWeight::Bold;
        dc.selectFont(heading);
        dc.textOut(100, 100, "Loan Amortization Schedule");
        dc.selectFont(courier);
        dc.textOut(100, 300, "Page " + std::to_string(page) + " of 2");
        dc.moveTo(100, 400);
        dc.lineTo(1000, 400);
        ASSERT_TRUE(printer->endPage());
        EXPECT_TRUE(printer->continueAfterPage());
    }
    ASSERT_TRUE(printer->endDocument());

    ASSERT_TRUE(fs::exists(pdf));
    // The part file belongs to a job still under way; after a successful end only the final name
    // may be left.
    EXPECT_FALSE(fs::exists(pdf.string() + ".part"));
    EXPECT_EQ(pdfPageCount(pdf), 2);
    std::string first = pdfText(pdf, 1);
    std::string second = pdfText(pdf, 2);
    EXPECT_NE(first.find("Loan Amortization Schedule"), std::string::npos) << first;
    EXPECT_NE(first.find("Page 1 of 2"), std::string::npos) << first;
    EXPECT_NE(second.find("Page 2 of 2"), std::string::npos) << second;
    // The first page's footer must not turn up here, which shows that the two pages were kept
    // apart.
    EXPECT_EQ(second.find("Page 1 of 2"), std::string::npos);
}

TEST_F(PrintToPdf, WindowsCharactersSurviveIntoThePdf)
{
    fs::path pdf = folder / "accents.pdf";
    auto printer = Printer::openPdfFile(pdf.string());
    ASSERT_TRUE(printer);
    ASSERT_TRUE(printer->startDocument("accents"));
    ASSERT_TRUE(printer->startPage());
    DeviceContext& dc = printer->deviceContext();
    FontDescription font;
    font.faceName = "Times New Roman";
    font.height = -100;
    dc.selectFont(font);
    // The literal is split before the 5 because a hex escape takes in every hex digit that
    // follows: written together, \x805 would be read as one character. The expected UTF-8 text
    // below is split for the same reason.
    dc.textOut(100, 100,
               "Caf\xE9 \x80"
               "5"); // e acute and the euro sign in Windows-1252
    ASSERT_TRUE(printer->endPage());
    ASSERT_TRUE(printer->endDocument());
    std::string text = pdfText(pdf);
    EXPECT_NE(text.find("Caf\xC3\xA9 \xE2\x82\xAC"
                        "5"),
              std::string::npos)
        << text;
}

TEST_F(PrintToPdf, AnAbortedJobLeavesNoFile)
{
    fs::path pdf = folder / "aborted.pdf";
    auto printer = Printer::openPdfFile(pdf.string());
    ASSERT_TRUE(printer->startDocument("aborted"));
    ASSERT_TRUE(printer->startPage());
    printer->deviceContext().textOut(10, 10, "never printed");
    printer->abortDocument();
    EXPECT_FALSE(printer->isDocumentStarted());
    // Aborting ends the document as well as the page, so a new page is refused until another
    // document is started.
    EXPECT_FALSE(printer->startPage());
    EXPECT_FALSE(fs::exists(pdf));
    EXPECT_FALSE(fs::exists(pdf.string() + ".part"));
}

// A PDF file that cannot be written says why, and leaves nothing behind:
// its folder missing, a folder where the file would go, a folder that may
// not be written in.
TEST_F(PrintToPdf, ADestinationThatCannotBeWrittenFailsTheStartWithItsReasonAndLeavesNothing)
{
    using Cause = PrintFailure::Cause;
    fs::create_directories(folder / "out.pdf");
    fs::create_directories(folder / "locked");
    // Read and execute permission without write lets the folder be entered and searched, but no
    // file be created in it.
    fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        const char* name;
        fs::path pdf;
        Cause cause;
        fs::path path;
    };
    // The reported path names the obstacle, not always the file asked for: the folder that is
    // absent or locked, or the target itself where a folder already has its name.
    const Case cases[] = {
        {"missing folder", folder / "no such folder" / "x.pdf", Cause::FolderMissing, folder / "no such folder"},
        {"a folder's name", folder / "out.pdf", Cause::TargetIsFolder, folder / "out.pdf"},
        {"no permission", folder / "locked" / "x.pdf", Cause::AccessDenied, folder / "locked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.cause == Cause::AccessDenied && ::geteuid() == 0)
            continue; // the superuser may write anywhere
        auto printer = Printer::openPdfFile(c.pdf.string());
        // Opening succeeds even for a destination that cannot be written; the failure and its
        // reason come only from startDocument.
        ASSERT_TRUE(printer);
        EXPECT_FALSE(printer->startDocument("refused"));
        EXPECT_EQ(printer->failure().cause, c.cause);
        EXPECT_EQ(fs::path(printer->failure().path), c.path);
        EXPECT_FALSE(fs::exists(c.pdf.string() + ".part"));
    }
    // Deleting entries of a folder needs write permission on it, so this is restored before
    // TearDown clears the tree.
    fs::permissions(folder / "locked", fs::perms::owner_all);
    // A folder that takes the file's name while the job runs: no part file
    // stays, and the folder is left as it was.
    const fs::path late = folder / "late.pdf";
    auto printer = Printer::openPdfFile(late.string());
    ASSERT_TRUE(printer->startDocument("late"));
    ASSERT_TRUE(printer->startPage());
    ASSERT_TRUE(printer->endPage());
    // The folder is created only after the job has started, so the checks at the start have passed
    // and the clash is met by endDocument, when the file should get its final name.
    fs::create_directories(late);
    EXPECT_FALSE(printer->endDocument());
    EXPECT_EQ(printer->failure().cause, Cause::TargetIsFolder);
    EXPECT_FALSE(fs::exists(late.string() + ".part"));
    EXPECT_TRUE(fs::is_directory(late));
}

// A job runs document, page, end of page, end of document. The refused calls are mixed in with
// valid ones to show that a refusal leaves the job as it was: the later steps still succeed.
TEST_F(PrintToPdf, JobStepsOutOfOrderFail)
{
    auto printer = Printer::openPdfFile((folder / "order.pdf").string());
    EXPECT_FALSE(printer->startPage()); // no document yet
    EXPECT_FALSE(printer->endDocument());
    ASSERT_TRUE(printer->startDocument("order"));
    EXPECT_FALSE(printer->startDocument("again"));
    EXPECT_FALSE(printer->endPage()); // no page open
    ASSERT_TRUE(printer->startPage());
    EXPECT_FALSE(printer->startPage()); // page already open
    EXPECT_TRUE(printer->endPage());
    EXPECT_TRUE(printer->endDocument());
}

TEST_F(PrintToPdf, EnvironmentPdfStandsInForTheDefaultPrinterAndUnknownNamesOpenNothing)
{
    fs::path pdf = folder / "default.pdf";
    ::setenv("HOMELEX_PRINT_TO_PDF", pdf.c_str(), 1);
    auto printer = Printer::openDefault();
    ::unsetenv("HOMELEX_PRINT_TO_PDF");
    ASSERT_TRUE(printer);
    EXPECT_TRUE(printer->isPdfFile());
    EXPECT_FALSE(Printer::open(""));
    EXPECT_FALSE(Printer::open("No Such Printer \x01"));
}

TEST_F(PrintToPdf, PrinterCapabilitiesDescribeALetterPage)
{
    auto printer = Printer::openPdfFile((folder / "caps.pdf").string());
    DeviceContext& dc = printer->deviceContext();
    int dpi = dc.deviceCapability(DeviceCapability::LogicalPixelsX);
    // A resolution of 0 would let the size checks below pass as 0 equal to 0.
    ASSERT_GT(dpi, 0);
    EXPECT_TRUE(dc.isPrinting());
    // Multiplying before dividing keeps the half inch: 600 dots per inch give 10200 / 2 = 5100,
    // whereas 17 / 2 taken first would be cut to 8.
    EXPECT_EQ(dc.deviceCapability(DeviceCapability::PhysicalWidth), dpi * 17 / 2);
    EXPECT_EQ(dc.deviceCapability(DeviceCapability::PhysicalHeight), dpi * 11);
    // The printable width is 8.5 inches less a quarter inch on either side, so 8 inches: 4800 dots
    // at 600 per inch, starting at an offset of 150.
    EXPECT_EQ(dc.deviceCapability(DeviceCapability::HorizontalResolution), dpi * 8); // quarter-inch margins
    EXPECT_EQ(dc.deviceCapability(DeviceCapability::PhysicalOffsetX), dpi / 4);
}
