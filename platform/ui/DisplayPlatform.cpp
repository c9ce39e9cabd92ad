// The window-system choice of programs that may run without a display.

#include "platform/ui/DisplayPlatform.h"

#include <QGuiApplication>

#include <cstdlib>

namespace platform {

namespace {

bool isSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

} // namespace

std::string displayPlatformsToTry()
{
    if (isSet("QT_QPA_PLATFORM"))
        return {};
    // The toolkit tries the entries in order and takes the first that
    // connects; "offscreen" always does. Only a display the environment names
    // is tried, so none is asked for that is not there (and none warns).
    if (isSet("DISPLAY"))
        return "xcb;offscreen";
    if (isSet("WAYLAND_DISPLAY"))
        return "wayland;offscreen";
    return "offscreen";
}

void allowStartWithoutDisplay()
{
    const std::string platforms = displayPlatformsToTry();
    if (!platforms.empty())
        ::setenv("QT_QPA_PLATFORM", platforms.c_str(), 1);
}

bool hasVisibleDisplay()
{
    const QString name = QGuiApplication::platformName();
    return !name.isEmpty() && name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

} // namespace platform
