// The catalogue's folders and template index for the program run.
#include "document/CatalogLocations.h"

#include "document/CTemplateIndex.h"
#include "model/ErrorReporter.h"

#include <new>

namespace {

// Holds the two catalogue folders and a borrowed pointer to the template index, and joins them
// into template paths. The folders and the index have to be set before CatalogTemplatePath can
// give a path.
std::string programFolderCatalogue;
std::string discCatalogue;
CTemplateIndex* templateIndex = nullptr;

} // namespace

void SetCatalogFolders(std::string location1, std::string location2)
{
    programFolderCatalogue = std::move(location1);
    discCatalogue = std::move(location2);
}

const std::string& CatalogFolder(std::uint16_t location)
{
    // Every location but 2 answers the program folder, so an entry still at 0 resolves there too.
    return location == CatalogLocation::ProgramDisc ? discCatalogue : programFolderCatalogue;
}

void SetCatalogTemplateIndex(CTemplateIndex* index)
{
    templateIndex = index;
}

CTemplateIndex* CatalogTemplateIndex()
{
    return templateIndex;
}

bool CatalogTemplatePath(std::string_view templateName, std::string& path)
{
    try {
        // Cleared first, so templateName must not be a view into path.
        path.clear();
        if (templateIndex == nullptr || templateName.empty())
            return true;
        const CTemplateIndexEntry* entry = templateIndex->FindName(templateName);
        // An unknown name counts as success; callers must test path for emptiness, not just the
        // result.
        if (entry == nullptr)
            return true;
        const std::string& folder = CatalogFolder(entry->m_location);
        path.reserve(folder.size() + 1 + templateName.size());
        path = folder;
        path += '/';
        path += templateName;
        return true;
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, {});
        return false;
    }
}
