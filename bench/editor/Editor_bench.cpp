// What a user feels of typing in the editor: one character typed into a
// clause in the middle of the long will and one Backspace taking it again,
// each with its paragraph laid out and the window repainted, on a will of
// about 10 and of about 100 pages (goal: under 2 ms a character on 100
// pages, and no more than 1.5 times the 10-page time, since the cost
// follows the paragraph, not the document). The real view in its frame on
// the offscreen display, in the editor state, the keys given to the view
// as its window hands them on.
#include "bench/support/WillInTheView.h"

#include "view/CHomelexView.h"
#include "view/editor/Editor.h"
#include "view/layout/CDocLayout.h"

#include "document/CHomelexDoc.h"
#include "resources/ResourceIds.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>

namespace {

// The will of that many articles, every one answered, in the editor, the
// caret in a clause half way down.
struct Stage : WillInTheView {
    explicit Stage(int articles)
        : WillInTheView({.name = "editor", .articles = articles, .answeredEvery = 1, .children = 0})
    {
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
