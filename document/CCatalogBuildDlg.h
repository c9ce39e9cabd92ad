// The template catalogue and the small dialog (196, "Searching for installed
// document files." / "Please wait...") in which the start-up builds it.
//
// The build reads the cache "filenew.cfg" beside the program, scans the
// category files (".CAT") and the templates (".CSI") of the program
// folder's "CSI" folder and, when the program disc is there, of the disc's
// "CSI" folder, reads the heads of only the templates the cache does not
// know, drops what is no longer installed and writes the cache back. The
// object then holds the categories for the program's run; the category
// browser reads them. Templates installed while the program runs appear at
// the next start.
//
// A damaged cache is not an error of the installation: what was read from
// it is dropped and the catalogue is built from the folders alone, and the
// cache written anew.
#pragma once

#include "document/CCategoryArray.h"
#include "document/CTemplateIndex.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Dialog.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class CCatalogBuildDlg : public platform::Dialog {
public:
    static constexpr int TemplateId = 196;
    // Posted to itself once it is up: the build runs in the modal loop.
    static constexpr unsigned WM_BUILDCATALOG = 0x71c;

    // The program folder (and with it the INI file, the cache and location
    // 1) is the running program's, taken when the build runs.
    explicit CCatalogBuildDlg(platform::Window* parent = nullptr);
    ~CCatalogBuildDlg() override;

    static platform::DialogTemplate makeTemplate();

    // The modal run builds the catalogue: IDOK when it was built, IDCANCEL
    // when it failed.
    bool onInitDialog() override;
    // The build itself (what the modal run does); TRUE when it succeeded.
    bool BuildCatalog();

    CCategoryArray* GetCategories() const { return m_categories; }
    CTemplateIndex* GetTemplateIndex() const { return m_index; }

    // The category with an empty file name. None is ever made: it would need
    // built-in pictures, which the program does not have.
    CCatalogCategory* GetMiscCategory();

    // Where the cache lives: the program folder when it can be written,
    // otherwise the user's Windows folder (an installed program's folder
    // belongs to the system).
    static std::filesystem::path CachePath(const std::filesystem::path& programFolder);

private:
    void findCatalogFolders();
    void openCache();
    void discardCacheContent();
    void readCache();
    void writeCache();
    void scanCategoryFiles(std::uint16_t location);
    void scanTemplates(std::uint16_t location);
    bool addTemplate(CCatalogCategory& category, const std::string& title, const std::string& variantName,
                     const std::string& fileName);
    void prune();
    void removeFromIndex(const char* templateName);

    CCategoryArray* m_categories = nullptr;
    CTemplateIndex* m_index = nullptr;
    std::filesystem::path m_cachePath;
    std::shared_ptr<platform::Storage> m_cache;
};
