// What the shell's tests share: the program's resources, a scratch program
// folder for its INI file, and helpers to drive windows headlessly.
#pragma once

#include "../platform/ui/UiTestSupport.h"
#include "resources/HomelexResources.h"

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

} // namespace shelltest
