// The private bus and the PDF readers of the server tests.
#include "TestBus.h"

#include "tests/support/ShellCommand.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testbus {

using testsupport::commandOutput;
using testsupport::shellQuoted;

namespace {

// Shared by the functions below. A positive g_daemon marks a running bus; stopping it resets only
// that, so the folders and address keep their last values.
Folders g_folders;
std::string g_address;
pid_t g_daemon = -1;

// Exit handler. The daemon is reaped before its folders go, since its socket lies in them. The
// error_code overload keeps a failed removal from throwing out of the handler, which would
// terminate the process.
void stopDaemon()
{
    if (g_daemon > 0) {
        ::kill(g_daemon, SIGTERM);
        ::waitpid(g_daemon, nullptr, 0);
        g_daemon = -1;
    }
    std::error_code ec;
    if (!g_folders.root.empty())
        fs::remove_all(g_folders.root, ec);
}

} // namespace

const Folders& start(ActivatedDisplay display)
{
    if (g_daemon > 0)
        return g_folders;
    char pattern[] = "/tmp/amorta-test-XXXXXX";
    if (!::mkdtemp(pattern))
        throw std::runtime_error("no temporary folder");
    g_folders.root = pattern;
    g_folders.data = g_folders.root / "data";
    g_folders.config = g_folders.root / "config";
    g_folders.windows = g_folders.root / "windows";
    g_folders.pdf = g_folders.root / "print.pdf";
    fs::create_directories(g_folders.serviceFolder());
    fs::create_directories(g_folders.config);
    fs::create_directories(g_folders.windows);
    ::setenv("XDG_DATA_HOME", g_folders.data.c_str(), 1);
    ::setenv("HOMELEX_CONFIG_DIR", g_folders.config.c_str(), 1);
    ::setenv("HOMELEX_WINDOWS_DIR", g_folders.windows.c_str(), 1);
    ::setenv("HOMELEX_PRINT_TO_PDF", g_folders.pdf.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // With unix:dir the daemon picks a socket name of its own inside the temporary root. The
    // policy lets any peer own any name and send to any destination.
    const fs::path config = g_folders.root / "bus.conf";
    std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig>\n  <type>session</type>\n"
                             "  <listen>unix:dir="
                          << g_folders.root.string() << "</listen>\n  <servicedir>"
                          << g_folders.serviceFolder().string()
                          << "</servicedir>\n"
                             "  <policy context=\"default\">\n"
                             "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                             "    <allow eavesdrop=\"true\"/>\n    <allow own=\"*\"/>\n"
                             "  </policy>\n</busconfig>\n";

    // The daemon writes its address into this pipe, so reading it also waits until the bus is
    // listening.
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("no pipe");
    g_daemon = ::fork();
    if (g_daemon == 0) {
        ::close(fds[0]);
        // Unset only in the child, after the fork: the daemon and the programs it activates lose
        // the display, while this process keeps its offscreen setting.
        if (display == ActivatedDisplay::None) {
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                ::unsetenv(name);
        }
        // The descriptor number survives exec, so a write end of 4 becomes --print-address=4.
        const std::string printAddress = "--print-address=" + std::to_string(fds[1]);
        const std::string configFile = "--config-file=" + config.string();
        ::execlp("dbus-daemon", "dbus-daemon", configFile.c_str(), "--nofork", printAddress.c_str(),
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    // The parent has closed its own write end by now. If exec fails, the child's exit closes the
    // last one, read returns 0 and the line stays empty.
    std::string line;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        line += c;
    ::close(fds[0]);
    if (line.empty())
        throw std::runtime_error("dbus-daemon did not start");
    g_address = line;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", g_address.c_str(), 1);
    // Registered only once the address is known.
    std::atexit(stopDaemon);
    return g_folders;
}

void stopBus()
{
    // Resetting the pid keeps the exit handler from signalling a process that was already reaped.
    if (g_daemon > 0) {
        ::kill(g_daemon, SIGTERM);
        ::waitpid(g_daemon, nullptr, 0);
        g_daemon = -1;
    }
}

const std::string& address()
{
    return g_address;
}

bool hasOwner(const std::string& name)
{
    // gdbus prints the reply as (true,) or (false,); its error text is discarded, so only a real
    // reply can match.
    const std::string out = commandOutput("gdbus call --session --dest org.freedesktop.DBus --object-path "
                                          "/org/freedesktop/DBus --method org.freedesktop.DBus.NameHasOwner "
                                          + shellQuoted(name) + " 2>/dev/null");
    return out.find("true") != std::string::npos;
}

bool waitUntilGone(const std::string& name, int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        if (!hasOwner(name))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // One last check catches a name released during the final sleep. With 0 milliseconds the loop
    // is skipped and this is the only check.
    return !hasOwner(name);
}

fs::path amortaProgram()
{
    // An empty variable counts as unset.
    if (const char* folder = std::getenv("HOMELEX_PROGRAM_DIR"); folder && *folder)
        return fs::path(folder) / "amorta";
    // Test programs lie in <build>/tests, the programs in <build>/bin.
    std::error_code ec;
    // For example, /b/tests/x gives /b/bin/amorta. If the link can't be read, the path is the
    // relative bin/amorta.
    return fs::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "bin" / "amorta";
}

} // namespace testbus
