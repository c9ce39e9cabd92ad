// Reading and writing a compound file in a fresh process, ours beside
// libgsf on the same files, with the time, the page faults and the peak
// memory of each process.
//
// Each iteration starts a program (ReadEveryStreamWith..., or
// WriteEveryStreamWith...) and waits for it: the iteration time is the time
// that program took, inside itself, for its work (its own start and the
// loading of its libraries are left out, and shown as process_ms from spawn
// to exit). peak_MiB is the program's highest resident size, start_MiB its
// size before the work (see FreshProcessReport.h for why these come from
// the program and not from wait4's rusage, which counts the pages of this
// benchmark that the spawned child saw before its exec), faults the page
// faults of the work. The "warm" runs do the same work again in a process
// that has done it once and report the fastest of those repeats.
//
// Reading: open the file, read every stream into one buffer, close. The
// files are written by ours and stay in the page cache (a first, untimed
// run reads them).
//
// Writing ("write_"): make a new file of every stream, its bytes handed
// over from memory the program holds already, and make it safe: written
// beside its name, flushed to the disk, renamed into place, the folder
// flushed (our commit; libgsf with the same flushes around it). final_ms is
// the last step alone: our commit, libgsf's close with the flushes and the
// rename. "change" opens the sample transacted, changes one small stream
// and commits: the other streams go from the old file into the new one.
// Every written file is read back by ours and checked, once per benchmark.
//
// The files: 16 MiB in 2,000 streams (a quarter of them in the mini stream),
// and 64 MiB in 2,000 larger streams (a tenth in the mini stream).

#include "FreshProcessReport.h"
#include "FreshProcessSample.h"

#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <malloc.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace platform;
using freshprocess::SampleShape;
using freshprocess::SixteenMegabytes;
using freshprocess::SixtyFourMegabytes;
using freshprocess::StreamCount;

namespace {

struct BenchFolder {
    BenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "storage-fresh-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        path = pattern;
    }
    ~BenchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

const std::filesystem::path& benchFolder()
{
    static const BenchFolder folder;
    return folder.path;
}

bool writeSample(const std::filesystem::path& path, const SampleShape& shape)
{
    const std::vector<std::size_t> sizes = freshprocess::streamSizes(shape);
    const freshprocess::SampleBytes bytes;
    std::shared_ptr<Storage> root;
    if (CompoundFile::create(path, 0x1012 | StorageMode::Transacted, root) != StorageStatus::Ok)
        return false;
    for (int i = 0; i < StreamCount; ++i) {
        std::shared_ptr<Stream> stream;
        if (root->createStream(freshprocess::streamName(i), 0x1012, stream) != StorageStatus::Ok)
            return false;
        bool ok = true;
        bytes.forEachPiece(i, sizes[i], [&](const std::uint8_t* p, std::size_t n) {
            ok = ok && stream->write(p, n) == StorageStatus::Ok;
        });
        if (!ok)
            return false;
    }
    return root->commit() == StorageStatus::Ok;
}

// The sample file of a shape, written once per run of the benchmark. The
// memory that writing took goes back to the system, so that the programs
// start from a small parent.
const std::filesystem::path& sampleFile(const SampleShape& shape)
{
    static std::filesystem::path paths[2];
    std::filesystem::path& path = paths[&shape == &SixtyFourMegabytes ? 1 : 0];
    if (path.empty()) {
        path = benchFolder() / (std::string(shape.name) + ".cfb");
        if (!writeSample(path, shape))
            std::abort();
        ::malloc_trim(0);
    }
    return path;
}

// Whether `path` holds the shape's streams, each with its bytes; the first
// stream's first bytes may have been changed.
bool holdsSample(const std::filesystem::path& path, const SampleShape& shape, bool firstChanged)
{
    const std::vector<std::size_t> sizes = freshprocess::streamSizes(shape);
    const freshprocess::SampleBytes bytes;
    std::shared_ptr<Storage> root;
    if (CompoundFile::open(path, 0x10, root) != StorageStatus::Ok)
        return false;
    std::vector<ElementStat> elements;
    if (root->enumerateElements(elements) != StorageStatus::Ok || elements.size() != StreamCount)
        return false;
    std::string data;
    for (int i = 0; i < StreamCount; ++i) {
        std::shared_ptr<Stream> stream;
        if (root->openStream(freshprocess::streamName(i), 0x10, stream) != StorageStatus::Ok)
            return false;
        data.assign(sizes[i] + 1, '\0');
        std::size_t got = 0;
        if (stream->read(data.data(), data.size(), &got) != StorageStatus::Ok || got != sizes[i])
            return false;
        data.resize(got);
        std::string expected = bytes.bytesOf(i, sizes[i]);
        if (i == 0 && firstChanged)
            expected.replace(0, std::min<std::size_t>(64, sizes[0]),
                             data.substr(0, std::min<std::size_t>(64, sizes[0])));
        if (data != expected)
            return false;
    }
    return true;
}

struct ChildRun {
    freshprocess::Report report;
    double processSeconds = 0;
};

// Runs a program and collects its report; false when it failed.
bool runProgram(const std::vector<std::string>& arguments, ChildRun& run)
{
    int output[2];
    if (::pipe2(output, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(output[0]);
        return false;
    }
    std::string line;
    char chunk[256];
    ssize_t got;
    while ((got = ::read(output[0], chunk, sizeof chunk)) > 0)
        line.append(chunk, static_cast<std::size_t>(got));
    ::close(output[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return false;
    run.processSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && freshprocess::parse(line, run.report);
}

enum class Work { ReadOurs, ReadGsfStdio, ReadGsfMmap, WriteOurs, WriteGsf, ChangeOurs };

bool writes(Work work)
{
    return work == Work::WriteOurs || work == Work::WriteGsf || work == Work::ChangeOurs;
}

std::vector<std::string> command(Work work, const SampleShape& shape, const std::filesystem::path& file, int repeats)
{
    std::vector<std::string> command;
    switch (work) {
    case Work::ReadOurs:
        command = {HOMELEX_OURS_READER, file.string()};
        break;
    case Work::ReadGsfStdio:
    case Work::ReadGsfMmap:
        command = {HOMELEX_GSF_READER, work == Work::ReadGsfMmap ? "mmap" : "stdio", file.string()};
        break;
    case Work::WriteOurs:
    case Work::ChangeOurs:
        command = {HOMELEX_OURS_WRITER, work == Work::ChangeOurs ? "change" : "new", shape.name, file.string()};
        break;
    case Work::WriteGsf:
        command = {HOMELEX_GSF_WRITER, shape.name, file.string()};
        break;
    }
    command.push_back(std::to_string(repeats));
    return command;
}

// The file a run works on: the sample for reading it or changing it, a
// new one (removed before each run) for writing.
std::filesystem::path fileFor(Work work, const SampleShape& shape)
{
    if (work == Work::WriteOurs || work == Work::WriteGsf)
        return benchFolder() / (std::string(shape.name) + "-written.cfb");
    if (work == Work::ChangeOurs) {
        const std::filesystem::path changed = benchFolder() / (std::string(shape.name) + "-changed.cfb");
        std::filesystem::copy_file(sampleFile(shape), changed, std::filesystem::copy_options::overwrite_existing);
        return changed;
    }
    return sampleFile(shape);
}

void runInFreshProcess(benchmark::State& state, Work work, const SampleShape* shape, bool warm)
{
    const std::filesystem::path file = fileFor(work, *shape);
    const std::vector<std::string> arguments = command(work, *shape, file, warm ? 5 : 0);
    const bool fresh = work == Work::WriteOurs || work == Work::WriteGsf;
    ChildRun run;
    // Untimed: warms the page cache and the program's pages, and shows that
    // the work is done right.
    if (fresh)
        std::filesystem::remove(file);
    if (!runProgram(arguments, run)) {
        state.SkipWithError("the program failed");
        return;
    }
    if (writes(work) && !holdsSample(file, *shape, work == Work::ChangeOurs)) {
        state.SkipWithError("the written file does not hold the sample");
        return;
    }
    const std::uint64_t expectedBytes = shape->totalBytes;
    double processSeconds = 0, startKilobytes = 0, faults = 0, finalSeconds = 0;
    std::uint64_t peakKilobytes = 0;
    for (auto _ : state) {
        if (fresh)
            std::filesystem::remove(file); // outside the program's time
        if (!runProgram(arguments, run) || run.report.bytes != expectedBytes || run.report.streams != StreamCount) {
            state.SkipWithError("the program failed or did the wrong amount");
            return;
        }
        const std::uint64_t nanoseconds = warm ? run.report.laterNanoseconds : run.report.firstNanoseconds;
        state.SetIterationTime(static_cast<double>(nanoseconds) * 1e-9);
        processSeconds += run.processSeconds;
        startKilobytes += static_cast<double>(run.report.startKilobytes);
        faults += static_cast<double>(run.report.firstFaults);
        finalSeconds += static_cast<double>(run.report.finalNanoseconds) * 1e-9;
        peakKilobytes = std::max(peakKilobytes, run.report.peakKilobytes);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * expectedBytes));
    state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(file)) / (1 << 20);
    state.counters["process_ms"] = processSeconds / iterations * 1e3;
    state.counters["start_MiB"] = startKilobytes / iterations / 1024;
    state.counters["peak_MiB"] = static_cast<double>(peakKilobytes) / 1024;
    if (!warm)
        state.counters["faults"] = faults / iterations;
    if (writes(work) && !warm)
        state.counters["final_ms"] = finalSeconds / iterations * 1e3;
}

#define IN_FRESH_PROCESS(name, work, shape)                                                                            \
    BENCHMARK_CAPTURE(runInFreshProcess, name, work, &shape, false)->UseManualTime()->Unit(benchmark::kMillisecond);   \
    BENCHMARK_CAPTURE(runInFreshProcess, name##_warm, work, &shape, true)                                              \
        ->UseManualTime()                                                                                              \
        ->Unit(benchmark::kMillisecond)

IN_FRESH_PROCESS(ours_16MiB, Work::ReadOurs, SixteenMegabytes);
IN_FRESH_PROCESS(gsf_stdio_16MiB, Work::ReadGsfStdio, SixteenMegabytes);
IN_FRESH_PROCESS(gsf_mmap_16MiB, Work::ReadGsfMmap, SixteenMegabytes);
IN_FRESH_PROCESS(ours_64MiB, Work::ReadOurs, SixtyFourMegabytes);
IN_FRESH_PROCESS(gsf_stdio_64MiB, Work::ReadGsfStdio, SixtyFourMegabytes);
IN_FRESH_PROCESS(gsf_mmap_64MiB, Work::ReadGsfMmap, SixtyFourMegabytes);

IN_FRESH_PROCESS(write_ours_16MiB, Work::WriteOurs, SixteenMegabytes);
IN_FRESH_PROCESS(write_gsf_16MiB, Work::WriteGsf, SixteenMegabytes);
IN_FRESH_PROCESS(write_ours_64MiB, Work::WriteOurs, SixtyFourMegabytes);
IN_FRESH_PROCESS(write_gsf_64MiB, Work::WriteGsf, SixtyFourMegabytes);
IN_FRESH_PROCESS(change_ours_16MiB, Work::ChangeOurs, SixteenMegabytes);
IN_FRESH_PROCESS(change_ours_64MiB, Work::ChangeOurs, SixtyFourMegabytes);

} // namespace
