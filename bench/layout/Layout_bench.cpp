// The layout a user waits for: the full layout of a will of about a hundred
// pages (with forty children in its repeating section), on the screen and
// on a printer, and the layout again after one answer changed, which lays
// out only the paragraph that shows the answer.
#include "tests/document/support/TemplateShell.h"
#include "bench/support/HundredPageWill.h"
#include "bench/support/LayoutStateView.h"

#include "view/DocumentLayoutSource.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/LayoutPasses.h"
#include "view/layout/PageMetrics.h"
#include "view/layout/ViewLayoutState.h"

#include "document/CHomelexDoc.h"
#include "document/DocumentShell.h"
#include "model/CAnswerValue.h"

#include "platform/message/MessageBox.h"
#include "platform/paint/DeviceContext.h"
#include "platform/print/Printer.h"
#include "platform/ui/GuiApplication.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

using QuietShell = documenttest::TemplateShell;

// The will, its document and the layout objects over it, shared by the benchmarks below. They form
// a chain: the source reads the document, the state is built on the source, and the view refers to
// the state. Each must outlive the ones made after it.
struct Stage {
    Stage()
    {
        platform::ensureGuiApplication();
        folder = std::filesystem::temp_directory_path() / ("homelex-layout-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "CSI");
        ::setenv("HOMELEX_PROGRAM_DIR", folder.c_str(), 1);
        // A box would wait for a user and stop the run, so each is answered No at once.
        platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDNO; });
        TemplateBuilder builder;
        HundredPageWill::build(builder);
        shell.templatePath = (folder / "CSI" / "BIGLAYOUT.CSI").string();
        builder.writeFile(shell.templatePath);
        setDocumentShell(&shell);
        document = std::make_unique<CHomelexDoc>();
        source = std::make_unique<DocumentLayoutSource>(document.get());
        state = std::make_unique<ViewLayoutState>(source.get());
        view = std::make_unique<LayoutStateView>(*state);
        document->SetDocumentView(view.get());
        // As at a program start, the first call makes the empty document and the second the one
        // from the template.
        document->OnNewDocument();
        document->OnNewDocument();
        // Every second article is answered, so the layout meets both answered and unanswered
        // clauses. Article 4, for example, gets "Beneficiary 4" and 1004 in each of its clauses.
        for (int a = 0; a < HundredPageWill::Articles; a += 2) {
            for (int c = 0; c < HundredPageWill::ClausesPerArticle; ++c) {
                answer(HundredPageWill::entryId(a, c, 0), platform::Variant("Beneficiary " + std::to_string(a)));
                answer(HundredPageWill::entryId(a, c, 1), platform::Variant(1000.0 + a));
            }
        }
        // Repeats 0 to 39 become "Child 1" to "Child 40". From the second child on, the group is
        // answered for that repeat before the name is stored in it.
        for (std::uint16_t k = 0; k < 40; ++k) {
            if (k > 0)
                answer(HundredPageWill::ChildrenGroup, platform::Variant(std::int16_t(1)), k);
            answer(HundredPageWill::ChildName, platform::Variant("Child " + std::to_string(k + 1)), k);
        }
        display = platform::DeviceContext::createForDisplay();
        printer = platform::Printer::openPdfFile((folder / "bench.pdf").string());
    }

    ~Stage()
    {
        // The document lets go of the view before the view is deleted; then the chain is taken
        // down from its end, and the shell is withdrawn only when no document is left to use it.
        document->SetDocumentView(nullptr);
        view.reset();
        state.reset();
        source.reset();
        document.reset();
        setDocumentShell(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void answer(std::uint32_t id, const platform::Variant& value, std::uint16_t repeat = 0)
    {
        document->SetAnswerById(std::make_unique<CAnswerValue>(value), id, repeat, true);
    }

    // A first paint on the device: metrics, fonts, the layout root, the
    // repetitions counted from the answers, the full pass.
    void prepare(platform::DeviceContext& dc)
    {
        // Dropping the old layout lets the same stage serve the screen and then the printer:
        // nothing measured for one device is carried to the other.
        state->DropLayout();
        PrepareMapping(dc);
        CDocLayout& layout = state->BuildLayout();
        layout.SetDevice(dc);
        state->SetViewState(ViewLayoutState::StateDisplay);
        // Must come before the pass, which is handed the repeat counts by pointer. They are
        // cleared after it, and the timed passes in fullLayout run without them.
        document->RenumberRepeats();
        LayoutPasses::LayoutDocument(layout, dc, &state->Repeats());
        state->Repeats().Clear();
    }

    // Counts a page as nine inches of text height, in the units of the device last prepared. At
    // 600 units per inch a page is 5,400 units, so a height of 540,000 gives 100 pages. The result
    // keeps its fraction.
    double pages() const
    {
        const CDocLayout& layout = *state->GetLayout();
        const double page = 9.0 * layout.Metrics().unitsPerInchY;
        return layout.GetDocumentHeight() / page;
    }

    std::filesystem::path folder;
    QuietShell shell;
    std::unique_ptr<CHomelexDoc> document;
    std::unique_ptr<DocumentLayoutSource> source;
    std::unique_ptr<ViewLayoutState> state;
    std::unique_ptr<LayoutStateView> view;
    std::unique_ptr<platform::DeviceContext> display;
    std::unique_ptr<platform::Printer> printer;
};

Stage& stage()
{
    static Stage instance;
    return instance;
}

// The preparation with its first full pass is not timed. Each iteration then lays out the same
// existing layout again, so building the layout root is not part of the figure.
void fullLayout(benchmark::State& run, platform::DeviceContext& dc)
{
    Stage& s = stage();
    s.prepare(dc);
    for (auto _ : run) {
        const LayoutPasses::Outcome outcome = LayoutPasses::LayoutDocument(*s.state->GetLayout(), dc);
        benchmark::DoNotOptimize(outcome);
    }
    run.counters["pages"] = s.pages();
    run.counters["lines"] = s.state->GetLayout()->GetLineCount();
}

void BM_FullLayoutOnTheScreen(benchmark::State& run)
{
    fullLayout(run, *stage().display);
}
BENCHMARK(BM_FullLayoutOnTheScreen)->Unit(benchmark::kMillisecond);

void BM_FullLayoutOnAPrinter(benchmark::State& run)
{
    fullLayout(run, stage().printer->deviceContext());
}
BENCHMARK(BM_FullLayoutOnAPrinter)->Unit(benchmark::kMillisecond);

// One answer of a clause in the middle of the document changes (as the
// interview stores it), then the layout follows: only that paragraph is
// laid out again and the index renumbered.
void BM_LayoutAfterOneAnswer(benchmark::State& run)
{
    Stage& s = stage();
    platform::DeviceContext& dc = *s.display;
    s.prepare(dc);
    const std::uint32_t id = HundredPageWill::entryId(HundredPageWill::Articles / 2, 3, 0);
    // Looked up once, before the loop: the stage keeps its document, so the timed part doesn't
    // include the search by id.
    CcsiField* field = s.document->FindItemById(id);
    int n = 0;
    for (auto _ : run) {
        // The text alternates, "Short" when n is even and the long name when it is odd, so each
        // update has a real change to lay out. Storing the answer comes before the clock is read
        // and is not counted.
        s.answer(id, platform::Variant(n++ % 2 ? "A much longer name of a beneficiary" : "Short"));
        const auto start = std::chrono::steady_clock::now();
        const LayoutPasses::AnswerUpdate update = LayoutPasses::ApplyAnswerUpdate(*s.state->GetLayout(), dc, 0, field);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(update);
        // The time is handed over in seconds, whatever unit the report prints, and has to be set
        // in each iteration because the benchmark is registered with manual time.
        run.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    run.counters["lines"] = s.state->GetLayout()->GetLineCount();
}
// With manual time the reported figure comes from SetIterationTime alone. Pausing and resuming the
// timer would add its own cost, which shows in a figure of microseconds.
BENCHMARK(BM_LayoutAfterOneAnswer)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
