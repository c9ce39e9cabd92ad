// Screen objects and their actions without a window: the hit tests from the
// top-most object down, what fly-over and activation lists do and undo, and
// the lock that keeps a shown object off the screen.

#include "ScreenTestSupport.h"

#include "shell/screens/CMMLockObjInvisible.h"

using namespace shell;

namespace {

// Actions append their runs to one shared log, so a test can compare both which actions ran and in
// what order. The tests append objects to a screen, attach logged or real actions, and then call
// the mouse and focus handlers directly in the order a pointer would cause them. Objects appended
// later lie above earlier ones, and their indexes count from 0 in the same order. The fixture
// gives each test a fresh screen and an empty log.
class LoggedAction : public CMMAction {
public:
    LoggedAction(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void Do() override { m_log.push_back("do " + m_name); }
    void Undo() override { m_log.push_back("undo " + m_name); }

private:
    // A reference to the fixture's log, so entries from different objects interleave in true
    // running order.
    std::vector<std::string>& m_log;
    std::string m_name;
};

// A screen of hot areas, without a window.
class ScreenObjectsTest : public ::testing::Test {
protected:
    CMMObj* add(const platform::Rect& rect)
    {
        // The screen takes ownership; the returned pointer only observes the object and stays
        // usable while the screen keeps it.
        return m_screen.Append(std::make_unique<CMMDIBitmap>(nullptr, &m_screen, rect));
    }
    std::unique_ptr<CMMAction> logged(const std::string& name) { return std::make_unique<LoggedAction>(m_log, name); }

    CMMScreen m_screen;
    // Destroyed before m_screen, being declared after it, so an action must not write here from
    // its destructor.
    std::vector<std::string> m_log;
};

TEST_F(ScreenObjectsTest, ClickNeedsPressAndReleaseOnTheSameObject)
{
    // A background that contains both test points: the release at (50, 50) lands on another
    // object, not on empty screen.
    add(platform::Rect{0, 0, 100, 100});
    CMMObj* button = add(platform::Rect{10, 10, 30, 30});
    button->AddClickAction(logged("first"));
    button->AddClickAction(logged("second"));
    const platform::Point inside{15, 15}, outside{50, 50};
    m_screen.OnLButtonDown(inside);
    m_screen.OnMouseMove(platform::MouseFlag::LeftButton, outside);
    m_screen.OnLButtonUp(outside);
    EXPECT_TRUE(m_log.empty()) << "released outside";
    // Leaving and coming back with the button held still counts as a click, and the click list
    // runs in the order it was added.
    m_screen.OnLButtonDown(inside);
    m_screen.OnMouseMove(platform::MouseFlag::LeftButton, outside);
    m_screen.OnMouseMove(platform::MouseFlag::LeftButton, inside);
    EXPECT_TRUE(button->IsPointerOver()) << "re-entering after a press on it lights it";
    m_screen.OnLButtonUp(inside);
    EXPECT_EQ(m_log, (std::vector<std::string>{"do first", "do second"}));
}

TEST_F(ScreenObjectsTest, TheObjectAboveTakesTheEvent)
{
    CMMObj* below = add(platform::Rect{0, 0, 50, 50});
    CMMObj* above = add(platform::Rect{20, 20, 60, 60});
    below->AddClickAction(logged("below"));
    below->AddDblClickAction(logged("below twice"));
    below->AddRightClickAction(logged("below right"));
    above->AddClickAction(logged("above"));
    above->AddDblClickAction(logged("above twice"));
    above->AddRightClickAction(logged("above right"));
    // The rectangles overlap from 20 to 50 on both axes, so (30, 30) hits both.
    const platform::Point shared{30, 30};
    m_screen.OnLButtonDown(shared);
    m_screen.OnLButtonUp(shared);
    m_screen.OnLButtonDblClk(shared);
    m_screen.OnRButtonDown(shared);
    m_screen.OnRButtonUp(shared);
    EXPECT_EQ(m_log, (std::vector<std::string>{"do above", "do above twice", "do above right"}));
    // The press is not handed down, even though the point lies inside the lower object too.
    EXPECT_FALSE(below->IsLeftPressed());
    m_log.clear();
    // An inactive object hears nothing, so the one below takes it.
    above->SetActive(false);
    m_screen.OnLButtonDown(shared);
    m_screen.OnLButtonUp(shared);
    EXPECT_EQ(m_log, std::vector<std::string>{"do below"});
}

TEST_F(ScreenObjectsTest, FlyOverAndActivationListsDoAndUndo)
{
    CMMObj* owner = add(platform::Rect{0, 0, 20, 20});
    CMMObj* shown = add(platform::Rect{40, 0, 60, 20});
    owner->AddFlyOverAction(std::make_unique<CMMDisplayObj>(shown));
    owner->AddFlyOverAction(logged("wave"));
    shown->SetActive(false);
    EXPECT_FALSE(shown->IsShown());
    // (5, 5) enters the owner and runs the fly-over list; (90, 90) leaves it and undoes the list.
    owner->HitMouseMove(platform::Point{5, 5}, false, false);
    EXPECT_TRUE(shown->IsShown());
    EXPECT_FALSE(shown->IsActivated()) << "shown by the fly-over, never active";
    owner->HitMouseMove(platform::Point{90, 90}, false, false);
    EXPECT_FALSE(shown->IsShown());
    EXPECT_EQ(m_log, (std::vector<std::string>{"do wave", "undo wave"}));

    m_log.clear();
    CMMObj* child = add(platform::Rect{0, 40, 20, 60});
    child->AddActivateAction(logged("lock"));
    auto activate = std::make_unique<CMMActivateObj>(child);
    // Before the first Do, the child is already inactive and its activation list has been undone
    // once, which accounts for the leading "undo lock" below.
    EXPECT_FALSE(child->IsActivated());
    EXPECT_EQ(m_log, std::vector<std::string>{"undo lock"});
    activate->Do();
    activate->Do(); // already active: nothing runs
    activate->Undo();
    EXPECT_EQ(m_log, (std::vector<std::string>{"undo lock", "do lock", "undo lock"}));
}

TEST_F(ScreenObjectsTest, LockedObjectStaysOffTheScreenUntilUnlocked)
{
    CMMObj* target = add(platform::Rect{0, 0, 20, 20});
    CMMLockObjInvisible lock(target);
    CMMDisplayObj display(target);
    lock.Do();
    display.Do();
    // Shown and visible are separate states: the display action sets the first while the lock
    // holds back the second.
    EXPECT_TRUE(target->IsShown());
    EXPECT_FALSE(target->IsVisible());
    target->SetActive(true);
    target->AddClickAction(logged("click"));
    // Pressed by index, so no hit test on a point is involved.
    m_screen.PressObject(m_screen.IndexOf(target));
    EXPECT_EQ(m_log, std::vector<std::string>{"do click"}) << "its actions still run";
    lock.Undo();
    // No second display.Do() is needed: the shown state outlived the lock.
    EXPECT_TRUE(target->IsVisible());
}

TEST_F(ScreenObjectsTest, FocusMovesTheHighlightAndHidesOthersChildren)
{
    // Takes index 0 as the background, which makes first 1, second 2 and child 3.
    add(platform::Rect{0, 0, 100, 100});
    CMMObj* first = add(platform::Rect{0, 0, 10, 10});
    CMMObj* second = add(platform::Rect{20, 0, 30, 10});
    CMMObj* child = add(platform::Rect{0, 20, 10, 30});
    child->SetParent(first);
    EXPECT_TRUE(m_screen.SetFocusObject(1));
    EXPECT_TRUE(first->IsPointerOver());
    EXPECT_TRUE(child->IsActivated());
    EXPECT_TRUE(m_screen.SetFocusObject(2));
    EXPECT_FALSE(first->IsPointerOver());
    EXPECT_TRUE(second->IsPointerOver());
    EXPECT_FALSE(child->IsActivated()) << "another top-level object took the focus";
    EXPECT_FALSE(m_screen.SetFocusObject(0)) << "the background never takes the focus";
    // The refused request also clears the focus: it ends at -1 instead of staying on 2.
    EXPECT_EQ(m_screen.GetFocus(), -1);
}

} // namespace
