// The editor's format commands on a will of about a hundred pages: Select
// All, then Bold (and Bold again, which takes it off) over the whole
// document, every fragment given its pooled style and every section laid
// out again (goal: under 50 ms). The real view in its frame on the
// offscreen display, in the editor state.
#include "bench/support/WillInTheView.h"

#include "view/CHomelexView.h"
#include "view/editor/Editor.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CParaMetrics.h"

#include "document/CHomelexDoc.h"
#include "resources/ResourceIds.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

namespace {

// The long will answered, with forty children, in the view.
struct Stage : WillInTheView {
    Stage() : WillInTheView({.name = "formats"}) {}
};

Stage& stage()
{
    static Stage instance;
    return instance;
}

// The whole document selected as Select All selects it, then Bold: the
// selection's ends split, every piece's style pooled, the document laid
// out again and the window painted. Each run toggles, so bold and normal
// alternate.
void BM_SelectAllAndBold(benchmark::State& run)
{
    Stage& s = stage();
    s.shell.SetEditMode(2);
    s.paint();
    Editor& editor = s.view->GetEditor();
    for (auto _ : run) {
        const CDocLayout& layout = *s.view->GetLayout();
        const int last = layout.GetLineCount() - 1;
        editor.SelectRange(LineColumn{0, 0}, LineColumn{last, layout.GetLine(last)->GetColumnCount()});
        s.view->routeCommand(resources::Command::Bold);
        s.paint();
    }
    const CDocLayout& layout = *s.view->GetLayout();
    run.counters["pages"] = layout.GetDocumentHeight() / (9.0 * layout.Metrics().unitsPerInchY);
    run.counters["lines"] = layout.GetLineCount();
}
BENCHMARK(BM_SelectAllAndBold)->Unit(benchmark::kMillisecond);

} // namespace
