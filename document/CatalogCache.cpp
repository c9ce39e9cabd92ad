// The content of the catalogue cache's "CONFIG" stream.
#include "document/CatalogCache.h"

#include "document/CCategoryArray.h"
#include "document/CTemplateIndex.h"

// Fixes the stream's order, categories and then index; nothing is written between them, so the
// reading and writing functions must change together.
void ReadCatalogCache(platform::Archive& archive, CCategoryArray& categories, CTemplateIndex& index)
{
    categories.Load(archive);
    index.Load(archive);
}

void WriteCatalogCache(platform::Archive& archive, const CCategoryArray& categories, const CTemplateIndex& index)
{
    categories.Store(archive);
    index.Store(archive);
}
