// The installed shell services and their default.
#include "model/ShellServices.h"

#include "model/SixteenColorArt.h"

namespace {

// Holds the one pointer through which the program reaches its shell, with a stateless default
// answering while that pointer is null. The installed object must outlive its use, since only the
// pointer is kept.
class DefaultShellServices : public ShellServices {
public:
    int GetColorDepth() override { return 256; }
    bool GetPrefDisplay16() override { return false; }
    bool GetPrefAutoCorrect() override { return true; }
    bool FindMediaFile(std::string& path, const std::string& name, int) override
    {
        path.clear();
        return false;
    }
};

DefaultShellServices defaultServices;
ShellServices* installedServices = nullptr;

} // namespace

ShellServices& shellServices()
{
    return installedServices != nullptr ? *installedServices : defaultServices;
}

void setShellServices(ShellServices* services)
{
    installedServices = services;
    // Otherwise the depth taken from the previous services would go on deciding the art.
    ForgetColorDepth();
}
