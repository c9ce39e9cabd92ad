// A server whose bus goes away ends: its clients went with the bus.
// (A test program of its own, since it ends the bus it runs on.)

#include "TestBus.h"
#include "tests/support/ShellCommand.h"

#include "amorta/CAmortaApp.h"
#include "platform/automation/RemoteObject.h"
#include "platform/ui/GuiApplication.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <csignal>

namespace {

TEST(AmortaBusGone, ServerEndsWhenTheBusGoesAway)
{
    testbus::start();
    platform::ensureGuiApplication();
    CAmortaApp app({}, testbus::amortaProgram());
    ASSERT_TRUE(app.UpdateRegistry(nullptr));
    auto object = platform::RemoteObject::create("AMORTA.APPOBJ");
    ASSERT_TRUE(object);
    const std::string out = testsupport::commandOutput(
        "gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus --method "
        "org.freedesktop.DBus.GetConnectionUnixProcessID AMORTA.APPOBJ");
    const std::size_t number = out.find("uint32 ");
    ASSERT_NE(number, std::string::npos) << out;
    const pid_t server = static_cast<pid_t>(std::atoi(out.c_str() + number + 7));
    ASSERT_GT(server, 0) << out;
    ASSERT_EQ(::kill(server, 0), 0);

    testbus::stopBus();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::kill(server, 0) == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_NE(::kill(server, 0), 0) << "the server still runs";
}

} // namespace
