// What a user feels of the document view on a will of about a hundred
// pages: one answer stored in the interview, then the view laying out
// again what shows it and repainting the window it scrolled to (goal:
// under 8 ms); children entered one by one into the will's repeating
// section, each answer laid out as the interview stores it (goal: 1,000
// children in under 2 s in all, each answer laying out its own
// repetition only); and File Print of the whole document into a PDF file
// from the open document (goal: under 0.25 s). The real view in its frame
// on the offscreen display, the print dialog answered with a PDF file.
#include "bench/support/WillInTheView.h"

#include "view/CHomelexView.h"
#include "view/layout/CDocLayout.h"

#include "document/CHomelexDoc.h"
#include "resources/ResourceIds.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

// The long will answered, with forty children, in the view.
struct Stage : WillInTheView {
    Stage() : WillInTheView({.name = "view"}) {}
};

Stage& stage()
{
    static Stage instance;
    return instance;
}

// An answer of a clause in the middle of the document changes length; the
// view lays out its paragraph, scrolls to it and the window is painted.
void BM_OneAnswerRelayoutAndRepaint(benchmark::State& run)
{
    Stage& s = stage();
    const std::uint32_t id = HundredPageWill::entryId(HundredPageWill::Articles / 2, 3, 0);
    int n = 0;
    for (auto _ : run) {
        s.answer(id, platform::Variant(n++ % 2 ? "A much longer name of a beneficiary of this will" : "Short"));
        s.paint();
    }
    const CDocLayout& layout = *s.view->GetLayout();
    run.counters["pages"] = layout.GetDocumentHeight() / (9.0 * layout.Metrics().unitsPerInchY);
}
BENCHMARK(BM_OneAnswerRelayoutAndRepaint)->Unit(benchmark::kMillisecond);

// File Print of the open document into a PDF file: the printer layout, the
// pagination, every page drawn and the file written, and the screen's
// layout made again at the next paint (not timed).
void BM_PrintTheDocumentToPdf(benchmark::State& run)
{
    Stage& s = stage();
    for (auto _ : run) {
        s.view->routeCommand(resources::Command::Print);
        run.PauseTiming();
        s.paint();
        run.ResumeTiming();
    }
    run.counters["pages"] = s.view->GetPrintedPageCount();
}
BENCHMARK(BM_PrintTheDocumentToPdf)->Unit(benchmark::kMillisecond);

// The children of the will entered one by one, as the interview stores
// each child's answers and tells the view: the group's answer that adds
// the repetition, then the child's name. The document is new for each
// run (not timed), so this runs after the benchmarks of the answered will.
void BM_EnterChildrenOneByOne(benchmark::State& run)
{
    Stage& s = stage();
    const auto children = static_cast<std::uint16_t>(run.range(0));
    for (auto _ : run) {
        run.PauseTiming();
        s.startAgain();
        run.ResumeTiming();
        for (std::uint16_t k = 0; k < children; ++k) {
            if (k > 0)
                s.answer(HundredPageWill::ChildrenGroup, platform::Variant(std::int16_t(1)), k);
            s.answer(HundredPageWill::ChildName, platform::Variant("Child " + std::to_string(k + 1)), k);
        }
    }
    run.counters["children"] = children;
}
BENCHMARK(BM_EnterChildrenOneByOne)->Arg(40)->Arg(400)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
