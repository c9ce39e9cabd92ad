// Windows: sent messages run at once, posted ones later and in order, a
// destroyed window's posted messages are dropped, timers fire by id.

#include "platform/ui/Window.h"
#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// Creates plain windows that log what reaches them and compares the log before and after the event
// loop runs. Recorder registers a handler for three message numbers and stores timer ids, so
// order, parameters and return values can all be checked. Posted messages and timers need
// uitest::waitFor or processEvents to be delivered.
class Recorder : public Window {
public:
    Recorder()
    {
        createPlainWindow(nullptr, true);
        // Each handler captures its own message number and answers that number plus one, so
        // sending 0x700 returns 0x701.
        for (unsigned message : {0x700u, 0x705u, 0x71cu})
            setMessageHandler(message, [this, message](WParam w, LParam l) -> LResult {
                log.push_back({message, w, l});
                return static_cast<LResult>(message + 1);
            });
    }
    void onTimer(int id) override { timers.push_back(id); }
    struct Entry {
        unsigned message;
        WParam wParam;
        LParam lParam;
    };
    std::vector<Entry> log;
    std::vector<int> timers;
};

class WindowMessages : public ::testing::Test {
protected:
    void SetUp() override { ensureGuiApplication(); }
};

TEST_F(WindowMessages, SentMessagesRunAtOncePostedOnesLaterInOrder)
{
    Recorder window;
    window.postMessage(0x705, 1, 2);
    window.postMessage(0x71c, 3, 4);
    // Sent last but logged first: the two posted messages wait for the event loop.
    EXPECT_EQ(window.sendMessage(0x700, 5, 6), 0x701);
    ASSERT_EQ(window.log.size(), 1u);
    EXPECT_EQ(window.log[0].message, 0x700u);
    // The result is not checked here; the assertion on the size that follows catches a timeout.
    uitest::waitFor([&] { return window.log.size() == 3; });
    ASSERT_EQ(window.log.size(), 3u);
    EXPECT_EQ(window.log[1].message, 0x705u);
    EXPECT_EQ(window.log[1].wParam, 1u);
    EXPECT_EQ(window.log[1].lParam, 2);
    EXPECT_EQ(window.log[2].message, 0x71cu);
    // A message nobody handles answers 0.
    EXPECT_EQ(window.sendMessage(0x7ff), 0);
}

TEST_F(WindowMessages, MessagesPostedToADestroyedWindowAreDropped)
{
    Recorder window;
    window.postMessage(0x705);
    // Only the window goes; the Recorder object lives on, so its log can still be read.
    window.destroy();
    uitest::processEvents(50);
    EXPECT_TRUE(window.log.empty());
}

TEST_F(WindowMessages, TimersFireByIdUntilKilled)
{
    Recorder window;
    window.startTimer(2, 20);
    window.startTimer(1, 40);
    EXPECT_TRUE(window.isTimerRunning(2));
    // Waits until both ids have fired at least once, without assuming which comes first.
    ASSERT_TRUE(uitest::waitFor([&] {
        return std::count(window.timers.begin(), window.timers.end(), 1) > 0
            && std::count(window.timers.begin(), window.timers.end(), 2) > 0;
    }));
    window.killTimer(2);
    window.killTimer(1);
    EXPECT_FALSE(window.isTimerRunning(2));
    window.timers.clear();
    // 80 ms is longer than both intervals, 20 and 40, so a timer still running would have fired.
    uitest::processEvents(80);
    EXPECT_TRUE(window.timers.empty());
}

} // namespace
