// File Find over 1,000 saved documents in 40 folders, with a link that
// loops back to the top and a folder nobody may read (see
// bench/support/ThousandDocuments.h): the search by author through every
// subfolder, as Search... runs it (the walk, which stops in each folder at
// its first match, and the files of the first folder found), and the
// worst case of listing the matching files of every folder found. The
// search must end in under 1 s.
#include "bench/support/ThousandDocuments.h"
#include "document/FileFindSearch.h"
#include "tests/support/FilePermissions.h"

#include <benchmark/benchmark.h>

namespace {

ThousandDocuments& stage()
{
    static ThousandDocuments documents("file-find-bench");
    return documents;
}

FileFindCriteria byAuthor()
{
    FileFindCriteria criteria;
    criteria.author = "Eve Moss";
    criteria.subfolders = true;
    return criteria;
}

void BM_FileFindSearch(benchmark::State& state)
{
    stage(); // made before the timing starts
    testsupport::PermissionsApply asAnyUser;
    const FileFindSearch search(byAuthor());
    for (auto _ : state) {
        FileFindSearch::WalkResult walk = search.Walk(stage().root());
        if (walk.folders.empty() || walk.skipped != 2)
            state.SkipWithError("the tree was not searched as it should be");
        benchmark::DoNotOptimize(search.MatchingFiles(walk.folders.front()));
    }
}
BENCHMARK(BM_FileFindSearch)->Unit(benchmark::kMillisecond);

void BM_FileFindEveryFolderListed(benchmark::State& state)
{
    stage();
    testsupport::PermissionsApply asAnyUser;
    const FileFindSearch search(byAuthor());
    for (auto _ : state) {
        std::size_t files = 0;
        for (const auto& folder : search.Walk(stage().root()).folders)
            files += search.MatchingFiles(folder).size();
        if (files != stage().withAuthor("Eve Moss").size())
            state.SkipWithError("not every match was found");
    }
}
BENCHMARK(BM_FileFindEveryFolderListed)->Unit(benchmark::kMillisecond);

} // namespace
