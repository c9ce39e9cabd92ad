// What the shell's tests share: the program's resources, a scratch program
// folder for its INI file, helpers to drive windows headlessly, and a real
// document made from a shipped sample template.
#pragma once

#include "../platform/ui/UiTestSupport.h"
#include "document/CHomelexDoc.h"
#include "platform/files/PathLookup.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FrameWindow.h"
#include "resources/HomelexResources.h"
#include "shell/CHomelexApp.h"
#include "shell/CMainFrame.h"

#include <gtest/gtest.h>

namespace shelltest {

inline void prepare()
{
    platform::ensureGuiApplication();
    resources::registerHomelexResources();
}

// A scratch program folder whose installation keeps everything on the disk
// (INSTALL=Custom), so that the start-up's catalogue build does not ask for
// the program disc.
class ProgramFolder : public uitest::ScratchProgramFolder {
public:
    ProgramFolder() { installedOnDisk(); }
    // Writes the setting again (after a test removed the INI file).
    static void installedOnDisk()
    {
        platform::Profile::writeString(platform::Profile::programProfilePath(), "Customer Information", "INSTALL",
                                       "Custom");
    }
};

inline std::filesystem::path iniOf(const uitest::ScratchProgramFolder& folder)
{
    return platform::Profile::programProfilePath();
}

// The program folder of the build, where the samples are written.
inline std::filesystem::path builtProgramFolder()
{
    return HOMELEX_TEST_PROGRAM_DIR;
}

// Copies a shipped template (or category file) into the scratch program
// folder's "CSI"; its path there.
inline std::filesystem::path installSample(const uitest::ScratchProgramFolder& folder, const std::string& name)
{
    const auto csi = folder.path() / "CSI";
    std::filesystem::create_directories(csi);
    std::filesystem::copy_file(builtProgramFolder() / "CSI" / name, csi / name,
                               std::filesystem::copy_options::overwrite_existing);
    return csi / name;
}

// A document made from the shipped template with no answers, saved as
// `name` in the scratch folder by an application of its own (which is gone
// again when this returns).
inline std::filesystem::path saveSampleDocument(const uitest::ScratchProgramFolder& folder, const std::string& name,
                                                const std::string& templateFile = "WILL.CSI")
{
    const auto templatePath = installSample(folder, templateFile);
    const auto path = folder.path() / name;
    CMainFrame::SetMainScreenRunner([](CMainFrame&) { return platform::DialogResult::Cancel; });
    {
        CHomelexApp app;
        EXPECT_TRUE(app.initInstance());
        auto* document = app.mainFrame() ? dynamic_cast<CHomelexDoc*>(app.mainFrame()->activeDocument()) : nullptr;
        EXPECT_NE(document, nullptr);
        if (document) {
            // Inside the program names are Windows-1252 text.
            CHomelexDoc::SetPendingFileName(platform::windowsText(templatePath));
            EXPECT_TRUE(document->OnNewDocument());
            EXPECT_TRUE(document->doSave(platform::windowsText(path)));
        }
    }
    CMainFrame::SetMainScreenRunner({});
    return path;
}

} // namespace shelltest
