// The program presents itself: the splash comes up before the catalogue is
// built and goes by itself after its three seconds (Escape ends it sooner),
// in its 256-colour picture or, with "Dislplay16", its 16-colour one; the
// About box shows the version this build was given and opens the credits,
// which scroll (16 colours) or play their clip (256 colours) and close.
// Pictures of the About box, the Tools setup dialog and an Online page's
// dialog go to the build's screenshots.

#include "ShellTestSupport.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/paint/Bitmap.h"
#include "platform/profile/Profile.h"
#include "platform/ui/WindowBridge.h"
#include "resources/ResourceIds.h"
#include "shell/CAboutDlg.h"
#include "shell/CCreditsDlg.h"
#include "shell/CHomelexApp.h"
#include "shell/CSplashDlg.h"
#include "shell/Preferences.h"
#include "shell/screens/MediaLocator.h"
#include "shell/tools/CHomePageDlg.h"
#include "shell/tools/CToolMenuSetupDlg.h"
#include "shell/tools/ToolTable.h"
#include "tests/support/FileBytes.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;

// The credits' clip plays through Qt Multimedia's FFmpeg backend, whose
// libraries are built without frame pointers: the leak checker's fast
// unwinder stops one frame inside them, and the suppressions of the
// backend's own leaks (in the tests' environment) could not see whose
// allocation it was. This program unwinds fully instead.
extern "C" const char* __lsan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

namespace {

std::filesystem::path screenshotFolder()
{
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    std::filesystem::path folder = std::filesystem::path(binary && *binary ? binary : ".") / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

QImage grab(Dialog& dialog, const std::string& screenshot = {})
{
    QImage image = widgetOf(dialog)->grab().toImage();
    if (!screenshot.empty()) {
        EXPECT_TRUE(image.save(QString::fromStdString((screenshotFolder() / screenshot).string()), "PNG"));
    }
    return image;
}

// The version the build gave the project, as its cache holds it.
std::string builtVersion()
{
    std::ifstream cache(std::filesystem::path(HOMELEX_TEST_BINARY_DIR) / "CMakeCache.txt");
    std::string line;
    while (std::getline(cache, line))
        if (line.rfind("CMAKE_PROJECT_VERSION:", 0) == 0)
            return line.substr(line.find('=') + 1);
    return {};
}

void setDisplay16(bool on)
{
    Profile::writeInt(Profile::programProfilePath(), shell::PreferencesSection, "Dislplay16", on ? 1 : 0);
}

class Presentation : public ::testing::Test {
protected:
    void SetUp() override { shelltest::prepare(); }
    void TearDown() override
    {
        Dialog::setModalHook({});
        CHomelexApp::SetSplashRunner({});
    }
    shelltest::ProgramFolder folder;
};

TEST_F(Presentation, TheSplashComesBeforeTheCatalogueAndGoesAfterItsThreeSeconds)
{
    CHomelexApp::SetSplashRunner(&CHomelexApp::RunSplashScreen);
    CHomelexApp app;
    bool sawSplash = false;
    bool catalogueBuilt = true;
    QElapsedTimer shown;
    qint64 lasted = 0;
    int endedBy = 0;
    Dialog::setModalHook([&](Dialog& dialog) {
        auto* splash = dynamic_cast<CSplashDlg*>(&dialog);
        if (!splash)
            return;
        sawSplash = true;
        catalogueBuilt = app.GetCatalog() != nullptr;
        EXPECT_EQ(app.GetSplash(), splash);
        EXPECT_TRUE(dialog.isVisible());
        shown.start();
        // It ends by itself; the test only watches.
        EXPECT_TRUE(uitest::waitFor([&] { return dialog.result() != 0; }, 20000));
        lasted = shown.elapsed();
        endedBy = dialog.result();
    });
    QElapsedTimer start;
    start.start();
    ASSERT_TRUE(app.initInstance());
    EXPECT_TRUE(sawSplash);
    EXPECT_FALSE(catalogueBuilt);
    EXPECT_NE(app.GetCatalog(), nullptr);
    EXPECT_EQ(app.GetSplash(), nullptr);
    // Its own timer ended it, three seconds after it opened (the test saw it
    // a moment after that). Window timers may fire up to 5 % early.
    EXPECT_EQ(endedBy, DialogResult::OK);
    EXPECT_GE(lasted, 2000);
    EXPECT_GE(start.elapsed(), 2850);
}

TEST_F(Presentation, EscapeEndsTheSplashSoonerAndNoRunnerShowsNone)
{
    {
        CHomelexApp app;
        int dialogs = 0;
        Dialog::setModalHook([&](Dialog& dialog) { dialogs += dynamic_cast<CSplashDlg*>(&dialog) ? 1 : 0; });
        ASSERT_TRUE(app.initInstance());
        EXPECT_EQ(dialogs, 0);
    }
    CSplashDlg splash;
    Dialog::setModalHook([](Dialog& dialog) { uitest::pressKey(widgetOf(dialog), Qt::Key_Escape); });
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(splash.doModal(), DialogResult::Cancel);
    EXPECT_LT(timer.elapsed(), 2500);
}

TEST_F(Presentation, TheSplashShowsThePictureOfTheDisplaysDepthOrOfThePreference)
{
    struct Case {
        bool display16;
        bool paletted;
        int bitmap;
    };
    for (const Case& c :
         {Case{false, true, resources::BitmapId::Splash256}, Case{true, false, resources::BitmapId::Splash16}}) {
        SCOPED_TRACE(c.display16);
        setDisplay16(c.display16);
        CSplashDlg splash;
        QImage picture;
        Dialog::setModalHook([&](Dialog& dialog) {
            picture = grab(dialog, c.display16 ? "splash-16-colours.png" : "splash.png");
            dialog.endDialog(DialogResult::OK);
        });
        splash.doModal();
        EXPECT_EQ(splash.ShowsPalettedPicture(), c.paletted);
        if (c.paletted) {
            EXPECT_EQ(splash.ColorCount(), 256u);
        }
        // The window has the picture's size and shows it.
        const Bitmap expected = Bitmap::fromResource(c.bitmap);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(picture.width(), expected.width());
        EXPECT_EQ(picture.height(), expected.height());
        EXPECT_EQ(expected.width(), 520);
        EXPECT_EQ(expected.height(), 315);
        for (Point at : {Point{10, 300}, Point{260, 120}, Point{100, 100}}) {
            const Color colour = expected.pixel(at.x, at.y);
            EXPECT_EQ(QColor(picture.pixel(at.x, at.y)), QColor(colour.red, colour.green, colour.blue))
                << at.x << "," << at.y;
        }
    }
    // The two pictures differ where the 16-colour one has its band.
    EXPECT_NE(Bitmap::fromResource(resources::BitmapId::Splash256).pixel(10, 300),
              Bitmap::fromResource(resources::BitmapId::Splash16).pixel(10, 300));
}

TEST_F(Presentation, AboutShowsTheBuildsVersionAndOpensTheCredits)
{
    const std::string version = builtVersion();
    ASSERT_FALSE(version.empty());
    // The credits' clip is not in the test's program folder: the disc
    // prompt is cancelled.
    MessageBoxRecorder boxes{std::vector<int>(10, IDCANCEL)};
    CHomelexApp app;
    ASSERT_TRUE(app.initInstance());
    std::string caption;
    std::string shownVersion;
    int credits = 0;
    Dialog::setModalHook([&](Dialog& dialog) {
        if (dynamic_cast<CAboutDlg*>(&dialog)) {
            caption = dialog.text();
            shownVersion = dialog.controlText(CAboutDlg::VersionLabel);
            grab(dialog, "about.png");
            dialog.onCommandMessage(CAboutDlg::CreditsButton);
            dialog.endDialog(DialogResult::OK);
        } else if (dynamic_cast<CCreditsDlg*>(&dialog)) {
            ++credits;
            dialog.endDialog(DialogResult::OK);
        }
    });
    // Help > About, as the menu chooses it.
    ASSERT_TRUE(app.mainFrame()->routeCommand(resources::Command::About));
    EXPECT_EQ(caption, "Homelex");
    EXPECT_EQ(shownVersion, "Version " + version);
    EXPECT_EQ(credits, 1);
}

TEST_F(Presentation, InSixteenColoursTheCreditsScrollAndWrapAroundAndOkClosesThem)
{
    setDisplay16(true);
    CCreditsDlg credits;
    bool scrolled = false;
    bool wrapped = false;
    Dialog::setModalHook([&](Dialog& dialog) {
        auto& shown = static_cast<CCreditsDlg&>(dialog);
        if (!shown.IsScrolling()) {
            ADD_FAILURE() << "the credits do not scroll";
            dialog.endDialog(0);
            return;
        }
        EXPECT_TRUE(dialog.isControlVisible(DialogResult::OK));
        // The text stands beside the logo, OK below it.
        const Rect area = shown.TextArea();
        EXPECT_EQ(area.left, 240 + 40);
        EXPECT_EQ(area.top, 20);
        EXPECT_GT(area.height(), 100);
        EXPECT_LE(dialog.controlRect(DialogResult::OK).bottom, dialog.clientRect().bottom - 20);
        EXPECT_GT(dialog.controlRect(DialogResult::OK).top, area.bottom);
        const int height = shown.CreditsPicture().height();
        EXPECT_GT(height, area.height());
        scrolled = uitest::waitFor([&] { return shown.ScrollOffset() >= 10; }, 10000);
        grab(dialog, "credits-16-colours.png");
        // Two pixels a tick: past the text's last row the offset starts over,
        // and the picture shows the last rows with the first ones below them.
        dialog.killTimer(CCreditsDlg::ScrollTimer);
        while (shown.ScrollOffset() + area.height() <= height)
            shown.onTimer(CCreditsDlg::ScrollTimer);
        const int offset = shown.ScrollOffset();
        const QImage straddling = grab(dialog);
        const int lastRows = height - offset;
        const Bitmap& text = shown.CreditsPicture();
        for (int row : {0, lastRows - 1, lastRows, area.height() - 1}) {
            const int source = row < lastRows ? offset + row : row - lastRows;
            for (int x = 0; x < area.width(); x += 7) {
                const Color c = text.pixel(x, source);
                ASSERT_EQ(QColor(straddling.pixel(area.left + x, area.top + row)), QColor(c.red, c.green, c.blue))
                    << "row " << row << " x " << x;
            }
        }
        for (int tick = 0; tick < height && shown.ScrollOffset() >= offset; ++tick)
            shown.onTimer(CCreditsDlg::ScrollTimer);
        wrapped = shown.ScrollOffset() == 0;
        dialog.onCommandMessage(DialogResult::OK);
    });
    EXPECT_EQ(credits.doModal(), DialogResult::OK);
    EXPECT_TRUE(scrolled);
    EXPECT_TRUE(wrapped);
}

TEST_F(Presentation, InManyColoursTheCreditsPlayTheirClipWithoutOkAndEscapeClosesThem)
{
    setDisplay16(false);
    std::filesystem::create_directory_symlink(shelltest::builtProgramFolder() / "AVI", folder.path() / "AVI");
    MessageBoxRecorder boxes{std::vector<int>(10, IDCANCEL)};
    CHomelexApp app; // the media devices and the locator of the program
    ASSERT_TRUE(app.initInstance());
    CCreditsDlg credits;
    bool playing = false;
    Dialog::setModalHook([&](Dialog& dialog) {
        EXPECT_FALSE(dialog.isControlVisible(DialogResult::OK));
        auto& shown = static_cast<CCreditsDlg&>(dialog);
        playing = shown.IsPlayingClip();
        if (playing) {
            // The clip stands inside the dialog, 12 pixels below its top.
            const Rect clip = shown.ClipWindowRect();
            const Rect client = dialog.clientRect();
            const Point topLeft = dialog.clientToScreen(Point{0, 12});
            EXPECT_EQ(clip.left, topLeft.x);
            EXPECT_EQ(clip.top, topLeft.y);
            EXPECT_EQ(client.height(), clip.height() + 24);
        }
        uitest::pressKey(widgetOf(dialog), Qt::Key_Escape);
    });
    EXPECT_EQ(credits.doModal(), DialogResult::Cancel);
    // Where the video device opens (Qt Multimedia is installed), the clip
    // plays.
    if (std::getenv("HOMELEX_NO_MEDIA") == nullptr && shell::GetVideoDeviceId() != 0) {
        EXPECT_TRUE(playing);
    }
}

TEST_F(Presentation, ScreenshotsOfTheToolsSetupAndAnOnlinePagesDialog)
{
    const auto ini = Profile::programProfilePath();
    Profile::writeString(ini, ToolsSection, "TOOL0", "&Calculator|/bin/sh|/bin| |0");
    Profile::writeString(ini, ToolsSection, "TOOL1", "&Text Editor|/bin/sh|/tmp|--new-window|1");
    ToolTable table;
    table.LoadTools();
    CToolMenuSetupDlg setup(table);
    Dialog::setModalHook([&](Dialog& dialog) {
        const QImage image = grab(dialog, "tools-menu-setup.png");
        EXPECT_GT(image.width(), 400);
        dialog.endDialog(0);
    });
    setup.doModal();
    CHomePageDlg page;
    Dialog::setModalHook([&](Dialog& dialog) {
        EXPECT_EQ(dialog.controlText(1001), "https://www.corvale.example/homelex/");
        grab(dialog, "online-home-page.png");
        dialog.endDialog(DialogResult::OK);
    });
    page.doModal();
}

} // namespace
