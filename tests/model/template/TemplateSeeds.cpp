// Writes the seed templates of the template reader's fuzz corpus into a
// folder: a small template using every stored class, an empty one, and one
// with a longer body.
#include "TemplateFixtures.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    int failures = 0;
    {
        TemplateBuilder builder;
        templatetest::buildSample(builder);
        failures += builder.writeFile(folder / "sample.CSI") != platform::StorageStatus::Ok;
    }
    {
        TemplateBuilder builder;
        failures += builder.writeFile(folder / "empty.CSI") != platform::StorageStatus::Ok;
    }
    {
        TemplateBuilder builder;
        CcsiSection* section = builder.addSection();
        for (std::uint32_t i = 0; i < 40; ++i) {
            CcsiParagraph* paragraph = builder.addParagraph(section);
            builder.addText(paragraph, "Paragraph " + std::to_string(i));
            builder.addEntryField(nullptr, 100 + i, static_cast<std::uint16_t>(i % 9), builder.addEntry(paragraph),
                                  std::to_string(i % 3));
        }
        failures += builder.writeFile(folder / "long.CSI") != platform::StorageStatus::Ok;
    }
    return failures == 0 ? 0 : 1;
}
