// Pictures of the drawn screens, grabbed headlessly into PNG files under
// the build folder ("screenshots") for a person to look at: the built-in
// main screens in 256 and 16 colours, the expert and introduction screens,
// the category browser's pages with a description pane, and a main screen
// with its document buttons shown. Each must fill its window and hold the
// colours of its pictures.

#include "ScreenTestSupport.h"

#include "shell/screens/CRichTextView.h"
#include "platform/ui/WindowBridge.h"

#include <QImage>

#include <cstdlib>
#include <set>

using namespace shell;

namespace {

std::filesystem::path screenshotFolder()
{
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    std::filesystem::path folder =
        std::filesystem::path(binary && *binary ? binary : HOMELEX_TEST_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
}

// Saves what the window shows; the number of distinct colours in it.
int save(platform::Window& window, const std::string& name)
{
    const platform::Bitmap picture = window.grabPicture();
    EXPECT_TRUE(picture.saveAsPng((screenshotFolder() / name).string())) << name;
    std::set<unsigned> colours;
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3) {
            const platform::Color c = picture.pixel(x, y);
            colours.insert(static_cast<unsigned>(c.red << 16 | c.green << 8 | c.blue));
        }
    return static_cast<int>(colours.size());
}

class ScreenPicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        ::setenv("HOMELEX_PROGRAM_DIR", HOMELEX_TEST_PROGRAM_DIR, 1);
    }
};

TEST_F(ScreenPicturesTest, BuiltInMainScreens)
{
    struct Case {
        const char* resource;
        int screen;
        const char* file;
    };
    const Case cases[] = {
        {"MMDESC256", 1, "screen-main-256.png"},
        {"MMDESC256", 2, "screen-expert-256.png"},
        {"MMDESC256", 3, "screen-intro-256.png"},
        {"MMDESC16CD", 1, "screen-main-16.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        screentest::HostWindow host;
        CMMWnd window;
        ASSERT_TRUE(window.LoadScriptResource(c.resource));
        ASSERT_TRUE(window.Create(&host, platform::Rect{0, 0, 640, 480}));
        if (c.screen != 1)
            window.ShowScreen(c.screen);
        EXPECT_EQ(window.clientRect().size(), (platform::Size{640, 480}));
        EXPECT_GT(save(window, c.file), 4);
    }
}

TEST_F(ScreenPicturesTest, MainScreenWithItsDocumentButtonsShown)
{
    screentest::HostWindow host;
    CMMWnd window;
    ASSERT_TRUE(window.LoadScriptResource("MMDESC256"));
    ASSERT_TRUE(window.Create(&host, platform::Rect{0, 0, 640, 480}));
    window.setFocus();
    const platform::Point create{500, 160};
    screentest::moveTo(platform::widgetOf(window), create);
    screentest::press(platform::widgetOf(window), create);
    screentest::release(platform::widgetOf(window), create);
    // Hover over the new-document button it showed.
    screentest::moveTo(platform::widgetOf(window), platform::Point{400, 120});
    uitest::processEvents(20);
    CMMScreen& screen = *window.GetScreen();
    EXPECT_TRUE(screen.GetAt(9)->IsActivated());
    EXPECT_TRUE(screen.GetAt(10)->IsActivated());
    EXPECT_TRUE(screen.GetAt(9)->IsPointerOver());
    EXPECT_GT(save(window, "screen-main-256-documents.png"), 8);
}

TEST_F(ScreenPicturesTest, CategoryBrowserPages)
{
    // The browser's own tables with a page of category buttons and a
    // description pane, as the category browser lays them out.
    const std::vector<std::string> lines = {"SCREEN 1 docbkgd.bmp",
                                            "BUTTON 515 7 main_btn.bmp main_bt2.bmp main_bt3.bmp",
                                            "KBACCEL M",
                                            "LBTNCLK POSTMSG 1805",
                                            "NOTABSTOP",
                                            "SCREEN 2 docbkgd.bmp"};
    screentest::ScriptTable table(lines);
    screentest::HostWindow host;
    CMMWnd window;
    ASSERT_TRUE(window.LoadScriptTable(table.lines()));
    ASSERT_TRUE(window.Create(&host, platform::Rect{0, 0, 640, 480}));
    window.ShowScreen(2);
    CMMScreen& screen = *window.GetScreen();
    screen.Append(std::make_unique<CMMFramedBmpBtn>(&window, &screen, platform::Point{3, 41}, "up1.bmp", ""));
    screen.Append(std::make_unique<CMMFramedBmpBtn>(&window, &screen, platform::Point{3, 320}, "down1.bmp", ""));
    screentest::ScriptTable extras({"BUTTON 407 7 show_cvl.bmp show_cv2.bmp ", "LBTNCLK POSTMSG 1816", "NOTABSTOP",
                                    "KBACCEL P", "BUTTON 515 7 main_btn.bmp main_bt2.bmp main_bt3.bmp", "KBACCEL M",
                                    "LBTNCLK POSTMSG 1805", "NOTABSTOP"});
    screen.GetScript().AddObjectsFrom(extras.lines());
    auto menu = std::make_unique<CMMMenu>(&window, &screen, platform::Point{435, 7}, 0);
    menu->AddItem(std::make_unique<CMenuAction>(nullptr, "cat_btn.bmp"));
    screen.Append(std::move(menu));
    CRichTextView pane;
    ASSERT_TRUE(pane.Create(&window, platform::Rect{305, 40, 570, 340}));
    pane.SetText("@S{12}@BSimple Will@b\r\n\r\nA will that leaves your property to the people you name, "
                 "appoints an executor and names a guardian for your children.\r\n\r\n@TC{128 0 0}"
                 "@IValid in every state.@i");
    window.InvalidateArea(window.clientRect());
    window.updateNow();
    EXPECT_GT(save(window, "screen-browser-256.png"), 8);
}

} // namespace
