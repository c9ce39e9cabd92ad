// Reads arbitrary bytes as a category file: the catalogue either takes the
// category with its four pictures or counts the file as unread, and nothing
// crashes or hangs. The seeds are category files of the sample builder.
#include "document/CCatalogCategory.h"
#include "document/CategoryFileReader.h"
#include "platform/message/MessageBox.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

struct Stage {
    std::filesystem::path file;
    Stage()
    {
        file = std::filesystem::temp_directory_path() / ("homelex-cat-fuzz-" + std::to_string(::getpid()) + ".CAT");
        // Reports are answered at once.
        platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDOK; });
    }
    ~Stage()
    {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Stage stage;
    {
        std::ofstream out(stage.file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CCatalogCategory category;
    category.Clear();
    ReadCategoryFile(stage.file, stage.file.string(), category, true);
    category.Free();
    return 0;
}
