// The program's INI file.

#include "shell/ProgramProfile.h"

#include "platform/profile/Profile.h"
#include "platform/ui/Application.h"

namespace shell {

// Asks for the path anew at each call, so one set later on the application object takes effect; an
// empty one counts as none.
std::filesystem::path ProgramProfile()
{
    if (platform::Application* application = platform::Application::instance();
        application && !application->profilePath().empty())
        return application->profilePath();
    return platform::Profile::programProfilePath();
}

} // namespace shell
