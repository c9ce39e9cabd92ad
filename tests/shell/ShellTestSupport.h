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

inline std::filesystem::path iniOf(const uitest::ScratchProgramFolder& folder)
{
    return platform::Profile::programProfilePath();
}

} // namespace shelltest
