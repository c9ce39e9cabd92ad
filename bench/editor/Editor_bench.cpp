// What a user feels of typing in the editor: one character typed into a
// clause in the middle of the long will and one Backspace taking it again,
// each with its paragraph laid out and the window repainted, on a will of
// about 10 and of about 100 pages (goal: under 2 ms a character on 100
// pages, and no more than 1.5 times the 10-page time, since the cost
// follows the paragraph, not the document). The real view in its frame on
// the offscreen display, in the editor state, the keys given to the view
// as its window hands them on.
#include "tests/document/support/TemplateShell.h"
#include "bench/support/HundredPageWill.h"

#include "view/CHomelexView.h"
#include "view/editor/Editor.h"
#include "view/layout/CDocLayout.h"

#include "document/CHomelexDoc.h"
#include "document/DocumentShell.h"
#include "model/CAnswerValue.h"
#include "resources/HomelexResources.h"
#include "resources/ResourceIds.h"

#include "platform/message/MessageBox.h"
#include "platform/paint/Bitmap.h"
#include "platform/paint/DeviceContext.h"
#include "platform/ui/DocumentTemplate.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/GuiApplication.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <unistd.h>

namespace {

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

// The will of that many articles, answered, in the editor, the caret in a
// clause half way down.
struct Stage {
    explicit Stage(int articles)
    {
        platform::ensureGuiApplication();
        resources::registerHomelexResources();
        folder = std::filesystem::temp_directory_path()
            / ("homelex-editor-bench-" + std::to_string(::getpid()) + "-" + std::to_string(articles));
        std::filesystem::create_directories(folder / "CSI");
        ::setenv("HOMELEX_PROGRAM_DIR", folder.c_str(), 1);
        platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDNO; });
        TemplateBuilder builder;
        HundredPageWill::build(builder, articles);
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
        for (int a = 0; a < articles; ++a) {
            for (int c = 0; c < HundredPageWill::ClausesPerArticle; ++c) {
                answer(HundredPageWill::entryId(a, c, 0), platform::Variant("Beneficiary " + std::to_string(a)));
                answer(HundredPageWill::entryId(a, c, 1), platform::Variant(1000.0 + a));
            }
        }
        paint();
        shell.SetEditMode(2);
        paint();
        CDocLayout& layout = *view->GetLayout();
        // A clause's first line half way down: its text starts with a word.
        int line = layout.GetLineCount() / 2;
        while (line < layout.GetLineCount() && layout.GetLineText(line).size() < 40)
            ++line;
        view->GetEditor().Caret().PlaceCaretAtLine(LineColumn{line, 4});
        pages = layout.GetDocumentHeight() / (9.0 * layout.Metrics().unitsPerInchY);
    }

    ~Stage()
    {
        shell.view = nullptr;
        documents.reset();
        setDocumentShell(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void answer(std::uint32_t id, const platform::Variant& value, std::uint16_t repeat = 0)
    {
        document->SetAnswerById(std::make_unique<CAnswerValue>(value), id, repeat, true);
        view->AnswerUpdated(repeat, document->FindItemById(id));
    }
    void paint() { view->onPaint(*windowContext); }

    std::filesystem::path folder;
    BenchShell shell;
    std::unique_ptr<platform::SingleDocumentTemplate> documents;
    CHomelexDoc* document = nullptr;
    CHomelexView* view = nullptr;
    platform::Bitmap window{1000, 700};
    std::unique_ptr<platform::DeviceContext> windowContext = platform::DeviceContext::createForBitmap(window);
    double pages = 0;
};

Stage& stage(int articles)
{
    // One document at a time: the document shell is the program's one.
    static std::unique_ptr<Stage> current;
    static int currentArticles = 0;
    if (!current || currentArticles != articles) {
        current.reset();
        current = std::make_unique<Stage>(articles);
        currentArticles = articles;
    }
    return *current;
}

// One character typed and taken back by Backspace, each laid out and the
// window painted; the time per character is half an iteration's.
void BM_TypeOneCharacterAndRepaint(benchmark::State& run)
{
    Stage& s = stage(static_cast<int>(run.range(0)));
    for (auto _ : run) {
        s.view->onChar('x');
        s.paint();
        s.view->onChar('\b');
        s.paint();
    }
    run.counters["pages"] = s.pages;
    // Seconds of one character (typed or taken back) with its repaint.
    run.counters["per_character"] = benchmark::Counter(2.0 * static_cast<double>(run.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// About 10 and about 100 pages.
BENCHMARK(BM_TypeOneCharacterAndRepaint)
    ->Arg(HundredPageWill::Articles / 10)
    ->Arg(HundredPageWill::Articles)
    ->Unit(benchmark::kMillisecond);

} // namespace
