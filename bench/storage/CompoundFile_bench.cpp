// Reading and writing a 20 MB compound file of 2,000 streams, in MB/s.
//
// The read opens the file, enumerates the root and reads every stream whole;
// the write makes a new file of the same streams and commits it (the commit
// writes the whole file, flushes it and renames it into place).

#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int StreamCount = 2000;
constexpr std::size_t FileBytes = 20 * 1024 * 1024;

struct Content {
    std::vector<std::string> names;
    std::vector<std::string> data;
    std::size_t total = 0;
};

// 2,000 streams of 20 MB together: most a few kilobytes (a quarter below the
// mini-stream cut-off), some far larger.
const Content& content()
{
    static const Content made = [] {
        Content c;
        std::mt19937 random(2000);
        std::vector<std::size_t> sizes(StreamCount);
        std::size_t sum = 0;
        for (std::size_t& size : sizes) {
            size = random() % 4 == 0 ? 100 + random() % 3900 : 4096 + random() % 14000;
            sum += size;
        }
        // Scale the large ones so that the whole comes to 20 MB.
        sizes[0] += FileBytes > sum ? FileBytes - sum : 0;
        for (int i = 0; i < StreamCount; ++i) {
            c.names.push_back("Stream " + std::to_string(i));
            std::string bytes(sizes[i], '\0');
            for (char& b : bytes)
                b = static_cast<char>(random());
            c.data.push_back(std::move(bytes));
            c.total += sizes[i];
        }
        return c;
    }();
    return made;
}

// A folder of its own, removed when the program ends.
struct BenchFolder {
    BenchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "storage-bench-XXXXXX").string();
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

bool writeFile(const std::filesystem::path& path)
{
    const Content& c = content();
    std::shared_ptr<Storage> root;
    if (CompoundFile::create(path, 0x1012 | StorageMode::Transacted, root) != StorageStatus::Ok)
        return false;
    for (int i = 0; i < StreamCount; ++i) {
        std::shared_ptr<Stream> stream;
        if (root->createStream(c.names[i], 0x1012, stream) != StorageStatus::Ok
            || stream->write(c.data[i].data(), c.data[i].size()) != StorageStatus::Ok)
            return false;
    }
    return root->commit() == StorageStatus::Ok;
}

const std::filesystem::path& sampleFile()
{
    static const std::filesystem::path path = [] {
        std::filesystem::path p = benchFolder() / "sample.cfb";
        if (!writeFile(p))
            std::abort();
        return p;
    }();
    return path;
}

void BM_OpenAndReadEveryStream(benchmark::State& state)
{
    const std::filesystem::path& path = sampleFile();
    std::vector<char> buffer(1 << 20);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::shared_ptr<Storage> root;
        if (CompoundFile::open(path, 0x10, root) != StorageStatus::Ok) {
            state.SkipWithError("open failed");
            return;
        }
        std::vector<ElementStat> elements;
        root->enumerateElements(elements);
        for (const ElementStat& element : elements) {
            std::shared_ptr<Stream> stream;
            root->openStream(element.name, 0x10, stream);
            if (buffer.size() < element.size)
                buffer.resize(element.size);
            std::size_t got = 0;
            stream->read(buffer.data(), element.size, &got);
            bytes += got;
            benchmark::DoNotOptimize(buffer.data());
        }
        if (elements.size() != StreamCount) {
            state.SkipWithError("wrong stream count");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1024 * 1024);
}
BENCHMARK(BM_OpenAndReadEveryStream)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteEveryStreamAndCommit(benchmark::State& state)
{
    const std::filesystem::path path = benchFolder() / "written.cfb";
    content();
    for (auto _ : state) {
        if (!writeFile(path)) {
            state.SkipWithError("write failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * content().total));
}
BENCHMARK(BM_WriteEveryStreamAndCommit)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
