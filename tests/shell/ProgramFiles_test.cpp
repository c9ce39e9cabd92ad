// The homelex program itself, started as a user starts it, with the files a
// user can hand it: a document whose name is not plain ASCII opens from the
// command line, and a FIFO put where a document or the registration
// database should be is refused without ever being opened for reading (an
// open would wait for a writer for ever, before any window).
//
// Whether the program opened a document is told the way another program
// would find out: the document is locked while it is in work. The desktop's
// registration is judged by the desktop's own tools.

#include "document/CHomelexDoc.h"
#include "platform/files/PathLookup.h"
#include "platform/registry/FileTypeRegistration.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/FileShareLock.h"
#include "platform/storage/StorageMode.h"
#include "platform/ui/FrameWindow.h"
#include "shell/CHomelexApp.h"
#include "shell/CMainFrame.h"
#include "ShellTestSupport.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ShellCommand.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace platform;

namespace {

std::filesystem::path builtProgram(const char* name)
{
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    return binary ? std::filesystem::path(binary) / "bin" / name : std::filesystem::path();
}

// The program, started offscreen in the scratch program folder of the test
// (the environment carries it), and stopped when the object goes.
class RunningProgram {
public:
    explicit RunningProgram(const std::vector<std::string>& arguments)
    {
        const std::filesystem::path program = builtProgram("homelex");
        m_child = ::fork();
        if (m_child == 0) {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
    }
    ~RunningProgram()
    {
        if (m_child > 0 && isRunning()) {
            ::kill(m_child, SIGKILL);
            int status = 0;
            ::waitpid(m_child, &status, 0);
        }
    }
    bool isRunning()
    {
        int status = 0;
        return m_child > 0 && ::waitpid(m_child, &status, WNOHANG) == 0;
    }

private:
    pid_t m_child = -1;
};

// Polls until the condition holds or the time is up.
// How long a start may take: generous, as the sanitizer build starts slowly.
constexpr std::chrono::seconds StartLimit{90};

bool becomes(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

// Another program holds the document open (and so locked). The probe only
// looks at the locks: opening the document to find out would lock it for a
// moment, and a program opening it in that moment would find it in use.
bool isHeldOpen(const std::filesystem::path& document)
{
    const int descriptor = ::open(document.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool held = FileShareLock::isHeldElsewhere(descriptor);
    ::close(descriptor);
    return held;
}

// Some process has the FIFO open for reading: a writer that does not wait
// is let in only then.
bool hasReader(const std::filesystem::path& fifo)
{
    const int descriptor = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

class ProgramFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(builtProgram("homelex")))
            GTEST_SKIP() << "the program is not built";
        shelltest::prepare();
    }

    std::filesystem::path makeDocument(const std::string& name) { return shelltest::saveSampleDocument(folder, name); }

    shelltest::ProgramFolder folder;
};

TEST_F(ProgramFiles, ADocumentWhoseNameIsNotPlainAsciiOpensFromTheCommandLine)
{
    for (const char* name : {"caf\u00e9.hlx", "\u00c5se \u00d8stergaard.hlx", "plain.hlx"}) {
        SCOPED_TRACE(name);
        const auto document = makeDocument(name);
        std::shared_ptr<Storage> root;
        ASSERT_EQ(CompoundFile::open(document, StorageMode::ReadWrite | StorageMode::ShareExclusive, root),
                  StorageStatus::Ok);
        root.reset();
        RunningProgram program({document.string()});
        EXPECT_TRUE(becomes([&] { return isHeldOpen(document); }, StartLimit))
            << "the program never opened the document";
        EXPECT_TRUE(program.isRunning());
    }
}

TEST_F(ProgramFiles, AFifoAsTheDocumentOrTheRegistrationDatabaseIsNeverWaitedOn)
{
    struct Case {
        const char* name;
        std::filesystem::path fifo;
        std::vector<std::string> arguments;
    };
    const std::vector<Case> cases = {
        {"the document on the command line", folder.path() / "pipe.hlx", {(folder.path() / "pipe.hlx").string()}},
        {"the registration database", folder.path() / "registry.dat", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(c.fifo);
        ASSERT_EQ(::mkfifo(c.fifo.c_str(), 0644), 0);
        RunningProgram program(c.arguments);
        // Long enough for the start-up to pass the point where it reads.
        EXPECT_FALSE(becomes([&] { return hasReader(c.fifo); }, std::chrono::seconds(4)))
            << "the program opened the FIFO for reading";
        EXPECT_TRUE(program.isRunning());
        std::filesystem::remove(c.fifo);
    }
}

TEST_F(ProgramFiles, AStartRegistersTheProgramWithTheDesktopForItsDocuments)
{
    for (const char* tool : {"desktop-file-validate", "xdg-mime", "update-mime-database", "update-desktop-database"}) {
        int status = 0;
        testsupport::commandOutput(std::string("command -v ") + tool + " >/dev/null", &status);
        if (status != 0)
            GTEST_SKIP() << tool << " is not installed";
    }
    const std::filesystem::path data = folder.path() / "share";
    const std::filesystem::path entry = data / "applications" / "homelex.desktop";
    {
        RunningProgram program({});
        ASSERT_TRUE(becomes(
            [&] {
                return std::filesystem::exists(data / "mime" / "mime.cache")
                    && std::filesystem::exists(data / "applications" / "mimeinfo.cache");
            },
            StartLimit))
            << "the program registered nothing";
        EXPECT_TRUE(program.isRunning());
    }
    int status = -1;
    const std::string complaints = testsupport::commandOutput(
        "desktop-file-validate " + testsupport::shellQuoted(entry.string()) + " 2>&1", &status);
    EXPECT_EQ(status, 0) << complaints;
    EXPECT_TRUE(complaints.empty()) << complaints;
    const std::string text = testsupport::readFileBytes(entry);
    const std::string program = std::filesystem::canonical(builtProgram("homelex")).string();
    EXPECT_NE(text.find("Exec=" + platform::desktopExecValue(program).value_or("?") + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("MimeType=application/x-homelex-document;\n"), std::string::npos) << text;
    const std::string handlers = testsupport::readFileBytes(data / "applications" / "mimeinfo.cache");
    EXPECT_NE(handlers.find("application/x-homelex-document=homelex.desktop;"), std::string::npos) << handlers;

    // A document the program saved is of the program's type for the desktop.
    const auto document = makeDocument("My Will.hlx");
    const std::string type = testsupport::commandOutput("XDG_DATA_HOME=" + testsupport::shellQuoted(data.string())
                                                        + " XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "
                                                        + testsupport::shellQuoted(document.string()) + " 2>/dev/null");
    EXPECT_EQ(type, "application/x-homelex-document\n");
}

} // namespace
