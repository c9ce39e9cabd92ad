// What leaves the view and what searches it, on a will of about a hundred
// pages laid out on the screen (every answer given, forty children): the
// export to RTF and to text (each a whole file written beside its target
// and renamed into place), the spelling check of every word of it through
// Hunspell (no word needs the dialog), and a Find that matches nowhere.
#include "tests/document/support/TemplateShell.h"
#include "bench/support/HundredPageWill.h"
#include "bench/support/LayoutStateView.h"

#include "view/output/CExportJob.h"
#include "view/output/CSpellRange.h"
#include "view/output/ExportDocument.h"
#include "view/output/FindState.h"
#include "view/output/FindText.h"
#include "view/output/SearchableView.h"
#include "view/output/SpellCheck.h"

#include "view/DocumentLayoutSource.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/PageMetrics.h"
#include "view/layout/LayoutPasses.h"
#include "view/layout/ViewLayoutState.h"

#include "document/CHomelexDoc.h"
#include "document/DocumentShell.h"
#include "model/CAnswerValue.h"

#include "platform/message/MessageBox.h"
#include "platform/paint/DeviceContext.h"
#include "platform/spell/SpellChecker.h"
#include "platform/ui/GuiApplication.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

// The view as Find and the spelling check see it, without a window: no
// positions (the whole document), selections counted, the dialog never
// needed (a word it would be shown for is counted and left).
class QuietSearchView : public SearchableView {
public:
    // Keeps a reference only, so the state has to outlive this view. Stage does that by making the
    // view last and resetting it first.
    explicit QuietSearchView(ViewLayoutState& state) : m_state(state) {}
    // Asks the state on each call instead of keeping the pointer, so a search works on the layout
    // the state holds at that moment.
    CDocLayout* GetLayout() const override { return m_state.GetLayout(); }
    const CDocPosition& GetCaretPosition() const override { return m_none; }
    const CDocPosition& GetAnchorPosition() const override { return m_none; }
    const CDocPosition& GetTrackPosition() const override { return m_none; }
    void SelectColumnSpan(int, int, int, bool) override { ++selections; }
    void ClearSelectionHighlight() override {}
    void ReplaceTextAt(int, int, int, const std::string&) override {}
    void RelayoutChanged() override {}
    bool RunSpellCheckDialog(const std::string&, platform::SpellWordRecord& record, platform::SpellChecker&) override
    {
        ++dialogs;
        record.result = platform::SpellWordRecord::Leave;
        return true;
    }
    int selections = 0;
    int dialogs = 0;

private:
    ViewLayoutState& m_state;
    CDocPosition m_none;
};

// The fixture the benchmarks share. The constructor builds a chain in which each link is made from
// the one before: document, layout source, layout state, then the two views over that state.
struct Stage {
    Stage()
    {
        platform::ensureGuiApplication();
        // The process id in the name keeps two runs at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("homelex-output-bench-" + std::to_string(::getpid()));
        // Has to exist before the template is written into it further down.
        std::filesystem::create_directories(folder / "CSI");
        ::setenv("HOMELEX_PROGRAM_DIR", folder.c_str(), 1);
        // Export Complete. and the end of a check are answered at once.
        platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDOK; });
        TemplateBuilder builder;
        HundredPageWill::build(builder);
        shell.templatePath = (folder / "CSI" / "BIGLAYOUT.CSI").string();
        builder.writeFile(shell.templatePath);
        // Hands out the address of a member, which is why the destructor puts null back before
        // that member goes.
        setDocumentShell(&shell);
        document = std::make_unique<CHomelexDoc>();
        source = std::make_unique<DocumentLayoutSource>(document.get());
        state = std::make_unique<ViewLayoutState>(source.get());
        view = std::make_unique<LayoutStateView>(*state);
        document->SetDocumentView(view.get());
        document->OnNewDocument();
        document->OnNewDocument();
        // Each clause gets a text and an amount, both taken from its article: in article 3 every
        // clause is answered "Beneficiary Number 3" and 1003.0.
        for (int a = 0; a < HundredPageWill::Articles; ++a) {
            for (int c = 0; c < HundredPageWill::ClausesPerArticle; ++c) {
                answer(HundredPageWill::entryId(a, c, 0), platform::Variant("Beneficiary Number " + std::to_string(a)));
                answer(HundredPageWill::entryId(a, c, 1), platform::Variant(1000.0 + a));
            }
        }
        // The group is answered only from the second child on, so k = 0 stores just "Child Named
        // 1" while k = 39 answers the group at repeat 39 and then stores "Child Named 40". That
        // makes 39 group answers for 40 names.
        for (std::uint16_t k = 0; k < 40; ++k) {
            if (k > 0)
                answer(HundredPageWill::ChildrenGroup, platform::Variant(std::int16_t(1)), k);
            answer(HundredPageWill::ChildName, platform::Variant("Child Named " + std::to_string(k + 1)), k);
        }
        display = platform::DeviceContext::createForDisplay();
        platform::DeviceContext& dc = *display;
        PrepareMapping(dc);
        // The answers are all in place by now. The layout then gets its device, the display state
        // and the renumbered repeats before the passes run, since the passes are given all of
        // these.
        CDocLayout& layout = state->BuildLayout();
        layout.SetDevice(dc);
        state->SetViewState(ViewLayoutState::StateDisplay);
        document->RenumberRepeats();
        LayoutPasses::LayoutDocument(layout, dc, &state->Repeats());
        state->Repeats().Clear();
        search = std::make_unique<QuietSearchView>(*state);
    }

    // Takes the chain down from its far end, so nothing is destroyed while a later link still
    // refers to it.
    ~Stage()
    {
        search.reset();
        // The document outlives the view here, so it must let go of the pointer first.
        document->SetDocumentView(nullptr);
        view.reset();
        state.reset();
        source.reset();
        document.reset();
        setDocumentShell(nullptr);
        // The overload with an error code reports failure without throwing; an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Wraps the value in a new answer object and gives up its ownership to the document. Fields
    // that do not repeat use the default repeat 0.
    void answer(std::uint32_t id, const platform::Variant& value, std::uint16_t repeat = 0)
    {
        document->SetAnswerById(std::make_unique<CAnswerValue>(value), id, repeat, true);
    }

    double pages() const
    {
        // Counts nine inches of height as a page, and the result may be a fraction. At 1440 units
        // per inch a page is 12960 units, so a height of 1296000 gives 100.0.
        const CDocLayout& layout = *state->GetLayout();
        return layout.GetDocumentHeight() / (9.0 * layout.Metrics().unitsPerInchY);
    }
    int lines() const { return state->GetLayout()->GetLineCount(); }

    std::filesystem::path folder;
    documenttest::TemplateShell shell;
    std::unique_ptr<CHomelexDoc> document;
    std::unique_ptr<DocumentLayoutSource> source;
    std::unique_ptr<ViewLayoutState> state;
    std::unique_ptr<LayoutStateView> view;
    // Not reset in the destructor's body, so it is still alive when the state goes, whose layout
    // was given this device.
    std::unique_ptr<platform::DeviceContext> display;
    std::unique_ptr<QuietSearchView> search;
};

Stage& stage()
{
    // Built at the first call and kept until the program exits. Every benchmark calls this ahead
    // of its loop, so the setup is never in the measured time.
    static Stage instance;
    return instance;
}

void exportDocument(benchmark::State& run, std::uint16_t format, const char* name)
{
    Stage& s = stage();
    const std::string path = (s.folder / name).string();
    for (auto _ : run) {
        // A new job for each pass, so no pass starts from what the last one left in it; its setup
        // is part of the time.
        CExportJob job;
        job.StartWordLink(*s.state);
        // Set after StartWordLink, so this is the format in force when the export runs.
        job.m_format = format;
        benchmark::DoNotOptimize(ExportDocument(job, *s.state, path));
    }
    run.counters["pages"] = s.pages();
    run.counters["lines"] = s.lines();
    // Measured on the file the last pass left, as every pass writes to the same path.
    run.counters["bytes"] = static_cast<double>(std::filesystem::file_size(s.folder / name));
}

void BM_ExportToRtf(benchmark::State& run)
{
    exportDocument(run, CExportJob::Rtf, "bench.rtf");
}
BENCHMARK(BM_ExportToRtf)->Unit(benchmark::kMillisecond);

void BM_ExportToText(benchmark::State& run)
{
    exportDocument(run, CExportJob::Text, "bench.txt");
}
BENCHMARK(BM_ExportToText)->Unit(benchmark::kMillisecond);

// The dictionary is loaded once a run, at the first check; the check
// itself is what a user waits for each time.
void BM_SpellCheckEveryWord(benchmark::State& run)
{
    Stage& s = stage();
    // The user's word list lies in the scratch folder, so a run leaves the real one alone.
    platform::SpellChecker speller(platform::SpellChecker::defaultDictionary(), s.folder / "user-words.dic");
    // Called ahead of the loop, which keeps the loading out of the measured time.
    if (!speller.SpellBeginCheck()) {
        run.SkipWithError("no en_US dictionary installed (hunspell-en-us)");
        return;
    }
    int words = 0;
    {
        // The words a check goes through, counted once.
        CDocLayout& layout = *s.state->GetLayout();
        for (int n = 0; n < layout.GetLineCount(); ++n) {
            const std::string text = layout.GetLineText(n);
            std::string word;
            int start = 0;
            int scan = 0;
            // Both offsets start at 0 for each line and are carried from call to call; the text
            // does not change, so the loop ends only because they move on.
            while (speller.SpellNextWord(text, word, start, scan, static_cast<int>(text.size())))
                ++words;
        }
    }
    for (auto _ : run) {
        // A fresh range for each pass, so that each one checks the document anew.
        CSpellRange range(*s.search);
        CheckSpelling(range, speller);
    }
    run.counters["pages"] = s.pages();
    run.counters["words"] = words;
    run.counters["dialogs"] = benchmark::Counter(s.search->dialogs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SpellCheckEveryWord)->Unit(benchmark::kMillisecond);

void BM_FindWithNoMatch(benchmark::State& run)
{
    Stage& s = stage();
    // One state serves all passes, but the start position is made new for each.
    FindState state;
    for (auto _ : run)
        benchmark::DoNotOptimize(StartSearch(*s.search, state, "zebra", FindState::Down, 0, CDocPosition()));
    run.counters["pages"] = s.pages();
    run.counters["lines"] = s.lines();
}
BENCHMARK(BM_FindWithNoMatch)->Unit(benchmark::kMillisecond);

} // namespace
