// The Amorta server where no display can be reached: a session bus whose
// environment names no display and no window system (a headless service, a
// batch job, a login over SSH) starts the real server program, which must
// answer its calls, print, and never wait on a window that nobody can see.
// (A test program of its own: its bus is started without a display.)

#include "TestBus.h"
#include "tests/support/ShellCommand.h"

#include "amorta/CAmortaApp.h"
#include "amorta/CAppObject.h"
#include "platform/automation/RemoteObject.h"
#include "platform/ui/GuiApplication.h"
#include "platform/variant/Currency.h"
#include "platform/variant/Date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace platform;
using testsupport::commandOutput;
using testsupport::shellQuoted;

namespace {

const char ProgId[] = "AMORTA.APPOBJ";

class AmortaHeadless : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testbus::start(testbus::ActivatedDisplay::None);
        ensureGuiApplication();
        CAmortaApp app({}, testbus::amortaProgram());
        registered = app.UpdateRegistry(nullptr);
    }

    void SetUp() override { ASSERT_TRUE(registered); }
    void TearDown() override { EXPECT_TRUE(testbus::waitUntilGone(ProgId, 15000)); }

    static std::unique_ptr<RemoteObject> create()
    {
        AutomationError error;
        auto object = RemoteObject::create(ProgId, &error);
        EXPECT_TRUE(object) << error.message;
        return object;
    }

    static bool registered;
};

bool AmortaHeadless::registered = false;

TEST_F(AmortaHeadless, ActivatedServerAnswersPaymentAmnt)
{
    auto object = create();
    ASSERT_TRUE(object);
    Variant result;
    AutomationError error;
    const std::vector<Variant> payment = {Variant(""),
                                          Variant(""),
                                          Variant(Currency::fromUnits(100000000)),
                                          Variant(Currency::fromUnits(0)),
                                          Variant(Currency::fromUnits(0)),
                                          Variant(std::int16_t(12)),
                                          Variant(12.0f),
                                          Variant("monthly"),
                                          Variant(false)};
    ASSERT_TRUE(object->invoke("PaymentAmnt", payment, &result, &error)) << error.message;
    EXPECT_EQ(result.currencyValue().units(), 8884879);
}

TEST_F(AmortaHeadless, ActivatedServerPrintsToPdfAndShowsTheNoticeWithoutAWindow)
{
    const fs::path pdf = testbus::start().pdf;
    std::error_code ec;
    fs::remove(pdf, ec);
    auto object = create();
    ASSERT_TRUE(object);
    Variant result;
    AutomationError error;
    const std::vector<Variant> print = {Variant(""),
                                        Variant("No Such Printer"),
                                        Variant(Currency::fromUnits(120000000)),
                                        Variant(Currency::fromUnits(10549900)),
                                        Variant(Currency::fromUnits(0)),
                                        Variant(Currency::fromUnits(0)),
                                        Variant(std::int16_t(12)),
                                        Variant(9.0f),
                                        Variant("monthly"),
                                        Variant(*Date::fromParts(2001, 3, 1)),
                                        Variant(false),
                                        Variant(true)};
    ASSERT_TRUE(object->invoke("PrintSchedule", print, &result, &error)) << error.message;
    EXPECT_TRUE(result.boolValue());
    EXPECT_EQ(testbus::pdfPageCount(pdf), 1);
    const auto pages = testbus::pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("Loan Amortization Schedule"), std::string::npos) << pages[0];

    // The notice would wait for a click that nobody can give: the call
    // answers at once instead.
    const std::vector<Variant> show = {Variant(""),
                                       Variant(""),
                                       Variant(Currency::fromUnits(0)),
                                       Variant(Currency::fromUnits(0)),
                                       Variant(Currency::fromUnits(0)),
                                       Variant(Currency::fromUnits(0)),
                                       Variant(std::int16_t(0)),
                                       Variant(0.0f),
                                       Variant(""),
                                       Variant(*Date::fromParts(2001, 1, 31)),
                                       Variant(false)};
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(object->invoke("ShowCalculator", show, &result, &error)) << error.message;
    EXPECT_TRUE(result.boolValue());
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}

// The program started by hand in a shell without a display: what it writes
// and says, run in folders of its own so that nothing of the suite's
// registration changes.
TEST_F(AmortaHeadless, ProgramStartedWithoutDisplayRegistersOrHelpsAndEnds)
{
    const struct {
        const char* environment; // added to one that names no display
        const char* option;
        bool writesRegistration;
        const char* mustSay; // on standard output or error
    } cases[] = {
        {"", "", true, "The automation server has registered itself."},
        {"DISPLAY=:1234", "", true, "The automation server has registered itself."}, // nobody serves it
        // As the README's run command registers it, in a terminal of a desktop.
        {"DISPLAY=:1234 QT_QPA_PLATFORM=offscreen", "", true, "The automation server has registered itself."},
        {"", "--help", false, "Usage: amorta"},
        {"", "/?", false, "Usage: amorta"},
        {"DISPLAY=:1234", "-h", false, "Usage: amorta"},
    };
    int row = 0;
    for (const auto& c : cases) {
        const fs::path root = testbus::start().root / ("shell-" + std::to_string(row++));
        fs::create_directories(root / "config");
        fs::create_directories(root / "data");
        int status = -1;
        const auto started = std::chrono::steady_clock::now();
        const std::string out =
            commandOutput(std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ") + c.environment
                              + " HOMELEX_CONFIG_DIR=" + shellQuoted((root / "config").string())
                              + " XDG_DATA_HOME=" + shellQuoted((root / "data").string()) + " timeout 30 "
                              + shellQuoted(testbus::amortaProgram().string()) + " " + c.option + " 2>&1",
                          &status);
        const std::string line = std::string(c.environment) + " amorta " + c.option;
        EXPECT_EQ(status, 0) << line << "\n" << out;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20)) << line;
        EXPECT_NE(out.find(c.mustSay), std::string::npos) << line << "\n" << out;
        EXPECT_EQ(fs::exists(root / "data" / "dbus-1" / "services" / "AMORTA.APPOBJ.service"), c.writesRegistration)
            << line;
        EXPECT_EQ(fs::is_empty(root / "config"), !c.writesRegistration) << line;
    }
    EXPECT_FALSE(testbus::hasOwner(ProgId));
}

} // namespace
