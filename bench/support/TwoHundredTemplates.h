// The installation the start-up benchmarks time: a program folder of its
// own with 10 category files of 20 templates each (every fourth template a
// state form of the one before it), everything installed on the disk and
// no program disc, and message boxes answered with Cancel. The catalogue
// bench builds the catalogue from it; the start-up bench starts the
// program on it up to the first painted main screen.
#pragma once

#include "model/CcsiParagraph.h"
#include "platform/message/MessageBox.h"
#include "platform/profile/Profile.h"
#include "platform/ui/GuiApplication.h"
#include "tools/sample-templates/CategoryFile.h"
#include "tools/template-builder/TemplateBuilder.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class TwoHundredTemplates {
public:
    static constexpr int CategoryCount = 10;
    static constexpr int TemplatesPerCategory = 20;

    // name tells the program folders of the benchmarks apart.
    explicit TwoHundredTemplates(const std::string& name)
    {
        // The pictures' text is drawn without a display.
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        platform::ensureGuiApplication();
        m_folder = std::filesystem::temp_directory_path() / ("homelex-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder / "CSI");
        ::setenv("HOMELEX_PROGRAM_DIR", m_folder.c_str(), 1);
        ::setenv("HOMELEX_WINDOWS_DIR", m_folder.c_str(), 1);
        ::setenv("HOMELEX_CONFIG_DIR", m_folder.c_str(), 1);
        ::unsetenv("HOMELEX_PROGRAM_DISC");
        platform::Profile::writeString(m_folder / "HOMELEX.INI", "Customer Information", "INSTALL", "Custom");
        platform::setMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::IDCANCEL; });
        for (int c = 0; c < CategoryCount; ++c) {
            const std::string code = "CAT" + std::to_string(c);
            CategoryFile file{code + ".CAT",
                              char('A' + c),
                              "Category " + std::to_string(c),
                              code,
                              code,
                              std::uint32_t(10 * (c + 1)),
                              QColor(0, 0, 128)};
            file.write(m_folder / "CSI");
            for (int t = 0; t < TemplatesPerCategory; ++t) {
                TemplateBuilder builder;
                TemplateBuilder::Identity identity;
                identity.baseName = "T" + std::to_string(c) + "_" + std::to_string(t);
                identity.title = "Document " + std::to_string(t - (t % 4 == 3 ? 1 : 0));
                identity.variantName = t % 4 >= 2 ? (t % 4 == 2 ? "Ohio" : "Texas") : "";
                identity.categoryCode = code;
                identity.description = "@BDocument@b of category " + std::to_string(c);
                builder.setIdentity(identity);
                CcsiParagraph* paragraph = builder.addParagraph(builder.addSection(0));
                builder.addText(paragraph, "The text of the document.");
                builder.writeFile(m_folder / "CSI" / (identity.baseName + ".CSI"));
            }
        }
    }
    ~TwoHundredTemplates()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    TwoHundredTemplates(const TwoHundredTemplates&) = delete;
    TwoHundredTemplates& operator=(const TwoHundredTemplates&) = delete;

    const std::filesystem::path& folder() const { return m_folder; }
    std::filesystem::path cache() const { return m_folder / "filenew.cfg"; }

private:
    std::filesystem::path m_folder;
};
