// Building the template catalogue of 200 templates in 10 categories, as the
// start-up does: cold (no cache: every template head is read and the cache
// written) and warm (the cache from the last run: only the category files'
// pictures are read and the templates' folder entries looked up).
#include "bench/support/TwoHundredTemplates.h"
#include "document/CCatalogBuildDlg.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

TwoHundredTemplates& stage()
{
    static TwoHundredTemplates s("catalogue-bench");
    return s;
}

void buildOnce(benchmark::State& state)
{
    CCatalogBuildDlg catalogue;
    if (!catalogue.BuildCatalog())
        state.SkipWithError("the catalogue was not built");
    benchmark::DoNotOptimize(catalogue.GetCategories());
}

void BM_CatalogueCold(benchmark::State& state)
{
    TwoHundredTemplates& s = stage();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(s.cache());
        state.ResumeTiming();
        buildOnce(state);
    }
}
BENCHMARK(BM_CatalogueCold)->Unit(benchmark::kMillisecond);

void BM_CatalogueWarm(benchmark::State& state)
{
    stage();
    {
        CCatalogBuildDlg first;
        first.BuildCatalog(); // the cache of the last run
    }
    for (auto _ : state)
        buildOnce(state);
}
BENCHMARK(BM_CatalogueWarm)->Unit(benchmark::kMillisecond);

} // namespace
