// Building the template catalogue of 200 templates in 10 categories, as the
// start-up does: cold (no cache: every template head is read and the cache
// written) and warm (the cache from the last run: only the category files'
// pictures are read and the templates' folder entries looked up).
#include "document/CCatalogBuildDlg.h"
#include "platform/message/MessageBox.h"
#include "platform/profile/Profile.h"
#include "platform/ui/GuiApplication.h"
#include "tools/sample-templates/CategoryFile.h"
#include "tools/template-builder/TemplateBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int CategoryCount = 10;
constexpr int TemplatesPerCategory = 20;

struct Stage {
    std::filesystem::path folder;

    Stage()
    {
        // The pictures' text is drawn without a display.
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        platform::ensureGuiApplication();
        folder = std::filesystem::temp_directory_path() / ("homelex-catalogue-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "CSI");
        ::setenv("HOMELEX_PROGRAM_DIR", folder.c_str(), 1);
        ::setenv("HOMELEX_WINDOWS_DIR", folder.c_str(), 1);
        ::unsetenv("HOMELEX_PROGRAM_DISC");
        platform::Profile::writeString(folder / "HOMELEX.INI", "Customer Information", "INSTALL", "Custom");
        platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDCANCEL; });
        for (int c = 0; c < CategoryCount; ++c) {
            const std::string code = "CAT" + std::to_string(c);
            CategoryFile file{code + ".CAT", char('A' + c), "Category " + std::to_string(c), code, code,
                              std::uint32_t(10 * (c + 1)), QColor(0, 0, 128)};
            file.write(folder / "CSI");
            for (int t = 0; t < TemplatesPerCategory; ++t) {
                TemplateBuilder builder;
                TemplateBuilder::Identity identity;
                identity.baseName = "T" + std::to_string(c) + "_" + std::to_string(t);
                // Every fourth template is a state form of the one before.
                identity.title = "Document " + std::to_string(t - (t % 4 == 3 ? 1 : 0));
                identity.variantName = t % 4 >= 2 ? (t % 4 == 2 ? "Ohio" : "Texas") : "";
                identity.categoryCode = code;
                identity.description = "@BDocument@b of category " + std::to_string(c);
                builder.setIdentity(identity);
                CcsiParagraph* paragraph = builder.addParagraph(builder.addSection(0));
                builder.addText(paragraph, "The text of the document.");
                builder.writeFile(folder / "CSI" / (identity.baseName + ".CSI"));
            }
        }
    }
    ~Stage()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path cache() const { return folder / "filenew.cfg"; }
};

Stage& stage()
{
    static Stage s;
    return s;
}

void buildOnce(benchmark::State& state)
{
    CCatalogBuildDlg catalogue;
    if (!catalogue.BuildCatalog())
        state.SkipWithError("the catalogue was not built");
    benchmark::DoNotOptimize(catalogue.GetCategories());
}

void BM_CatalogueCold(benchmark::State& state)
{
    Stage& s = stage();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(s.cache());
        state.ResumeTiming();
        buildOnce(state);
    }
}
BENCHMARK(BM_CatalogueCold)->Unit(benchmark::kMillisecond);

void BM_CatalogueWarm(benchmark::State& state)
{
    stage();
    {
        CCatalogBuildDlg first;
        first.BuildCatalog();  // the cache of the last run
    }
    for (auto _ : state)
        buildOnce(state);
}
BENCHMARK(BM_CatalogueWarm)->Unit(benchmark::kMillisecond);

} // namespace
