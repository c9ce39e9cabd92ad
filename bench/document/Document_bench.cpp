// The steps of one document's road on a large template (about 5,000
// fragments and 500 fields, the template bench's will): New, storing 1,000
// answers, Save, Close and Open, each timed on its own.
#include "tests/document/support/TemplateShell.h"
#include "document/CHomelexDoc.h"
#include "document/DocumentShell.h"
#include "platform/message/MessageBox.h"
#include "bench/support/LargeWillTemplate.h"
#include "tools/template-builder/TemplateBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using QuietShell = documenttest::TemplateShell;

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
        setDocumentShell(nullptr);
        std::error_code ignored;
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
    doc.doSave(stage().saved);
    int round = 0;
    for (auto _ : state) {
        doc.SetAnswerById(std::make_unique<CAnswerValue>("changed " + std::to_string(++round)), 1, 0, false);
        if (!doc.doSave(stage().saved)) {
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
        state.ResumeTiming();
        doc.OnFileClose(); // the prompt is answered No
    }
}
BENCHMARK(CloseDocument)->Unit(benchmark::kMillisecond);

void OpenSavedDocument(benchmark::State& state)
{
    {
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
        state.PauseTiming();
        doc.OnCloseDocument();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenSavedDocument)->Unit(benchmark::kMillisecond);

} // namespace
