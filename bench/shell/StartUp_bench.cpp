// Start-up to the first painted main screen, on an installation of 200
// templates in 10 categories. In a fresh process (the program as a user
// starts it: the process spawned, its libraries loaded, the widget
// application, the start-up run and the main screen until its first paint,
// which it reports on its standard output) and inside this process (from
// the making of the application object: the catalogue built in its dialog,
// the main frame made and shown, the main screen run until its first
// paint). Cold: no catalogue cache, so every template head is read and the
// cache written; warm: the cache of the last start. Target: the warm start
// under 300 ms. Only the time up to the paint counts; closing the program
// afterwards does not.

#include "bench/support/TwoHundredTemplates.h"
#include "platform/ui/Dialog.h"
#include "platform/profile/Profile.h"
#include "resources/HomelexResources.h"
#include "shell/CHomelexApp.h"
#include "shell/CMainFrame.h"
#include "shell/screens/CMainScreenDlg.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The application, telling when its main screen was first painted.
class TimedApplication : public CHomelexApp {
public:
    void AfterMainScreenPainted() override
    {
        CHomelexApp::AfterMainScreenPainted();
        if (!painted)
            painted = Clock::now();
    }
    std::optional<Clock::time_point> painted;
};

TwoHundredTemplates& stage()
{
    static TwoHundredTemplates s("startup-bench");
    return s;
}

void prepare()
{
    static bool prepared = [] {
        TwoHundredTemplates& s = stage();
        resources::registerHomelexResources();
        std::filesystem::create_directory_symlink(std::filesystem::path(HOMELEX_BENCH_PROGRAM_DIR) / "BMP",
                                                  s.folder() / "BMP");
        CMainFrame::SetMainScreenRunner(&CMainFrame::RunMainScreenDialog);
        // The one-time notice of the upgrade has been seen: a start is timed
        // up to its main screen, not to a notice that waits for the user.
        platform::Profile::writeString(platform::Profile::programProfilePath(), "Upgrade", "Display", "DONE!");
        return true;
    }();
    (void)prepared;
}

// One start: the time from the application's making to the first paint.
bool startOnce(benchmark::State& state)
{
    const Clock::time_point start = Clock::now();
    TimedApplication app;
    // The main screen runs inside its request's handler: once it has been
    // painted it is left, and start-up is over.
    platform::Dialog::setModalHook([&](platform::Dialog& dialog) {
        if (!dynamic_cast<shell::CMainScreenDlg*>(&dialog))
            return;
        while (!app.painted)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        dialog.endDialog(platform::DialogResult::Cancel);
    });
    const bool started = app.initInstance();
    const Clock::time_point limit = Clock::now() + std::chrono::seconds(20);
    while (started && !app.painted && Clock::now() < limit)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    platform::Dialog::setModalHook({});
    if (!started || !app.painted) {
        state.SkipWithError("the main screen was not painted");
        return false;
    }
    state.SetIterationTime(std::chrono::duration<double>(*app.painted - start).count());
    // Wait for the requests still queued, then end as the program does.
    QApplication::processEvents();
    app.exitInstance();
    return true;
}

// One start of the program in a fresh process: the time from its spawn to
// its report of the first paint.
bool startProcessOnce(benchmark::State& state)
{
    int out[2];
    if (::pipe(out) != 0) {
        state.SkipWithError("no pipe");
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(HOMELEX_START_ONCE), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, HOMELEX_START_ONCE, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        state.SkipWithError("the program did not start");
        return false;
    }
    std::string line;
    char c = 0;
    while (::read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    const Clock::time_point painted = Clock::now();
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (line != "painted") {
        state.SkipWithError("the main screen was not painted");
        return false;
    }
    state.SetIterationTime(std::chrono::duration<double>(painted - start).count());
    return true;
}

void BM_FreshProcessToMainScreenCold(benchmark::State& state)
{
    prepare();
    for (auto _ : state) {
        std::filesystem::remove(stage().cache());
        if (!startProcessOnce(state))
            break;
    }
}
BENCHMARK(BM_FreshProcessToMainScreenCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FreshProcessToMainScreenWarm(benchmark::State& state)
{
    prepare();
    startProcessOnce(state); // the cache, and the program's pages in memory
    for (auto _ : state) {
        if (!startProcessOnce(state))
            break;
    }
}
BENCHMARK(BM_FreshProcessToMainScreenWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartUpToMainScreenCold(benchmark::State& state)
{
    prepare();
    for (auto _ : state) {
        std::filesystem::remove(stage().cache());
        if (!startOnce(state))
            break;
    }
}
BENCHMARK(BM_StartUpToMainScreenCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartUpToMainScreenWarm(benchmark::State& state)
{
    prepare();
    for (auto _ : state) {
        if (!startOnce(state))
            break;
    }
}
BENCHMARK(BM_StartUpToMainScreenWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
