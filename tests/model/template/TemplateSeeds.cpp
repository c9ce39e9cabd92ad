// Writes the seed templates of the template fuzz corpora into a folder:
// a small template using every stored class, an empty one, and one with a
// longer body, each as a ".CSI" compound file below "files" and, below "streams", as the
// seven streams one after another with their lengths in front.
#include "TemplateFixtures.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

int writeBoth(TemplateBuilder& builder, const std::filesystem::path& folder, const std::string& name)
{
    if (builder.writeFile(folder / "files" / (name + ".CSI")) != platform::StorageStatus::Ok)
        return 1;
    auto storage = templatetest::temporaryStorage();
    builder.writeStreams(*storage);
    std::ofstream out(folder / "streams" / (name + ".bin"), std::ios::binary);
    for (const char* stream : templatetest::streamNames()) {
        const templatetest::Bytes bytes = templatetest::readStream(*storage, stream);
        const std::uint32_t length = static_cast<std::uint32_t>(bytes.size());
        const char prefix[4] = {static_cast<char>(length), static_cast<char>(length >> 8),
                                static_cast<char>(length >> 16), static_cast<char>(length >> 24)};
        out.write(prefix, 4);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return out ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder / "files");
    std::filesystem::create_directories(folder / "streams");
    int failures = 0;
    {
        TemplateBuilder builder;
        templatetest::buildSample(builder);
        failures += writeBoth(builder, folder, "sample");
    }
    {
        TemplateBuilder builder;
        failures += writeBoth(builder, folder, "empty");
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
        failures += writeBoth(builder, folder, "long");
    }
    return failures == 0 ? 0 : 1;
}
