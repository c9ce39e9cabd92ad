// The answer store on a document of 1,000 answers: 100 fields of 10 repeats
// each, strings and numbers mixed, as a long interview leaves them.
//
// - StoreCommitReopenReadAll: store every answer, commit the store and the
//   file, reopen it and read every answer back.
// - ReplaceOneAndCommit: change one stored answer and commit the store; only
//   the one data stream that holds it is written (the target is well under
//   a millisecond).
// - AddOneAndCommit: a new answer and its commit, which writes the index too.

#include "model/CAnswerStore.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

using namespace platform;
using namespace platform::StorageMode;

namespace {

constexpr std::uint32_t Fields = 100;
constexpr std::uint16_t Repeats = 10;

Variant answerFor(std::uint32_t field, std::uint16_t repeat)
{
    if (field % 3 == 0)
        return Variant(std::int32_t(field * 100 + repeat));
    return Variant("Answer " + std::to_string(field) + "/" + std::to_string(repeat) + " of the interview");
}

void storeAll(CAnswerStore& store)
{
    for (std::uint32_t field = 1; field <= Fields; ++field)
        for (std::uint16_t repeat = 0; repeat < Repeats; ++repeat)
            store.SetVariant(answerFor(field, repeat), field, repeat);
}

std::filesystem::path benchFile()
{
    return std::filesystem::temp_directory_path() / ("homelex-bench-answers-" + std::to_string(::getpid()) + ".hlx");
}

void StoreCommitReopenReadAll(benchmark::State& state)
{
    const std::filesystem::path path = benchFile();
    for (auto _ : state) {
        {
            std::shared_ptr<Storage> root;
            CompoundFile::create(path, ReadWrite | ShareExclusive | Transacted | Create, root);
            CAnswerStore store;
            store.Open(root);
            storeAll(store);
            if (store.Commit() != 0 || root->commit() != StorageStatus::Ok)
                state.SkipWithError("commit failed");
        }
        std::shared_ptr<Storage> root;
        CompoundFile::open(path, ReadWrite | ShareExclusive | Transacted, root);
        CAnswerStore store;
        store.Open(root);
        Variant value;
        for (std::uint32_t field = 1; field <= Fields; ++field)
            for (std::uint16_t repeat = 0; repeat < Repeats; ++repeat)
                if (store.GetVariant(value, field, repeat) != 0)
                    state.SkipWithError("answer lost");
        benchmark::DoNotOptimize(value);
    }
    std::filesystem::remove(path);
}
BENCHMARK(StoreCommitReopenReadAll)->Unit(benchmark::kMillisecond);

// A document of 1,000 committed answers, open in a transacted root.
struct Document {
    std::shared_ptr<Storage> root;
    CAnswerStore store;
    Document()
    {
        CompoundFile::create({}, ReadWrite | ShareExclusive | Transacted | DeleteOnRelease, root);
        store.Open(root);
        storeAll(store);
        store.Commit();
    }
};

void ReplaceOneAndCommit(benchmark::State& state)
{
    Document document;
    std::int32_t n = 0;
    for (auto _ : state) {
        if (document.store.SetVariant(Variant(++n), 50, 5) != 0 || document.store.Commit() != 0)
            state.SkipWithError("store failed");
    }
}
BENCHMARK(ReplaceOneAndCommit)->Unit(benchmark::kMicrosecond);

void AddOneAndCommit(benchmark::State& state)
{
    Document document;
    std::uint32_t field = 1000;
    for (auto _ : state) {
        if (document.store.SetVariant(Variant("new"), ++field, 0) != 0 || document.store.Commit() != 0)
            state.SkipWithError("store failed");
    }
}
BENCHMARK(AddOneAndCommit)->Unit(benchmark::kMicrosecond);

} // namespace
