// The catalogue cache "filenew.cfg": a compound file holding one stream
// "CONFIG" with the category array (each category with its documents and
// their variants) followed by the template index, all in the records' own
// cache forms (CCatalogCategory.h and the records below it). Only the
// stream's content is read and written here; the build opens the file.
#pragma once

#include "platform/archive/Archive.h"

class CCategoryArray;
class CTemplateIndex;

namespace CatalogCache {
inline constexpr const char* FileName = "filenew.cfg";
inline constexpr const char* StreamName = "CONFIG";
} // namespace CatalogCache

// Reads the categories and then the index into the (empty) arrays. A
// damaged stream raises the archive's exceptions; the arrays then hold what
// was read so far, which the caller discards.
void ReadCatalogCache(platform::Archive& archive, CCategoryArray& categories, CTemplateIndex& index);
void WriteCatalogCache(platform::Archive& archive, const CCategoryArray& categories, const CTemplateIndex& index);
