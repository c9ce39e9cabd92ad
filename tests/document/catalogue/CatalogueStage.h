// A program folder (with its "CSI" folder and INI file) and, when asked, a
// program disc, each in a folder of its own for one test, with the builders
// of the category files and templates the catalogue reads, and a listing of
// a built catalogue that tests compare as text.
#pragma once

#include "document/CCatalogBuildDlg.h"
#include "document/CCatalogDocArray.h"
#include "document/CTemplateIndex.h"
#include "platform/profile/Profile.h"
#include "platform/ui/GuiApplication.h"
#include "tests/support/TemporaryFolder.h"
#include "tools/sample-templates/CategoryFile.h"
#include "tools/template-builder/TemplateBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace cataloguetest {

// Sets up the folders and environment variables of one installation, fills them through the add
// functions, and runs the catalogue build on them. The usual order is to add files, call build,
// then read listing or catalogue; both of these dereference the built catalogue and need a build
// first. Calling build again on the same stage acts as a later start, since the cache file stays
// in the program folder.
class CatalogueStage {
public:
    // The default "Custom" keeps the build from asking for the program disc. A null pointer leaves
    // the INSTALL entry out, and then the question is asked when no disc is in.
    explicit CatalogueStage(const char* install = "Custom")
        : m_program(m_root.path() / "program"),
          m_programDir("HOMELEX_PROGRAM_DIR", m_program.string()),
          m_windowsDir("HOMELEX_WINDOWS_DIR", (m_root.path() / "windows").string()),
          m_configDir("HOMELEX_CONFIG_DIR", (m_root.path() / "windows").string()),
          m_disc("HOMELEX_PROGRAM_DISC", std::nullopt)
    {
        platform::ensureGuiApplication();
        // Also creates the program folder above it, which must exist before the INI file is
        // written into it below.
        std::filesystem::create_directories(csi());
        std::filesystem::create_directories(m_root.path() / "windows");
        // Cleared before the INI file is written, and again by the destructor, so that values
        // cached from one stage's INI file don't reach the next.
        platform::Profile::clearCache();
        if (install)
            platform::Profile::writeString(ini(), "Customer Information", "INSTALL", install);
    }
    // The body runs before the members are destroyed, so the cache is dropped while the folders
    // are still there.
    ~CatalogueStage() { platform::Profile::clearCache(); }

    std::filesystem::path program() const { return m_program; }
    std::filesystem::path csi() const { return m_program / "CSI"; }
    std::filesystem::path ini() const { return m_program / "HOMELEX.INI"; }
    std::filesystem::path cache() const { return m_program / "filenew.cfg"; }
    // Only names the folder; it exists once insertDisc has run.
    std::filesystem::path disc() const { return m_root.path() / "disc"; }
    std::filesystem::path discCsi() const { return disc() / "CSI"; }

    // Puts the program disc in: its marker and its "CSI" folder.
    void insertDisc()
    {
        std::filesystem::create_directories(discCsi());
        // The path is relative to the stage's root, so the marker lands directly in disc(), beside
        // the "CSI" folder. The variable set afterwards makes the disc visible even to a build
        // that is already running and asking for it.
        m_root.write("disc/HX70.ID", "");
        ::setenv("HOMELEX_PROGRAM_DISC", disc().c_str(), 1);
    }

    // Derives the texts from the code: "LOAN" gives the name "LOAN documents" and the help "LOAN
    // help". A failed ASSERT leaves only this helper; the calling test is marked as failed but
    // runs on.
    static void addCategoryIn(const std::filesystem::path& folder, const std::string& fileName, const std::string& code,
                              std::uint32_t orderKey, char hotKey = 'X')
    {
        CategoryFile file{fileName, hotKey, code + " documents", code, code + " help", orderKey, QColor(0, 0, 128)};
        ASSERT_TRUE(platform::isSuccess(file.write(folder)));
    }
    static void addTemplateIn(const std::filesystem::path& folder, const std::string& fileName,
                              const std::string& title, const std::string& variant, const std::string& code,
                              const std::string& description = {})
    {
        TemplateBuilder builder;
        TemplateBuilder::Identity identity;
        // The part before the first dot: "NOTE.CSI" gives "NOTE". A name without a dot is taken
        // whole, because substr cuts the npos length to the end of the string.
        identity.baseName = fileName.substr(0, fileName.find('.'));
        identity.title = title;
        identity.variantName = variant;
        identity.categoryCode = code;
        identity.description = description;
        builder.setIdentity(identity);
        ASSERT_TRUE(platform::isSuccess(builder.writeFile(folder / fileName)));
    }
    void addCategory(const std::string& fileName, const std::string& code, std::uint32_t orderKey)
    {
        addCategoryIn(csi(), fileName, code, orderKey);
    }
    void addTemplate(const std::string& fileName, const std::string& title, const std::string& variant,
                     const std::string& code, const std::string& description = {})
    {
        addTemplateIn(csi(), fileName, title, variant, code, description);
    }

    // Builds the catalogue as the start-up does; the result stays until the
    // next build.
    bool build()
    {
        // Drops the old catalogue before the new one is made, so the two never exist side by side
        // and the new build has to start from the files. References taken through catalogue() end
        // here.
        m_catalogue.reset();
        m_catalogue = std::make_unique<CCatalogBuildDlg>();
        return m_catalogue->BuildCatalog();
    }
    CCatalogBuildDlg& catalogue() { return *m_catalogue; }

    // One line per category ("code order [file]"), document ("  title
    // [template]") and variant ("    name [template]"), then the index
    // ("index: name@location ...").
    std::string listing() const
    {
        std::string text;
        const CCategoryArray* categories = m_catalogue->GetCategories();
        // A null array is treated like an empty one, here and in the loops below, so a catalogue
        // without categories still gives the "index:" line.
        for (int i = 0; categories && i < categories->GetCount(); ++i) {
            const CCatalogCategory& category = *categories->ElementPtr(i);
            // The picture note appears only when pictures are missing, so an expected text without
            // it also checks that they were found.
            text += std::string(category.GetCode()) + " " + std::to_string(category.GetOrderKey()) + " ["
                + category.GetFileName() + "]" + (category.HasPictures() ? "" : " no pictures") + "\n";
            const CCatalogDocArray* documents = category.GetDocuments();
            for (int j = 0; documents && j < documents->GetCount(); ++j) {
                const CCatalogDoc& document = *documents->ElementPtr(j);
                // A document whose templates are all variants has no template of its own and shows
                // as "[]".
                text += std::string("  ") + document.GetTitle() + " [" + document.GetTemplateName() + "]\n";
                const CVariantArray* variants = document.GetVariants();
                for (int k = 0; variants && k < variants->GetCount(); ++k) {
                    const CCatalogVariant& variant = *variants->ElementPtr(k);
                    text += std::string("    ") + variant.GetName() + " [" + variant.GetTemplateName() + "]\n";
                }
            }
        }
        text += "index:";
        const CTemplateIndex* index = m_catalogue->GetTemplateIndex();
        for (int i = 0; index && i < index->GetCount(); ++i) {
            const CTemplateIndexEntry& entry = *index->ElementPtr(i);
            // The number is the location: 1 for the program folder, 2 for the program disc.
            text += std::string(" ") + entry.GetName() + "@" + std::to_string(entry.m_location);
        }
        return text + "\n";
    }

private:
    // Declared first because the paths and variables below are built from it; it is also destroyed
    // last, after the catalogue that works on its files.
    TemporaryFolder m_root;
    std::filesystem::path m_program;
    ScopedEnvironment m_programDir;
    ScopedEnvironment m_windowsDir;
    ScopedEnvironment m_configDir;
    // Given no value, so a stage starts without a disc until insertDisc sets the variable.
    ScopedEnvironment m_disc;
    std::unique_ptr<CCatalogBuildDlg> m_catalogue;
};

} // namespace cataloguetest
