// The Amorta server end to end on a private session bus: registration
// writes the entries and the service file, the bus starts the real server
// program by activation, outside clients (gdbus) and our own client call
// it, and the process ends with its last object or its client.
//
// Payments are checked against the closed-form annuity formula evaluated in
// Python, payment dates against GNU date's month and day steps.

#include "TestBus.h"
#include "tests/support/ShellCommand.h"

#include "amorta/CAmortaApp.h"
#include "amorta/CAppObject.h"
#include "platform/automation/AutomationStatus.h"
#include "platform/automation/RemoteObject.h"
#include "platform/message/ScopedMessageBoxHandler.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/GuiApplication.h"
#include "platform/variant/Date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace platform;
using testsupport::commandOutput;
using testsupport::shellQuoted;

namespace {

// Serves two purposes here: the class name given to RemoteObject::create, and the bus name that
// gdbus calls and testbus::hasOwner and waitUntilGone watch. The service file is named after it
// too.
const char ProgId[] = "AMORTA.APPOBJ";

// The server program is registered from a folder whose name needs quoting
// on a command line, so that every activation below also shows that the
// service file's command line is quoted right.
fs::path registeredProgram()
{
    // Only builds the path. The folders and the copy of the program are made by SetUpTestSuite,
    // which every test of the fixture relies on.
    return testbus::start().root / "Program Files" / "it's amorta" / "amorta";
}

std::string gdbusCall(const std::string& path, const std::string& method, const std::string& arguments,
                      int* status = nullptr)
{
    // The path is quoted for the shell here, but `arguments` goes in as it stands, so a caller
    // must quote whatever the shell would split. Standard error is joined to the output because
    // the tests of refused calls look for the error's name there. The timeout is in seconds.
    return commandOutput("gdbus call --session --timeout 300 --dest " + std::string(ProgId) + " --object-path "
                             + shellQuoted(path) + " --method " + method + " " + arguments + " 2>&1",
                         status);
}

// The path in gdbus's "objectpath '...'", or "".
std::string objectPathIn(const std::string& out)
{
    // For "(objectpath '/object/1',)" the head is found at 1 and is 12 characters long, so the
    // path begins at 13, the closing quote is at 22, and 22 - 1 - 12 = 9 characters are returned.
    // An error text has no such head and gives "", which the tests take for a failed creation.
    const std::string head = "objectpath '";
    const std::size_t at = out.find(head);
    if (at == std::string::npos)
        return "";
    const std::size_t end = out.find('\'', at + head.size());
    return end == std::string::npos ? "" : out.substr(at + head.size(), end - at - head.size());
}

// VALUE of a one-value answer "((uint16 TYPE, <VALUE>),)" whose text
// after "((uint16 " starts with `typeAndPrefix` (such as "6, <int64 "), or
// "" when the answer is not of that form.
std::string answerValue(const std::string& out, const std::string& typeAndPrefix)
{
    // With "6, <int64 " and the answer "((uint16 6, <int64 8884879>),)" the head is 19 characters
    // long and the end is found at 26, which leaves the 7 digits. The last condition below also
    // turns down an empty value and keeps the subtraction from going below zero.
    const std::string head = "((uint16 " + typeAndPrefix;
    const std::size_t end = out.find(">),)");
    if (out.compare(0, head.size(), head) != 0 || end == std::string::npos || end <= head.size())
        return "";
    return out.substr(head.size(), end - head.size());
}

std::string gdbusCreate()
{
    // Each gdbus run is a connection of its own that closes after one call. The object must
    // therefore outlive the connection that asked for it, since the calls on the returned path
    // come from later runs.
    return objectPathIn(gdbusCall("/", "org.homelex.Automation1.Factory.CreateObject", ""));
}

std::string gdbusInvoke(const std::string& path, const std::string& method, const std::string& arguments,
                        int* status = nullptr)
{
    // Dispatch.Invoke takes the method's name and one array of (type word, variant) pairs. The
    // whole array is quoted as a single shell word, because its text holds blanks, brackets and
    // quotes.
    return gdbusCall(path, "org.homelex.Automation1.Dispatch.Invoke", method + " " + shellQuoted(arguments), status);
}

void gdbusRelease(const std::string& path)
{
    // The answer is ignored, so a release that fails does not show here but in TearDown, where the
    // server would still own its name.
    gdbusCall(path, "org.homelex.Automation1.Dispatch.Release", "");
}

std::string python(const std::string& program)
{
    // One script file is shared and overwritten by each call. The stream below is a temporary that
    // is destroyed at the end of its statement, so the text is flushed and the file closed before
    // Python opens it.
    const fs::path script = testbus::start().root / "oracle.py";
    std::ofstream(script) << program;
    return commandOutput("/usr/bin/python3 " + shellQuoted(script.string()));
}

std::string money(long long units)
{
    // Currency travels under type word 6 as a whole number of ten-thousandths: 10000.00 is
    // 100000000 units. The explicit int64 is needed because a bare number would be read as a
    // 32-bit integer.
    return "(uint16 6, <int64 " + std::to_string(units) + ">)";
}

std::string text(const std::string& value)
{
    // The quotes belong to the variant's text form; the shell's quoting comes later, in
    // gdbusInvoke. The value is not escaped, so it must hold no quote and no backslash.
    return "(uint16 8, <'" + value + "'>)";
}

std::string dateArgument(int year, int month, int day)
{
    char buffer[64];
    // The decimal place matters: "37000.0" is read as a double, while "37000" would become an
    // integer and no longer fit type word 7. The date must exist, since the result of fromParts is
    // dereferenced without a check.
    std::snprintf(buffer, sizeof buffer, "(uint16 7, <%.1f>)", Date::fromParts(year, month, day)->days());
    return buffer;
}

// Registration is shared by the whole suite, but a server process is not: the bus starts one when
// a test creates its first object, and TearDown waits until it has gone. A test that changes the
// registry, the environment or the dialog hook has to restore it, because later tests use the same
// ones.
class AmortaServer : public ::testing::Test {
protected:
    // Registration runs once; a failure fails every test (a failure in the
    // suite's set-up would only mark them skipped).
    static void SetUpTestSuite()
    {
        // The string is static and outlives a run of the suite, so with --gtest_repeat a problem
        // from an earlier round would otherwise fail the next one as well.
        setUpProblem.clear();
        try {
            testbus::start();
            ensureGuiApplication();
            // A copy of the server in a folder with blanks and a quote.
            fs::create_directories(registeredProgram().parent_path());
            // Without overwrite_existing the copy throws when the file is already there, as it is
            // when the suite is set up a second time in the same folder.
            fs::copy_file(testbus::amortaProgram(), registeredProgram(), fs::copy_options::overwrite_existing);
        } catch (const std::exception& e) {
            // Turned into text rather than let through, so that SetUp can report the reason in
            // each test.
            setUpProblem = e.what();
            return;
        }
        int notices = 0;
        // The hook closes whatever dialog comes up but counts only template 102 with the exact
        // text in control 1000. A wrong dialog therefore ends as "shown 0 times" instead of
        // waiting for a click.
        Dialog::ModalHook previous = Dialog::setModalHook([&](Dialog& dialog) {
            if (dialog.dialogTemplate().id == 102 && dialog.hasControl(1000)
                && dialog.controlText(1000) == "The automation server has registered itself.")
                ++notices;
            dialog.endDialog(1);
        });
        CAmortaApp app({}, registeredProgram());
        const bool runs = app.InitInstance();
        // The hook refers to the local `notices`, so it has to be taken out before this function
        // returns.
        Dialog::setModalHook(previous);
        // A start that registers has nothing left to run: InitInstance must return false, with
        // exit code 0. True would mean that the program went on as a server.
        if (runs || app.exitCode() != 0)
            setUpProblem = "registration failed";
        else if (notices != 1)
            setUpProblem = "the notice was shown " + std::to_string(notices) + " times";
    }

    // A fatal failure here skips the test's body, but TearDown still runs.
    void SetUp() override { ASSERT_EQ(setUpProblem, ""); }

    static std::string setUpProblem;

    // This also runs after an ASSERT has left a test before its release. The wait is up to 15
    // seconds, so that the server has time to let go of objects whose clients have left.
    void TearDown() override
    {
        // Each test leaves no server behind for the next one.
        EXPECT_TRUE(testbus::waitUntilGone(ProgId, 15000));
    }
};

std::string AmortaServer::setUpProblem;

TEST_F(AmortaServer, RegistrationWritesEntriesAndAQuotedServiceFile)
{
    Registry& registry = Registry::user();
    const std::string classId = CAppObject::ClassId;
    // The entries lead both ways: from the ProgID to the class id, and from the class id back to
    // the ProgID.
    EXPECT_EQ(registry.value("AMORTA.APPOBJ"), "AMORTA.APPOBJ");
    EXPECT_EQ(registry.value("AMORTA.APPOBJ\\CLSID"), classId);
    EXPECT_EQ(registry.value("CLSID\\" + classId), "AMORTA.APPOBJ");
    EXPECT_EQ(registry.value("CLSID\\" + classId + "\\ProgID"), "AMORTA.APPOBJ");
    EXPECT_EQ(registry.value("CLSID\\" + classId + "\\InprocHandler32"), "ole32.dll");
    // The registry holds the plain path, without the quoting that the service file below needs for
    // the same path.
    EXPECT_EQ(registry.value("CLSID\\" + classId + "\\LocalServer32"), registeredProgram().string());

    std::ifstream file(testbus::start().serviceFolder() / "AMORTA.APPOBJ.service");
    std::stringstream content;
    content << file.rdbuf();
    // The quote in "it's" is written as '\'' for the command line: close the quoted part, add an
    // escaped quote, open it again. The service file's own format doubles the backslash, and the
    // C++ literal doubles it once more, hence the four. The '/Automation' switch is what makes the
    // activated program serve instead of registering.
    EXPECT_EQ(content.str(),
              "[D-BUS Service]\nName=AMORTA.APPOBJ\nExec='" + (testbus::start().root / "Program Files").string()
                  + "/it'\\\\''s amorta/amorta' '/Automation'\n");
    EXPECT_EQ(RemoteObject::classIdFromProgId(ProgId), classId);
}

TEST_F(AmortaServer, SecondRegistrationKeepsValuesWrittenOnlyWhenAbsent)
{
    Registry& registry = Registry::user();
    const std::string classKey = std::string("CLSID\\") + CAppObject::ClassId;
    // All three values are made different from what registration writes, so that the checks below
    // can tell a kept value from a rewritten one.
    ASSERT_TRUE(registry.setDefaultValue("AMORTA.APPOBJ", "Loan calculator"));
    ASSERT_TRUE(registry.setDefaultValue(classKey, "Loan calculator class"));
    ASSERT_TRUE(registry.setDefaultValue(classKey + "\\LocalServer32", "/old/place/amorta"));

    int notices = 0;
    Dialog::ModalHook previous = Dialog::setModalHook([&](Dialog& dialog) {
        ++notices;
        dialog.endDialog(1);
    });
    CAmortaApp app({}, registeredProgram());
    EXPECT_FALSE(app.InitInstance());
    Dialog::setModalHook(previous);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(registry.value("AMORTA.APPOBJ"), "Loan calculator");
    EXPECT_EQ(registry.value(classKey), "Loan calculator class");
    // Unlike the two names, the program's path is rewritten each time, so a program registered
    // from a new place replaces the old path. That is also why it is not among the values put back
    // below.
    EXPECT_EQ(registry.value(classKey + "\\LocalServer32"), registeredProgram().string());
    // Put back what the other tests expect.
    ASSERT_TRUE(registry.setDefaultValue("AMORTA.APPOBJ", "AMORTA.APPOBJ"));
    ASSERT_TRUE(registry.setDefaultValue(classKey, "AMORTA.APPOBJ"));
}

TEST_F(AmortaServer, RegistrationThatCannotWriteIsReportedAndShowsNoNotice)
{
    // The registration database's folder is a file: nothing can be written.
    const fs::path blocked = testbus::start().root / "blocked";
    // A plain file where a folder is expected makes each creation below it fail, even for root,
    // whom permission bits would not stop.
    std::ofstream(blocked) << "not a folder";
    // Copied into a string because the pointer from getenv may no longer be valid after the setenv
    // below. The variable has to be set at this point, since a string cannot be built from a null
    // pointer.
    const std::string saved = std::getenv("HOMELEX_CONFIG_DIR");
    ::setenv("HOMELEX_CONFIG_DIR", blocked.c_str(), 1);

    std::vector<std::string> boxes;
    // Answers each message box at once with IDOK and keeps its text. The handler is scoped, so it
    // ends with this test.
    ScopedMessageBoxHandler handler([&](const MessageBoxRequest& request) {
        boxes.push_back(request.text);
        return IDOK;
    });
    int notices = 0;
    Dialog::ModalHook previous = Dialog::setModalHook([&](Dialog& dialog) {
        ++notices;
        dialog.endDialog(1);
    });
    CAmortaApp app({}, registeredProgram());
    // EXPECT rather than ASSERT: a fatal failure would leave the function here, with the hook
    // still pointing at `notices` and the variable still naming the blocked path.
    EXPECT_FALSE(app.InitInstance());
    Dialog::setModalHook(previous);
    ::setenv("HOMELEX_CONFIG_DIR", saved.c_str(), 1);

    EXPECT_NE(app.exitCode(), 0);
    EXPECT_EQ(notices, 0);
    ASSERT_EQ(boxes.size(), 1u);
    // rfind with position 0 tests whether the text starts with the constant, so the box may go on
    // with details after it.
    EXPECT_EQ(boxes[0].rfind(CAmortaApp::RegistrationFailedText, 0), 0u) << boxes[0];
}

TEST_F(AmortaServer, SwitchesChooseTheStartMode)
{
    using Mode = CAmortaApp::StartMode;
    // The rows fix the matching rules. "Reg" counts after a slash or dash, even inside an argument
    // such as "x/Regy", and only in this spelling, so "/reg" and "/REG" fall back to the default.
    // The help words must match whole but in either case: "/HELP" asks for help, "--helpful" does
    // not.
    const struct {
        std::vector<std::string> arguments;
        Mode mode;
    } cases[] = {
        {{}, Mode::RegisterAndNotify},
        {{"/Embedding"}, Mode::Serve},
        {{"-embedding"}, Mode::Serve},
        {{"/Automation"}, Mode::Serve},
        {{"/Reg"}, Mode::RegisterQuietly},
        {{"-Register"}, Mode::RegisterQuietly},
        {{"file", "x/Regy"}, Mode::RegisterQuietly},
        {{"/reg"}, Mode::RegisterAndNotify},
        {{"/REG"}, Mode::RegisterAndNotify},
        {{"Reg"}, Mode::RegisterAndNotify},
        {{"--help"}, Mode::ShowUsage},
        {{"/?"}, Mode::ShowUsage},
        {{"-h"}, Mode::ShowUsage},
        {{"/HELP"}, Mode::ShowUsage},
        // Asking for help wins over every other switch.
        {{"/Automation", "--help"}, Mode::ShowUsage},
        {{"/RegServer", "-?"}, Mode::ShowUsage},
        {{"--helpful"}, Mode::RegisterAndNotify},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const auto& a : c.arguments)
            line += a + " ";
        EXPECT_EQ(CAmortaApp::startModeOf(c.arguments), c.mode) << line;
    }
}

TEST_F(AmortaServer, QuietRegistrationEndsAtOnceAndWritesNothing)
{
    const fs::path fresh = testbus::start().root / "fresh";
    // The folders of its own, given to the program through its environment below, keep the suite's
    // registration out of reach. They also make "nothing written" a simple test for emptiness.
    fs::create_directories(fresh / "config");
    fs::create_directories(fresh / "data");
    for (const char* option : {"/Reg", "-Register"}) {
        int status = -1;
        const auto started = std::chrono::steady_clock::now();
        commandOutput("HOMELEX_CONFIG_DIR=" + shellQuoted((fresh / "config").string())
                          + " XDG_DATA_HOME=" + shellQuoted((fresh / "data").string()) + " "
                          + shellQuoted(testbus::amortaProgram()) + " " + option + " 2>&1",
                      &status);
        EXPECT_EQ(status, 0) << option;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << option;
        EXPECT_TRUE(fs::is_empty(fresh / "config")) << option;
        EXPECT_TRUE(fs::is_empty(fresh / "data")) << option;
    }
    // The quiet start must not have become a server either: nobody owns the bus name afterwards.
    EXPECT_FALSE(testbus::hasOwner(ProgId));
}

TEST_F(AmortaServer, OutsideClientGetsPaymentsThatMatchTheAnnuityFormula)
{
    // Prices are in whole currency and the rate is in percent a year. The rows cover the accepted
    // spellings in mixed case, a rate of zero, a final amount and a single period. The last row
    // has a count of 0, which works only because the one-period formula does not use the count.
    const struct {
        double price, down, finalAmount;
        int count;
        double rate;
        const char* frequency;
        bool onePeriod;
    } cases[] = {
        {10000, 0, 0, 12, 12, "monthly", false},       {25000, 5000, 0, 60, 6.5, "Monthly", false},
        {100000, 0, 20000, 40, 8, "QUARTERLY", false}, {5000, 0, 0, 10, 10, "annual", false},
        {5000, 0, 0, 10, 10, "ANNUALLY", false},       {12000, 2000, 0, 26, 5, "biweekly", false},
        {12000, 2000, 0, 26, 5, "Bi-Weekly", false},   {3000, 0, 0, 52, 9.9, "WEEKLY", false},
        {9000, 0, 0, 6, 7, "semi-annually", false},    {9000, 0, 0, 6, 7, "SEMI-ANNUAL", false},
        {8000, 0, 0, 4, 5, "bi-monthly", false},       {8000, 0, 0, 4, 5, "BIMONTHLY", false},
        {6000, 0, 0, 12, 0, "monthly", false},         {6000, 0, 1200, 12, 0, "quarterly", false},
        {10000, 0, 0, 12, 12, "monthly", true},        {10000, 2500, 0, 0, 7.25, "annually", true},
    };
    // q is the growth over one period: 12 percent monthly gives 12 / 1200 + 1 = 1.01, and 10000
    // over 12 periods then costs 888.4879, or 8884879 units. A zero rate makes q exactly 1, where
    // the annuity formula would divide zero by zero, so it takes (6000 - 1200) / 12 = 400 instead.
    // f32 rounds to single precision at the steps where the expected result depends on it.
    std::string program = "import struct\n"
                          "f32 = lambda x: struct.unpack('f', struct.pack('f', x))[0]\n"
                          "def pay(price, down, final, n, rate, word, one):\n"
                          "    r = f32(rate); a = price - down; word = word.upper()\n"
                          "    k = {'MONTHLY': 1200, 'BIMONTHLY': 600, 'BI-MONTHLY': 600, 'QUARTERLY': 400,\n"
                          "         'SEMI-ANNUALLY': 200, 'SEMI-ANNUAL': 200, 'ANNUALLY': 100, 'ANNUAL': 100}\n"
                          "    if word in k: q = r * (1.0 / k[word]) + 1\n"
                          "    elif word in ('BIWEEKLY', 'BI-WEEKLY'): q = f32(r * f32(1 / 2600)) + 1\n"
                          "    else: q = f32(r * f32(1 / 5200)) + 1\n"
                          "    if one: p = q * a\n"
                          "    elif q == 1: p = (a - final) / n\n"
                          "    else: p = (a * q ** n - final) * (q - 1) / (q ** n - 1)\n"
                          "    return round(p * 10000)\n";
    for (const auto& c : cases) {
        char line[256];
        // 17 significant digits bring a double back unchanged, so Python starts from the same rate
        // as the table and does its own rounding to single precision.
        std::snprintf(line, sizeof line, "print(pay(%.4f, %.4f, %.4f, %d, %.17g, '%s', %s))\n", c.price, c.down,
                      c.finalAmount, c.count, c.rate, c.frequency, c.onePeriod ? "True" : "False");
        program += line;
    }
    // One script computes all the rows and prints a line for each, in table order. The loop below
    // must go through the table in the same order to pair them up.
    std::istringstream expected(python(program));

    const std::string path = gdbusCreate();
    ASSERT_FALSE(path.empty());
    for (const auto& c : cases) {
        long long oracle = 0;
        // Fails when Python printed fewer numbers than there are rows, for example because the
        // script stopped with an error.
        ASSERT_TRUE(expected >> oracle);
        char rate[64];
        // Rounded to single precision first, as the oracle does: 9.9 is sent as
        // 9.8999996185302734. The word "double" keeps a whole rate such as 12, printed without a
        // point, from being read as an integer.
        std::snprintf(rate, sizeof rate, "(uint16 4, <double %.17g>)", static_cast<double>(static_cast<float>(c.rate)));
        const std::string arguments = "[" + text("") + ", " + text("") + ", " + money(std::llround(c.price * 10000))
            + ", " + money(std::llround(c.down * 10000)) + ", " + money(std::llround(c.finalAmount * 10000))
            + ", (uint16 2, <int16 " + std::to_string(c.count) + ">), " + rate + ", " + text(c.frequency)
            + ", (uint16 11, <" + (c.onePeriod ? "true" : "false") + ">)]";
        const std::string out = gdbusInvoke(path, "PaymentAmnt", arguments);
        const std::string value = answerValue(out, "6, <int64 ");
        char* end = nullptr;
        const long long payment = std::strtoll(value.c_str(), &end, 10);
        // strtoll stops at the first character that is no digit, so the end pointer shows whether
        // the whole value was a number. An error text gives an empty value and is printed in full.
        ASSERT_TRUE(!value.empty() && *end == '\0') << c.frequency << ": " << out;
        // A difference of one unit, a ten-thousandth, is allowed for the last rounding step.
        EXPECT_NEAR(payment, oracle, 1) << c.price << " " << c.frequency << " " << c.count;
    }
    gdbusRelease(path);
}

TEST_F(AmortaServer, DesignExampleAnswersTheDocumentedPayment)
{
    const std::string path = gdbusCreate();
    ASSERT_FALSE(path.empty());
    const std::string out = gdbusInvoke(
        path, "PaymentAmnt",
        "[(uint16 8, <''>), (uint16 8, <''>), (uint16 6, <int64 100000000>), (uint16 6, <int64 0>), (uint16 6, <int64 "
        "0>), (uint16 2, <int16 12>), (uint16 4, <12.0>), (uint16 8, <'monthly'>), (uint16 11, <false>)]");
    // The whole line is compared, so the type word, the integer width and the layout of the answer
    // are held fixed along with the amount. It is 888.4879 for 10000 at one percent a month over
    // 12 months.
    EXPECT_EQ(out, "((uint16 6, <int64 8884879>),)\n");
    gdbusRelease(path);
}

// The README's gdbus lines, typed as a new user types them: the create
// command, then the invoke command on the path it answered, which must
// answer what the README says. Each is a one-shot connection, as there.
TEST_F(AmortaServer, ReadmeGdbusLinesAnswerWhatTheyPromise)
{
    std::ifstream file(fs::path(std::getenv("HOMELEX_SOURCE_DIR")) / "README.md");
    std::stringstream content;
    content << file.rdbuf();
    const std::string readme = content.str();
    // The inline code spans: text between two backticks on one line.
    std::vector<std::string> spans;
    for (std::size_t at = readme.find('`'); at != std::string::npos; at = readme.find('`', at)) {
        // The search stops at the line's end as well as at a backtick, so an unpaired backtick
        // cannot swallow the following lines. The last condition below turns down empty spans. For
        // a fence of three backticks, each one fails in turn and is stepped over singly, so a
        // fence yields no span and does not shift the pairs after it.
        const std::size_t close = readme.find_first_of("`\n", at + 1);
        if (close != std::string::npos && readme[close] == '`' && close > at + 1) {
            spans.push_back(readme.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            ++at;
        }
    }
    // Returns the index of the first span at or after `from` that starts with one text and
    // contains the other, or spans.size() when there is none. The assertions below therefore
    // compare with the size.
    auto findSpan = [&](std::size_t from, const std::string& start, const std::string& containing) {
        for (std::size_t i = from; i < spans.size(); ++i) {
            if (spans[i].rfind(start, 0) == 0 && spans[i].find(containing) != std::string::npos)
                return i;
        }
        return spans.size();
    };
    const std::size_t create = findSpan(0, "gdbus call ", "Factory.CreateObject");
    ASSERT_LT(create, spans.size()) << "the README shows no CreateObject call";
    // Each search begins after the previous hit, so the README must keep the order create, invoke,
    // answer.
    const std::size_t invoke = findSpan(create + 1, "gdbus call ", "Dispatch.Invoke");
    ASSERT_LT(invoke, spans.size()) << "the README shows no Invoke call";
    const std::size_t answer = findSpan(invoke + 1, "((", "");
    ASSERT_LT(answer, spans.size()) << "the README shows no answer";

    // The span is handed to the shell unchanged, so it has to be a complete command line as
    // printed.
    const std::string created = commandOutput(spans[create] + " 2>&1");
    const std::string createdPath = objectPathIn(created);
    ASSERT_FALSE(createdPath.empty()) << created;
    std::string command = spans[invoke];
    // The README can show only an example path, so the real one takes its place. The blank at the
    // end belongs to the pattern: without it "/object/1" would also match the start of
    // "/object/10".
    const std::string shownPath = "--object-path /object/1 ";
    const auto at = command.find(shownPath);
    ASSERT_NE(at, std::string::npos) << command;
    command.replace(at, shownPath.size(), "--object-path " + createdPath + " ");
    // The test sends no Release, as the README's reader would not. TearDown thus also requires the
    // server to end when the connections that used an object are gone.
    EXPECT_EQ(commandOutput(command + " 2>&1"), spans[answer] + "\n");
}

TEST_F(AmortaServer, OutsideClientGetsPaymentDatesThatMatchGnuDate)
{
    // A month step that lands on a day the month lacks runs over into the next one: 2001-01-31
    // plus a month is February 31, which becomes March 3. A count may be zero or negative, and an
    // unknown word such as "fortnightly" is no error but leaves the start date as it is.
    const struct {
        int year, month, day;
        const char* frequency;
        int count; // 1 with first for FirstPaymentDate
        bool first;
        const char* gnuStep; // applied by GNU date to the start (year 1970 for years before it)
    } cases[] = {
        {2001, 1, 31, "MONTHLY", 1, true, "+1 month"},        {2004, 1, 31, "monthly", 1, true, "+1 month"},
        {2003, 11, 15, "quarterly", 4, false, "+12 months"},  {2004, 2, 29, "annually", 1, false, "+1 year"},
        {2004, 2, 29, "Annual", 1, true, "+1 year"},          {2010, 6, 1, "weekly", 10, false, "+70 days"},
        {2010, 6, 1, "bi-weekly", 1, true, "+14 days"},       {2010, 6, 1, "BIWEEKLY", 3, false, "+42 days"},
        {2010, 6, 1, "DAILY", -5, false, "-5 days"},          {2010, 6, 1, "daily", 1, true, "+1 day"},
        {2010, 6, 1, "MONTHLY", 0, false, "+0 days"},         {2010, 3, 31, "monthly", -1, false, "-1 month"},
        {1965, 3, 10, "monthly", 1, true, "+1 month"},        {2012, 8, 31, "semi-annual", 3, false, "+18 months"},
        {2012, 8, 31, "SEMI-ANNUALLY", 1, true, "+6 months"}, {2012, 8, 31, "bimonthly", 2, false, "+4 months"},
        {2012, 8, 31, "Bi-Monthly", 1, true, "+2 months"},    {2012, 8, 31, "fortnightly", 7, false, "+0 days"},
    };
    const std::string path = gdbusCreate();
    ASSERT_FALSE(path.empty());
    for (const auto& c : cases) {
        char start[32];
        // The server is expected to treat a year before 1970 as 1970, so GNU date starts from the
        // moved year: 1965-03-10 plus one month must give 1970-04-10, not 1965-04-10.
        std::snprintf(start, sizeof start, "%04d-%02d-%02d", c.year < 1970 ? 1970 : c.year, c.month, c.day);
        const std::string expected =
            commandOutput("date -d " + shellQuoted(std::string(start) + " " + c.gnuStep) + " +%Y-%m-%d");
        std::string arguments =
            "[" + text("") + ", " + text("") + ", " + dateArgument(c.year, c.month, c.day) + ", " + text(c.frequency);
        // FirstPaymentDate takes four arguments and LastPaymentDate a fifth, the 16-bit count.
        // Sending the count to the first would be refused for its number of arguments.
        if (!c.first)
            arguments += ", (uint16 2, <int16 " + std::to_string(c.count) + ">)";
        arguments += "]";
        const std::string out = gdbusInvoke(path, c.first ? "FirstPaymentDate" : "LastPaymentDate", arguments);
        // gdbus prints a double without a type name, so the prefix ends at the bracket, unlike the
        // int64 of a currency.
        const std::string value = answerValue(out, "7, <");
        char* end = nullptr;
        const double days = std::strtod(value.c_str(), &end);
        ASSERT_TRUE(!value.empty() && *end == '\0') << c.frequency << ": " << out;
        // A date is a number of days whose fraction is the time of day, so a whole number means
        // midnight.
        EXPECT_EQ(days, std::floor(days)) << "at midnight";
        const auto parts = Date::fromDays(days).parts();
        ASSERT_TRUE(parts);
        char got[32];
        // The line feed is there because the output of date, taken as it comes, ends with one.
        std::snprintf(got, sizeof got, "%04d-%02d-%02d\n", parts->year, parts->month, parts->day);
        EXPECT_EQ(got, expected) << start << " " << c.frequency << " " << c.count;
    }
    gdbusRelease(path);
}

TEST_F(AmortaServer, OutsideClientPrintsSchedulesToPdf)
{
    // Amounts are in cents here and are multiplied by 100 below to give units: 1200000 cents are
    // 12000.00, or 120000000 units. The two rows with 0 pages reach that in different ways, one by
    // a payment of 0.99 with the print flag on, the other by the flag alone.
    const struct {
        const char* what;
        long long principalCents, paymentCents;
        int count;
        double rate;
        const char* frequency;
        bool print, draft, initials;
        int pages; // 0: nothing printed; -1: more than one page
        const char* mustShow;
    } cases[] = {
        {"a year from March on one page", 1200000, 105499, 12, 9.0, "monthly", true, false, false, 1,
         "Annual Percentage Rate = 9.0000% - Principal = $12000.00"},
        {"thirty years with draft and initials", 15000000, 104882, 360, 7.5, "MONTHLY", true, true, true, -1,
         "Initials:"},
        {"quarterly", 500000, 70000, 8, 6.0, "Quarterly", true, false, false, 1, "Subtotal"},
        {"payment of 0.99", 500000, 99, 12, 6.0, "monthly", true, false, false, 0, ""},
        {"print flag off", 500000, 44000, 12, 6.0, "monthly", false, false, false, 0, ""},
    };
    const fs::path pdf = testbus::start().pdf;
    const fs::path ini = testbus::start().windows / "AMORTA.INI";
    for (const auto& c : cases) {
        std::error_code ec;
        // Removed before each row, so that a file found afterwards can only come from this row and
        // an absent one really means that nothing was printed.
        fs::remove(pdf, ec);
        // The two flags are written as 0 or 1. This has to happen before the object is created
        // below, since that starts the server which reads them.
        std::ofstream(ini) << "[Document Options]\nDraft=" << c.draft << "\nInitials=" << c.initials << "\n";
        // A new server for every case, so that it reads the settings anew.
        ASSERT_TRUE(testbus::waitUntilGone(ProgId, 15000));
        const std::string path = gdbusCreate();
        ASSERT_FALSE(path.empty());
        char rate[64];
        std::snprintf(rate, sizeof rate, "(uint16 4, <double %.17g>)", c.rate);
        const std::string arguments = "[" + text("") + ", " + text("No Such Printer") + ", "
            + money(c.principalCents * 100) + ", " + money(c.paymentCents * 100) + ", " + money(0) + ", " + money(0)
            + ", (uint16 2, <int16 " + std::to_string(c.count) + ">), " + rate + ", " + text(c.frequency) + ", "
            + dateArgument(2001, 3, 1) + ", (uint16 11, <false>), (uint16 11, <" + (c.print ? "true" : "false") + ">)]";
        // The answer is TRUE even when nothing is printed, so only the file tells the rows apart.
        EXPECT_EQ(gdbusInvoke(path, "PrintSchedule", arguments), "((uint16 11, <true>),)\n") << c.what;
        gdbusRelease(path);
        if (c.pages == 0) {
            EXPECT_FALSE(fs::exists(pdf)) << c.what;
            continue;
        }
        ASSERT_TRUE(fs::exists(pdf)) << c.what;
        const int count = testbus::pdfPageCount(pdf);
        if (c.pages > 0)
            EXPECT_EQ(count, c.pages) << c.what;
        else
            EXPECT_GT(count, 1) << c.what;
        const auto pages = testbus::pdfPages(pdf);
        ASSERT_EQ(static_cast<int>(pages.size()), count) << c.what;
        EXPECT_NE(pages.front().find("Loan Amortization Schedule"), std::string::npos) << c.what;
        // The row's text must be on the first page, whereas the totals belong to the last. For a
        // schedule of one page both checks look at the same page.
        EXPECT_NE(pages.front().find(c.mustShow), std::string::npos) << c.what << "\n" << pages.front();
        EXPECT_NE(pages.back().find("Report Totals"), std::string::npos) << c.what;
        if (count > 1) {
            EXPECT_NE(pages.back().find("Page " + std::to_string(count) + " of " + std::to_string(count)),
                      std::string::npos)
                << c.what;
        }
    }
    // Leaves the section without either setting, so that tests which run later do not inherit the
    // last row's values.
    std::ofstream(ini) << "[Document Options]\n";
}

TEST_F(AmortaServer, OwnClientInvokesByNameWithTypedVariants)
{
    AutomationError error;
    // A ProgID is found ignoring case, as a template may write it.
    auto object = RemoteObject::create("Amorta.AppObj", &error);
    ASSERT_TRUE(object) << error.message;
    // A unique bus name starts with ":" and belongs to one connection, while the well-known name
    // could pass to a new process that does not have this object.
    EXPECT_EQ(object->serverName().substr(0, 1), ":") << "calls go to the process that made the object";

    Variant result;
    const std::vector<Variant> payment = {Variant(""),
                                          Variant(""),
                                          Variant(Currency::fromUnits(100000000)),
                                          Variant(Currency::fromUnits(0)),
                                          Variant(Currency::fromUnits(0)),
                                          Variant(std::int16_t(12)),
                                          Variant(12.0f),
                                          Variant("monthly"),
                                          Variant(false)};
    // The odd spelling is deliberate: method names are matched ignoring case.
    ASSERT_TRUE(object->invoke("pAYMENTaMNT", payment, &result, &error)) << error.message;
    EXPECT_EQ(result.type(), VarType::Currency);
    EXPECT_EQ(result.currencyValue().units(), 8884879);

    // Arguments are coerced to the declared types: a double for the
    // currency and the count as a 32-bit integer, the rate as a string.
    std::vector<Variant> coerced = payment;
    // 10000.0 must become 100000000 units, so the number is taken as an amount of money and not as
    // a count of units.
    coerced[2] = Variant(10000.0);
    coerced[5] = Variant(std::int32_t(12));
    coerced[6] = Variant("12");
    ASSERT_TRUE(object->invoke("PaymentAmnt", coerced, &result, &error)) << error.message;
    EXPECT_EQ(result.currencyValue().units(), 8884879);

    const std::vector<Variant> first = {Variant(""), Variant(""), Variant(*Date::fromParts(2001, 1, 31)),
                                        Variant("Monthly")};
    ASSERT_TRUE(object->invoke("FirstPaymentDate", first, &result, &error)) << error.message;
    EXPECT_EQ(result.type(), VarType::Date);
    // January 31 plus a month runs over the 28 days of February 2001 to March 3, as in the test
    // against GNU date.
    EXPECT_EQ(result.dateValue(), *Date::fromParts(2001, 3, 3));

    // One object serves many calls; the print call without print answers TRUE.
    std::vector<Variant> print = {Variant(""),
                                  Variant(""),
                                  Variant(Currency::fromUnits(0)),
                                  Variant(Currency::fromUnits(0)),
                                  Variant(Currency::fromUnits(0)),
                                  Variant(Currency::fromUnits(0)),
                                  Variant(std::int16_t(0)),
                                  Variant(0.0f),
                                  Variant(""),
                                  Variant(*Date::fromParts(2001, 1, 31)),
                                  Variant(false),
                                  Variant(false)};
    // The zero amounts, zero count and empty frequency do no harm here because the last argument,
    // the print flag, is false.
    ASSERT_TRUE(object->invoke("PrintSchedule", print, &result, &error)) << error.message;
    EXPECT_EQ(result.type(), VarType::Bool);
    EXPECT_TRUE(result.boolValue());
    object->release();
    // The released object stays usable as a C++ object but refuses calls, with a status of its
    // own.
    EXPECT_FALSE(object->invoke("PaymentAmnt", payment, &result, &error));
    EXPECT_EQ(error.status, AutomationStatus::Disconnected);
}

TEST_F(AmortaServer, WrongCallsAreRefusedBeforeTheMethodRuns)
{
    AutomationError error;
    auto object = RemoteObject::create(ProgId, &error);
    ASSERT_TRUE(object) << error.message;
    const std::vector<Variant> good = {Variant(""), Variant(""), Variant(*Date::fromParts(2001, 1, 31)),
                                       Variant("MONTHLY")};
    // 70000 does not fit the 16-bit count and must be refused rather than cut down to 4464.
    // "Daily" is a valid step for the date methods, yet PaymentAmnt answers it with an Exception,
    // which is a different status from a wrong type.
    const struct {
        const char* what;
        const char* method;
        std::vector<Variant> arguments;
        std::uint32_t status;
    } cases[] = {
        {"one argument short", "FirstPaymentDate", {good.begin(), good.end() - 1}, AutomationStatus::BadParamCount},
        {"one argument too many",
         "FirstPaymentDate",
         {Variant(""), Variant(""), good[2], good[3], Variant(true)},
         AutomationStatus::BadParamCount},
        {"text that is no date",
         "FirstPaymentDate",
         {Variant(""), Variant(""), Variant("someday"), good[3]},
         AutomationStatus::TypeMismatch},
        {"count beyond 16 bits",
         "LastPaymentDate",
         {Variant(""), Variant(""), good[2], good[3], Variant(std::int32_t(70000))},
         AutomationStatus::TypeMismatch},
        {"no such method", "PayMeNow", good, AutomationStatus::UnknownName},
        {"daily has no payment period",
         "PaymentAmnt",
         {Variant(""), Variant(""), Variant(Currency::fromUnits(100000000)), Variant(Currency::fromUnits(0)),
          Variant(Currency::fromUnits(0)), Variant(std::int16_t(12)), Variant(8.5f), Variant("Daily"), Variant(false)},
         AutomationStatus::Exception},
    };
    for (const auto& c : cases) {
        Variant result;
        // Cleared for each row, so that a status left by the row before cannot pass for this
        // one's.
        error = {};
        EXPECT_FALSE(object->invoke(c.method, c.arguments, &result, &error)) << c.what;
        EXPECT_EQ(error.status, c.status) << c.what << ": " << error.message;
        EXPECT_FALSE(error.message.empty()) << c.what;
    }
    // The object still answers after refused calls.
    Variant result;
    EXPECT_TRUE(object->invoke("FirstPaymentDate", good, &result, &error)) << error.message;

    // The same refusals on the wire, as an outside client sees them.
    const std::string path = gdbusCreate();
    int status = 0;
    // The error's name reaches this text because gdbusCall joins standard error to the output.
    EXPECT_NE(gdbusInvoke(path, "FirstPaymentDate", "[(uint16 8, <''>)]", &status)
                  .find("org.homelex.Automation1.Error.BadParamCount"),
              std::string::npos);
    EXPECT_NE(status, 0);
    EXPECT_NE(gdbusInvoke(path, "FirstPaymentDate",
                          "[(uint16 8, <''>), (uint16 8, <''>), (uint16 8, <'someday'>), (uint16 8, <'MONTHLY'>)]")
                  .find("org.homelex.Automation1.Error.TypeMismatch"),
              std::string::npos);
    // A pair whose value does not have the type its word names.
    EXPECT_NE(gdbusInvoke(path, "FirstPaymentDate",
                          "[(uint16 8, <''>), (uint16 8, <''>), (uint16 7, <'2001-01-31'>), (uint16 8, <'MONTHLY'>)]")
                  .find("org.homelex.Automation1.Error.TypeMismatch"),
              std::string::npos);
    // An empty array gives no hint of its element type, so the text has to name it with "@a(qv)".
    EXPECT_NE(gdbusInvoke(path, "Nothing", "@a(qv) []").find("org.homelex.Automation1.Error.UnknownName"),
              std::string::npos);
    gdbusRelease(path);
}

TEST_F(AmortaServer, UnregisteredProgIdIsClassNotRegistered)
{
    AutomationError error;
    EXPECT_FALSE(RemoteObject::create("AMORTA.NOSUCH", &error));
    EXPECT_EQ(error.status, AutomationStatus::ClassNotRegistered);
    // This name always has an owner on a bus but is registered as no class. Being reachable on the
    // bus must not be enough to create an object.
    EXPECT_FALSE(RemoteObject::create("org.freedesktop.DBus", &error));
    EXPECT_EQ(error.status, AutomationStatus::ClassNotRegistered);
}

TEST_F(AmortaServer, ServerEndsSoonAfterTheLastRelease)
{
    AutomationError error;
    auto first = RemoteObject::create(ProgId, &error);
    ASSERT_TRUE(first) << error.message;
    auto second = RemoteObject::create(ProgId, &error);
    ASSERT_TRUE(second) << error.message;
    EXPECT_EQ(first->serverName(), second->serverName()) << "one process serves every object";
    first->release();
    // The server has taken the release when it answers the next call on
    // the same connection (the bus keeps their order): it still serves.
    Variant result;
    const std::vector<Variant> date = {Variant(""), Variant(""), Variant(*Date::fromParts(2001, 1, 31)),
                                       Variant("Monthly")};
    EXPECT_TRUE(second->invoke("FirstPaymentDate", date, &result, &error)) << error.message;
    EXPECT_TRUE(testbus::hasOwner(ProgId)) << "an object is still alive";
    // Taken before the release, so that the time the release itself needs counts towards the limit
    // as well.
    const auto released = std::chrono::steady_clock::now();
    second->release();
    // Stricter than the 15 seconds of TearDown: after an explicit release the server has to go
    // within 5.
    EXPECT_TRUE(testbus::waitUntilGone(ProgId, 5000));
    EXPECT_LT(std::chrono::steady_clock::now() - released, std::chrono::seconds(5));
}

// The client that the next test kills: it holds an object and waits.
TEST(AmortaClientChild, HoldsAnObjectUntilKilled)
{
    // The test belongs to the same program as the others, and without this check an ordinary run
    // would stay in the endless loop below. It is a plain TEST, so the child does not register
    // again but uses what its parent registered.
    if (!std::getenv("AMORTA_TEST_CHILD"))
        GTEST_SKIP() << "run by ServerEndsWhenItsClientIsKilled";
    ensureGuiApplication();
    AutomationError error;
    auto object = RemoteObject::create(ProgId, &error);
    ASSERT_TRUE(object) << error.message;
    std::printf("holding\n");
    // Standard output is a pipe here and is buffered in blocks. Without the flush the line would
    // stay in the child, which does not end by itself, and the parent would wait for it forever.
    std::fflush(stdout);
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

TEST_F(AmortaServer, ServerEndsWhenItsClientIsKilled)
{
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    // exec puts the test program in the place of the shell that popen starts. The process killed
    // below is then the client itself and not a shell that leaves it running.
    const std::string command =
        "AMORTA_TEST_CHILD=1 exec " + shellQuoted(self) + " --gtest_filter=AmortaClientChild.HoldsAnObjectUntilKilled";
    FILE* child = ::popen(command.c_str(), "r");
    ASSERT_TRUE(child);
    char line[256] = {};
    bool holding = false;
    // Skips the lines that the test framework prints first. If the child fails to create its
    // object it exits, the pipe ends and `holding` stays false.
    while (std::fgets(line, sizeof line, child)) {
        if (std::string(line).find("holding") != std::string::npos) {
            holding = true;
            break;
        }
    }
    ASSERT_TRUE(holding);
    EXPECT_TRUE(testbus::hasOwner(ProgId));
    // The child's pid: the only process of that command line below us.
    const std::string pids = commandOutput("pgrep -P " + std::to_string(::getpid()) + " -f AmortaClientChild");
    ASSERT_FALSE(pids.empty());
    // SIGKILL leaves the client no chance to send a release, so the server has to learn from the
    // lost connection that the object has no user. The kill must also come before pclose, which
    // waits for the child to end.
    const pid_t pid = std::stoi(pids);
    ::kill(pid, SIGKILL);
    ::pclose(child);
    // The object is orphaned, then released; the server then ends.
    EXPECT_TRUE(testbus::waitUntilGone(ProgId, 12000));
}

} // namespace
