// The editor's format commands on a will of about a hundred pages: Select
// All, then Bold (and Bold again, which takes it off) over the whole
// document, every fragment given its pooled style and every section laid
// out again (goal: under 50 ms). The real view in its frame on the
// offscreen display, in the editor state.
#include "tests/document/support/TemplateShell.h"
#include "bench/support/HundredPageWill.h"

#include "view/CHomelexView.h"
#include "view/editor/Editor.h"
#include "view/layout/CDocLayout.h"
#include "view/layout/CParaMetrics.h"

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
        folder = std::filesystem::temp_directory_path() / ("homelex-formats-bench-" + std::to_string(::getpid()));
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
