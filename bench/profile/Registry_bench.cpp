// The registration database at sizes far beyond what registrations write:
// reading it holds a small multiple of its size, and a change is written
// without a copy of the tree or of the whole text.
#include "platform/registry/Registry.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

std::size_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A database of about `bytes`: keys of a hundred short values each.
std::filesystem::path makeDatabase(std::size_t bytes)
{
    std::string folder = (std::filesystem::temp_directory_path() / "homelex-bench-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        std::abort();
    const std::filesystem::path file = std::filesystem::path(folder) / "registry.dat";
    std::ofstream out(file, std::ios::binary);
    out << "HOMELEX REGISTRY 1\n";
    std::size_t written = 0;
    for (int k = 0; written < bytes; ++k) {
        const std::string key = "[CLSID\\{" + std::to_string(k) + "}]\n";
        out << key;
        written += key.size();
        for (int v = 0; v < 100; ++v) {
            const std::string line = "Name" + std::to_string(v) + "=value " + std::to_string(v) + "\n";
            out << line;
            written += line.size();
        }
    }
    return file;
}

// Reported: the memory the read database holds, as a multiple of its size.
void BM_RegistryChangeInADatabaseOfSize(benchmark::State& state)
{
    const auto bytes = static_cast<std::size_t>(state.range(0));
    const std::filesystem::path file = makeDatabase(bytes);
    {
        platform::Registry registry(file);
        const std::size_t before = residentBytes();
        registry.value("CLSID\\{0}", "Name0");
        const std::size_t held = residentBytes() - before;
        int value = 0;
        for (auto _ : state)
            benchmark::DoNotOptimize(registry.setValue("Hlx.Document", {}, "Hlx Document " + std::to_string(++value)));
        state.counters["memory_per_file_byte"] = static_cast<double>(held) / static_cast<double>(bytes);
    }
    std::error_code ignored;
    std::filesystem::remove_all(file.parent_path(), ignored);
}
BENCHMARK(BM_RegistryChangeInADatabaseOfSize)
    ->Arg(4 << 10)
    ->Arg(20 << 20)
    ->Arg(200 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
