// The steps of one document's road on a large template (about 5,000
// fragments and 500 fields, the template bench's will): New, storing 1,000
// answers, Save, Close and Open, each timed on its own. Then storing 2,000
// answers by field id on wills of about 12, 111 and 222 pages, through the
// document and through the rule machine's view of it: a store must cost
// the same whatever the size of the document.
#include "tests/document/support/TemplateShell.h"
#include "document/CHomelexDoc.h"
#include "document/DocumentShell.h"
#include "platform/message/MessageBox.h"
#include "bench/support/HundredPageWill.h"
#include "bench/support/LargeWillTemplate.h"
#include "interview/HomelexRuleDocument.h"
#include "tools/template-builder/TemplateBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace {

using QuietShell = documenttest::TemplateShell;

// Holds what the benchmarks share: a temporary program folder named by the process id, the large
// template written into it, and the shell registered for the documents.
struct Stage {
    Stage()
    {
        folder = std::filesystem::temp_directory_path() / ("homelex-doc-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "CSI");
        ::setenv("HOMELEX_PROGRAM_DIR", folder.c_str(), 1);
        TemplateBuilder builder;
        buildLargeWill(builder);
        shell.templatePath = (folder / "CSI" / "BIGWILL.CSI").string();
        builder.writeFile(shell.templatePath);
        setDocumentShell(&shell);
        // Nothing here should ask; answer any box that does.
        platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDNO; });
        saved = (folder / "big.hlx").string();
    }
    ~Stage()
    {
        // The shell is a member and is destroyed after this body, so its registered pointer is
        // withdrawn first.
        setDocumentShell(nullptr);
        std::error_code ignored;
        // The overload with an error code doesn't throw when the removal fails; an exception
        // leaving a destructor would end the program.
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
    QuietShell shell;
    std::string saved;
};

Stage& stage()
{
    static Stage s;
    return s;
}

void newDocument(CHomelexDoc& doc)
{
    doc.OnNewDocument(); // the empty document of the start
    doc.OnNewDocument();
}

// Ids run from 1 to 500, then again with the next repeat: i = 499 gives id 500, repeat 0, and i =
// 500 gives id 1, repeat 1. The round shifts the texts, so the answer that was "answer 1" in round
// 1 becomes "answer 2" in round 2.
void storeAnswers(CHomelexDoc& doc, int round)
{
    for (std::uint32_t i = 0; i < 1000; ++i) {
        const std::uint32_t id = 1 + i % 500;
        doc.SetAnswerById(std::make_unique<CAnswerValue>("answer " + std::to_string(i + round)), id,
                          static_cast<std::uint16_t>(i / 500), false);
    }
}

void NewFromLargeTemplate(benchmark::State& state)
{
    stage();
    // The document is made and destroyed inside the loop, so the figure covers its destructor and
    // both calls in newDocument.
    for (auto _ : state) {
        CHomelexDoc doc;
        newDocument(doc);
        benchmark::DoNotOptimize(doc.GetDocInfo());
    }
}
BENCHMARK(NewFromLargeTemplate)->Unit(benchmark::kMillisecond);

void StoreThousandAnswers(benchmark::State& state)
{
    stage();
    CHomelexDoc doc;
    newDocument(doc);
    // Once an error is reported here the loop below doesn't run, so no return is needed.
    if (!doc.GetDocInfo())
        state.SkipWithError("new failed");
    int round = 0;
    for (auto _ : state)
        storeAnswers(doc, ++round);
}
BENCHMARK(StoreThousandAnswers)->Unit(benchmark::kMillisecond);

void SaveWithThousandAnswers(benchmark::State& state)
{
    CHomelexDoc doc;
    newDocument(doc);
    storeAnswers(doc, 0);
    // This first save is outside the timing; the timed ones go to the same path with one answer
    // changed before each.
    doc.doSave(stage().saved);
    int round = 0;
    for (auto _ : state) {
        doc.SetAnswerById(std::make_unique<CAnswerValue>("changed " + std::to_string(++round)), 1, 0, false);
        if (!doc.doSave(stage().saved)) {
            // Reporting the error doesn't leave a running loop, so the break has to follow.
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(SaveWithThousandAnswers)->Unit(benchmark::kMillisecond);

void CloseDocument(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CHomelexDoc doc;
        newDocument(doc);
        storeAnswers(doc, 0);
        // Timing runs from here to the end of the iteration, which takes in the destructor of doc
        // as well as OnFileClose.
        state.ResumeTiming();
        doc.OnFileClose(); // the prompt is answered No
    }
}
BENCHMARK(CloseDocument)->Unit(benchmark::kMillisecond);

void OpenSavedDocument(benchmark::State& state)
{
    {
        // The document that writes the file lives in its own block, so it is gone before the one
        // that reads the file is made.
        CHomelexDoc doc;
        newDocument(doc);
        storeAnswers(doc, 0);
        doc.doSave(stage().saved);
    }
    CHomelexDoc doc;
    doc.OnNewDocument();
    for (auto _ : state) {
        if (!doc.OnOpenDocument(stage().saved)) {
            state.SkipWithError("open failed");
            break;
        }
        // Each open needs a close before the next one, and pausing keeps that close out of the
        // figure.
        state.PauseTiming();
        doc.OnCloseDocument();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenSavedDocument)->Unit(benchmark::kMillisecond);

// Wills of about 12, 111 and 222 pages (18, 170 and 340 articles), each
// written once.
std::string willOfArticles(int articles)
{
    // Remembers the path by number of articles: the second benchmark over the same sizes, and
    // repeated runs of one size, reuse the file.
    static std::map<int, std::string> written;
    auto found = written.find(articles);
    if (found != written.end())
        return found->second;
    TemplateBuilder builder;
    HundredPageWill::build(builder, articles);
    const std::string path = (stage().folder / "CSI" / ("WILL" + std::to_string(articles) + ".CSI")).string();
    builder.writeFile(path);
    return written[articles] = path;
}

// 2,000 answers over the whole will: every field of every article in
// turn, a repeat index further on each round.
template <typename Store>
void storeAcrossTheWill(benchmark::State& state, Store store)
{
    const int articles = static_cast<int>(state.range(0));
    stage().shell.templatePath = willOfArticles(articles);
    CHomelexDoc doc;
    newDocument(doc);
    if (!doc.GetDocInfo()) {
        state.SkipWithError("new failed");
        return;
    }
    HomelexRuleDocument rules(doc);
    // Two fields per clause. Taking a field number apart by 12 further down relies on six clauses
    // per article, so those divisors must change along with ClausesPerArticle.
    const int fields = articles * HundredPageWill::ClausesPerArticle * 2;
    for (auto _ : state) {
        for (int i = 0; i < 2000; ++i) {
            // 7919 is prime and divides none of the field counts, so the steps reach every field
            // once before one comes again. With 216 fields (18 articles), i = 1 gives field 143:
            // article 11, clause 5, second field. The largest product, 1999 * 7919, is below 16
            // million and fits an int.
            const int field = (i * 7919) % fields; // spread over the tree, far fields too
            const std::uint32_t id = HundredPageWill::entryId(field / 12, (field % 12) / 2, field % 2);
            // The repeat rises once all fields have had their turn: 216 fields give repeats 0 to
            // 9, while a will with more than 2,000 fields stays at repeat 0.
            store(doc, rules, platform::Variant(1000.0 + i), id, static_cast<std::uint16_t>(i / fields));
        }
    }
    state.counters["fields"] = fields;
    // An inverted rate is seconds per answer: 10 iterations in 0.2 s are 20,000 answers, so 10
    // microseconds each.
    state.counters["per answer"] = benchmark::Counter(2000.0 * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    stage().shell.templatePath = (stage().folder / "CSI" / "BIGWILL.CSI").string();
}

void StoreTwoThousandAnswersById(benchmark::State& state)
{
    storeAcrossTheWill(
        state,
        [](CHomelexDoc& doc, HomelexRuleDocument&, const platform::Variant& value, std::uint32_t id,
           std::uint16_t repeat) { doc.SetAnswerById(std::make_unique<CAnswerValue>(value), id, repeat, false); });
}
BENCHMARK(StoreTwoThousandAnswersById)->Arg(18)->Arg(170)->Arg(340)->Unit(benchmark::kMillisecond);

void StoreTwoThousandAnswersFromRules(benchmark::State& state)
{
    storeAcrossTheWill(state,
                       [](CHomelexDoc&, HomelexRuleDocument& rules, const platform::Variant& value, std::uint32_t id,
                          std::uint16_t repeat) { rules.SetAnswerById(value, id, repeat, true); });
}
BENCHMARK(StoreTwoThousandAnswersFromRules)->Arg(18)->Arg(170)->Arg(340)->Unit(benchmark::kMillisecond);

} // namespace
