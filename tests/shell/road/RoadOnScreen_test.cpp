// The road of one document on the real homelex program, as a new user
// meets it, on an X display of the test's own and driven by the keyboard
// and the mouse alone: the program starts on its main screen, the
// Documents button shows New Document, the category browser comes up on
// the shipped categories, and choosing the promissory note makes the new
// document. Pictures of each step go to the build's screenshots folder.

#include "ScreenSession.h"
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

class RoadOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "xdotool", "import"})
            if (!toolExists(tool))
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
        if (!fs::exists(builtFolder() / "homelex"))
            GTEST_SKIP() << "the program is not built";
        m_server = std::make_unique<XServer>();
        ASSERT_TRUE(m_server->isRunning()) << "Xvfb did not start";
    }

    XServer& x() { return *m_server; }

    TemporaryFolder m_scratch;
    // The program's own settings and registration database lie in the
    // scratch folder too.
    ScopedEnvironment m_windows{"HOMELEX_WINDOWS_DIR", (m_scratch.path() / "windows").string()};
    ScopedEnvironment m_config{"HOMELEX_CONFIG_DIR", (m_scratch.path() / "config").string()};
    std::unique_ptr<XServer> m_server;
};

TEST_F(RoadOnScreen, TheMainScreenLeadsThroughTheBrowserToANewPromissoryNote)
{
    fs::create_directories(m_scratch.path() / "windows");
    fs::create_directories(m_scratch.path() / "config");
    Program program(x(), builtFolder(), m_scratch.path());
    ASSERT_TRUE(x().waitForTitle("Homelex")) << "no main screen; windows: " << x().titles().size();
    ASSERT_TRUE(x().waitForTitle("Homelex - Untitled"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    x().screenshot(screenshots() / "road-1-main-screen.png");

    // Tab to the Documents button (after Welcome, the questionnaire and
    // the tour), Enter shows New Document and Open Document; Tab, Enter.
    x().keys("Tab Tab Tab Tab Return");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    x().keys("Tab Return");
    ASSERT_TRUE(x().waitForTitle("File New")) << "no category browser";
    EXPECT_TRUE(x().waitUntilGone("Homelex")) << "the main screen closed when New was chosen";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    x().screenshot(screenshots() / "road-2-category-browser.png");

    // The first category (Loans and Money) has the focus: Enter opens its
    // page, whose first document (the promissory note) has the focus in
    // turn; Enter chooses it.
    x().keys("Return");
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    x().screenshot(screenshots() / "road-3-loans.png");
    x().keys("Return");
    ASSERT_TRUE(x().waitForTitle("Homelex - Untitled [Promissory Note]")) << "no promissory note";
    EXPECT_TRUE(x().waitUntilGone("File New"));
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    x().screenshot(screenshots() / "road-4-promissory-note.png");
    EXPECT_TRUE(program.isRunning());
}

} // namespace
