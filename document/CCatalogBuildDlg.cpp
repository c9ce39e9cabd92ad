// The template catalogue's build.
#include "document/CCatalogBuildDlg.h"

#include "document/CCatalogDocArray.h"
#include "document/CatalogCache.h"
#include "document/CatalogLocations.h"
#include "document/CatalogTemplateHead.h"
#include "document/CatalogText.h"
#include "document/CategoryFileReader.h"
#include "model/ErrorReporter.h"
#include "platform/archive/CArchiveException.h"
#include "platform/archive/StorageArchiveStream.h"
#include "platform/files/FileAttributes.h"
#include "platform/files/FileFinder.h"
#include "platform/files/PathLookup.h"
#include "platform/files/ProgramDisc.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/RegularFile.h"
#include "platform/message/MessageBox.h"
#include "platform/profile/Profile.h"
#include "platform/storage/CompoundFile.h"
#include "platform/storage/StorageMode.h"
#include "platform/storage/Stream.h"

#include <exception>
#include <new>
#include <system_error>

#include <unistd.h>

using namespace platform;

namespace {

// Builds the list of categories and installed templates inside a modal dialog that posts itself a
// message and closes with the outcome. BuildCatalog settles the folders, opens the cache and loads
// it, then scans category files before templates, because a template can only be filed under a
// category already in the array. Two marks tell what this build has met: a category has pictures
// once its file is read, and an index entry's location is no longer NotSeen once a scan finds its
// template. prune drops whatever lacks its mark, so it must follow both scans and precede writing
// the cache.
constexpr std::uint32_t ExclusiveReadWrite = StorageMode::ReadWrite | StorageMode::ShareExclusive;
constexpr std::size_t CacheBufferSize = 512;
// What a cache that cannot be used means for the user: a slower start.
constexpr const char* CacheSkippedText =
    "The installed documents are looked up without it, and the list is not kept for the next start.";

// The catalogue folder below a folder: its "CSI", found whatever the case.
std::string catalogueFolderOf(const std::filesystem::path& folder)
{
    std::optional<std::filesystem::path> found = resolvePath(std::string_view("CSI"), folder);
    std::error_code error;
    // With the error_code overload a failed check counts as "not a folder" instead of throwing, so
    // a plain file named "CSI" also falls through to the default path.
    if (found && std::filesystem::is_directory(*found, error))
        return windowsText(*found);
    // The path is returned even when no such folder exists. Only findCatalogFolders hands on an
    // empty string, and that stands for a missing disc.
    return windowsText(folder / "CSI");
}

// What the directory search for normal and read-only files returns: no
// folders, no hidden files.
bool isListedFile(const FileEntry& entry)
{
    return (entry.attributes & (FileAttributeDirectory | FileAttributeHidden)) == 0;
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    return folder + "/" + name;
}

// A template file name the records cannot hold whole is left out with a
// message: a cut name would lead to another file, or to none.
bool fitsTemplateName(const std::string& name, const std::string& shownPath)
{
    // The comparison is strict because one character of the room is not available to the name:
    // with a room of 260, a name of 259 would pass and one of 260 would be refused, which is why
    // the message gives NameRoom - 1.
    if (name.size() < CTemplateIndexEntry::NameRoom)
        return true;
    ShowErrorText("The template file " + shownPath + " has a name too long for the list of documents ("
                  + std::to_string(CTemplateIndexEntry::NameRoom - 1)
                  + " characters at most) and is not listed.\nRename the file to list it.");
    return false;
}

} // namespace

CCatalogBuildDlg::CCatalogBuildDlg(Window* parent) : Dialog(makeTemplate(), parent)
{
    // The index pointer is shared by the whole program. It is cleared here and set again only when
    // BuildCatalog has an index of its own to offer.
    SetCatalogTemplateIndex(nullptr);
    setMessageHandler(WM_BUILDCATALOG, [this](WParam, LParam) -> LResult {
        // The whole build runs inside this one message, so the dialog cannot end before
        // BuildCatalog has returned its result.
        const bool built = BuildCatalog();
        endDialog(built ? DialogResult::OK : DialogResult::Cancel);
        return 0;
    });
}

CCatalogBuildDlg::~CCatalogBuildDlg()
{
    // The shared pointer is withdrawn before the index it leads to is deleted, and only if it is
    // still this object's: an index published since by another dialog stays in place.
    if (CatalogTemplateIndex() == m_index)
        SetCatalogTemplateIndex(nullptr);
    delete m_categories;
    delete m_index;
}

DialogTemplate CCatalogBuildDlg::makeTemplate()
{
    DialogTemplate t;
    t.id = TemplateId;
    t.caption = "Homelex";
    t.bounds = {0, 0, 160, 44};
    t.flags = DialogFlag::Centered;
    t.controls = {
        {ControlKind::Label,
         -1,
         "Searching for installed document files.",
         {8, 8, 152, 18},
         ControlFlag::Center | ControlFlag::NoPrefix},
        {ControlKind::Label, -1, "Please wait...", {8, 22, 152, 32}, ControlFlag::Center | ControlFlag::NoPrefix},
    };
    return t;
}

bool CCatalogBuildDlg::onInitDialog()
{
    Dialog::onInitDialog();
    postMessage(WM_BUILDCATALOG, 0, 0);
    return true;
}

std::filesystem::path CCatalogBuildDlg::CachePath(const std::filesystem::path& programFolder)
{
    return resolveForWriting(Profile::dataFolder(programFolder) / CatalogCache::FileName);
}

void CCatalogBuildDlg::findCatalogFolders()
{
    // The program disc, unless the installation said everything is on the
    // disk: then it is looked for once, without asking.
    const std::string install =
        Profile::getString(Profile::programProfilePath(), "Customer Information", "INSTALL", "");
    std::optional<std::filesystem::path> disc = findProgramDisc();
    // The comparison is exact, so only the value "Custom" skips the prompt. The loop ends when a
    // disc is found or the user answers anything but Retry; in the second case the build goes on
    // without a disc.
    if (install != "Custom") {
        while (!disc) {
            if (ReportErrorKind(ErrorKind::InsertDisc, {}) != IDRETRY)
                break;
            disc = findProgramDisc();
        }
    }
    SetCatalogFolders(catalogueFolderOf(programFolder()), disc ? catalogueFolderOf(*disc) : std::string());
}

void CCatalogBuildDlg::openCache()
{
    // Every early return below must leave m_cache null unless the storage is really open:
    // BuildCatalog tests nothing else to decide whether to read and write the cache.
    m_cache.reset();
    try {
        m_cachePath = CachePath(programFolder());
    } catch (const std::bad_alloc&) {
        ReportError(ErrorKind::OutOfMemory, 0, {});
        return; // built without a cache
    }
    // Only a regular file can be the cache: a folder, a FIFO or a link that
    // loops in its place is told as what it is (not as a file that
    // "already exists"), and the catalogue is built without a cache.
    const FileOpenResult readable = checkReadableFile(m_cachePath);
    // Only these two problems stop here. Any other, such as a file that does not exist yet at a
    // first start, goes on to the open and create calls below.
    if (readable.problem == FileProblem::NotRegularFile || readable.problem == FileProblem::LinkLoop) {
        ShowErrorText(CannotReadFileText(windowsText(m_cachePath), readable) + "\n" + CacheSkippedText);
        return;
    }
    StorageStatus status = CompoundFile::open(m_cachePath, ExclusiveReadWrite, m_cache);
    if (isSuccess(status) && m_cache)
        return;
    m_cache.reset();
    // A cache that is no compound file (damaged, cut short) is replaced; one
    // held by another copy of the program is left alone.
    const bool damaged = status == StorageStatus::InvalidHeader || status == StorageStatus::DocFileCorrupt;
    // Without the Create flag an existing file makes the call fail instead of being overwritten. A
    // missing file needs no flag, so it is added only for the two statuses that mean damage.
    const std::uint32_t createMode = ExclusiveReadWrite | (damaged ? StorageMode::Create : 0);
    status = CompoundFile::create(m_cachePath, createMode, m_cache);
    if (isSuccess(status) && m_cache)
        return;
    m_cache.reset();
    ReportStorageError(status, windowsText(m_cachePath));
}

void CCatalogBuildDlg::discardCacheContent()
{
    // Each category owns its documents and pictures through plain pointers, so they are released
    // while the records can still be reached by position.
    for (int i = 0; i < m_categories->GetCount(); ++i)
        m_categories->ElementPtr(i)->Free();
    m_categories->ClearCount();
    // The index must be emptied together with the categories: scanTemplates takes an indexed name
    // as already filed and does not open it, so a leftover entry would keep its template out of
    // the rebuilt list.
    m_index->ClearCount();
}

void CCatalogBuildDlg::readCache()
{
    std::shared_ptr<Stream> stream;
    // A cache just created has no such stream. Both arrays then stay empty, and the scans read
    // every file as new.
    if (!isSuccess(m_cache->openStream(CatalogCache::StreamName, ExclusiveReadWrite, stream)) || !stream)
        return;
    // The exception may come after some records have been loaded, so both handlers drop everything
    // rather than keep half a list. Other exception types are not caught here and leave the
    // function.
    try {
        StorageArchiveStream bytes(stream, CatalogCache::StreamName);
        Archive archive(bytes, Archive::Mode::Load, CacheBufferSize);
        ReadCatalogCache(archive, *m_categories, *m_index);
    } catch (const CArchiveException&) {
        // A damaged "CONFIG": build as on a first start.
        discardCacheContent();
    } catch (const CFileException&) {
        discardCacheContent();
    }
}

void CCatalogBuildDlg::writeCache()
{
    std::shared_ptr<Stream> stream;
    // The Create flag replaces the stream left by the previous start. A failure returns without a
    // message, since the catalogue in memory is complete without it.
    if (!isSuccess(m_cache->createStream(CatalogCache::StreamName, ExclusiveReadWrite | StorageMode::Create, stream))
        || !stream)
        return;
    StorageArchiveStream bytes(stream, CatalogCache::StreamName);
    Archive archive(bytes, Archive::Mode::Store, CacheBufferSize);
    WriteCatalogCache(archive, *m_categories, *m_index);
    // Closing the archive passes its buffer on to the stream, so it must come before the commit.
    // With the buffer of 512 bytes, the last 276 of 1300 bytes could otherwise still be waiting.
    archive.close();
    stream->commit();
}

bool CCatalogBuildDlg::BuildCatalog()
{
    // Each return below puts the arrow back, and a return added later has to do the same.
    setCursorShape(CursorShape::IBeam);
    updateNow();

    findCatalogFolders();
    updateNow();

    openCache();
    updateNow();

    // A second build on the same object starts afresh, so pointers obtained earlier from
    // GetCategories or GetTemplateIndex are no longer valid after this.
    delete m_categories;
    delete m_index;
    m_categories = new (std::nothrow) CCategoryArray;
    m_index = new (std::nothrow) CTemplateIndex;
    // The non-throwing new gives null on failure. If only one allocation succeeded, its member
    // keeps it and the destructor deletes it.
    if (m_categories == nullptr || m_index == nullptr) {
        m_cache.reset();
        setCursorShape(CursorShape::Arrow);
        ReportError(ErrorKind::OutOfMemory, 0, {});
        return false;
    }
    SetCatalogTemplateIndex(m_index);
    updateNow();

    try {
        if (m_cache)
            readCache();
        scanCategoryFiles(CatalogLocation::ProgramFolder);
        // Without the disc there is no second folder: nothing outside the
        // program folder is searched.
        if (!CatalogFolder(CatalogLocation::ProgramDisc).empty())
            scanCategoryFiles(CatalogLocation::ProgramDisc);
        // The program folder goes first and therefore wins: once this scan has given a name its
        // location, the disc scan finds it known and leaves it as it is.
        scanTemplates(CatalogLocation::ProgramFolder);
        if (!CatalogFolder(CatalogLocation::ProgramDisc).empty())
            scanTemplates(CatalogLocation::ProgramDisc);
        // Pruning between the two scans would be wrong: a cached template that is only on the disc
        // would still be NotSeen and would be dropped.
        prune();
        if (m_cache)
            writeCache();
    } catch (const std::exception& error) {
        m_cache.reset();
        setCursorShape(CursorShape::Arrow);
        ReportException(error, CatalogCache::StreamName);
        return false;
    }
    // Letting go of the storage ends the exclusive access, so the cache is not held for as long as
    // this object lives.
    m_cache.reset();
    setCursorShape(CursorShape::Arrow);
    return true;
}

void CCatalogBuildDlg::scanCategoryFiles(std::uint16_t location)
{
    const std::string& folder = CatalogFolder(location);
    FileFinder finder;
    if (!finder.findFirst(nativePath(folder), "*.CAT"))
        return;
    do {
        const FileEntry& entry = finder.entry();
        // In a do-while loop, continue goes to the findNext condition, so a skipped entry still
        // moves the search on.
        if (!isListedFile(entry))
            continue;
        const std::string shownPath = joinPath(folder, entry.name);
        CCatalogCategory* known = nullptr;
        for (int i = 0; i < m_categories->GetCount() && known == nullptr; ++i) {
            CCatalogCategory* category = m_categories->ElementPtr(i);
            // File names are compared byte for byte, so "A.CAT" and "a.cat" count as different
            // files here, unlike the category codes in scanTemplates.
            if (entry.name == category->m_fileName)
                known = category;
        }
        if (known != nullptr) {
            // A known category with pictures was already read in this build, so a file of the same
            // name on the disc is ignored. One without pictures came from the cache and is read
            // now; if it gets none, prune removes it.
            if (!known->HasPictures())
                ReadCategoryFile(entry.path, shownPath, *known, false);
            continue;
        }
        // Of the 260 bytes one is kept for the closing zero, so 259 characters fit. A shortened
        // name would not match its file at the next scan.
        if (entry.name.size() >= CCatalogCategory::FileNameRoom)
            continue; // no file system gives such a name
        CCatalogCategory category;
        // The record has no constructor, so its pointers are undefined until Clear. Without it,
        // the Free after a failed read would delete an arbitrary address.
        category.Clear();
        if (!ReadCategoryFile(entry.path, shownPath, category, true)) {
            category.Free();
            continue;
        }
        // On success the array's byte copy owns the documents and pictures, so the local record
        // must not be freed. On failure they still belong to this function.
        if (!m_categories->Insert(category, nullptr)) {
            category.Free();
            // Running out of memory ends this scan but not the build, which goes on with the
            // categories gathered so far.
            ReportError(ErrorKind::OutOfMemory, 0, {});
            return;
        }
    } while (finder.findNext());
}

void CCatalogBuildDlg::scanTemplates(std::uint16_t location)
{
    const std::string& folder = CatalogFolder(location);
    FileFinder finder;
    if (!finder.findFirst(nativePath(folder), "*.CSI"))
        return;
    do {
        const FileEntry& entry = finder.entry();
        if (!isListedFile(entry))
            continue;
        // A name in the index already has its documents, from the cache or from the folder scanned
        // before, so its file is not opened. Only the mark that it was seen may still be needed.
        if (CTemplateIndexEntry* known = m_index->FindName(entry.name)) {
            if (known->m_location == CatalogLocation::NotSeen)
                known->m_location = location;
            continue;
        }
        const std::string shownPath = joinPath(folder, entry.name);
        if (!fitsTemplateName(entry.name, shownPath))
            continue;
        CTemplateHead head;
        // A template whose head cannot be read is not indexed, so it is tried again at the next
        // start.
        if (!ReadCatalogTemplateHead(entry.path, shownPath, HeadReport::StorageErrors, false, head))
            continue;
        // The title is the key under which variants are gathered, so blanks around it must not
        // split one document into two.
        const std::string title = TrimBlanks(head.title);
        const std::string variantName = TrimBlanks(head.variantName);
        const std::string code = TrimBlanks(head.categoryCode);

        bool taken = false;
        // The code "ALL" files the template under every category but indexes it once: with three
        // categories there are three addTemplate calls and a single index entry.
        if (EqualsIgnoringAsciiCase(code, "ALL")) {
            for (int i = 0; i < m_categories->GetCount(); ++i) {
                // A false result leaves before the name is indexed. prune then finds no entry for
                // it and drops the documents already filed, so the next start reads the template
                // again.
                if (!addTemplate(*m_categories->ElementPtr(i), title, variantName, entry.name))
                    return;
                taken = true;
            }
        } else {
            for (int i = 0; i < m_categories->GetCount(); ++i) {
                CCatalogCategory& category = *m_categories->ElementPtr(i);
                if (!EqualsIgnoringAsciiCase(code, category.m_code))
                    continue;
                if (!addTemplate(category, title, variantName, entry.name))
                    return;
                taken = true;
                // Only the first category with the code receives the template, even if a later one
                // has the same code.
                break;
            }
        }
        if (!taken)
            continue; // no category of its code: read again at the next start
        CTemplateIndexEntry indexEntry;
        indexEntry.Clear();
        // The entry gets the location of the folder being scanned, not NotSeen; that is what makes
        // prune keep the documents filed above.
        indexEntry.Set(entry.name, location);
        if (!m_index->Insert(indexEntry, nullptr)) {
            ReportError(ErrorKind::OutOfMemory, 0, {});
            return;
        }
    } while (finder.findNext());
}

// Files one template under a category by its title. "Letter" with variant "Blue" makes a document
// holding one variant; "Letter" with variant "Red" then finds that document and adds a second. A
// false result tells scanTemplates to stop.
bool CCatalogBuildDlg::addTemplate(CCatalogCategory& category, const std::string& title, const std::string& variantName,
                                   const std::string& fileName)
{
    CCatalogDoc document;
    document.Clear();
    document.SetTitle(title);
    CCatalogVariant variant;
    variant.Clear();
    variant.Set(variantName, fileName);

    int position = 0;
    // A category starts with no document array, so the null test must come before the search. The
    // search needs only the title set in document, as that is the sort key.
    if (category.m_documents != nullptr && category.m_documents->Find(document, &position)) {
        CCatalogDoc& existing = *category.m_documents->ElementPtr(position);
        if (existing.m_variants == nullptr) {
            existing.m_variants = new (std::nothrow) CVariantArray;
            if (existing.m_variants == nullptr) {
                ReportError(ErrorKind::OutOfMemory, 0, {});
                return false;
            }
        }
        if (!existing.m_variants->Insert(variant, nullptr)) {
            ReportError(ErrorKind::OutOfMemory, 0, {});
            return false;
        }
        return true;
    }

    if (category.m_documents == nullptr) {
        category.m_documents = new (std::nothrow) CCatalogDocArray;
        if (category.m_documents == nullptr) {
            ReportError(ErrorKind::OutOfMemory, 0, {});
            return false;
        }
    }
    if (!variantName.empty()) {
        document.m_variants = new (std::nothrow) CVariantArray;
        if (document.m_variants == nullptr || !document.m_variants->Insert(variant, nullptr)) {
            // This covers both failures: deleting a null array does nothing, and an array whose
            // insert failed is released here because the record has no destructor.
            document.FreeVariants();
            ReportError(ErrorKind::OutOfMemory, 0, {});
            return true;
        }
    } else {
        // A template without a variant name belongs to the document itself. m_variants stays null,
        // and prune uses that to decide which names to check.
        document.SetTemplateName(fileName);
    }
    // After a successful insert the array's copy holds the same variant pointer, so FreeVariants
    // may only be called when the insert failed.
    if (!category.m_documents->Insert(document, nullptr)) {
        document.FreeVariants();
        ReportError(ErrorKind::OutOfMemory, 0, {});
    }
    return true;
}

void CCatalogBuildDlg::removeFromIndex(const char* templateName)
{
    int position = 0;
    // The name is empty for a document that has only variants, and it may already have left the
    // index; both cases are passed over.
    if (templateName[0] != '\0' && m_index->FindName(templateName, &position))
        m_index->RemoveAt(position);
}

void CCatalogBuildDlg::prune()
{
    // Whether a template of a document or variant is still installed; one
    // the index knows but this build did not see leaves the index too.
    auto installed = [this](const char* templateName) {
        int position = 0;
        const CTemplateIndexEntry* entry = m_index->FindName(templateName, &position);
        if (entry == nullptr)
            return false;
        if (entry->m_location != CatalogLocation::NotSeen)
            return true;
        // The question has a side effect: an unseen entry is removed as it is answered. Asking
        // again about the same name still gives false, since the lookup then finds nothing.
        m_index->RemoveAt(position);
        return false;
    };

    // The index moves on only past a record that is kept, because removal brings the next one into
    // the same place. With A, B, C and B removed at 1, C is now at 1 and would be missed by a step
    // forward. The two inner loops work the same way.
    for (int i = 0; i < m_categories->GetCount();) {
        CCatalogCategory& category = *m_categories->ElementPtr(i);
        if (!category.HasPictures()) {
            // Its category file is gone: so are its templates' index entries.
            if (CCatalogDocArray* documents = category.m_documents) {
                // If the names stayed indexed and the category file came back later, scanTemplates
                // would take its templates as known and never file them again.
                for (int j = 0; j < documents->GetCount(); ++j) {
                    const CCatalogDoc& document = *documents->ElementPtr(j);
                    removeFromIndex(document.m_templateName);
                    if (document.m_variants != nullptr) {
                        for (int k = 0; k < document.m_variants->GetCount(); ++k)
                            removeFromIndex(document.m_variants->ElementPtr(k)->m_templateName);
                    }
                }
            }
            // The reference is to a place in the array, so Free has to come before RemoveAt, after
            // which that place no longer holds this record.
            category.Free();
            m_categories->RemoveAt(i);
            continue;
        }
        if (CCatalogDocArray* documents = category.m_documents) {
            for (int j = 0; j < documents->GetCount();) {
                CCatalogDoc& document = *documents->ElementPtr(j);
                bool keep;
                if (document.m_variants != nullptr) {
                    CVariantArray& variants = *document.m_variants;
                    for (int k = 0; k < variants.GetCount();) {
                        if (installed(variants.ElementPtr(k)->m_templateName))
                            ++k;
                        else
                            variants.RemoveAt(k);
                    }
                    // A document with variants stays as long as one of them is still installed.
                    keep = variants.GetCount() != 0;
                } else {
                    keep = installed(document.m_templateName);
                }
                if (keep) {
                    ++j;
                } else {
                    document.FreeVariants();
                    documents->RemoveAt(j);
                }
            }
        }
        // This also drops a category new in this build for which no template was found. It is not
        // cached, so its file is read as new at the next start.
        if (category.m_documents == nullptr || category.m_documents->GetCount() == 0) {
            category.Free();
            m_categories->RemoveAt(i);
            continue;
        }
        ++i;
    }
}

CCatalogCategory* CCatalogBuildDlg::GetMiscCategory()
{
    // There are no categories before the first build. A pointer returned below leads into the
    // array and holds only until the array changes.
    if (m_categories == nullptr)
        return nullptr;
    for (int i = 0; i < m_categories->GetCount(); ++i) {
        if (m_categories->ElementPtr(i)->m_fileName[0] == '\0')
            return m_categories->ElementPtr(i);
    }
    // Making one would need the built-in pictures "MISC16BUTTON" and
    // "MISC16GOTO", which the program does not have: none is made.
    return nullptr;
}
