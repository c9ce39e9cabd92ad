// Loading and writing a large template: a will of about 5,000 fragments,
// 500 fields and 100 paragraph styles. Loading should stay well under 20 ms.
#include "bench/support/LargeWillTemplate.h"
#include "tools/template-builder/TemplateBuilder.h"

#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"

#include <benchmark/benchmark.h>

namespace {

// Times reading and writing the same template streams. Both benchmarks share one LargeWill, built
// and serialized once on first use and before either timed loop. Loading reads the storage that
// its constructor filled, while writing serializes the builder's tree into a storage of its own,
// so the loaded streams stay as they were.
std::shared_ptr<platform::Storage> temporaryStorage()
{
    std::shared_ptr<platform::Storage> root;
    platform::CompoundFile::create("",
                                   platform::StorageMode::Create | platform::StorageMode::ReadWrite
                                       | platform::StorageMode::ShareExclusive | platform::StorageMode::DeleteOnRelease,
                                   root);
    return root;
}

struct LargeWill {
    LargeWill()
    {
        buildLargeWill(builder);
        storage = temporaryStorage();
        builder.writeStreams(*storage);
    }
    TemplateBuilder builder;
    std::shared_ptr<platform::Storage> storage;
};

LargeWill& largeWill()
{
    static LargeWill will;
    return will;
}

void LoadLargeTemplate(benchmark::State& state)
{
    LargeWill& will = largeWill();
    for (auto _ : state) {
        // A new root for each pass keeps one load from meeting objects left by the last; making
        // and destroying it are timed too.
        CcsiDocInfo root;
        root.SerializeStreams(*will.storage, true);
        benchmark::DoNotOptimize(root.GetScreens()->GetCount());
    }
}
BENCHMARK(LoadLargeTemplate)->Unit(benchmark::kMillisecond);

void WriteLargeTemplate(benchmark::State& state)
{
    LargeWill& will = largeWill();
    // One target serves all passes, so later passes write to a storage that already holds the
    // streams.
    auto target = temporaryStorage();
    for (auto _ : state)
        will.builder.root().SerializeStreams(*target, false);
}
BENCHMARK(WriteLargeTemplate)->Unit(benchmark::kMillisecond);

} // namespace
