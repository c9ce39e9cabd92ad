// A saved document named on the program's command line, as the desktop
// entry and the README start it: the real homelex on an X display of the
// test's own, driven by the keyboard alone. A user makes a will (the
// testator, the family, two children and the rest) and a promissory note
// (its payment from the Amorta server on a session bus of the test's own),
// answers every question, goes on to the editor and saves; the program
// started again with the file's path shows the document with every answer
// and fill-in line, its title names the template, and after File Close no
// line of it is painted any more.
//
// What the view shows is read from the lines it painted, which the program
// writes for outside testing tools into the file HOMELEX_VIEW_TEXT_FILE
// names; every step waits for what it brought about to show there.
// Pictures of the reopened documents go to the build's screenshots folder.

#include "ScreenSession.h"
#include "tests/amorta/TestBus.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <iterator>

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

// The lines the view painted last, as the program writes them.
class ShownLines {
public:
    explicit ShownLines(fs::path file) : m_file(std::move(file)) {}

    const fs::path& file() const { return m_file; }

    std::string text() const
    {
        std::ifstream in(m_file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> lines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(text());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Waits until the painted lines hold the text (or, with `gone`, no
    // longer hold any line); false when the limit passed first.
    bool waitFor(const std::string& shown, int seconds = 20) const
    {
        return wait(seconds, [&] { return has(shown); });
    }
    bool waitUntilEmpty(int seconds = 20) const
    {
        return wait(seconds, [&] { return fs::exists(m_file) && text().empty(); });
    }

private:
    bool has(const std::string& shown) const { return text().find(shown) != std::string::npos; }
    template <class Done>
    bool wait(int seconds, Done&& done) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return done();
    }

    fs::path m_file;
};

// The program started with the painted lines written to a file.
std::unique_ptr<Program> startProgram(const XServer& x, const fs::path& scratch, const ShownLines& shown,
                                      const std::vector<std::string>& arguments = {})
{
    ::setenv("HOMELEX_VIEW_TEXT_FILE", shown.file().c_str(), 1);
    auto program = std::make_unique<Program>(x, builtFolder(), scratch, arguments);
    ::unsetenv("HOMELEX_VIEW_TEXT_FILE");
    return program;
}

class OpenAtStart : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testbus::start(); }

    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "xdotool", "import"})
            if (!toolExists(tool))
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
        if (!fs::exists(builtFolder() / "homelex") || !fs::exists(builtFolder() / "amorta"))
            GTEST_SKIP() << "the programs are not built";
        m_server = std::make_unique<XServer>();
        ASSERT_TRUE(m_server->isRunning()) << "Xvfb did not start";
        int status = -1;
        const std::string notice = testsupport::commandOutput(
            "QT_QPA_PLATFORM=offscreen " + testsupport::shellQuoted((builtFolder() / "amorta").string()) + " 2>&1",
            &status);
        ASSERT_EQ(status, 0) << notice;
    }

    XServer& x() { return *m_server; }
    void picture(const std::string& name) { x().screenshot(screenshots() / ("open-at-start-" + name + ".png")); }

    // Main screen: Documents, New Document; the category at `categoryX`
    // (from the browser's left edge) and its first document.
    void newDocument(int categoryX, const std::string& title, const ShownLines& shown, const std::string& firstLine)
    {
        ASSERT_TRUE(x().waitForTitle("Homelex - Untitled"));
        // The first start's notice of the upgrade comes over the main screen.
        ASSERT_TRUE(x().waitForTitle("Also available...")) << "no upgrade notice";
        ASSERT_TRUE(x().focus("Also available..."));
        x().keys("Escape");
        ASSERT_TRUE(x().waitUntilGone("Also available..."));
        ASSERT_TRUE(x().waitForTitle("Homelex")) << "no main screen";
        // The main screen takes the keys once it has the keyboard.
        ASSERT_TRUE(x().focus("Homelex")) << "the main screen does not take the keyboard";
        x().keys("Tab Tab Tab Tab Return");
        x().keys("Tab Return");
        ASSERT_TRUE(x().waitForTitle("File New")) << "no category browser";
        const auto browser = x().windowOrigin("File New");
        ASSERT_TRUE(browser);
        x().click(browser->first + categoryX, browser->second + 40 + 24);
        x().keys("Return");
        ASSERT_TRUE(x().waitForTitle(title)) << "no " << title;
        ASSERT_TRUE(shown.waitFor(firstLine)) << shown.text();
    }

    // Saved through Save As; the title then names the file.
    void saveAs(const fs::path& file, const std::string& title)
    {
        x().keys("ctrl+s");
        ASSERT_TRUE(x().waitForTitle("Save As")) << "no save dialog";
        x().type(file.string());
        x().keys("Return");
        ASSERT_TRUE(x().waitForTitle(title)) << "not saved";
    }

    // The program started again on the saved file: its title names the
    // template, and it shows every line expected.
    void reopen(const fs::path& file, const std::string& templateTitle, const std::vector<std::string>& expected,
                const std::string& pictureName)
    {
        ShownLines shown(m_scratch.path() / (pictureName + "-reopened.txt"));
        std::unique_ptr<Program> program = startProgram(x(), m_scratch.path() / "again", shown, {file.string()});
        EXPECT_TRUE(x().waitForTitle("[" + templateTitle + "]", true)) << "the title names no template";
        EXPECT_TRUE(shown.waitFor(expected.front())) << shown.text();
        // The first paints may come before the interview's or the editor's
        // start; what the program settles on holds every line.
        for (const std::string& line : expected)
            EXPECT_TRUE(shown.waitFor(line, 10)) << line << " is not among the painted lines:\n" << shown.text();
        picture(pictureName);

        // File Close: the main screen comes back, and the closed document
        // is no longer painted behind it.
        for (const std::string& shownTitle : x().titles()) {
            if (shownTitle.find("[" + templateTitle + "]") != std::string::npos) {
                ASSERT_TRUE(x().focus(shownTitle));
            }
        }
        x().keys("ctrl+F4");
        EXPECT_TRUE(x().waitForTitle("Homelex - Untitled")) << "not closed";
        EXPECT_TRUE(shown.waitUntilEmpty()) << "still painted after Close:\n" << shown.text();
        picture(pictureName + "-closed");
        EXPECT_TRUE(program->isRunning());
    }

    TemporaryFolder m_scratch;
    std::unique_ptr<XServer> m_server;
};

TEST_F(OpenAtStart, ASavedWillNamedOnTheCommandLineShowsItsAnswers)
{
    const fs::path saved = m_scratch.path() / "will.hlx";
    {
        ShownLines shown(m_scratch.path() / "making.txt");
        std::unique_ptr<Program> program = startProgram(x(), m_scratch.path(), shown);
        // Wills and Estates, the second category; its first document.
        newDocument(7 + 90 + 190, "Homelex - Untitled [Simple Will]", shown, "LAST WILL AND TESTAMENT");
        ASSERT_FALSE(HasFatalFailure());
        // No checklist; the testator, the spouse, children: Yes, two of
        // them, then none more; the guardian, the beneficiaries, the
        // executors and the city of signing.
        x().keys("Tab space Return");
        x().type("Jane Doe");
        x().keys("Tab");
        x().type("Springfield");
        x().keys("Tab");
        x().type("Ohio");
        x().keys("Return");
        ASSERT_TRUE(shown.waitFor("OF Jane Doe")) << shown.text();
        x().type("John Doe");
        x().keys("Return");
        ASSERT_TRUE(shown.waitFor("I am married to John Doe.")) << shown.text();
        x().keys("Up space Return");
        ASSERT_TRUE(shown.waitFor("I have the following children:")) << shown.text();
        const char* children[][2] = {{"Ann Doe", "05/04/2010"}, {"Ben Doe", "05/05/2011"}};
        for (const auto& child : children) {
            x().type(child[0]);
            x().keys("Tab");
            x().type(child[1]);
            x().keys("Return");
            ASSERT_TRUE(shown.waitFor(std::string(child[0]) + ", born")) << shown.text();
        }
        x().keys("Return");
        ASSERT_TRUE(shown.waitFor("GUARDIAN")) << shown.text();
        x().type("Mary Major");
        x().keys("Return");
        ASSERT_TRUE(shown.waitFor("I appoint Mary Major")) << shown.text();
        x().type("John Doe");
        x().keys("Tab");
        x().type("Ann Doe");
        x().keys("Return");
        ASSERT_TRUE(shown.waitFor("all of my property to Ann Doe")) << shown.text();
        x().type("Ray Roe");
        x().keys("Tab");
        x().type("Sue Roe");
        x().keys("Return");
        ASSERT_TRUE(shown.waitFor("I appoint Ray Roe as executor")) << shown.text();
        x().keys("Tab");
        x().type("Dayton");
        x().keys("Return");
        ASSERT_TRUE(shown.waitFor("at Dayton, in the presence")) << shown.text();
        // Next on the closing screen ends the interview: the editor's
        // notice.
        x().keys("Return");
        if (!x().waitForTitle("Editor")) {
            picture("will-no-editor-notice");
            FAIL() << "no editor notice:\n" << shown.text();
        }
        x().keys("Return");
        ASSERT_TRUE(x().waitUntilGone("Editor"));
        // In the editor, by the keyboard: the caret to the document's end
        // and a word typed there, which the saved will keeps.
        x().keys("ctrl+End");
        x().type(" Edited");
        if (!shown.waitFor(", Witness Edited")) {
            picture("will-not-typed");
            FAIL() << "the typed word does not show:\n" << shown.text();
        }
        // The typed word selected by Shift+Left, as the editor shows it.
        x().keys("shift+Left shift+Left shift+Left shift+Left shift+Left shift+Left");
        picture("will-editor-selection");
        x().keys("End");
        saveAs(saved, "Homelex - will.hlx [Simple Will]");
        ASSERT_FALSE(HasFatalFailure());
    }
    reopen(saved, "Simple Will",
           {"LAST WILL AND TESTAMENT", "OF Jane Doe", "I am married to John Doe.", "1. Ann Doe, born May 04, 2010",
            "2. Ben Doe, born May 05, 2011", "City of Springfield, State of Ohio", "at Dayton, in the presence",
            "______________________________, Testator", "______________________________, Witness Edited"},
           "will");
}

TEST_F(OpenAtStart, ASavedPromissoryNoteNamedOnTheCommandLineShowsItsAnswers)
{
    const fs::path saved = m_scratch.path() / "note.hlx";
    {
        ShownLines shown(m_scratch.path() / "making.txt");
        std::unique_ptr<Program> program = startProgram(x(), m_scratch.path(), shown);
        // Loans and Money, the first category; the promissory note.
        newDocument(7 + 90, "Homelex - Untitled [Promissory Note]", shown, "PROMISSORY NOTE");
        ASSERT_FALSE(HasFatalFailure());
        x().keys("Tab space Return");
        x().type("First Lender");
        x().keys("Tab");
        x().type("Bea Borrower");
        x().keys("Return");
        ASSERT_TRUE(shown.waitFor("Bea Borrower (the")) << shown.text();
        x().type("10000");
        x().keys("Tab Home shift+End");
        x().type("12");
        x().keys("Tab Home shift+End");
        x().type("12");
        x().keys("Tab");
        x().type("q");
        x().keys("Return");
        x().keys("Return");
        // The payment comes from the server.
        ASSERT_TRUE(shown.waitFor("$1004.62")) << shown.text();
        x().keys("Tab");
        x().type("02/01/2027");
        x().keys("Return");
        ASSERT_TRUE(shown.waitFor("February 01, 2027")) << shown.text();
        // No schedule; Next on the closing screen ends the interview.
        x().keys("Return");
        x().keys("Return");
        if (!x().waitForTitle("Editor")) {
            picture("note-no-editor-notice");
            FAIL() << "no editor notice:\n" << shown.text();
        }
        x().keys("Return");
        ASSERT_TRUE(x().waitUntilGone("Editor"));
        saveAs(saved, "Homelex - note.hlx [Promissory Note]");
        ASSERT_FALSE(HasFatalFailure());
    }
    reopen(saved, "Promissory Note",
           {"PROMISSORY NOTE", "FOR VALUE RECEIVED, Bea Borrower", "First Lender", "$10000.00", "quarterly", "$1004.62",
            "February 01, 2027"},
           "note");
}

} // namespace
