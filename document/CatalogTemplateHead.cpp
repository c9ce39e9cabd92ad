// Template heads for the catalogue.
#include "document/CatalogTemplateHead.h"

#include "model/ErrorReporter.h"
#include "platform/files/RegularFile.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"

#include <exception>

// Opens a template file as a compound file and reads its head, answering false for whatever cannot
// be listed. With StorageErrors, a check of the file itself comes first, so that its message can
// be more exact than a storage status.
bool ReadCatalogTemplateHead(const std::filesystem::path& file, const std::string& shownPath, HeadReport report,
                             bool withDescription, CTemplateHead& head)
{
    if (report == HeadReport::StorageErrors) {
        const platform::FileOpenResult readable = platform::checkReadableFile(file);
        // Access denied is let through on purpose: the open below then fails with its own status,
        // which is the one reported.
        if (!readable.ok() && readable.problem != platform::FileProblem::AccessDenied) {
            ShowErrorText(CannotReadFileText(shownPath, readable));
            return false;
        }
    }
    std::shared_ptr<platform::Storage> root;
    const platform::StorageStatus status =
        platform::CompoundFile::open(file, platform::StorageMode::Read | platform::StorageMode::ShareExclusive, root);
    if (!platform::isSuccess(status) || !root) {
        if (report == HeadReport::StorageErrors)
            ReportStorageError(status, shownPath);
        return false;
    }
    try {
        // Assigned only once the whole head is read, so an exception from the reader leaves the
        // caller's head alone.
        head = ReadTemplateHead(*root, withDescription);
    } catch (const std::exception&) {
        // No "DocInfo Stream", or a head cut short: the file is no template
        // the catalogue can list.
        return false;
    }
    return true;
}
