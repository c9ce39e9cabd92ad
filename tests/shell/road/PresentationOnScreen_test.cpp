// The program presents itself on a real X display of the test's own: the
// splash comes up at start, centred, and goes by itself after its three
// seconds, before the main window; the one-time upgrade notice follows the
// main screen and Escape closes it; with a document begun, Help > About,
// reached by its keys,
// shows the program and opens the credits, and both close again. Pictures
// go to the build's screenshots folder.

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

TEST(PresentationOnScreen, TheSplashGoesAfterItsTimeAndAboutAndTheCreditsOpenAndClose)
{
    for (const char* tool : {"Xvfb", "xdotool", "import"})
        if (!toolExists(tool))
            GTEST_SKIP() << tool << " is not installed (scripts/install-deps installs it)";
    if (!fs::exists(builtFolder() / "homelex"))
        GTEST_SKIP() << "the program is not built";
    XServer x;
    ASSERT_TRUE(x.isRunning()) << "Xvfb did not start";
    TemporaryFolder scratch;
    const auto started = std::chrono::steady_clock::now();
    Program program(x, builtFolder(), scratch.path());

    ASSERT_TRUE(x.waitForTitle("Starting Homelex")) << "no splash";
    const auto origin = x.windowOrigin("Starting Homelex");
    ASSERT_TRUE(origin);
    // Centred on the 1024 x 768 screen at the picture's 520 x 315.
    EXPECT_EQ(origin->first, 1024 / 2 - 520 / 2);
    EXPECT_EQ(origin->second, 768 / 2 - 315 / 2);
    x.screenshot(screenshots() / "splash-on-screen.png");
    ASSERT_TRUE(x.waitUntilGone("Starting Homelex", 30));
    const auto gone = std::chrono::steady_clock::now();
    // Three seconds (window timers may fire up to 5 % early).
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(gone - started).count(), 2850);
    ASSERT_TRUE(x.waitForTitle("Homelex - Untitled")) << "no main window after the splash";

    // The notice of the upgrade, once the main screen is painted.
    ASSERT_TRUE(x.waitForTitle("Also available...")) << "no upgrade notice";
    ASSERT_TRUE(x.focus("Also available..."));
    x.keys("Escape");
    ASSERT_TRUE(x.waitUntilGone("Also available..."));

    // A new promissory note, chosen as a user does (Documents, New
    // Document, its category, Enter), leaves the main screen behind; then
    // Help > About from the keyboard.
    ASSERT_TRUE(x.waitForTitle("Homelex"));
    ASSERT_TRUE(x.focus("Homelex"));
    EXPECT_TRUE(x.keysAndSettle("Tab Tab Tab Tab Return")) << "Documents showed nothing";
    x.keys("Tab Return");
    ASSERT_TRUE(x.waitForTitle("File New")) << "no category browser";
    x.waitForSteadyScreen();
    const auto browser = x.windowOrigin("File New");
    ASSERT_TRUE(browser);
    x.xdotool("mousemove " + std::to_string(browser->first + 7 + 90) + " " + std::to_string(browser->second + 40 + 24));
    const std::string categories = x.waitForSteadyScreen();
    x.xdotool("click 1");
    ASSERT_TRUE(x.waitForScreenChange(categories)) << "the click showed no documents";
    x.waitForSteadyScreen();
    x.keys("Return");
    ASSERT_TRUE(x.waitForTitle("Homelex - Untitled [Promissory Note]")) << "no promissory note";
    ASSERT_TRUE(x.waitUntilGone("File New"));
    ASSERT_TRUE(x.focus("Homelex - Untitled [Promissory Note]"));
    x.keys("alt+h a");
    ASSERT_TRUE(x.waitForTitle("Homelex")) << "no About box";
    x.waitForSteadyScreen();
    x.screenshot(screenshots() / "about-on-screen.png");
    ASSERT_TRUE(x.focus("Homelex"));
    x.keys("Tab space"); // from OK to Credits
    ASSERT_TRUE(x.waitForTitle("Credits")) << "no credits";
    // The credits scroll: the picture is taken once they have moved.
    EXPECT_TRUE(x.waitForScreenChange(x.screenPicture())) << "the credits do not scroll";
    x.screenshot(screenshots() / "credits-on-screen.png");
    ASSERT_TRUE(x.focus("Credits"));
    x.keys("Escape");
    ASSERT_TRUE(x.waitUntilGone("Credits"));
    ASSERT_TRUE(x.focus("Homelex"));
    x.keys("Escape");
    ASSERT_TRUE(x.waitUntilGone("Homelex"));
    EXPECT_TRUE(program.isRunning());
}

} // namespace
