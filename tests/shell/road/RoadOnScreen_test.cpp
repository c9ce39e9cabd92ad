// The road of one document on the real homelex program, as a new user
// meets it, on an X display of the test's own and driven by the keyboard
// and the mouse alone: the program starts on its main screen; Documents and
// New Document bring up the category browser on the shipped categories;
// the promissory note chosen there (a click on its category, a key on the
// document) becomes the new document, whose interview asks its questions
// beside the assembled document; the payment comes from the Amorta server
// (on a session bus of the test's own); File Print prints the note to a PDF
// file and File Save writes the ".hlx"; closed, the document is opened
// again through the main screen's Open Document and the Open dialog, at its
// interview, and printed once more. The saved file (read with
// python3-olefile) and both printouts (read with pdftotext) hold the
// answers and the payment. Pictures of each step go to the build's
// screenshots folder.

#include "ScreenSession.h"
#include "tests/amorta/TestBus.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace roadtest;

fs::path builtFolder()
{
    return fs::path(HOMELEX_TEST_PROGRAM_DIR);
}

fs::path screenshots()
{
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    const fs::path folder = fs::path(binary && *binary ? binary : HOMELEX_TEST_BINARY_DIR) / "screenshots";
    fs::create_directories(folder);
    return folder;
}

std::string textOf(const fs::path& pdf)
{
    std::string text;
    for (const std::string& page : testbus::pdfPages(pdf))
        text += page;
    return text;
}

// The printer writes the PDF file under another name and renames it when
// the job ends: once it is there it is whole.
bool appears(const fs::path& file, int seconds = 60)
{
    for (int i = 0; i < seconds * 10 && !fs::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return fs::exists(file);
}

class RoadOnScreen : public ::testing::Test {
protected:
    // The bus, and with it the folders of the settings, the registration
    // database and the printer's PDF file, for every program the test
    // starts.
    static void SetUpTestSuite() { testbus::start(); }

    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "xdotool", "import", "pdftotext"})
            if (!toolExists(tool))
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
        if (!fs::exists(builtFolder() / "homelex") || !fs::exists(builtFolder() / "amorta"))
            GTEST_SKIP() << "the programs are not built";
        m_server = std::make_unique<XServer>();
        ASSERT_TRUE(m_server->isRunning()) << "Xvfb did not start";
        // Amorta registers itself as an installer would have it do.
        int status = -1;
        const std::string notice = testsupport::commandOutput(
            "QT_QPA_PLATFORM=offscreen " + testsupport::shellQuoted((builtFolder() / "amorta").string()) + " 2>&1",
            &status);
        ASSERT_EQ(status, 0) << notice;
        fs::remove(testbus::start().pdf);
    }

    XServer& x() { return *m_server; }

    // A step's picture, named by its number.
    void picture(const std::string& name) { x().screenshot(screenshots() / ("road-" + name + ".png")); }

    TemporaryFolder m_scratch;
    std::unique_ptr<XServer> m_server;
};

TEST_F(RoadOnScreen, FromTheMainScreenToAPrintedSavedAndReopenedPromissoryNote)
{
    const fs::path pdf = testbus::start().pdf;
    const fs::path saved = m_scratch.path() / "note.hlx";
    Program program(x(), builtFolder(), m_scratch.path());
    ASSERT_TRUE(x().waitForTitle("Homelex - Untitled"));
    // The first start's notice of the upgrade comes over the main screen.
    ASSERT_TRUE(x().waitForTitle("Also available...")) << "no upgrade notice";
    ASSERT_TRUE(x().focus("Also available..."));
    x().keys("Escape");
    ASSERT_TRUE(x().waitUntilGone("Also available..."));
    ASSERT_TRUE(x().waitForTitle("Homelex")) << "no main screen";
    ASSERT_TRUE(x().focus("Homelex"));
    x().waitForSteadyScreen();
    picture("1-main-screen");

    // Tab to the Documents button (after Welcome, the questionnaire and
    // the tour); Enter shows New Document and Open Document; Tab, Enter.
    ASSERT_TRUE(x().waitForFocus("Homelex"));
    EXPECT_TRUE(x().keysAndSettle("Tab Tab Tab Tab Return")) << "Documents showed nothing";
    x().keys("Tab Return");
    ASSERT_TRUE(x().waitForTitle("File New")) << "no category browser";
    EXPECT_TRUE(x().waitUntilGone("Homelex")) << "the main screen closed when New was chosen";
    x().waitForSteadyScreen();
    picture("2-category-browser");

    // A click on the first category's button (Loans and Money, at the top
    // left of the categories' area) opens its page, whose first document,
    // the promissory note, has the focus; Enter chooses it.
    const auto browser = x().windowOrigin("File New");
    ASSERT_TRUE(browser);
    x().xdotool("mousemove " + std::to_string(browser->first + 7 + 90) + " "
                + std::to_string(browser->second + 40 + 24));
    const std::string categories = x().waitForSteadyScreen();
    x().xdotool("click 1");
    ASSERT_TRUE(x().waitForScreenChange(categories)) << "the click showed no documents";
    x().waitForSteadyScreen();
    picture("3-loans");
    x().keys("Return");
    ASSERT_TRUE(x().waitForTitle("Homelex - Untitled [Promissory Note]")) << "no promissory note";
    EXPECT_TRUE(x().waitUntilGone("File New"));
    x().waitForSteadyScreen();
    picture("4-interview");

    // The interview, by keys: no checklist; the parties; the loan (amount,
    // rate, count and the payments' frequency picked by its first letter);
    // the dates, whose screen the server's payment fills.
    EXPECT_TRUE(x().keysAndSettle("Tab space Return")) << "no parties' screen";
    x().type("First Lender");
    x().keys("Tab");
    x().type("Bea Borrower");
    EXPECT_TRUE(x().keysAndSettle("Return")) << "no loan screen";
    x().type("10000");
    x().keys("Tab Home shift+End");
    x().type("12");
    x().keys("Tab Home shift+End");
    x().type("12");
    x().keys("Tab");
    EXPECT_TRUE(x().keysAndSettle("q")) << "the frequency was not picked";
    x().keysAndSettle("Return");
    // Next: the server computes the payment for the dates' screen.
    EXPECT_TRUE(x().keysAndSettle("Return")) << "no dates' screen";
    x().keys("Tab");
    x().type("02/01/2027");
    x().keysAndSettle("Return");
    picture("5-answered");

    // File Print: the print dialog, whose printer is the PDF file.
    x().keys("ctrl+p");
    ASSERT_TRUE(x().waitForTitle("Print")) << "no print dialog";
    ASSERT_TRUE(x().waitForFocus("Print"));
    x().keys("Return");
    ASSERT_TRUE(appears(pdf)) << "nothing was printed";
    const std::string printed = textOf(pdf);
    for (const char* expected : {"PROMISSORY NOTE", "Bea Borrower", "First Lender", "TEN THOUSAND", "12.00 percent",
                                 "12 quarterly installments of $1004.62", "February 01, 2027"})
        EXPECT_NE(printed.find(expected), std::string::npos) << expected << " is not in\n" << printed;
    // The note's signing instructions open after printing; the user goes
    // back to the note.
    ASSERT_TRUE(x().waitForTitle("PROMNOTE.HLP")) << "no signing instructions";
    x().waitForSteadyScreen();
    picture("5-signing-help");
    ASSERT_TRUE(x().focus("Homelex - Untitled [Promissory Note]")) << "the note does not take the keyboard back";

    // File Save: the Save As dialog takes the file's name.
    x().keys("ctrl+s");
    ASSERT_TRUE(x().waitForTitle("Save As")) << "no save dialog";
    ASSERT_TRUE(x().waitForFocus("Save As"));
    x().type(saved.string());
    x().keys("Return");
    ASSERT_TRUE(x().waitForTitle("Homelex - note.hlx [Promissory Note]")) << "not saved";
    int status = -1;
    const std::string answers = testsupport::commandOutput(
        "/usr/bin/python3 "
            + testsupport::shellQuoted(std::string(HOMELEX_TEST_SOURCE_DIR) + "/tests/interview/panel/saved_answers.py")
            + " " + testsupport::shellQuoted(saved.string()) + " 2>&1",
        &status);
    ASSERT_EQ(status, 0) << answers;
    for (const char* expected : {" First Lender", " Bea Borrower", " 10000.0", " 12.0", " QUARTERLY", " 1004.62"})
        EXPECT_NE(answers.find(expected), std::string::npos) << expected << " is not among\n" << answers;

    // File Close (Ctrl+F4); the main screen comes back. (The closed Save As
    // dialog left the keyboard with the signing instructions, the window
    // that had it before the note.)
    ASSERT_TRUE(x().focus("Homelex - note.hlx [Promissory Note]"));
    x().keys("ctrl+F4");
    ASSERT_TRUE(x().waitForTitle("Homelex - Untitled")) << "not closed";
    ASSERT_TRUE(x().waitForTitle("Homelex")) << "no main screen after Close";
    ASSERT_TRUE(x().waitForFocus("Homelex"));
    x().waitForSteadyScreen();

    // Documents, then Open Document: the Open dialog takes the name.
    EXPECT_TRUE(x().keysAndSettle("Tab Tab Tab Tab Return")) << "Documents showed nothing";
    x().keys("Tab Tab Return");
    ASSERT_TRUE(x().waitForTitle("Open")) << "no Open dialog";
    ASSERT_TRUE(x().waitForFocus("Open"));
    x().type(saved.string());
    x().waitForSteadyScreen();
    picture("6-open-dialog");
    x().keys("Return");
    ASSERT_TRUE(x().waitForTitle("Homelex - note.hlx [Promissory Note]")) << "not opened again";
    x().waitForSteadyScreen();
    picture("7-reopened");

    // Opened at its interview with its answers: printed again, the note
    // says what was answered.
    fs::remove(pdf);
    x().keys("ctrl+p");
    ASSERT_TRUE(x().waitForTitle("Print"));
    ASSERT_TRUE(x().waitForFocus("Print"));
    x().keys("Return");
    ASSERT_TRUE(appears(pdf)) << "nothing was printed after the open";
    const std::string reprinted = textOf(pdf);
    for (const char* expected : {"Bea Borrower", "First Lender", "$1004.62", "February 01, 2027"})
        EXPECT_NE(reprinted.find(expected), std::string::npos) << expected << " is not in\n" << reprinted;
    EXPECT_TRUE(x().waitForTitle("PROMNOTE.HLP")) << "no signing instructions after the second print";
    EXPECT_TRUE(program.isRunning());
}

// File New by its key while the pointer rests on the tool bar and the
// button's tip shows: the New Document dialog comes up with the mouse and
// the keyboard, the tip goes, and the note is chosen there by a click and a
// key as on any other day.
TEST_F(RoadOnScreen, FileNewByItsKeyWhileAToolbarTipShowsLeavesTheNewDocumentDialogUsable)
{
    Program program(x(), builtFolder(), m_scratch.path());
    ASSERT_TRUE(x().waitForTitle("Homelex - Untitled"));
    // The first start's upgrade notice, then Escape closes the main screen;
    // the pointer rests on the tool bar's Save button until its tip shows.
    ASSERT_TRUE(x().waitForTitle("Also available...")) << "no upgrade notice";
    ASSERT_TRUE(x().focus("Also available..."));
    x().keys("Escape");
    ASSERT_TRUE(x().waitUntilGone("Also available..."));
    ASSERT_TRUE(x().waitForTitle("Homelex")) << "no main screen";
    ASSERT_TRUE(x().focus("Homelex"));
    x().keys("Escape");
    ASSERT_TRUE(x().waitUntilGone("Homelex")) << "Escape left the main screen up";
    ASSERT_TRUE(x().focus("Homelex - Untitled"));
    const auto frame = x().windowOrigin("Homelex - Untitled");
    ASSERT_TRUE(frame);
    x().xdotool("mousemove " + std::to_string(frame->first + 60) + " " + std::to_string(frame->second + 34));
    x().xdotool("mousemove_relative 1 1");
    ASSERT_TRUE(x().waitForTitle("Save")) << "no tip over the Save button";
    picture("tip-before-file-new");

    x().keys("ctrl+n");
    ASSERT_TRUE(x().waitForTitle("File New")) << "no New Document dialog";
    EXPECT_TRUE(x().waitUntilGone("Save")) << "the tip stayed over the dialog";
    const auto browser = x().windowOrigin("File New");
    ASSERT_TRUE(browser);
    // The pointer onto the first category's button, then a click there: its
    // page of documents replaces the categories.
    const std::string x0 = std::to_string(browser->first + 7 + 90), y0 = std::to_string(browser->second + 40 + 24);
    x().xdotool("mousemove " + x0 + " " + y0);
    const std::string categories = x().waitForSteadyScreen();
    x().xdotool("click 1");
    ASSERT_TRUE(x().waitForScreenChange(categories)) << "the click did not reach the New Document dialog";
    x().waitForSteadyScreen();
    picture("tip-then-file-new");
    x().keys("Return");
    EXPECT_TRUE(x().waitForTitle("Homelex - Untitled [Promissory Note]"))
        << "the New Document dialog took neither the click nor the key";
    EXPECT_TRUE(program.isRunning());
}

} // namespace
