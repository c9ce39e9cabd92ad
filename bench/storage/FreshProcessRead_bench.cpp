// Opening a compound file and reading every stream in a fresh process, ours
// beside libgsf on the same files, with the time and the peak memory of
// each reading process.
//
// Each iteration starts a reader program (ReadEveryStreamWithOurs or
// ReadEveryStreamWithGsf) on the file and waits for it: the iteration time
// is the time that program took, inside itself, to open the file, read
// every stream into its buffer and close the file again (its own start and
// the loading of its libraries are left out, and shown as process_ms from
// spawn to exit). peak_MiB is the reading program's highest resident size,
// start_MiB its size before it opened the file (see FreshProcessReport.h for
// why these come from the program and not from wait4's rusage, which
// counts the pages of this benchmark that the spawned child saw before its
// exec). The "warm" runs do the same
// open and read again in a process that has done it once and report the
// fastest of those repeats. The files are written by ours and stay in the
// page cache (a first, untimed run reads them).
//
// The files: 16 MiB in 2,000 streams (a quarter of them in the mini stream),
// and 64 MiB in 2,000 larger streams (a tenth in the mini stream).

#include "FreshProcessReport.h"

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
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace platform;

namespace {

struct SampleShape {
    const char* name;
    std::size_t totalBytes;
    int smallOneIn; // every n-th stream goes into the mini stream
    std::size_t largeFrom, largeTo;
};

constexpr int StreamCount = 2000;
constexpr SampleShape SixteenMegabytes {"16MiB", 16u << 20, 4, 4096, 14096};
constexpr SampleShape SixtyFourMegabytes {"64MiB", 64u << 20, 10, 8192, 65536};

// Stream sizes of a shape: small ones of 100 to 3,999 bytes, large ones
// drawn from the shape's range and then scaled so that all together come
// to the shape's total.
std::vector<std::size_t> streamSizes(const SampleShape& shape)
{
    std::mt19937 random(2000);
    std::vector<std::size_t> sizes(StreamCount);
    std::size_t smallTotal = 0, largeTotal = 0;
    for (int i = 0; i < StreamCount; ++i) {
        if (i % shape.smallOneIn == 0) {
            sizes[i] = 100 + random() % 3900;
            smallTotal += sizes[i];
        } else {
            sizes[i] = shape.largeFrom + random() % (shape.largeTo - shape.largeFrom);
            largeTotal += sizes[i];
        }
    }
    const double scale = static_cast<double>(shape.totalBytes - smallTotal) / static_cast<double>(largeTotal);
    std::size_t total = 0;
    for (int i = 0; i < StreamCount; ++i) {
        if (i % shape.smallOneIn != 0)
            sizes[i] = std::max<std::size_t>(4096, static_cast<std::size_t>(static_cast<double>(sizes[i]) * scale));
        total += sizes[i];
    }
    sizes[1] += shape.totalBytes - std::min(total, shape.totalBytes);
    return sizes;
}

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

bool writeSample(const std::filesystem::path& path, const SampleShape& shape)
{
    const std::vector<std::size_t> sizes = streamSizes(shape);
    std::mt19937 random(16);
    std::shared_ptr<Storage> root;
    if (CompoundFile::create(path, 0x1012 | StorageMode::Transacted, root) != StorageStatus::Ok)
        return false;
    std::string bytes;
    for (int i = 0; i < StreamCount; ++i) {
        bytes.resize(sizes[i]);
        for (char& b : bytes)
            b = static_cast<char>(random());
        std::shared_ptr<Stream> stream;
        if (root->createStream("Stream " + std::to_string(i), 0x1012, stream) != StorageStatus::Ok
            || stream->write(bytes.data(), bytes.size()) != StorageStatus::Ok)
            return false;
    }
    return root->commit() == StorageStatus::Ok;
}

// The sample file of a shape, written once per run of the benchmark. The
// memory that writing took goes back to the system, so that the readers
// start from a small parent.
const std::filesystem::path& sampleFile(const SampleShape& shape)
{
    static const BenchFolder folder;
    static std::filesystem::path paths[2];
    std::filesystem::path& path = paths[&shape == &SixtyFourMegabytes ? 1 : 0];
    if (path.empty()) {
        path = folder.path / (std::string(shape.name) + ".cfb");
        if (!writeSample(path, shape))
            std::abort();
        ::malloc_trim(0);
    }
    return path;
}

struct ChildRun {
    freshprocess::Report report;
    double processSeconds = 0;
};

// Runs a reader program and collects its report; false when it failed.
bool runReader(const std::vector<std::string>& arguments, ChildRun& run)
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

enum class Reader { Ours, GsfStdio, GsfMmap };

std::vector<std::string> readerCommand(Reader reader, const std::filesystem::path& file, int repeats)
{
    std::vector<std::string> command;
    if (reader == Reader::Ours) {
        command = {HOMELEX_OURS_READER, file.string()};
    } else {
        command = {HOMELEX_GSF_READER, reader == Reader::GsfMmap ? "mmap" : "stdio", file.string()};
    }
    command.push_back(std::to_string(repeats));
    return command;
}

void readInFreshProcess(benchmark::State& state, Reader reader, const SampleShape* shape, bool warm)
{
    const std::filesystem::path& file = sampleFile(*shape);
    const std::vector<std::string> command = readerCommand(reader, file, warm ? 5 : 0);
    ChildRun run;
    if (!runReader(command, run)) { // untimed: warms the page cache and the program's pages
        state.SkipWithError("the reader failed");
        return;
    }
    const std::uint64_t expectedBytes = shape->totalBytes;
    double processSeconds = 0, startKilobytes = 0;
    std::uint64_t peakKilobytes = 0;
    for (auto _ : state) {
        if (!runReader(command, run) || run.report.bytes != expectedBytes || run.report.streams != StreamCount) {
            state.SkipWithError("the reader failed or read the wrong amount");
            return;
        }
        const std::uint64_t nanoseconds = warm ? run.report.laterReadNanoseconds : run.report.firstReadNanoseconds;
        state.SetIterationTime(static_cast<double>(nanoseconds) * 1e-9);
        processSeconds += run.processSeconds;
        startKilobytes += static_cast<double>(run.report.startKilobytes);
        peakKilobytes = std::max(peakKilobytes, run.report.peakKilobytes);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * expectedBytes));
    state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(file)) / (1 << 20);
    state.counters["process_ms"] = processSeconds / iterations * 1e3;
    state.counters["start_MiB"] = startKilobytes / iterations / 1024;
    state.counters["peak_MiB"] = static_cast<double>(peakKilobytes) / 1024;
}

#define FRESH_PROCESS_READ(name, reader, shape)                                                             \
    BENCHMARK_CAPTURE(readInFreshProcess, name, reader, &shape, false)->UseManualTime()->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(readInFreshProcess, name##_warm, reader, &shape, true)->UseManualTime()->Unit(benchmark::kMillisecond)

FRESH_PROCESS_READ(ours_16MiB, Reader::Ours, SixteenMegabytes);
FRESH_PROCESS_READ(gsf_stdio_16MiB, Reader::GsfStdio, SixteenMegabytes);
FRESH_PROCESS_READ(gsf_mmap_16MiB, Reader::GsfMmap, SixteenMegabytes);
FRESH_PROCESS_READ(ours_64MiB, Reader::Ours, SixtyFourMegabytes);
FRESH_PROCESS_READ(gsf_stdio_64MiB, Reader::GsfStdio, SixtyFourMegabytes);
FRESH_PROCESS_READ(gsf_mmap_64MiB, Reader::GsfMmap, SixtyFourMegabytes);

} // namespace
