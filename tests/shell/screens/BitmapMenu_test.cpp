// Bitmap menus: the rectangle that grows with the items, items that act
// like radio buttons, the popup's placement beside its anchor (right-aligned
// at the screen's right edge) and the chosen popup item running through the
// window's command.

#include "ScreenTestSupport.h"

#include "platform/ui/OwnerDrawPopup.h"
#include "shell/screens/BitmapLoading.h"
#include "shell/screens/CBitmapMenu.h"
#include "shell/screens/CMenuAction.h"
#include "platform/ui/WindowBridge.h"

using namespace shell;
using screentest::ScriptTable;

namespace {

// The pictures differ in both width and height, so a rectangle or item size taken from the wrong
// picture or the wrong direction shows up in the numbers.
class BitmapMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        m_pictures.add("back.bmp", 640, 200, "#808080");
        m_pictures.add("w40.bmp", 40, 20, "#ff0000");
        m_pictures.add("w30.bmp", 30, 25, "#00ff00");
        m_pictures.add("w10.bmp", 10, 8, "#0000ff");
        m_pictures.add("item.bmp", 60, 20, "#ffff00");
    }

    screentest::PictureFolder m_pictures;
};

// Counts Do and Undo, to see the order in which items run.
class CountingAction : public CMMAction {
public:
    // Keeps a reference to the log, so the log must outlive the menu that owns the action. The
    // tests get this by declaring the log first.
    explicit CountingAction(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void Do() override { m_log.push_back("do " + m_name); }
    // Logged as well, so an unexpected undo would show up as an extra entry in the comparison.
    void Undo() override { m_log.push_back("undo " + m_name); }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST_F(BitmapMenuTest, RectangleHoldsTheItemsInARowOrAColumn)
{
    // Orientation 0 puts the items in a row and 1 in a column.
    for (int orientation : {0, 1}) {
        CMMMenu menu(nullptr, nullptr, platform::Point{10, 10}, orientation);
        EXPECT_FALSE(menu.IsTabStop());
        EXPECT_TRUE(menu.AddItem(std::make_unique<CMenuAction>(nullptr, "w40.bmp")));
        EXPECT_TRUE(menu.AddItem(std::make_unique<CMenuAction>(nullptr, "w30.bmp")));
        // Sizes add up along the menu, and the largest counts across it. A row is 40 + 30 = 70
        // wide and 25 high, giving 10,10 to 80,35; a column is 40 wide and 20 + 25 = 45 high,
        // giving 10,10 to 50,55.
        EXPECT_EQ(menu.GetRect(),
                  orientation == 0 ? (platform::Rect{10, 10, 80, 35}) : (platform::Rect{10, 10, 50, 55}));
    }
}

TEST_F(BitmapMenuTest, ActivateItemsBehaveLikeRadioButtons)
{
    std::vector<std::string> log;
    // Both bitmaps are declared before the menu because its actions keep pointers to them, and
    // locals are destroyed in reverse order.
    CMMDIBitmap first(nullptr, nullptr, platform::Rect{0, 0, 5, 5});
    CMMDIBitmap second(nullptr, nullptr, platform::Rect{0, 0, 5, 5});
    CMMMenu menu(nullptr, nullptr, platform::Point{0, 0}, 0);
    menu.AddItem(std::make_unique<CMenuAction>(std::make_unique<CMMActivateObj>(&first), "item.bmp"));
    menu.AddItem(std::make_unique<CMenuAction>(std::make_unique<CountingAction>(log, "message"), "item.bmp"));
    menu.AddItem(std::make_unique<CMenuAction>(std::make_unique<CMMActivateObj>(&second), "item.bmp"));
    EXPECT_FALSE(first.IsActivated());
    menu.RunItem(0);
    EXPECT_TRUE(first.IsActivated());
    // The object the first item activated goes before the message item runs.
    menu.RunItem(1);
    EXPECT_FALSE(first.IsActivated());
    // Only the Do is logged: running the message item undoes the item before it, not itself.
    EXPECT_EQ(log, std::vector<std::string>{"do message"});
    menu.RunItem(2);
    EXPECT_TRUE(second.IsActivated());
    menu.RunItem(0);
    EXPECT_FALSE(second.IsActivated());
    EXPECT_TRUE(first.IsActivated());
    // Indexes outside the list run nothing.
    menu.RunItem(-1);
    // The three items have the indexes 0 to 2, so 3 is the first one past the end.
    menu.RunItem(3);
    // A refused index must also leave the last item in force, so the first bitmap is still active.
    EXPECT_TRUE(first.IsActivated());
}

TEST_F(BitmapMenuTest, PopupItemsKeepTheirPictureWidthsLessTheMenusRoom)
{
    CMMMenu menu(nullptr, nullptr, platform::Point{0, 0}, 1);
    menu.AddItem(std::make_unique<CMenuAction>(nullptr, "w10.bmp"));
    menu.AddItem(std::make_unique<CMenuAction>(nullptr, "w40.bmp"));
    CBitmapMenu popup(&menu);
    EXPECT_EQ(popup.MeasureItem(0), (platform::Size{10, 8}));
    // The popup takes 14 off the picture's width, so 40 becomes 26 while the height stays 20. The
    // 10-wide picture above keeps its width, as it would otherwise come out at -4.
    EXPECT_EQ(popup.MeasureItem(1), (platform::Size{26, 20}));
    // An index past the last item gives an empty size.
    EXPECT_EQ(popup.MeasureItem(2), (platform::Size{}));
}

TEST(BitmapMenuPlacement, BesideTheAnchorAsTheScreenAllows)
{
    const platform::Size screen{800, 600};
    struct Case {
        const char* name;
        platform::Rect menu;
        platform::Rect anchor;
        // When right-aligned, x is the popup's right edge, so the menu extends to the left of it;
        // otherwise x is its left edge.
        int x;
        bool rightAligned;
    };
    // Each menu is 90 wide. In the first case, opening at the anchor's right side, 790, would
    // reach 880 on an 800-wide screen, so the menu goes to the left of x = 700. In the second
    // there is room, and it starts at 100. In the third the menu only touches the anchor at y =
    // 30, which is no overlap, so it keeps its own left side.
    const Case cases[] = {
        {"covering the anchor at the right edge", {700, 20, 790, 80}, {700, 10, 790, 30}, 700, true},
        {"covering the anchor at the left side", {10, 20, 100, 80}, {10, 10, 100, 30}, 100, false},
        {"below the anchor without covering it", {10, 30, 100, 80}, {10, 10, 100, 30}, 10, false},
        {"reaching below the screen counts as covering", {700, 560, 790, 640}, {700, 10, 790, 30}, 700, true},
    };
    for (const Case& c : cases) {
        const CBitmapMenu::Placement placement = CBitmapMenu::Place(c.menu, c.anchor, screen);
        EXPECT_EQ(placement.x, c.x) << c.name;
        EXPECT_EQ(placement.rightAligned, c.rightAligned) << c.name;
        // Only the horizontal position is adjusted: even the menu that reaches 640 on a 600-high
        // screen keeps its top.
        EXPECT_EQ(placement.y, c.menu.top) << c.name;
    }
}

TEST_F(BitmapMenuTest, PopupAtTheRightEdgeOpensRightAlignedAndRunsTheChosenItem)
{
    ScriptTable script({"SCREEN 1 back.bmp"});
    screentest::HostWindow host(640, 200);
    // The window's right edge is the screen's right edge.
    const platform::Size screenSize = platform::Window::screenSize();
    host.moveWindow(platform::Rect::fromPositionAndSize(screenSize.width - 640, 0, 640, 200));
    CMMWnd window;
    ASSERT_TRUE(window.LoadScriptTable(script.lines()));
    ASSERT_TRUE(window.Create(&host, platform::Rect{0, 0, 640, 200}));
    std::vector<std::string> posted;
    // 0x718 is 1816 in decimal, the number used in the log. The handler records the first
    // parameter, which tells the items apart.
    window.setMessageHandler(0x718, [&posted](platform::WParam w, platform::LParam) {
        posted.push_back("1816:" + std::to_string(w));
        return 1;
    });
    CMMScreen& screen = *window.GetScreen();
    // The screen takes ownership and returns a plain pointer, valid as long as the screen keeps
    // the object.
    auto* anchor =
        static_cast<CMMMenu*>(screen.Append(std::make_unique<CMMMenu>(&window, &screen, platform::Point{570, 10}, 0)));
    // With two items of 60 by 20 the popup spans 570,20 to 630,60 and so overlaps the anchor's
    // 570,10 to 630,30. Opening at 630 would pass the window's edge at 640, which forces right
    // alignment.
    auto* popup =
        static_cast<CMMMenu*>(screen.Append(std::make_unique<CMMMenu>(&window, &screen, platform::Point{570, 20}, 1)));
    for (int i = 0; i < 2; ++i)
        popup->AddItem(std::make_unique<CMenuAction>(std::make_unique<CMMPostMsg>(&window, 0x718, i, 0), "item.bmp"));
    // Gives the popup menu the object it is placed beside.
    popup->SetData(anchor);
    anchor->AddItem(std::make_unique<CMenuAction>(std::make_unique<CMMActivateObj>(popup), "item.bmp"));
    anchor->SetHotKey('C');
    EXPECT_FALSE(popup->IsActivated());

    std::vector<platform::OwnerDrawPopup::Request> requests;
    bool activeWhileTracked = false;
    // The hook stands in for the tracking of a real popup, which would wait for the user. Its
    // result is the zero-based index of the chosen item, so 1 picks the second.
    platform::OwnerDrawPopup::TrackHook previous = platform::OwnerDrawPopup::setTrackHook(
        [&](const platform::OwnerDrawPopup::Request& request, const platform::OwnerDrawPopup::DrawItem&) {
            requests.push_back(request);
            activeWhileTracked = popup->IsActivated();
            return 1;
        });
    // The hot key goes through the window's keyboard handling, so the window gets the focus first.
    // Alt+C runs the anchor's item, which activates the popup.
    window.setFocus();
    uitest::pressKey(platform::widgetOf(window), Qt::Key_C, Qt::AltModifier);
    // The chosen item posts its message instead of sending it, so events have to run before the
    // log is checked.
    uitest::processEvents(20);
    // The hook is shared by all popups and refers to locals of this test, so the previous one is
    // put back before they go away.
    platform::OwnerDrawPopup::setTrackHook(previous);

    ASSERT_EQ(requests.size(), 1u);
    const platform::Point anchorOnScreen = window.clientToScreen(platform::Point{570, 10});
    EXPECT_TRUE(requests[0].rightAligned);
    EXPECT_EQ(requests[0].position.x, anchorOnScreen.x);
    EXPECT_EQ(requests[0].position.y, window.clientToScreen(platform::Point{570, 20}).y);
    EXPECT_EQ(requests[0].itemSizes.size(), 2u);
    EXPECT_TRUE(activeWhileTracked);
    EXPECT_FALSE(popup->IsActivated()) << "the popup's close leaves the menu inactive";
    EXPECT_EQ(posted, std::vector<std::string>{"1816:1"});
}

TEST_F(BitmapMenuTest, PressOutsideAnActivePopupMenuDeactivatesIt)
{
    ScriptTable script({"SCREEN 1 back.bmp"});
    screentest::HostWindow host(640, 200);
    CMMWnd window;
    ASSERT_TRUE(window.LoadScriptTable(script.lines()));
    ASSERT_TRUE(window.Create(&host, platform::Rect{0, 0, 640, 200}));
    CMMScreen& screen = *window.GetScreen();
    CMMObj* anchor = screen.Append(std::make_unique<CMMDIBitmap>(&window, &screen, platform::Rect{10, 10, 70, 30}));
    auto* popup =
        static_cast<CMMMenu*>(screen.Append(std::make_unique<CMMMenu>(&window, &screen, platform::Point{10, 30}, 1)));
    popup->AddItem(std::make_unique<CMenuAction>(nullptr, "item.bmp"));
    popup->SetData(anchor);
    // Starts the menu inactive, so that SetActive(true) below is a real change and opens the
    // popup.
    popup->SetActive(false);
    std::vector<bool> active;
    platform::OwnerDrawPopup::TrackHook previous = platform::OwnerDrawPopup::setTrackHook(
        [&](const platform::OwnerDrawPopup::Request&, const platform::OwnerDrawPopup::DrawItem&) {
            active.push_back(popup->IsActivated());
            // The menu covers 10,30 to 70,50, so 15,35 is inside and leaves it active, while
            // 300,150 further down is outside and closes it.
            popup->HitLButtonDown(platform::Point{15, 35}, false);
            active.push_back(popup->IsActivated());
            popup->HitLButtonDown(platform::Point{300, 150}, false);
            active.push_back(popup->IsActivated());
            // A result of -1 means that no item was chosen.
            return -1;
        });
    // Tracking runs inside this call, so the hook has already filled the list when it returns and
    // can be removed at once.
    popup->SetActive(true);
    platform::OwnerDrawPopup::setTrackHook(previous);
    EXPECT_EQ(active, (std::vector<bool>{true, true, false}));
    // The menu was already made inactive during tracking, and the end of tracking must not switch
    // it on again.
    EXPECT_FALSE(popup->IsActivated());
}

} // namespace
