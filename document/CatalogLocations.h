// What the catalogue keeps for the whole program run beside its category
// array: the two catalogue folders (location 1, the program folder's "CSI";
// location 2, the "CSI" folder of the program disc, empty when no disc was
// found) and the template index, which the catalogue's build sets and its
// destructor clears. Template paths are formed from them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CTemplateIndex;

namespace CatalogLocation {
enum : std::uint16_t { NotSeen = 0, ProgramFolder = 1, ProgramDisc = 2 };
}

// The folders as Windows-1252 text without a closing separator.
void SetCatalogFolders(std::string programFolderCatalogue, std::string discCatalogue);
const std::string& CatalogFolder(std::uint16_t location);

// The index the template paths are looked up in (not owned); null clears it.
void SetCatalogTemplateIndex(CTemplateIndex* index);
CTemplateIndex* CatalogTemplateIndex();

// The full path of the named template: the folder of its index entry's
// location, a separator and the name; empty when the index does not hold
// the name. FALSE only after the out-of-memory report.
bool CatalogTemplatePath(std::string_view templateName, std::string& path);
