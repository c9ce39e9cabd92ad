// What a user feels of the document view on a will of about a hundred
// pages: one answer stored in the interview, then the view laying out
// again what shows it and repainting the window it scrolled to (goal:
// under 8 ms); children entered one by one into the will's repeating
// section, each answer laid out as the interview stores it (goal: 1,000
// children in under 2 s in all, each answer laying out its own
// repetition only); and File Print of the whole document into a PDF file
// from the open document (goal: under 0.25 s). The real view in its frame
// on the offscreen display, the print dialog answered with a PDF file.
#include "tests/document/support/TemplateShell.h"
#include "bench/support/HundredPageWill.h"

#include "view/CHomelexView.h"
#include "view/layout/CDocLayout.h"

#include "document/CHomelexDoc.h"
#include "document/DocumentShell.h"
#include "model/CAnswerValue.h"
#include "resources/HomelexResources.h"
#include "resources/ResourceIds.h"

#include "platform/message/MessageBox.h"
#include "platform/paint/Bitmap.h"
#include "platform/paint/DeviceContext.h"
#include "platform/print/PrintDialog.h"
#include "platform/print/Printer.h"
#include "platform/ui/DocumentTemplate.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/GuiApplication.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

// The application's side: a new document's template, and the mode told
// to the view.
class BenchShell : public documenttest::TemplateShell {
public:
    platform::View* view = nullptr;
    void SetEditMode(std::uint16_t mode) override
    {
        editMode = mode;
        if (view)
            view->sendMessage(CHomelexView::WM_EDITMODECHANGED, 0, 0);
    }
};

struct Stage {
    Stage()
    {
        platform::ensureGuiApplication();
        resources::registerHomelexResources();
        folder = std::filesystem::temp_directory_path() / ("homelex-view-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "CSI");
        ::setenv("HOMELEX_PROGRAM_DIR", folder.c_str(), 1);
        platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDNO; });
        TemplateBuilder builder;
        HundredPageWill::build(builder);
        shell.templatePath = (folder / "CSI" / "BIGLAYOUT.CSI").string();
        builder.writeFile(shell.templatePath);
        setDocumentShell(&shell);
        documents = std::make_unique<platform::SingleDocumentTemplate>(
            resources::MenuId::Editor, [] { return std::make_unique<CHomelexDoc>(); },
            [] { return std::make_unique<platform::FrameWindow>(); }, [] { return std::make_unique<CHomelexView>(); });
        documents->openDocumentFile(std::nullopt, false);
        view = dynamic_cast<CHomelexView*>(documents->view());
        shell.view = view;
        documents->openDocumentFile(std::nullopt, false);
        document = dynamic_cast<CHomelexDoc*>(documents->document());
        documents->frame()->moveWindow(platform::Rect{0, 0, 1000, 760});
        shell.SetEditMode(1);
        paint();
        for (int a = 0; a < HundredPageWill::Articles; a += 2) {
            for (int c = 0; c < HundredPageWill::ClausesPerArticle; ++c) {
                answer(HundredPageWill::entryId(a, c, 0), platform::Variant("Beneficiary " + std::to_string(a)));
                answer(HundredPageWill::entryId(a, c, 1), platform::Variant(1000.0 + a));
            }
        }
        for (std::uint16_t k = 0; k < 40; ++k) {
            if (k > 0)
                answer(HundredPageWill::ChildrenGroup, platform::Variant(std::int16_t(1)), k);
            answer(HundredPageWill::ChildName, platform::Variant("Child " + std::to_string(k + 1)), k);
        }
        paint();
        pdf = folder / "printed.pdf";
        platform::setPrintDialogHandler(
            [this](platform::PrintDialogOptions&) { return platform::Printer::openPdfFile(pdf.string()); });
    }

    ~Stage()
    {
        platform::setPrintDialogHandler({});
        shell.view = nullptr;
        documents.reset();
        setDocumentShell(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // As the interview panel does: the answer stored, the view told.
    void answer(std::uint32_t id, const platform::Variant& value, std::uint16_t repeat = 0)
    {
        document->SetAnswerById(std::make_unique<CAnswerValue>(value), id, repeat, true);
        view->AnswerUpdated(repeat, document->FindItemById(id));
    }

    // A new document of the will, laid out at its first paint, without
    // children yet.
    void startAgain()
    {
        documents->openDocumentFile(std::nullopt, false);
        document = dynamic_cast<CHomelexDoc*>(documents->document());
        shell.SetEditMode(1);
        paint();
    }

    // The window's paint, into a picture of its size.
    void paint() { view->onPaint(*windowContext); }

    std::filesystem::path folder;
    std::filesystem::path pdf;
    BenchShell shell;
    std::unique_ptr<platform::SingleDocumentTemplate> documents;
    CHomelexDoc* document = nullptr;
    CHomelexView* view = nullptr;
    platform::Bitmap window{1000, 700};
    std::unique_ptr<platform::DeviceContext> windowContext = platform::DeviceContext::createForBitmap(window);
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
