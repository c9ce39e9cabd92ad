// Reads arbitrary bytes as the catalogue cache's "CONFIG" stream: the read
// either fills the arrays or raises an archive or memory exception, and
// nothing crashes, hangs or leaks what was read before the failure. The
// seeds are caches the catalogue wrote for the sample categories.
#include "document/CCategoryArray.h"
#include "document/CTemplateIndex.h"
#include "document/CatalogCache.h"
#include "platform/archive/MemoryStream.h"

#include <cstdint>
#include <exception>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::MemoryStream stream(std::vector<std::uint8_t>(data, data + size));
    CCategoryArray categories;
    CTemplateIndex index;
    try {
        platform::Archive archive(stream, platform::Archive::Mode::Load, 512);
        ReadCatalogCache(archive, categories, index);
        // What was read can be written again.
        platform::MemoryStream out;
        platform::Archive writer(out, platform::Archive::Mode::Store);
        WriteCatalogCache(writer, categories, index);
        writer.close();
    } catch (const std::exception&) {}
    return 0;
}
