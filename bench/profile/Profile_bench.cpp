// The profile reads that run on every keystroke (a preference read by each
// typed character) must cost next to nothing once the file is cached; a
// write must stay far below what a person notices; and a very large INI
// file costs a small multiple of its size in memory and one rewrite per
// group of keys written at exit.
#include "platform/profile/Profile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// A program INI of realistic size: a dozen sections of twenty keys.
std::filesystem::path makeProfile()
{
    std::string folder = (std::filesystem::temp_directory_path() / "homelex-bench-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        std::abort();
    const std::filesystem::path file = std::filesystem::path(folder) / "HOMELEX.INI";
    std::ofstream out(file);
    for (int s = 0; s < 12; ++s) {
        out << "[Section " << s << "]\r\n";
        for (int k = 0; k < 20; ++k)
            out << "Key" << k << "=value " << k << "\r\n";
        out << "\r\n";
    }
    out << "[Application Preferences]\r\nAutoCorrect=1\r\nAutoScroll=1\r\n";
    return file;
}

struct ScratchProfile {
    std::filesystem::path file = makeProfile();
    ~ScratchProfile()
    {
        std::error_code ignored;
        std::filesystem::remove_all(file.parent_path(), ignored);
    }
};

const std::filesystem::path& profile()
{
    static const ScratchProfile scratch;
    return scratch.file;
}

void BM_CachedIntegerRead(benchmark::State& state)
{
    platform::Profile::getInt(profile(), "Application Preferences", "AutoCorrect", 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::Profile::getInt(profile(), "application preferences", "autocorrect", 1));
}
BENCHMARK(BM_CachedIntegerRead);

void BM_WriteOneKey(benchmark::State& state)
{
    int value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::Profile::writeInt(profile(), "Section 5", "Key7", ++value));
}
BENCHMARK(BM_WriteOneKey)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// An INI file of about `bytes`, of short keys in sections of a thousand.
std::filesystem::path makeLargeProfile(std::size_t bytes)
{
    std::string folder = (std::filesystem::temp_directory_path() / "homelex-bench-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        std::abort();
    const std::filesystem::path file = std::filesystem::path(folder) / "HOMELEX.INI";
    std::ofstream out(file, std::ios::binary);
    std::size_t written = 0;
    for (int s = 0; written < bytes; ++s) {
        const std::string header = "[Section " + std::to_string(s) + "]\r\n";
        out << header;
        written += header.size();
        for (int k = 0; k < 1000 && written < bytes; ++k) {
            const std::string line = "Key" + std::to_string(k) + "=value " + std::to_string(k) + "\r\n";
            out << line;
            written += line.size();
        }
    }
    out << "[Persist Desktop]\r\nTop=0\r\n";
    return file;
}

std::size_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// What the program does at exit into an INI file of the size given: the
// window placement's eight keys and the recent-file list's four, each group
// in one batch. Reported: the memory the cached file holds, as a multiple
// of its size (a small one, whatever the size), and the time of the writes
// (each group one rewrite with one flush, not one per key).
void BM_ExitWritesIntoAFileOfSize(benchmark::State& state)
{
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const std::filesystem::path file = makeLargeProfile(bytes);
    platform::Profile::clearCache();
    const std::size_t before = residentBytes();
    platform::Profile::getInt(file, "Persist Desktop", "Top", 0);
    const std::size_t held = residentBytes() - before;
    int value = 0;
    for (auto _ : state) {
        {
            platform::Profile::Batch placement;
            for (const char* key : {"Top", "Left", "Bottom", "Right", "Iconic", "Maximized", "FirstPass", "Status"})
                platform::Profile::writeInt(file, "Persist Desktop", key, ++value);
        }
        platform::Profile::Batch recentFiles;
        for (int i = 1; i <= 4; ++i)
            platform::Profile::writeString(file, "Recent File List", "File" + std::to_string(i),
                                           std::string_view("/home/user/will.hlx"));
    }
    state.counters["memory_per_file_byte"] = static_cast<double>(held) / static_cast<double>(bytes);
    platform::Profile::clearCache();
    std::error_code ignored;
    std::filesystem::remove_all(file.parent_path(), ignored);
}
BENCHMARK(BM_ExitWritesIntoAFileOfSize)
    ->Arg(4 << 10)
    ->Arg(20 << 20)
    ->Arg(200 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

namespace {

// Listing the keys of one section of `count` keys (GetPrivateProfileString
// with no key name): each name once, so the cost grows with the count, not
// with its square.
void BM_KeyNamesOfASectionOf(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    std::string folder = (std::filesystem::temp_directory_path() / "homelex-bench-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        std::abort();
    const std::filesystem::path file = std::filesystem::path(folder) / "HOMELEX.INI";
    {
        std::ofstream out(file, std::ios::binary);
        out << "[Big]\r\n";
        for (int k = 0; k < count; ++k)
            out << "Key" << k << "=some value of the key\r\n";
    }
    platform::Profile::clearCache();
    for (auto _ : state) {
        const std::vector<std::string> names = platform::Profile::keyNames(file, "Big");
        if (names.size() != static_cast<std::size_t>(count))
            state.SkipWithError("wrong key count");
    }
    state.SetItemsProcessed(state.iterations() * count);
    platform::Profile::clearCache();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_KeyNamesOfASectionOf)->Arg(20)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
