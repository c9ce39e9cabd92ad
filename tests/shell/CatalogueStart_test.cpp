// The real homelex program builds the template catalogue at start-up: the
// first start reads every shipped template's head and writes the cache
// "filenew.cfg"; a second start, with nothing changed, opens no template
// file at all (strace -f -e trace=openat lists what each start opened).

#include "ShellTestSupport.h"
#include "tests/support/ShellCommand.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The cache holds its stream with content: the build has written it (the
// file itself is made when the build starts).
bool cacheHoldsItsStream(const fs::path& cache)
{
    int status = -1;
    testsupport::commandOutput("/usr/bin/python3 -c \"import olefile, sys; f = olefile.OleFileIO(sys.argv[1]); "
                               "sys.exit(0 if f.exists('CONFIG') and f.get_size('CONFIG') > 0 else 1)\" "
                                   + testsupport::shellQuoted(cache.string()) + " 2>/dev/null",
                               &status);
    return status == 0;
}

// Starts the program under strace, waits until it has written the cache
// (a new modification time, and its stream in it), ends it and gives the
// names of the ".CSI" files it opened.
std::set<std::string> templatesOpenedByOneStart(const fs::path& program, const fs::path& folder, bool& cacheWritten)
{
    const fs::path cache = folder / "filenew.cfg";
    const fs::path log = folder / "openat.log";
    std::error_code error;
    const auto before = fs::exists(cache) ? fs::last_write_time(cache, error) : fs::file_time_type::min();
    pid_t child = ::fork();
    if (child == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execlp("strace", "strace", "-f", "-qq", "-e", "trace=openat", "-o", log.c_str(), program.c_str(),
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    cacheWritten = false;
    // A start under strace on a loaded machine may take long: the limit is
    // generous, the wait ends with the cache.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!cacheWritten && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        cacheWritten = fs::exists(cache) && fs::last_write_time(cache, error) != before && cacheHoldsItsStream(cache);
    }
    // The program ends; strace then ends with it.
    std::ifstream children("/proc/" + std::to_string(child) + "/task/" + std::to_string(child) + "/children");
    for (pid_t traced; children >> traced;)
        ::kill(traced, SIGTERM);
    ::waitpid(child, nullptr, 0);
    std::set<std::string> opened;
    std::ifstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t end = line.find(".CSI\"");
        if (line.find("openat(") == std::string::npos || end == std::string::npos)
            continue;
        const std::size_t start = line.rfind('/', end);
        opened.insert(line.substr(start + 1, end + 4 - start - 1));
    }
    return opened;
}

TEST(CatalogueStart, ASecondStartOpensNoTemplate)
{
    const char* binary = std::getenv("HOMELEX_BINARY_DIR");
    ASSERT_NE(binary, nullptr);
    const fs::path program = fs::path(binary) / "bin" / "homelex";
    if (!fs::exists(program))
        GTEST_SKIP() << "the program is not built";
    int status = -1;
    testsupport::commandOutput("strace -V >/dev/null 2>&1", &status);
    if (status != 0)
        GTEST_SKIP() << "strace is not installed";

    shelltest::ProgramFolder folder;
    fs::create_directories(folder.path() / "CSI");
    std::set<std::string> shipped;
    for (const auto& entry : fs::directory_iterator(fs::path(binary) / "bin" / "CSI")) {
        fs::copy_file(entry.path(), folder.path() / "CSI" / entry.path().filename());
        if (entry.path().extension() == ".CSI")
            shipped.insert(entry.path().filename().string());
    }
    ASSERT_FALSE(shipped.empty());

    bool written = false;
    EXPECT_EQ(templatesOpenedByOneStart(program, folder.path(), written), shipped);
    ASSERT_TRUE(written) << "the first start wrote no cache";
    EXPECT_EQ(templatesOpenedByOneStart(program, folder.path(), written), std::set<std::string>{});
    EXPECT_TRUE(written) << "the second start wrote no cache";
}

} // namespace
