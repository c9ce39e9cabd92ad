// Screen windows headlessly, with solid-colour pictures made by ImageMagick:
// the picture a button shows in each state, clicks that need press and
// release on the same button, the Tab order, Alt+letter accelerators, an
// object's immediate redraw clipped under the objects above it, the screen
// history, and play requests that name their file only by a message text.

#include "ScreenTestSupport.h"

#include "platform/message/MessageBoxRecorder.h"
#include "platform/ui/MessageText.h"
#include "shell/screens/ScreenMessages.h"
#include "platform/ui/WindowBridge.h"

#include <map>

using namespace shell;
using screentest::ScriptTable;

namespace {

// The pixel checks compare exact colours, so these have to match the fills of the pictures: Red,
// Green, Blue and Grey those made in SetUp, Yellow and Magenta those added by the overlap test.
// Grey is "#808080", since 0x80 is 128.
const platform::Color Red{255, 0, 0};
const platform::Color Green{0, 255, 0};
const platform::Color Blue{0, 0, 255};
const platform::Color Yellow{255, 255, 0};
const platform::Color Magenta{255, 0, 255};
const platform::Color Grey{128, 128, 128};

// Tests call open() with script lines, drive the window through its widget, then read the result
// with pixel() or posted(). Pictures have to be in the folder before open(), because creating the
// window shows the script's first screen.
class ScreenWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::prepare();
        // The background's size becomes the window's client size, so points used in the tests have
        // to lie inside 200 x 150 even though open() asks for 640 x 480.
        m_pictures.add("back.bmp", 200, 150, "#808080");
        m_pictures.add("red.bmp", 60, 40, "#ff0000");
        m_pictures.add("blue.bmp", 60, 40, "#0000ff");
        m_pictures.add("green.bmp", 60, 40, "#00ff00");
    }

    // Makes the window over the script, focused, recording the messages
    // that its actions post.
    void open(const std::vector<std::string>& lines, bool focus = true)
    {
        // The table hands out pointers into its own strings, so it is kept in the fixture and not
        // made as a temporary that would end with the call.
        m_script = std::make_unique<ScriptTable>(lines);
        m_host = std::make_unique<screentest::HostWindow>();
        // A failed ASSERT here leaves open() alone; the calling test still runs on and then
        // reports follow-up failures.
        ASSERT_TRUE(m_window.LoadScriptTable(m_script->lines()));
        ASSERT_TRUE(m_window.Create(m_host.get(), platform::Rect{0, 0, 640, 480}));
        // In decimal these are 1805, 1812, 1814, 1815, 1816 and 1817, the way the scripts write
        // them after POSTMSG. A test whose script posts another number has to add it here, or
        // posted() will not show it.
        for (unsigned message : {0x70du, 0x714u, 0x716u, 0x717u, 0x718u, 0x719u})
            m_window.setMessageHandler(message, [this, message](platform::WParam w, platform::LParam) {
                // An entry is the decimal message and its wParam, so POSTMSG 1812 without operands
                // is recorded as "1812:0". The lParam is not recorded.
                m_posted.push_back(std::to_string(message) + ":" + std::to_string(w));
                return 1;
            });
        // Tests that click need the focus first, because a click into an unfocused window does
        // nothing but focus it.
        if (focus)
            m_window.setFocus();
        uitest::processEvents();
    }

    // Takes a new picture of the whole window on each call, so two calls around an event show the
    // state before and after it. The coordinates are those of the client area.
    platform::Color pixel(int x, int y) { return m_window.grabPicture().pixel(x, y); }

    std::vector<std::string> posted()
    {
        // Posted messages arrive through the event loop, so it has to run before the list is read.
        // The list is never cleared: a second call returns the earlier entries too.
        uitest::processEvents(20);
        return m_posted;
    }

    QWidget* widget() const { return platform::widgetOf(m_window); }

    // Answers up to 20 message boxes with Cancel, so that none waits for a user. As the first
    // member it is built before the window and destroyed after it.
    platform::MessageBoxRecorder m_boxes{std::vector<int>(20, platform::IDCANCEL)};
    screentest::PictureFolder m_pictures;
    // Declared before m_window so that it is destroyed after it: the child window goes while its
    // host still exists.
    std::unique_ptr<screentest::HostWindow> m_host;
    CMMWnd m_window;
    std::unique_ptr<ScriptTable> m_script;
    std::vector<std::string> m_posted;
};

// The three pictures are the normal, pressed and highlighted look, in that order: red, blue,
// green. The button takes the picture's 60 x 40 size, so at 50,50 it covers x 50 to 110 and y 50
// to 90.
const std::vector<std::string> OneButton = {"SCREEN 1 back.bmp", "BUTTON 50 50 red.bmp blue.bmp green.bmp",
                                            "LBTNCLK POSTMSG 1812"};
// The middle of that button: 50 + 60/2 and 50 + 40/2.
constexpr platform::Point Centre{80, 70};
// Beyond the button's right edge 110 and bottom edge 90, but still on the 200 x 150 background.
constexpr platform::Point Outside{150, 130};

TEST_F(ScreenWindowTest, ButtonShowsItsStateAndClicksOnRelease)
{
    open(OneButton);
    ASSERT_TRUE(m_window.hasFocus());
    EXPECT_EQ(m_window.clientRect().size(), (platform::Size{200, 150})); // sized to the background
    EXPECT_EQ(pixel(Centre.x, Centre.y), Red);
    EXPECT_EQ(pixel(10, 10), Grey);
    screentest::moveTo(widget(), Centre);
    EXPECT_EQ(pixel(Centre.x, Centre.y), Green);
    screentest::press(widget(), Centre);
    EXPECT_EQ(pixel(Centre.x, Centre.y), Blue);
    // The press changes the picture but runs no action; the click belongs to the release.
    EXPECT_TRUE(posted().empty());
    screentest::release(widget(), Centre);
    // The pointer is still over the button after the release, so it returns to the highlight and
    // not to the normal red.
    EXPECT_EQ(pixel(Centre.x, Centre.y), Green);
    EXPECT_EQ(posted(), std::vector<std::string>{"1812:0"});
    screentest::moveTo(widget(), Outside);
    EXPECT_EQ(pixel(Centre.x, Centre.y), Green) << "the focused button keeps its highlight";
}

TEST_F(ScreenWindowTest, PressDragOutAndReleasePostsNothing)
{
    open(OneButton);
    screentest::moveTo(widget(), Centre);
    screentest::press(widget(), Centre);
    // The held flag matters: a plain move off a focused button leaves it green, as the test above
    // shows, while a drag off it turns it red.
    screentest::moveTo(widget(), Outside, true);
    EXPECT_EQ(pixel(Centre.x, Centre.y), Red) << "dragging off removes the highlight";
    screentest::release(widget(), Outside);
    EXPECT_TRUE(posted().empty());
    // Pressing elsewhere and passing over the button with the button held
    // does not light it.
    screentest::press(widget(), Outside);
    screentest::moveTo(widget(), Centre, true);
    // Red means that neither the pointer nor the focus lights the button. The release that follows
    // on it must not count as a click either, because the press began elsewhere.
    EXPECT_EQ(pixel(Centre.x, Centre.y), Red);
    screentest::release(widget(), Centre);
    EXPECT_TRUE(posted().empty());
}

TEST_F(ScreenWindowTest, FirstClickIntoAnUnfocusedWindowOnlyFocusesIt)
{
    open(OneButton, false);
    ASSERT_FALSE(m_window.hasFocus());
    screentest::press(widget(), Centre);
    screentest::release(widget(), Centre);
    EXPECT_TRUE(m_window.hasFocus());
    EXPECT_TRUE(posted().empty());
    screentest::press(widget(), Centre);
    screentest::release(widget(), Centre);
    // Exactly one entry proves that the second click worked and also that the first was not merely
    // delivered late.
    EXPECT_EQ(posted(), std::vector<std::string>{"1812:0"});
}

TEST_F(ScreenWindowTest, TabVisitsActiveTabStopsInOrder)
{
    // The background is object 0, so the buttons count from 1. Object 2 is no tab stop, and object
    // 4 is the button at 70,10 made by the LBTNCLK BUTTON clause of object 3, inactive until that
    // click. That leaves 1, 3 and 5 for Tab.
    open({"SCREEN 1 back.bmp", "BUTTON 10 10 20 20", "LBTNCLK POSTMSG 1812", "BUTTON 30 10 40 20", "NOTABSTOP",
          "BUTTON 50 10 60 20", "LBTNCLK BUTTON 70 10 80 20", "BUTTON 90 10 100 20", "LBTNDBLCLK POSTMSG 1815"});
    CMMScreen& screen = *m_window.GetScreen();
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int focus;
    };
    // Forward from no focus starts at 1 and wraps; inactive and no-tab-stop
    // objects are passed by.
    const Step forward[] = {{Qt::Key_Tab, Qt::NoModifier, 1},
                            {Qt::Key_Tab, Qt::NoModifier, 3},
                            {Qt::Key_Tab, Qt::NoModifier, 5},
                            {Qt::Key_Tab, Qt::NoModifier, 1}};
    for (const Step& step : forward) {
        uitest::pressKey(widget(), step.key, step.modifiers);
        EXPECT_EQ(screen.GetFocus(), step.focus);
    }
    EXPECT_TRUE(m_window.hasFocus()) << "Tab stays with the screen window";
    // Drops the focus so that the backward run also starts from nothing, where it has to begin at
    // the last stop, 5.
    screen.SetFocusObject(-1);
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, not as Key_Tab.
    const Step backward[] = {{Qt::Key_Backtab, Qt::ShiftModifier, 5},
                             {Qt::Key_Backtab, Qt::ShiftModifier, 3},
                             {Qt::Key_Backtab, Qt::ShiftModifier, 1},
                             {Qt::Key_Backtab, Qt::ShiftModifier, 5}};
    for (const Step& step : backward) {
        uitest::pressKey(widget(), step.key, step.modifiers);
        EXPECT_EQ(screen.GetFocus(), step.focus);
    }
    // Enter presses the focused object: its click, or its double click when
    // it has no click actions.
    uitest::pressKey(widget(), Qt::Key_Return);
    // The backward run ended on 5, so this Tab wraps to 1. Return had posted 1815 from the double
    // click of object 5, and Space now posts 1812 from the click of object 1.
    uitest::pressKey(widget(), Qt::Key_Tab);
    uitest::pressKey(widget(), Qt::Key_Space);
    EXPECT_EQ(posted(), (std::vector<std::string>{"1815:0", "1812:0"}));
    // A press on a button that is no tab stop clears the focus.
    screentest::press(widget(), platform::Point{35, 15});
    EXPECT_EQ(screen.GetFocus(), -1);
}

TEST_F(ScreenWindowTest, TabWithoutAnyTabStopClearsTheFocus)
{
    open({"SCREEN 1 back.bmp", "BUTTON 10 10 20 20", "NOTABSTOP"});
    uitest::pressKey(widget(), Qt::Key_Tab);
    // The answer is -1 and not 0: the background is not taken as a stop even when nothing else is
    // left.
    EXPECT_EQ(m_window.GetScreen()->GetFocus(), -1);
}

TEST_F(ScreenWindowTest, AltLetterActsOnTheAcceleratorsObject)
{
    // Object 1 shows that an accelerator works without a tab stop, object 2 that a lower-case
    // letter matches and that a double-click action serves when there is no click action.
    open({"SCREEN 1 back.bmp", "BUTTON 10 10 20 20", "KBACCEL Q", "LBTNCLK POSTMSG 1816", "NOTABSTOP",
          "BUTTON 30 10 40 20", "KBACCEL r", "LBTNDBLCLK POSTMSG 1817", "BUTTON 50 10 60 20", "KBACCEL F",
          "LBTNCLK POSTMSG 1815"});
    uitest::pressKey(widget(), Qt::Key_Q, Qt::AltModifier);
    uitest::pressKey(widget(), Qt::Key_R, Qt::AltModifier);
    uitest::pressKey(widget(), Qt::Key_Z, Qt::AltModifier);
    // Object 3 has the accelerator F and would post 1815, so its absence below shows that F4 is
    // not taken for the letter F. Alt+Z matches no object and posts nothing.
    uitest::pressKey(widget(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(posted(), (std::vector<std::string>{"1816:0", "1817:0"}));
    // Escape belongs to nobody: the screen ignores it and keeps the focus.
    uitest::pressKey(widget(), Qt::Key_Escape);
    EXPECT_TRUE(m_window.hasFocus());
}

TEST_F(ScreenWindowTest, RedrawOfALowerObjectNeverPaintsOverAVisibleUpperOne)
{
    m_pictures.add("low.bmp", 100, 100, "#ffff00");
    m_pictures.add("lowhover.bmp", 100, 100, "#ff00ff");
    m_pictures.add("up.bmp", 40, 40, "#0000ff");
    // The lower button covers 20 to 120 both ways, the upper one 50 to 90. So 25,25 and 110,110
    // lie on the lower alone and 70,70 on both. The "*" stands in the place of the pressed
    // picture, which makes the third name the highlight.
    open({"SCREEN 1 back.bmp", "BUTTON 20 20 low.bmp * lowhover.bmp", "BUTTON 50 50 up.bmp", "NOTABSTOP"});
    EXPECT_EQ(pixel(25, 25), Yellow);
    EXPECT_EQ(pixel(70, 70), Blue);
    screentest::moveTo(widget(), platform::Point{25, 25});
    EXPECT_EQ(pixel(25, 25), Magenta);
    EXPECT_EQ(pixel(110, 110), Magenta);
    EXPECT_EQ(pixel(70, 70), Blue) << "the upper object stays on top";
    // Once hidden, the upper object no longer shields its area.
    m_window.GetScreen()->GetAt(2)->LockInvisible(true);
    m_window.GetScreen()->SetFocusObject(-1);
    screentest::moveTo(widget(), platform::Point{25, 25});
    uitest::processEvents(20);
    // This point changes from blue to magenta because the lower button's highlight now reaches the
    // area that the hidden one covered.
    EXPECT_EQ(pixel(70, 70), Magenta);
}

TEST_F(ScreenWindowTest, ScreenHistoryGoesBack)
{
    open({"SCREEN 1 back.bmp", "BUTTON 10 10 20 20", "SCREEN 2 red.bmp", "SCREEN 3 green.bmp"});
    // The window opens on number 0, the script's first screen, and the history keeps that 0 rather
    // than the 1 written in the script.
    EXPECT_EQ(m_window.GetScreenNumber(), 0);
    EXPECT_EQ(m_window.sendMessage(WM_GOTOSCREEN, 2), 1);
    EXPECT_EQ(m_window.GetScreen()->GetAt(0)->GetRect().width(), 60);
    EXPECT_EQ(m_window.sendMessage(WM_GOTOSCREEN, 3), 1);
    EXPECT_EQ(m_window.sendMessage(WM_PREVSCREEN), 1);
    EXPECT_EQ(m_window.GetScreenNumber(), 2);
    // Going back must not add to the history itself. After 0, 2, 3 the first step back gives 2;
    // had it stored 3, this one would return there instead of to 0.
    EXPECT_EQ(m_window.sendMessage(WM_PREVSCREEN), 1);
    EXPECT_EQ(m_window.GetScreenNumber(), 0);
    EXPECT_EQ(m_window.GetScreen()->GetCount(), 2);
    // An empty history changes nothing.
    EXPECT_EQ(m_window.sendMessage(WM_PREVSCREEN), 1);
    EXPECT_EQ(m_window.GetScreenNumber(), 0);
    // A screen the script lacks keeps the objects shown.
    EXPECT_EQ(m_window.sendMessage(WM_GOTOSCREEN, 9), 0);
    EXPECT_EQ(m_window.GetScreen()->GetCount(), 2);
}

TEST_F(ScreenWindowTest, PlayRequestsNameTheirFileByMessageText)
{
    open({"SCREEN 1 back.bmp", "BUTTON 10 10 20 20", "LBTNCLK WAVE ding.wav", "LBTNCLK AVI clip.avi 5 6"});
    std::vector<std::string> requested;
    for (unsigned message : {WM_PLAYWAVE, WM_PLAYVIDEO})
        m_window.setMessageHandler(message, [&requested](platform::WParam, platform::LParam l) -> platform::LResult {
            // The lParam is a number to look up, not a pointer to the name, and the lookup is made
            // while the message is being handled.
            std::optional<std::string> name = platform::MessageText::find(l);
            requested.push_back(name ? *name : "?");
            return 1;
        });
    m_window.GetScreen()->PressObject(1);
    // No events are processed between the press and this check, so both requests have to arrive
    // before PressObject returns, in the order of the script's lines.
    EXPECT_EQ(requested, (std::vector<std::string>{"ding.wav", "clip.avi"}));
    // A number that no message text holds names nothing.
    EXPECT_FALSE(platform::MessageText::find(0x1234).has_value());
}

TEST_F(ScreenWindowTest, VideoRequestForAMissingClipLeavesTheScreenUsable)
{
    open(OneButton);
    // A named object, so that its text can still be looked up while the message is handled. The
    // second request uses a number that belongs to no text; both answer 1 and leave no video
    // behind.
    platform::MessageText clip("missing.avi");
    EXPECT_EQ(m_window.sendMessage(WM_PLAYVIDEO, 0, clip.id()), 1);
    EXPECT_EQ(m_window.sendMessage(WM_PLAYVIDEO, 0, 12345), 1);
    EXPECT_FALSE(m_window.GetVideo().IsValid());
    screentest::press(widget(), Centre);
    screentest::release(widget(), Centre);
    EXPECT_EQ(posted(), std::vector<std::string>{"1812:0"});
}

TEST_F(ScreenWindowTest, ExitQuestionClosesTheMainWindowOnlyOnYes)
{
    open(OneButton);
    screentest::HostWindow frame(100, 100);
    platform::Window* previousMain = platform::Window::mainWindow();
    platform::Window::setMainWindow(&frame);
    platform::MessageBoxRecorder answers({platform::IDNO, platform::IDYES});
    // A window of its own, without the recording handlers that open() sets.
    CMMWnd exiting;
    ScriptTable script({"SCREEN 1 back.bmp"});
    ASSERT_TRUE(exiting.LoadScriptTable(script.lines()));
    ASSERT_TRUE(exiting.Create(m_host.get(), platform::Rect{0, 0, 200, 150}));
    EXPECT_EQ(exiting.sendMessage(WM_EXITPROGRAM), 1);
    // Events run before the look at the frame, so a close that is merely queued would show here
    // too.
    uitest::processEvents(20);
    EXPECT_TRUE(frame.isVisible()) << "No keeps the program";
    EXPECT_EQ(exiting.sendMessage(WM_EXITPROGRAM), 1);
    uitest::processEvents(20);
    EXPECT_FALSE(frame.isVisible()) << "Yes closes the main window";
    ASSERT_EQ(answers.requests().size(), 2u);
    EXPECT_EQ(answers.requests()[0].text, "Do you want to exit\nHomelex?");
    // The style also holds bits for other things than the buttons, so it is masked before the
    // comparison.
    EXPECT_EQ(answers.requests()[0].style & platform::MB_TYPEMASK, platform::MB_YESNO);
    // The frame is a local object, so the main window must stop pointing to it before the test
    // ends.
    platform::Window::setMainWindow(previousMain);
}

} // namespace
